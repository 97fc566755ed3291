#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/module.h"
#include "game/interface/text/tutorial_arrow.h"

namespace wh {

// Drives the widgets for game code. A call on a widget that the level lacks does nothing, and a
// question to one answers zero or empty.
class Interface : public Module {
 public:
  explicit Interface(Level& level) : Module(level, "interface") {}

  void Init() override;

  // The hand cursor and the fade of the highlight `focus`, which may be empty. Scene data reaches
  // them too: enter="interface.ButtonMouseEnterAnim(spr_x_focus)".
  void ButtonMouseEnterAnim(std::string_view focus) const;
  void ButtonMouseLeaveAnim(std::string_view focus) const;

  // The configuration's name for the recharge times of this game mode: "casual" or "adv".
  std::string_view GetGameModeDesc() const;

  // A `reload_time` is the share of the full recharge that is still to run.
  void ButtonHintShow(double after = 0) const;
  void ButtonHintHide() const;
  void ButtonHintReload(double reload_time) const;
  double ButtonHintGetTime() const;
  // After `after` seconds, answering at once; see RechargingButton.
  void ButtonSkipShow(double after = 0) const;
  void ButtonSkipHide() const;
  void ButtonSkipReload(double reload_time) const;
  double ButtonSkipGetTime() const;
  void ButtonInfoShow() const;
  // Closes the rules text as well.
  void ButtonInfoHide() const;
  void ButtonResetShow() const;
  void ButtonResetHide() const;

  // A remark goes by itself once read; see BlackBarText.
  void BBTShow(const std::string& key, bool remark = false) const;
  void BBTHide() const;
  // Hides the caption only when it is a remark, which belongs to the view and the action before.
  void BBTHideRemark() const;
  void DialogShow(const std::string& key, Vec2 pos = kFieldCentre) const;
  void DialogHide() const;
  void PopupShow(const std::string& key, std::vector<std::string> args = {}) const;
  void PopupHide() const;
  // A box that is up is closed first, and this one follows it.
  void TutorialShow(const std::string& key, bool block_input = false, Vec2 pos = kFieldCentre,
                    const std::vector<TutorialArrow>& arrows = {}) const;
  void TutorialHide() const;

  // The win dialog of the hidden-object scene on screen.
  void DialogHoShow() const;

  // The inventory bar takes no input between these two.
  void DialogVideoShow(const std::string& object, bool block_input = false, Callback skip_func = {},
                       double skip_time = 0) const;
  void DialogVideoHide() const;
  void DialogVideoSubtitleShow(const std::string& key) const;
  void DialogVideoSubtitleHide() const;

  // Fits the frame to the current zone: to its scrolling window, crop rectangle or input rectangle,
  // else to `size`. With `free_zz` the zone carries the free-standing frame instead.
  void ConstructFrameSubroom(Vec2 size, bool free_zz) const;
  // The frame follows the zone's own keys.
  void ShowFrameSubroom(const Keys& alpha, const Keys& pos, const Keys& scale) const;
  void HideFrameSubroom(const Keys& alpha, const Keys& pos, const Keys& scale) const;
  void BlockSubroomClose(bool blocked) const;

  void WindowShow(const std::string& window, Vec2 pos_beg = kFieldCentre,
                  Vec2 pos_end = kFieldCentre) const;
  void WindowHide(const std::string& window) const;
  // Without a page: the saved one, else the contents.
  void StrategyGuideShow(std::optional<int> page = {}) const;
  void MapShow() const;

  void CheaterUpdateRoom(const std::string& room) const;
  // `zone` is empty when a zone closes.
  void CheaterUpdateSubroom(const std::string& zone) const;

  // The item object in the close-up; empty unless that is fully shown.
  std::string GetCurrentComplexInv() const;
  void ComplexInvShow(const std::string& object) const;
  void ComplexInvHide() const;

  // Scrolls the bar to the item's slot.
  void InventoryShowObject(const std::string& item) const;
  void InventoryOpen() const;
  void InventoryClose() const;
  // The scene object `from` flies into the bar; `done` runs when it lands.
  void InventoryItemAdd(const std::string& item, const std::string& from = {},
                        Callback done = {}) const;
  void InventoryItemRemove(const std::string& item) const;
  // The bar's switch, which the lock button shows. Without a bar it reads as on.
  void InventoryAutoHideSet(bool autohide) const;
  bool InventoryAutoHideGet() const;
  // Into the saved state, and out of it.
  void InventoryAutoHideSave() const;
  void InventoryAutoHideLoad() const;
};

}  // namespace wh
