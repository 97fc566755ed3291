/*
 * Opens the web page configured for linktype when a button is pressed, or none if the entry is
 * missing or "empty", and closes either way.
 */
#include "game/port/phone/promotion_dialog.h"

#include "engine/platform/platform.h"
#include "engine/services/config.h"

namespace wh {

void PromotionDialog::Fill(const std::string&) {
  if (linktype == "endgame") Obj("spr_dialog_promoqav_frame_endgame").SetEnabled(true);
}

void PromotionDialog::Act(const std::string&) {
  const std::string url = engine().config().Text("qav_crosspromo." + linktype, "empty");
  if (url != "empty") engine().platform().system.OpenWebPage(url);
  Close();
}

}  // namespace wh
