#pragma once

#include <optional>
#include <string_view>

#include "cheater/panel_part.h"
#include "engine/messages.h"

namespace wh::cheater {

// Freezes the game so that a tester can put marks with notes on it, and saves that as a screenshot.
class ReviewMode : public PanelPart {
 public:
  using PanelPart::PanelPart;

  void Init() override;

  bool enabled() const { return state_ != State::kOff; }
  // The review key: the first press begins, the second asks for the screenshot that ends it.
  void Toggle();
  // Resizes the mark being dragged, if any.
  void ResizeMark(double step) const;

 private:
  enum class State { kOff, kOn, kAwaitingScreenshot };

  Object Part(std::string_view kind, std::string_view role, int number) const {
    return Obj("{}_cheater_review_field_{}_{}", kind, role, number);
  }
  Object Mark(int number) const { return Part("spr", "mark", number); }
  Object Plate(int number) const { return Part("spr", "back", number); }
  Object Link(int number) const { return Part("grd", "link", number); }
  // A copy of a template for the newest mark, on the review field.
  Object Make(std::string_view kind, std::string_view role) const;

  void Begin();
  void ReleaseReview(const ScreenshotSaved& screenshot);
  void ReviewMark();
  void ReviewBackUpdate() const;
  void ReviewTextEditingDone();
  void BindDragging(int number);
  void ReviewLinkUpdatePos(int number) const;

  State state_ = State::kOff;
  bool was_paused_ = false;
  int review_mark_count_ = 0;
  bool review_text_editing_ = false;
  std::optional<int> review_mark_dragged_;
};

}  // namespace wh::cheater
