#include "story/level_widgets.h"

#include <optional>
#include <span>

#include "game/interface/widget_kinds.h"
#include "game/interface/widgets.h"

namespace wh {
namespace {

using enum InterfaceWidget;

struct Entry {
  InterfaceWidget kind;
  std::optional<double> layer = {};
};

// Under the achievement popup, which opens in its corner on a narrow screen.
constexpr double kFlowerCounterLayer = 230;

// The order matters: it gives the default layers, and the task header must come before the
// inventory and the task panel, whose looks depend on it.
constexpr Entry kChapterWidgets[] = {
    {kPause, 1800},
    {kBtnMenu, 10},
    {kBtnGuide, 6},
    {kBtnHint, 1},
    {kBtnSkip, 2},
    {kBtnInfo, 6},
    {kBtnReset, 7},
    {kFrameSubroom, 0},
    {kTaskHeader, 1},
    {kInventory, 3},
    {kTaskPanel, 3},
    {kEffects, 50},
    {kBtnMap, 2},
    {kDialogHo, 260},
    {kBtnLock, 0},
    {kItemPanel, 3},
    {kPopup, 250},
    {kBlackBarText, 1500},
    {kDialog},
    {kDialogVideo, 300},
    {kWindow},
    {kTutorial, 700},
    {kMap, 200},
    {kPanelNotification, 0},
    {kComplexInv, 0},
    {kDialogHint, 0},
    {kGlobalTask, 0},
    {kSecretroom, 260},
    {kPopupAchievement, 0},
    {kAchiev, 250},
    {kBonus, kFlowerCounterLayer},
    {kStrategyGuide},
};

constexpr Entry kMenuWidgets[] = {
    {kWindow},
    {kPause, 666},
    {kDialogVideo},
    {kEffects},
    {kStrategyGuide},
    {kBtnHint, 4},
    {kBtnInfo, 6},
    {kBtnReset, 7},
    {kTaskHeader, 1},
    {kTaskPanel, 3},
    {kItemPanel, 3},
    {kPopup, 250},
    {kBlackBarText, 1500},
    {kDialog},
    {kSecretroom, 260},
    {kBonus, kFlowerCounterLayer},
    {kPopupAchievement, 0},
};

void AddWidgets(Level& level, std::span<const Entry> entries) {
  for (const Entry& entry : entries) level.widgets.WidgetAdd(entry.kind, entry.layer);
}

}  // namespace

void AddChapterWidgets(Level& level) { AddWidgets(level, kChapterWidgets); }

void AddMenuWidgets(Level& level) {
  AddWidgets(level, kMenuWidgets);
  level.widgets.WidgetSetInput(kBtnHint, false);
  level.widgets.WidgetSetVisible(kBtnHint, false, /*fade=*/false);
}

}  // namespace wh
