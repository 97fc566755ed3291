/*
 * Plays the opening sequence as a chain of callbacks, where the end of each fade, timer or video
 * starts the next step. Open picks the way in; the logos then run one by one, followed by two
 * videos that share one video object, one holder and one timer. Both videos finish through
 * EndVideo, which is handed the step to go on with. The logo counter is the state that decides
 * when the logos are over, and Close resets it for another visit.
 */
#include "levels/menu/rm_intro.h"

#include <array>

#include "engine/platform/platform.h"
#include "engine/services/phone_bridge.h"
#include "engine/services/sound.h"
#include "game/core/rooms.h"
#include "game/dialogs/dialogs.h"
#include "game/interface/interface.h"
#include "game/interface/screens/pause_screen.h"
#include "game/mechanics/audio.h"

namespace wh::menu {
namespace {

constexpr std::array kLogos{"kx"};

constexpr char kLogo[] = "obj_intro_logo";
constexpr char kVideoHolder[] = "obj_intro_video";
constexpr char kVideo[] = "vid_intro_video";
constexpr char kVideoTimer[] = "tmr_intro_videoend";
constexpr char kLogoMusic[] = "audio/aud_vid_logo_marrowind_mus";
constexpr char kIntroMusic[] = "audio/aud_vid_preintro_mus";
constexpr char kIntroVoice[] = "audio/aud_vid_preintro_voc";

constexpr double kBridgePollTime = 1;
constexpr double kLogoFadeTime = 0.8;
constexpr double kLogoHoldTime = 1.5;
constexpr double kLogoVideoSkipButtonTime = 30;
constexpr double kLogoVideoUnskippableTime = 1;
constexpr double kVideoFadeTime = 0.6;
constexpr double kPauseBetweenVideos = 0.2;
constexpr double kLetterboxTime = 1;
constexpr double kMusicFadeTime = 1;
constexpr double kVoiceFadeTime = 0.5;

constexpr int kAnalyticsIntroOpened = 2;
constexpr int kAnalyticsIntroEnded = 3;

std::string Asset(std::string_view file) { return Name("assets/levels/menu/rm_intro/{}", file); }

void SlideBar(const Object& bar, double from, double to) {
  bar.Animate(Prop::kY, {{0, kEaseOut, from}, {kLetterboxTime, kEaseOut, to}});
}

}  // namespace

void Intro::Init() {
  level_.scene.Create(Kind::kSprite, "empty_obj")
      .SetPicture(Asset("ce"))
      .SetInput(false)
      .SetY(-50)
      .AttachTo(kInterfaceRoot);
  if (engine().options().platform == PlatformName::kAndroid) {
    engine().platform().window.SetPerformanceMode(true);
  }
  UpdateLogoToNextRes();
}

void Intro::Open() {
  if (!engine().IsPhone()) return IntroLogoShow();
  PhoneBridge& phone = engine().phone();
  // A phone has three ways in: wait for the bridge, go straight to the logos, or ask for consent.
  // The analytics call follows in each case.
  if (!phone.MayStart()) {
    IsGameCanStartTimer();
  } else if (phone.HasConsent()) {
    IntroLogoShow();
  } else {
    gdprShow();
  }
  phone.Analytics(kAnalyticsIntroOpened);
}

void Intro::Close() {
  // Init prepares the first logo for the first opening; this does the same for the next one,
  // taking the counter to 0 and then back to 1.
  logo_number_ = 0;
  UpdateLogoToNextRes();
}

// The chain halts here: the logos start only once gdprAcceptNextStep is called.
void Intro::gdprShow() { level_.dialogs.DialogWindowShow("gdpr"); }

void Intro::gdprAcceptNextStep() {
  if (engine().options().platform == PlatformName::kAndroid) level_.Find<PauseScreen>()->Hide();
  IntroLogoShow();
}

// A start that the bridge has held back goes on without the consent question.
void Intro::IsGameCanStartTimer() {
  Obj("tmr_intro_gamecanstart").StartTimer(kBridgePollTime, [this] {
    // Starts the same one-second timer again until the bridge gives leave.
    engine().phone().MayStart() ? IntroLogoShow() : IsGameCanStartTimer();
  });
}

void Intro::UpdateLogoToNextRes() {
  // The counter moves on after the lookup, so it equals the number of logos once the last is
  // prepared. With a single key it goes from 0 to 1, and at() would throw on a further call
  // without a reset.
  const char* key = kLogos.at(logo_number_++);
  Obj("spr_intro_logo_back").SetPicture(Asset(Name("back_{}", key)));
  Obj("spr_intro_logo").SetPicture(Asset(Name("logo_{}", key)));
  // Input stays off until the fade-in is over, so a logo cannot be dismissed while it is still
  // appearing.
  Obj(kLogo).SetInput(false).SetAlpha(0).SetActive(true);
  Obj(kLogo).On(Trigger::kPress, [this] { IntroLogoHide(); });
}

void Intro::IntroLogoShow() {
  Obj(kLogo).SetAlpha(0).FadeTo(1, kLogoFadeTime, kLinear, [this] { IntroLogoActivate(); });
}

void Intro::IntroLogoActivate() {
  // The alpha is 1 already, so this fade changes nothing visible and serves as the hold. Left
  // alone, a logo takes 0.8 + 1.5 + 0.8 = 3.1 s.
  Obj(kLogo).SetInput(true).FadeTo(1, kLogoHoldTime, kLinear, [this] { IntroLogoHide(); });
}

void Intro::IntroLogoHide() {
  // Input goes off first, so that further presses cannot start the hiding again.
  Obj(kLogo).SetInput(false).FadeTo(0, kLogoFadeTime, kLinear, [this] {
    if (logo_number_ == kLogos.size()) return LogoVideoPlay();
    UpdateLogoToNextRes();
    IntroLogoShow();
  });
}

void Intro::LogoVideoPlay() {
  // One callback serves the video's own end, the video dialog and a press on the logo object.
  const Callback end = [this] { LogoVideoEnd(); };
  level_.audio.PlayAudio(Channel::kVidMus, Asset(kLogoMusic));
  Obj(kVideo).SetPicture(Asset("vid_logo_marrowind"));
  level_.interface.DialogVideoShow(kVideoHolder, /*block_input=*/false, end,
                                   kLogoVideoSkipButtonTime);
  Obj(kVideo).Play(end);
  // After the first second the logo object returns as an invisible press target, its handler now
  // ending the video instead of hiding a logo.
  Obj(kVideoTimer).StartTimer(kLogoVideoUnskippableTime, [this, end] {
    Obj(kLogo).SetActive(true).SetAlpha(0).SetInput(true).On(Trigger::kPress, end);
  });
}

void Intro::LogoVideoEnd() {
  Obj(kLogo).SetInput(false);
  // The next video is set only after EndVideo has stopped the old one. The 0.6 s fade and the 0.2
  // s pause put 0.8 s between the two.
  EndVideo(kLogoMusic, [this] {
    Obj(kVideo).SetPicture(Asset("vid_intro"));
    Obj(kVideoTimer).StartTimer(kPauseBetweenVideos, [this] { IntroVideoPlay(); });
  });
}

void Intro::IntroVideoPlay() {
  level_.interface.DialogVideoShow(kVideoHolder, /*block_input=*/true,
                                   [this] { IntroVideoEnd(/*skip=*/true); });
  Obj(kVideo).Play([this] { IntroVideoEnd(/*skip=*/false); });
  // Both bars travel 64 units towards the middle.
  SlideBar(Obj("spr_int_dialog_video_top"), -416, -352);
  SlideBar(Obj("spr_int_dialog_video_bot"), 417, 353);
  level_.audio.PlayAudio(Channel::kVidMus, Asset(kIntroMusic));
  level_.audio.PlayAudio(Channel::kVoc, Asset(kIntroVoice));
}

void Intro::IntroVideoEnd(bool skip) {
  EndVideo(kIntroMusic, [this] { level_.rooms.GotoRoom("rm_menu"); });
  // EndVideo stops only the music it is given, so the voice needs a stop of its own. Its 0.5 s
  // fade fits within the 0.6 s before the room changes.
  level_.audio.StopVoice(kVoiceFadeTime);
  if (engine().IsPhone()) engine().phone().Analytics(kAnalyticsIntroEnded, {skip ? "yes" : "no"});
}

void Intro::EndVideo(std::string_view music, Callback next) const {
  // A skipped video runs on while it fades, and must not end a second time.
  Obj(kVideo).On(Trigger::kEnd, {});
  level_.interface.DialogVideoHide();
  // The sound is found by its path, so the name must be the one given to PlayAudio. Its 1 s fade
  // outlasts the 0.6 s timer and runs on into the next step.
  engine().sound().Stop(Asset(music), kMusicFadeTime);
  Obj(kVideoTimer).AttachTo(kCommonTimers).StartTimer(kVideoFadeTime, [this, next] {
    Obj(kVideo).Stop();
    level_.interface.DialogVideoSubtitleHide();
    next();
  });
}

}  // namespace wh::menu
