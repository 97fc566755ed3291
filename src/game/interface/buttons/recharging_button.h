#pragma once

#include <string>
#include <string_view>

#include "game/interface/widget.h"

namespace wh {

// What the hint and skip buttons share: a charge that runs for a time set by the game mode, and
// stands still while the button is inactive.
class RechargingButton : public Widget {
 public:
  void Add(double layer) override;

  // It answers clicks at once, so that none meant for it reaches what lies under it, and comes
  // into view `after` seconds later, once the button that it replaces has faded.
  void Show(double after = 0);
  void Hide();
  static constexpr double kShowAnimTime = 0.3;

  // `share` of the full time is still to run: 1 after a use, 0 for ready now.
  void Reload(double share);
  // The share of the full time still to run.
  double GetTime() const;
  bool charging() const { return charging_; }

  // The ready look, with its sound.
  void ChangeToStatic();

  // A button that was inactive before the options opened stays so.
  void DisableActivityWhenOpenGameOptions();
  void EnableActivityWhenCloseGameOptions();

 protected:
  struct Traits {
    std::string_view word;  // in the names of its objects and of its configured times
    bool CustomGameMode::*allowed;
    int CustomGameMode::*custom_time;
    int developer_key;
    bool hovers_on_phones;
  };

  RechargingButton(Level& level, Traits traits)
      : Widget(level, Name("int_button_{}", traits.word)), traits_(traits) {}

  virtual void MouseDown() = 0;

 private:
  // Part("vid", "static") is "vid_int_button_hint_static".
  Object Part(std::string_view kind, std::string_view role) const;
  double FullTime() const;
  void ChangeToReload(bool is_begin);
  void ReloadAnim();
  void PlayReadySound() const;
  void SetHardcore() const;

  Traits traits_;
  bool charging_ = false;
  double reload_time_full_ = 0;  // of the charge running now or run last
  bool is_frozen_ = false;
};

}  // namespace wh
