/*
 * Shows a legal text as a column of cloned lines that scrolls by dragging either the text or the
 * scroll button. TermsDown and PolicyDown go through Request, which remembers the type and asks
 * the bridge to show the dialog; Fill then sets the title, lays out the lines and resets the
 * scroll. The bridge's drag mode is off from Fill until Close.
 */
#include "game/port/phone/privacy_viewer.h"

#include <cctype>
#include <cmath>
#include <sstream>

#include "engine/content/strings.h"
#include "engine/services/phone_bridge.h"
#include "game/dialogs/dialogs.h"

namespace wh {
namespace {

constexpr char kContainer[] = "obj_dialog_privacy";
constexpr Vec2 kFrameSize{1024, 713};
constexpr double kScrollHeight = 530;
constexpr double kRoomBelowText = 100;
constexpr double kButtonTop = 22;
constexpr double kButtonBottom = 520;

std::string Capitals(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

PrivacyViewer::PrivacyViewer(Level& level)
    : PhoneDialog(level, kName), scroll_(level.engine.pointer(), level.scene[kContainer]) {}

void PrivacyViewer::Init() {
  Bind("BeginDrag", [this] { scroll_.BeginDrag(); });
  Bind("DragProcess", [this] { Drag(1); });
  // The button moves against the text, hence the minus. With 1490 of text the hidden height is
  // 1490 + 100 - 530 = 1060, so the gain is -2.
  Bind("DragScrollProcess", [this] { Drag(-scroll_.hidden_height() / kScrollHeight); });
}

void PrivacyViewer::Request(std::string type, std::string_view information) {
  level_.dialogs.button_click_sound();
  // Stored before the bridge is asked, because ShowDialog carries only the dialog's name and Fill
  // falls back on type_ when its parameter is empty.
  type_ = std::move(type);
  engine().phone().ShowDialog(kName);
  engine().phone().SetInformation(information);
}

void PrivacyViewer::Fill(const std::string& type) {
  if (!type.empty()) type_ = type;
  engine().phone().SetDragMode(false);
  SetDialogBackSize(kFrameSize);
  Obj("txt_dialog_privacy_title")
      .SetLiteral(Capitals(engine().strings().Get(Name("str_{}_title", type_))));

  const double height = LayOutLines(engine().phone().LegalText("en", type_));
  scroll_.SetHiddenHeight(height + kRoomBelowText - kScrollHeight);
  scroll_.ScrollTo(0);
  PlaceScrollButton();
}

double PrivacyViewer::LayOutLines(const std::string& text) const {
  // Lines of the last text go first, since the numbering of the clones starts again at 1.
  for (const std::string& line : Obj(kContainer).children()) Obj(line).Delete();
  std::istringstream lines(text);
  double y = 0;
  int count = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.ends_with('\r')) line.pop_back();
    if (line.empty()) continue;
    const Object copy = Obj("txt_dialog_privacy").Clone(Name("txt_dialog_privacy_{}", ++count));
    y += copy.AttachTo(kContainer).SetLiteral(line).SetY(y).DrawnSize().y;
  }
  return y;
}

void PrivacyViewer::Drag(double gain) {
  scroll_.DragProcess(gain);
  PlaceScrollButton();
}

void PrivacyViewer::PlaceScrollButton() const {
  const Vec2 pos{0, std::lerp(kButtonTop, kButtonBottom, scroll_.share())};
  Obj("spr_dialog_privacy_scroll_button").SetPos(pos);
  Obj("obj_dialog_privacy_scroll_button").SetPos(pos);
}

void PrivacyViewer::Close() {
  engine().phone().SetDragMode(true);
  PhoneDialog::Close();
}

}  // namespace wh
