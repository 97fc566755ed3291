/*
 * Names the kinds of widget and declares the factory that builds them.
 */
#pragma once

#include <memory>

namespace wh {

// Declared only, to keep includes few; code that destroys the returned pointer needs the full
// Widget.
class Level;
class Widget;

enum class InterfaceWidget {
  kFrameSubroom,
  kInventory,
  kTaskPanel,
  kTaskHeader,
  kItemPanel,
  kBtnHint,
  kBtnSkip,
  kBtnInfo,
  kBtnReset,
  kBtnGuide,
  kBtnMap,
  kBtnMenu,
  kBtnLock,
  kMap,
  kDialogHo,
  kDialog,
  kTutorial,
  kBlackBarText,
  kDialogVideo,
  kWindow,
  kPopup,
  kEffects,
  kPause,
  kStrategyGuide,
  kAchiev,
  kPopupAchievement,
  kBonus,
  kGlobalTask,
  kSecretroom,
  kDialogHint,
  kPanelNotification,
  kComplexInv,
};

std::unique_ptr<Widget> MakeWidget(InterfaceWidget kind, Level& level);

}  // namespace wh
