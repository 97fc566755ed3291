#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/interface/text/tutorial_arrow.h"
#include "game/interface/widget.h"

namespace wh {

// The framed box that teaches the controls. It reports its buttons with Event_Tutorial_Click and
// never closes itself.
class TutorialBox : public Widget {
 public:
  explicit TutorialBox(Level& level) : Widget(level, "int_tutorial") {}

  void Add(double layer) override;

  // A box that is up is closed first, and this one follows it; the latest request wins.
  void Show(const std::string& key, bool block_input, Vec2 pos,
            const std::vector<TutorialArrow>& arrows);
  // Closes a box that is fully shown.
  void Hide();
  // Also while it fades in or out.
  bool IsActive() const { return state_ != State::kClosed; }
  // It is fading, or about to follow another box.
  bool IsAnimating() const;

  // The buttons answer "yes", "some" and "no" at first. After this, every box that opens has two,
  // which answer "ok" and "skip".
  void UseOkAndSkip() { ok_and_skip_ = true; }

  // Sends the answer, when the box is fully shown.
  void MouseDown(const std::string& button_id) const;
  // The back key: answers a fully shown box with "yes", and tells whether there was one.
  bool GetTutorialActive() const;
  // An open box that the objective card would cover steps left of it, in `seconds`, and its
  // arrows stay on what they point at.
  void StandClearOfObjective(double seconds);

 private:
  enum class State { kClosed, kShowing, kShown, kClosing };

  void Open(const std::string& key, bool block_input, Vec2 pos,
            const std::vector<TutorialArrow>& arrows);
  // The box's centre, moved left of the objective card where the card would cover it.
  Vec2 ClearOfObjective(Vec2 pos) const;
  void PlaceArrows(Vec2 shift) const;
  void SetUpTwoButtons() const;
  Object SetButton(std::string_view side, const std::string& answer) const;
  void ArrowShow(const TutorialArrow& arrow);
  void BlockInput(bool block) const;

  State state_ = State::kClosed;
  bool ok_and_skip_ = false;
  std::vector<Object> arrows_;
  std::vector<TutorialArrow> arrow_places_;
  Vec2 asked_pos_;
  Vec2 size_;
};

}  // namespace wh
