#pragma once

#include <string>

#include "game/interface/widget.h"

namespace wh {

// The layer under which every story video is shown, with a skip control and subtitles. The caller
// makes the video object and plays it; the dialog holds one at a time. The letterbox stripes
// "spr_int_dialog_video_top" and "spr_int_dialog_video_bot" are the caller's to place, from the
// field's centre.
class VideoDialog : public Widget {
 public:
  explicit VideoDialog(Level& level) : Widget(level, "int_dialog_video") {}

  void Add(double layer) override;

  // `object` is hung under the dialog's root, so its position is in field coordinates. Ignored
  // while a video is held, which lasts until the end of its hide.
  void Show(const std::string& object, bool block_input, Callback skip_func, double skip_time);
  // Fades out, then detaches the video object.
  void Hide();
  // Runs `action` at once or, during a hide, at its end, when a Show is accepted again.
  void AfterHide(Callback action);
  bool IsAnimating() const { return root().IsAnimating(Prop::kAlpha); }
  // The held video object, or empty.
  const std::string& GetDialogVideoActive() const { return object_current_; }
  // Runs the caller's skip function, unless the dialog is already hiding.
  void SkipClick();

  void ShowSubtitle(const std::string& key) const;
  void HideSubtitle() const;

 private:
  void WideScreenUpdate() override;
  void OfferSkip(double delay) const;
  void HideEnd();

  std::string object_current_;
  Callback skip_func_;
  Callback after_hide_;
  bool skipped_ = false;
  bool hiding_ = false;
};

}  // namespace wh
