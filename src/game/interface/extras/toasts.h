#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "game/interface/widget.h"

namespace wh {

// A toast's name is an achievement's, or this followed by a collectable's number.
inline constexpr std::string_view kCollectableToast = "ce_col_";

// Announces achievements and collectables on three panels at the left edge, numbered from 1.
class Toasts : public Widget {
 public:
  static constexpr int kPanels = 3;
  static constexpr double kSlideTime = 1;

  explicit Toasts(Level& level) : Widget(level, "int_achiev") {}

  void Add(double layer) override;

  // Once no other toast is out, on the first panel; on a narrow screen, not while a
  // close-up is open, which also sends those that are out away.
  void Announce(std::string toast);

  // Shows the tutorial "tutor_<number>" beside the first achievement that is out, and holds that
  // panel. With all panels taken by collectables, it makes room for the toast that waits. False
  // when there is nothing to point at.
  bool PointOutAchievement(int number);
  void ShowAchieveTutor(int panel, int number);
  // Lets every busy panel go, as if the pointer had left it.
  void ReleasePanels();

  // The pointer, or a tutorial, holds a panel in view and lets it go. What a tutorial lets go
  // slides out at once.
  void AchMouseEnter(int panel, bool from_tutor = false);
  void AchMouseEnterSet(int panel) { mouseon_ = panel; }
  void AchMouseLeave(int panel, bool from_tutor = false);

  void GotoAchievements() const;
  void GotoCollectable() const;

  bool busy_panel(int panel) const { return !shown_[panel - 1].empty(); }
  bool HasWaitingToasts() const { return !stack_name_.empty(); }
  // The first panel that shows an achievement.
  std::optional<int> FindAchievementPanel() const;

 private:
  void SetAchiev();
  void Fill(int panel, const std::string& toast);
  void ShowAnim(int panel);
  void StartStay(int panel);
  void HideAnim(int panel);
  void Visit(const std::string& room) const;
  bool LiesOverPlay(int panel) const;
  bool IsHeldBack() const;
  void Watch();
  std::string View() const;

  std::deque<std::string> stack_name_;
  std::array<std::string, kPanels> shown_;  // empty for a free panel
  int mouseon_ = 0;
  std::array<bool, kPanels> passing_{};    // it lets the pointer through to what lies under it
  std::array<bool, kPanels> leaving_{};    // it slides out
  std::array<std::string, kPanels> view_;  // where a collectable's toast came in
};

}  // namespace wh
