/*
 * Opens and closes the log window and scrolls its text with a dragged thumb. One button serves
 * both ways, as showing and hiding each rebind its press to the other. The text is a copy taken on
 * showing, so later lines appear at the next showing.
 */
#include "cheater/phone/log_window.h"

#include <algorithm>

#include "engine/input/pointer.h"

namespace wh::cheater {
namespace {

constexpr char kWindow[] = "wnd_dialog_cheater_log_win";
constexpr char kButton[] = "wnd_dialog_cheater_log";
constexpr char kText[] = "txt_dialog_cheater_log_text";
constexpr char kThumb[] = "spr_dialog_cheater_scroll_log_drag";
constexpr char kHandle[] = "obj_dialog_cheater_scroll_log_drag";

constexpr Vec2 kThumbRest{0, -276};
constexpr double kFingerTop = 135;
constexpr double kTravel = 581;

}  // namespace

void LogWindow::Init() {
  Bind("CheIOS_LogShow", [this] { CheIOS_LogShow(); });
  Bind("CheIOS_LogScrollDrag", [this] { CheIOS_LogScrollDrag(); });
  // The thumb stops at the ends of its track, so on release the handle is put back onto it.
  Bind("CheIOS_LogScrollDragDrop", [this] { Obj(kHandle).SetPos(Obj(kThumb).pos()); });
}

void LogWindow::CheIOS_LogShow() const {
  engine().log().SetSink([buffer = buffer_](std::string_view line) { buffer->Append(line); });
  Obj(kWindow).SetVisible(true).SetInput(true);
  Obj(kText).SetLiteral(buffer_->log_text());
  Obj(kButton).On(Trigger::kPress, [this] { CheIOS_LogHide(); });
}

void LogWindow::CheIOS_LogHide() const {
  Obj(kWindow).SetVisible(false).SetInput(false);
  Obj(kButton).On(Trigger::kPress, [this] { CheIOS_LogShow(); });
  Obj(kThumb).SetPos(kThumbRest);
  Obj(kHandle).SetPos(kThumbRest);
  Obj(kText).SetY(0).SetLiteral("");
}

void LogWindow::CheIOS_LogScrollDrag() const {
  const double way = std::clamp(engine().pointer().pos().y - kFingerTop, 0.0, kTravel);
  Obj(kThumb).SetY(kThumbRest.y + way);
  // With the pointer at y 425.5, way is 290.5, half the travel: the thumb stands at 14.5 and the
  // text moves up by half its height.
  Obj(kText).SetY(-Obj(kText).DrawnSize().y * way / kTravel);
}

}  // namespace wh::cheater
