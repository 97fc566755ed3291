#include "game/mechanics/fullscreen_video.h"

#include <optional>
#include <utility>

#include "game/interface/interface.h"
#include "game/interface/screens/video_dialog.h"
#include "game/mechanics/audio.h"

namespace wh {
namespace {

constexpr char kVideo[] = "vid_fullscreen_video";
constexpr double kVideoLayer = 1000;
constexpr double kFadeTime = 0.5;

struct Stripe {
  const char* name;
  double hidden_y;
  double shown_y;
};
constexpr Stripe kStripes[] = {{"spr_int_dialog_video_top", -416, -352},
                               {"spr_int_dialog_video_bot", 417, 353}};
// Opaque, so that neither what the picture draws beyond them nor the bar below shows through.
constexpr double kStripeAlpha = 1;
constexpr double kStripeTime = 1;
constexpr double kStripeHeight = 64;
// The picture is seen only between the stripes' inner edges, in the video's own coordinates, and
// fills all of that while they slide in, where a sliver of the room would show between them.
constexpr Rect BetweenStripesAt(double top_stripe_y) {
  const double inner_y = -top_stripe_y - kStripeHeight / 2;
  return {-kWideMargin - kFieldSize.x / 2, -inner_y, kFieldSize.x + 2 * kWideMargin, 2 * inner_y};
}

}  // namespace

void FullscreenVideo::Init() { level_.scene.Create(Kind::kVideo, kVideo); }

void FullscreenVideo::PlayFullscreenVideo(std::string_view path, VideoOptions options) {
  is_waiting_ = true;
  const auto start = [this, path = std::string(path), options = std::move(options)] {
    Start(path, options);
  };
  // A dialog that is hiding would refuse the video, and then detach it, so that it never ends.
  auto* dialog = level_.Find<VideoDialog>();
  dialog ? dialog->AfterHide(start) : start();
}

void FullscreenVideo::Start(const std::string& path, VideoOptions options) {
  is_waiting_ = false;
  video_inprogress_ = true;
  level_.interface.BBTHide();
  ShowStripes(!options.no_stripes);

  const Object video = Obj(kVideo);
  video.SetPicture(path).SetPos(kFieldCentre).SetLayer(kVideoLayer);
  video.StopAnimation(Prop::kCrop).SetCrop(std::nullopt);
  if (!options.no_stripes) {
    const Stripe& top = kStripes[0];
    video.Animate(Prop::kCrop, {{0, kEaseOut, BetweenStripesAt(top.hidden_y)},
                                {kStripeTime, kEaseOut, BetweenStripesAt(top.shown_y)}});
  }
  // It holds the clicks from its first frame, while its dialog still fades in from nothing.
  video.SetInputRect(Rect::Centred(video.DrawnSize()));
  video.SetEnabled(true).SetAlpha(1);

  Audio& audio = level_.audio;
  if (!options.mus.empty()) {
    audio.PlayAudio(Channel::kVidMus, options.mus, {.dont_stop_mus = options.dont_stop_mus});
  }
  if (!options.voc.empty()) audio.PlayAudio(Channel::kVoc, options.voc);

  playing_ = std::move(options);
  // The dialog holds the clicks too, since the picture, and so its own hold, ends at the stripes.
  level_.interface.DialogVideoShow(
      kVideo, true, [this] { StopFullscreenVideo(true); }, playing_->skiptime);
  video.Play([this] { StopFullscreenVideo(false); });
}

void FullscreenVideo::ShowStripes(bool shown) const {
  for (const Stripe& stripe : kStripes) {
    const Object sprite = Obj(stripe.name);
    sprite.StopAnimation(Prop::kY).SetAlpha(shown ? kStripeAlpha : 0).SetY(stripe.hidden_y);
    if (!shown) continue;
    sprite.Animate(Prop::kY,
                   {{0, kEaseOut, stripe.hidden_y}, {kStripeTime, kEaseOut, stripe.shown_y}});
  }
}

void FullscreenVideo::StopFullscreenVideo(bool skipped) {
  // A skipped video may still reach its end while it fades.
  if (!playing_) return;
  const VideoOptions options = *std::exchange(playing_, std::nullopt);

  Audio& audio = level_.audio;
  if (skipped && options.skipmus) audio.StopAllMus(true, true);
  if (skipped && !options.voc.empty()) audio.StopVoice(kFadeTime);

  Obj(kVideo).FadeTo(0, kFadeTime, kLinear, [this] {
    Obj(kVideo).Stop();
    video_inprogress_ = false;
  });
  level_.interface.DialogVideoHide();

  const bool music_is_over = !skipped || options.skipmus || audio.mus().empty();
  if (!options.no_mus_after && music_is_over && audio.additional_mus().empty()) {
    audio.PlayBackgroundMusic(true);
  }
  if (options.trg) options.trg();
}

}  // namespace wh
