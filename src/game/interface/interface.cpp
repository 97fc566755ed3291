/*
 * Passes calls from game code and scene data on to the level's widgets. The methods look their
 * widget up afresh with `level_.Find` and skip the call when there is none, so no pointer is kept
 * between calls. The widgets hold the state; what is added here is mostly what touches several of
 * them, such as clearing a remark before the win dialog or cutting the bar's input while a video
 * runs. Init has to run before scene data can reach the names it binds.
 */
#include "game/interface/interface.h"

#include <utility>

#include "game/core/hooks.h"
#include "game/core/object_names.h"
#include "game/core/rooms.h"
#include "game/core/zones.h"
#include "game/interface/buttons/hint_button.h"
#include "game/interface/buttons/info_button.h"
#include "game/interface/buttons/reset_button.h"
#include "game/interface/buttons/skip_button.h"
#include "game/interface/focus_fade.h"
#include "game/interface/inventory/complex_close_up.h"
#include "game/interface/inventory/inventory_bar.h"
#include "game/interface/panels/win_dialog.h"
#include "game/interface/screens/chapter_map.h"
#include "game/interface/screens/strategy_guide.h"
#include "game/interface/screens/subroom_frame.h"
#include "game/interface/screens/video_dialog.h"
#include "game/interface/screens/window_stack.h"
#include "game/interface/text/black_bar_text.h"
#include "game/interface/text/text_dialog.h"
#include "game/interface/text/tooltip.h"
#include "game/interface/text/tutorial_box.h"
#include "game/interface/widgets.h"
#include "game/mechanics/cursor_kinds.h"

