/*
 * Registers the Cheater panel and a phone panel for each variant; the phone panels share one log
 * buffer and receive pointers into kPhoneVariants, whose entries must outlive them.
 */
#include "cheater/developer_panels.h"

#include "cheater/cheater.h"
#include "cheater/phone/phone_panel.h"
#include "game/core/catalogue.h"

namespace wh {

void AddDeveloperPanels(Catalogue& catalogue) {
  catalogue.Add<cheater::Cheater>("assets/shared/cheater/mod_cheater");
  // The captured log outlasts the levels.
  const auto log = std::make_shared<cheater::LogBuffer>();
  for (const cheater::PhoneVariant& variant : cheater::kPhoneVariants) {
    catalogue.Add<cheater::PhonePanel>(cheater::PhonePanel::Path(variant), &variant, log);
  }
}

}  // namespace wh
