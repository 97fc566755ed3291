/*
 * Holds one video object from Show until the end of its fade-out, and offers a skip control on top
 * of it. A non-empty object_current_ means that a video is held, and hiding_ marks the fade-out;
 * the guards in Show, Hide and SkipClick rest on these two. Skipping only runs the caller's
 * function, so the dialog stays up until Hide is called. HideEnd then lets go of the video and
 * runs the action left by AfterHide.
 */
#include "game/interface/screens/video_dialog.h"

#include <utility>

#include "engine/messages.h"
#include "engine/services/phone_bridge.h"
#include "engine/services/screen.h"
#include "game/interface/focus_fade.h"
#include "game/mechanics/audio.h"
#include "game/mechanics/cursor_kinds.h"

namespace wh {
namespace {

constexpr char kSkip[] = "obj_int_dialog_video_skip";
constexpr char kSkipTimer[] = "tmr_int_dialog_video_skip";
constexpr char kSubtitle[] = "obj_int_dialog_video_subtitle";
constexpr double kFadeTime = 0.6;
constexpr double kSkipFadeTime = 0.3;
constexpr double kSkipX = 465;
constexpr double kSkipPadding = 10;
constexpr double kVideoLayer = -1000;
constexpr int kAnalyticsVideoStarted = 11;
constexpr int kAnalyticsVideoEnded = 12;

}  // namespace

void VideoDialog::Add(double layer) {
  LoadImplementation();
  Mount(layer);
  root().SetEnabled(false);

  Bind("SkipClick", [this] {
    SkipClick();
    level_.audio.PlayCommon("aud_menu_clk");
  });
  Bind("SkipHover", [this](bool entered) {
    level_.cursors.Hover(Obj("txt_int_dialog_video_skip_focus"), entered);
    FadeFocus(Obj("txt_int_dialog_video_skip_text_focus"), entered);
  });
  Subscribe<Subtitle>([this](const Subtitle& subtitle) {
    subtitle.show ? ShowSubtitle(subtitle.text_id) : HideSubtitle();
  });
}

void VideoDialog::Show(const std::string& object, bool block_input, Callback skip_func,
                       double skip_time) {
  if (!object_current_.empty()) return;
  object_current_ = object;
  skip_func_ = std::move(skip_func);
  if (engine().IsPhone()) {
    engine().phone().KeepScreenAwake(true);
    engine().phone().Analytics(kAnalyticsVideoStarted, {object});
  }

  // The caption ends at the control's origin.
  const Vec2 area = Obj("txt_int_dialog_video_skip").DrawnSize() + Vec2{kSkipPadding, kSkipPadding};
  // Without a delay the control is visible from the start and fades in with the dialog; otherwise
  // it stays invisible until OfferSkip's timer. The click area reaches a little past the origin: a
  // caption of 100 by 20 gives an area of 110 by 30, and a rectangle from x -110 to 10 and y -15
  // to 15.
  Obj(kSkip)
      .SetInput(false)
      .SetVisible(skip_time <= 0)
      .SetAlpha(1)
      .SetInputRect(Rect{-area.x, -area.y / 2, area.x + kSkipPadding, area.y});

  Obj(object).SetLayer(kVideoLayer).AttachTo(name());
  Obj("obj_int_dialog_video_input").SetInput(block_input);
  root().SetEnabled(true).SetAlpha(0);
  // The delay counts from the end of the fade-in, so a skip_time of 2 brings the control up 2.6
  // seconds after Show and makes it clickable at 2.9.
  root().FadeTo(1, kFadeTime, kLinear, [this, skip_time] { OfferSkip(skip_time); });
}

void VideoDialog::Hide() {
  // The order of the tests matters: hiding_ is set only when a video is held, and a second Hide
  // during the fade finds it set and returns.
  if (object_current_.empty() || std::exchange(hiding_, true)) return;
  // A timer left running could bring the skip control back in the middle of the fade-out.
  Obj(kSkipTimer).Stop();
  // The skip control goes at once: fading with the dialog, its word would show through the
  // button that stands in the same corner of the room coming in.
  Obj(kSkip).StopAnimation(Prop::kAlpha).SetInput(false).SetAlpha(0);
  root().SetAlpha(1).FadeTo(0, kFadeTime, kLinear, [this] { HideEnd(); });
}

void VideoDialog::AfterHide(Callback action) {
  if (!hiding_) return Run(action);
  // Only one action can wait; a later call during the same hide replaces it.
  after_hide_ = std::move(action);
}

void VideoDialog::SkipClick() {
  if (object_current_.empty() || hiding_ || !skip_func_) return;
  // Kept until HideEnd, which reports it to the analytics and resets it.
  skipped_ = true;
  Run(skip_func_);
}

void VideoDialog::ShowSubtitle(const std::string& key) const {
  Obj("txt_int_dialog_video_subtitle").SetText(key);
  FadeFocus(Obj(kSubtitle), true);
}

void VideoDialog::HideSubtitle() const { FadeFocus(Obj(kSubtitle), false); }

// The control moves outwards with the screen's margin: a margin of 40 puts it at x 505.
void VideoDialog::WideScreenUpdate() { Obj(kSkip).SetX(kSkipX + engine().screen().margin()); }

void VideoDialog::OfferSkip(double delay) const {
  const Object skip = Obj(kSkip);
  if (delay <= 0) {
    skip.SetInput(true);
    return;
  }
  Obj(kSkipTimer).StartTimer(delay, [skip] {
    skip.SetVisible(true).SetAlpha(0);
    skip.FadeTo(1, kSkipFadeTime, kLinear, [skip] { skip.SetInput(true); });
  });
}

void VideoDialog::HideEnd() {
  // The name is cleared here, and the flags below, before the waiting action runs, so that the
  // action can call Show for the next video. The root is also disabled first, or it would switch
  // off what that Show has just enabled.
  const Object video = Obj(std::exchange(object_current_, {})).Detach();
  if (engine().IsPhone()) {
    engine().phone().KeepScreenAwake(false);
    engine().phone().Analytics(kAnalyticsVideoEnded, {video.name(), skipped_ ? "yes" : "no"});
    video.ReleaseGraphics();
  }
  skipped_ = false;
  hiding_ = false;
  root().SetEnabled(false);
  // Emptied before it runs, so an action that registers another one does not lose it.
  Run(std::exchange(after_hide_, {}));
}

}  // namespace wh