namespace wh {

void Interface::Init() {
  Bind("ButtonMouseEnterAnim", [this](const std::string& focus) { ButtonMouseEnterAnim(focus); });
  Bind("ButtonMouseLeaveAnim", [this](const std::string& focus) { ButtonMouseLeaveAnim(focus); });
  // Leaves the page out, so scene data gets the saved page or the contents.
  Bind("StrategyGuideShow", [this] { StrategyGuideShow(); });
}

void Interface::ButtonMouseEnterAnim(std::string_view focus) const {
  level_.cursors.Set(CURSOR_HAND);
  // The fade starts from the present alpha: a highlight at 0.4 has 0.6 to go and takes 0.18
  // seconds of the full 0.3.
  FadeFocus(Obj(focus), true, kAnimTime, kEaseOut);
}

void Interface::ButtonMouseLeaveAnim(std::string_view focus) const {
  level_.cursors.Set(CURSOR_DEFAULT);
  FadeFocus(Obj(focus), false, kAnimTime, kEaseIn);
}

std::string_view Interface::GetGameModeDesc() const {
  const GameMode mode = state().gamemode;
  // Two modes share the casual times; any other value counts as "adv".
  return mode == GameMode::kCasual || mode == GameMode::kAdvanced ? "casual" : "adv";
}

void Interface::ButtonHintShow(double after) const {
  if (auto* button = level_.Find<HintButton>()) button->Show(after);
}

void Interface::ButtonHintHide() const {
  if (auto* button = level_.Find<HintButton>()) button->Hide();
}

void Interface::ButtonHintReload(double reload_time) const {
  if (auto* button = level_.Find<HintButton>()) button->Reload(reload_time);
}

double Interface::ButtonHintGetTime() const {
  const auto* button = level_.Find<HintButton>();
  // The 0 for a missing button looks the same as a 0 from the button itself, so a caller cannot
  // tell them apart.
  return button ? button->GetTime() : 0;
}

void Interface::ButtonSkipShow(double after) const {
  if (auto* button = level_.Find<SkipButton>()) button->Show(after);
}

void Interface::ButtonSkipHide() const {
  if (auto* button = level_.Find<SkipButton>()) button->Hide();
}

void Interface::ButtonSkipReload(double reload_time) const {
  if (auto* button = level_.Find<SkipButton>()) button->Reload(reload_time);
}

double Interface::ButtonSkipGetTime() const {
  const auto* button = level_.Find<SkipButton>();
  return button ? button->GetTime() : 0;
}

void Interface::ButtonInfoShow() const {
  if (auto* button = level_.Find<InfoButton>()) button->Show();
}

void Interface::ButtonInfoHide() const {
  if (auto* button = level_.Find<InfoButton>()) button->Hide();
  // Stands outside the test, so the text closes even in a level without an info button.
  DialogHide();
}

void Interface::ButtonResetShow() const {
  if (auto* button = level_.Find<ResetButton>()) button->Show();
}

void Interface::ButtonResetHide() const {
  if (auto* button = level_.Find<ResetButton>()) button->Hide();
}

void Interface::BBTShow(const std::string& key, bool remark) const {
  if (auto* caption = level_.Find<BlackBarText>()) caption->Show(key, remark);
}

void Interface::BBTHide() const {
  if (auto* caption = level_.Find<BlackBarText>()) caption->Hide();
}

void Interface::BBTHideRemark() const {
  if (auto* caption = level_.Find<BlackBarText>()) caption->HideRemark();
}

void Interface::DialogShow(const std::string& key, Vec2 pos) const {
  if (auto* dialog = level_.Find<TextDialog>()) dialog->Show(key, pos);
}

void Interface::DialogHide() const {
  if (auto* dialog = level_.Find<TextDialog>()) dialog->Hide();
}

void Interface::PopupShow(const std::string& key, std::vector<std::string> args) const {
  if (auto* tooltip = level_.Find<Tooltip>()) tooltip->Show(key, std::move(args));
}

void Interface::PopupHide() const {
  if (auto* tooltip = level_.Find<Tooltip>()) tooltip->Hide();
}

void Interface::TutorialShow(const std::string& key, bool block_input, Vec2 pos,
                             const std::vector<TutorialArrow>& arrows) const {
  if (auto* box = level_.Find<TutorialBox>()) box->Show(key, block_input, pos, arrows);
}

void Interface::TutorialHide() const {
  if (auto* box = level_.Find<TutorialBox>()) box->Hide();
}

// A remark on the scene belongs to its search, which is over: it does not stand over the win.
void Interface::DialogHoShow() const {
  BBTHideRemark();
  const std::string scene = GetObjectName(level_.rooms.GetCurrent());
  // The dialog takes the name of a scene object built from the room's: a scene name of "x" gives
  // "spr_x_win".
  if (auto* dialog = level_.Find<WinDialog>()) dialog->Show(Name("spr_{}_win", scene));
}

void Interface::DialogVideoShow(const std::string& object, bool block_input, Callback skip_func,
                                double skip_time) const {
  // This happens whether or not the level has a video dialog, so each show needs its
  // DialogVideoHide. Without that the bar stays without input after the video.
  level_.widgets.WidgetSetInput(InterfaceWidget::kInventory, false);
  if (auto* dialog = level_.Find<VideoDialog>()) {
    dialog->Show(object, block_input, std::move(skip_func), skip_time);
  }
}

void Interface::DialogVideoHide() const {
  level_.widgets.WidgetSetInput(InterfaceWidget::kInventory, true);
  if (auto* dialog = level_.Find<VideoDialog>()) dialog->Hide();
}

void Interface::DialogVideoSubtitleShow(const std::string& key) const {
  if (auto* dialog = level_.Find<VideoDialog>()) dialog->ShowSubtitle(key);
}

void Interface::DialogVideoSubtitleHide() const {
  if (auto* dialog = level_.Find<VideoDialog>()) dialog->HideSubtitle();
}

void Interface::ConstructFrameSubroom(Vec2 size, bool free_zz) const {
  // The zone is read at the time of the call, so the subroom must already be the current one when
  // its frame is built.
  const std::string& zone = level_.zones.GetCurrentSubRoom();
  if (auto* frame = level_.Find<SubroomFrame>()) frame->Construct(zone, size, free_zz);
}

void Interface::ShowFrameSubroom(const Keys& alpha, const Keys& pos, const Keys& scale) const {
  if (auto* frame = level_.Find<SubroomFrame>()) frame->Show(alpha, pos, scale);
}

void Interface::HideFrameSubroom(const Keys& alpha, const Keys& pos, const Keys& scale) const {
  if (auto* frame = level_.Find<SubroomFrame>()) frame->Hide(alpha, pos, scale);
}

void Interface::BlockSubroomClose(bool blocked) const {
  if (auto* frame = level_.Find<SubroomFrame>()) frame->BlockClose(blocked);
}

void Interface::WindowShow(const std::string& window, Vec2 pos_beg, Vec2 pos_end) const {
  if (auto* stack = level_.Find<WindowStack>()) stack->Show(window, pos_beg, pos_end);
}

void Interface::WindowHide(const std::string& window) const {
  if (auto* stack = level_.Find<WindowStack>()) stack->Hide(window);
}

// A page given by the caller wins, then the saved one, then the contents. The test is for presence
// and not for value, so page 0 counts as given. With page 4 saved, a call without a page opens 4;
// with nothing saved it passes -1.
void Interface::StrategyGuideShow(std::optional<int> page) const {
  constexpr int kContentsPage = -1;
  if (!page) page = state().strategy_guide_page;
  if (auto* guide = level_.Find<StrategyGuide>()) guide->Show(page.value_or(kContentsPage));
}

void Interface::MapShow() const {
  if (auto* map = level_.Find<ChapterMap>()) map->Show();
}

void Interface::CheaterUpdateRoom(const std::string& room) const {
  if (auto* cheater = level_.Find<CheaterHooks>()) cheater->UpdateRoom(room);
}

void Interface::CheaterUpdateSubroom(const std::string& zone) const {
  if (auto* cheater = level_.Find<CheaterHooks>()) cheater->StartUpdateSubroom(zone);
}

std::string Interface::GetCurrentComplexInv() const {
  const auto* close_up = level_.Find<ComplexCloseUp>();
  // The close-up keeps its last name after it has gone, so the name alone does not tell that it is
  // open. During the closing hook it still counts as shown, and the hook gets the name here;
  // during both fades the answer is empty.
  return close_up && close_up->IsOnScreen() ? close_up->GetCurrentName() : std::string();
}

// Takes effect only when the close-up is fully hidden. A second item asked for while one is open
// or fading is dropped and not queued.
void Interface::ComplexInvShow(const std::string& object) const {
  if (auto* close_up = level_.Find<ComplexCloseUp>()) close_up->Show(object);
}

// Does nothing unless the close-up is fully shown. A call made from within the closing hook is
// ignored too, so the hook cannot start a second close.
void Interface::ComplexInvHide() const {
  if (auto* close_up = level_.Find<ComplexCloseUp>()) close_up->Hide();
}

void Interface::InventoryShowObject(const std::string& item) const {
  // Scrolls without opening: a bar that is closed stays closed.
  if (auto* bar = level_.Find<InventoryBar>()) bar->ShowObject(item);
}

void Interface::InventoryOpen() const {
  // Passing true stands in for the pointer, which is reason enough to open even with auto-hide on.
  // The bar's idle timer later takes that reason back. On a bar that is already open the same call
  // asks it to close.
  if (auto* bar = level_.Find<InventoryBar>()) bar->Show(true);
}

void Interface::InventoryClose() const {
  // Takes the pointer's hold away and asks for a close. The bar still stays while an item flies or
  // is dragged, while auto-hide is off, or while a task header needs it.
  if (auto* bar = level_.Find<InventoryBar>()) bar->Hide(false);
}

}  // namespace wh
