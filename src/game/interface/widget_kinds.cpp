/*
 * Turns a widget kind into a new object of the class that implements it. The caller owns the
 * result. Widgets::WidgetAdd hands it to the level first, then notes its name and calls Add, so a
 * widget can rely on the level from its constructor on but has no look before Add.
 */
#include "game/interface/widget_kinds.h"

#include "game/interface/buttons/guide_button.h"
#include "game/interface/buttons/hint_button.h"
#include "game/interface/buttons/info_button.h"
#include "game/interface/buttons/lock_button.h"
#include "game/interface/buttons/map_button.h"
#include "game/interface/buttons/menu_button.h"
#include "game/interface/buttons/reset_button.h"
#include "game/interface/buttons/skip_button.h"
#include "game/interface/extras/achievement_popup.h"
#include "game/interface/extras/flower_counter.h"
#include "game/interface/extras/result_window.h"
#include "game/interface/extras/toasts.h"
#include "game/interface/inventory/complex_close_up.h"
#include "game/interface/inventory/inventory_bar.h"
#include "game/interface/inventory/objective_panel.h"
#include "game/interface/inventory/task_header.h"
#include "game/interface/panels/item_panel.h"
#include "game/interface/panels/task_panel.h"
#include "game/interface/panels/win_dialog.h"
#include "game/interface/screens/chapter_map.h"
#include "game/interface/screens/effects_layer.h"
#include "game/interface/screens/pause_screen.h"
#include "game/interface/screens/strategy_guide.h"
#include "game/interface/screens/subroom_frame.h"
#include "game/interface/screens/teleport_dialog.h"
#include "game/interface/screens/video_dialog.h"
#include "game/interface/screens/window_stack.h"
#include "game/interface/text/black_bar_text.h"
#include "game/interface/text/notification_panel.h"
#include "game/interface/text/text_dialog.h"
#include "game/interface/text/tooltip.h"
#include "game/interface/text/tutorial_box.h"

namespace wh {

std::unique_ptr<Widget> MakeWidget(InterfaceWidget kind, Level& level) {
  using enum InterfaceWidget;
  // There is no default case, so a compiler that warns about unhandled enum values can point out a
  // kind added without its class.
  switch (kind) {
    case kFrameSubroom: return std::make_unique<SubroomFrame>(level);
    case kInventory: return std::make_unique<InventoryBar>(level);
    case kTaskPanel: return std::make_unique<TaskPanel>(level);
    case kTaskHeader: return std::make_unique<TaskHeader>(level);
    case kItemPanel: return std::make_unique<ItemPanel>(level);
    case kBtnHint: return std::make_unique<HintButton>(level);
    case kBtnSkip: return std::make_unique<SkipButton>(level);
    case kBtnInfo: return std::make_unique<InfoButton>(level);
    case kBtnReset: return std::make_unique<ResetButton>(level);
    case kBtnGuide: return std::make_unique<GuideButton>(level);
    case kBtnMap: return std::make_unique<MapButton>(level);
    case kBtnMenu: return std::make_unique<MenuButton>(level);
    case kBtnLock: return std::make_unique<LockButton>(level);
    case kMap: return std::make_unique<ChapterMap>(level);
    // Three kinds have "dialog" names close to each other but separate classes: this one, kDialog
    // and kDialogHint.
    case kDialogHo: return std::make_unique<WinDialog>(level);
    case kDialog: return std::make_unique<TextDialog>(level);
    case kTutorial: return std::make_unique<TutorialBox>(level);
    case kBlackBarText: return std::make_unique<BlackBarText>(level);
    case kDialogVideo: return std::make_unique<VideoDialog>(level);
    // Without a layer of its own this kind gets 664. The others get the number of kinds added so
    // far, at most 32, and so stay below it.
    case kWindow: return std::make_unique<WindowStack>(level);
    case kPopup: return std::make_unique<Tooltip>(level);
    case kEffects: return std::make_unique<EffectsLayer>(level);
    // InterfaceSetInput moves this root and that of kWindow out of the widgets' container while
    // input is off, so both still answer clicks.
    case kPause: return std::make_unique<PauseScreen>(level);
    case kStrategyGuide: return std::make_unique<StrategyGuide>(level);
    // The toasts and the achievement popup of the next kind are two widgets, each added by itself.
    case kAchiev: return std::make_unique<Toasts>(level);
    case kPopupAchievement: return std::make_unique<AchievementPopup>(level);
    case kBonus: return std::make_unique<FlowerCounter>(level);
    // TutorialBox looks this widget up by its class, ObjectivePanel, to keep clear of its card. A
    // level without it leaves the box where it was asked for.
    case kGlobalTask: return std::make_unique<ObjectivePanel>(level);
    case kSecretroom: return std::make_unique<ResultWindow>(level);
    case kDialogHint: return std::make_unique<TeleportDialog>(level);
    case kPanelNotification: return std::make_unique<NotificationPanel>(level);
    case kComplexInv: return std::make_unique<ComplexCloseUp>(level);
  }
  // Reached only by a value outside the enum.
  return nullptr;
}

}  // namespace wh
