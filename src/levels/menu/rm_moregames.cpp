/*
 * Shows a ring of pictures one at a time and opens the web page that belongs to the one clicked.
 * Init ties the scene's named actions to methods, and PreOpen puts the picture at current_ on
 * display, so paging resumes where it stopped. A turn moves current_ at once, plays the new clip
 * on a second object, and hands over to the holder when the points animation ends.
 */
#include "levels/menu/rm_moregames.h"

#include "engine/base/random.h"
#include "engine/content/strings.h"
#include "engine/platform/platform.h"
#include "game/core/rooms.h"
#include "game/interface/focus_fade.h"
#include "game/mechanics/audio.h"
#include "game/mechanics/cursor_kinds.h"

namespace wh::menu {
namespace {

constexpr char kHolder[] = "anm_moregames_quellmark_1";
constexpr char kIncoming[] = "anm_moregames_quellmark_2";
constexpr char kLock[] = "obj_moregames_lock";
constexpr double kRestFrame = 300;
constexpr double kCaptionFadeTime = 0.2;
// An arrow whose glow has less than this to go lights without a sound.
constexpr double kAudibleGlowTime = 0.2;
constexpr int kArrowSounds = 3;

std::string Clip(int num) { return Name("func_quellmark_{}", num); }

std::string AudioPath(std::string_view what) {
  return Name("assets/levels/menu/rm_moregames/audio/aud_rm_moregames_{}", what);
}

}  // namespace

void MoreGames::Init() {
  const Object exit_focus = Obj("spr_moregames_exit_focus");
  Bind("Exit", [this] { level_.rooms.Switch("rm_menu"); });
  Bind("MouseEnterBack", [this, exit_focus] { level_.cursors.Hover(exit_focus, true); });
  Bind("MouseLeaveBack", [this, exit_focus] { level_.cursors.Hover(exit_focus, false); });
  Bind("ClickImage", [this](int num) { ClickImage(num); });
  Bind("MEnterImage", [this] { level_.cursors.Set(CURSOR_HAND); });
  Bind("MLeaveImage", [this] { level_.cursors.Set(CURSOR_DEFAULT); });
  Bind("BtnClick", [this](int side) { BtnClick(side); });
  Bind("BtnFocus", [this](const std::string& arrow, bool entered) { BtnFocus(arrow, entered); });
}

void MoreGames::PreOpen() {
  level_.audio.StopAllEnv(AudioPath("env"));
  level_.audio.PlayAudio(Channel::kEnv, AudioPath("env"));
  ShowCurrent();
  Obj("spr_moregames_ce").SetAlpha(1);
  for (int num = 1; num <= kPictures; ++num) Caption(num).SetAlpha(1);
}

void MoreGames::ShowCurrent() const {
  Picture(current_).AttachTo(kHolder);
  // The clip is set but not played: it is held at the rest frame, where a finished turn leaves the
  // picture.
  Obj(kHolder).SetClip(Clip(current_)).SetFrame(kRestFrame);
}

void MoreGames::BtnClick(int side) {
  level_.audio.PlayAudio(Channel::kSnd, AudioPath("click"));
  // Input on the lock stays on until the callback turns it off, which spans the time when current_
  // is already new but the old picture is still attached.
  Obj(kLock).SetInput(true);
  // Adding kPictures keeps the left side of % from going negative. From 11 with side 1: (10 + 1 +
  // 11) % 11 + 1 = 1. From 1 with side -1: (0 - 1 + 11) % 11 + 1 = 11. The old number is kept for
  // the callback, which must detach that picture.
  const int old = std::exchange(current_, (current_ - 1 + side + kPictures) % kPictures + 1);
  Caption(current_).SetAlpha(0);
  Obj(kIncoming).PlayClip(Clip(current_));
  Obj("anm_moregames_points").SetFrame(0).Play([this, old] {
    Picture(old).Detach();
    ShowCurrent();
    Obj(kIncoming).Stop().SetFrame(0);
    Obj(kLock).SetInput(false);
    Caption(current_).FadeTo(1, kCaptionFadeTime);
  });
}

void MoreGames::BtnFocus(const std::string& arrow, bool entered) const {
  const Object glow = Obj("spr_moregames_btn_{}_glow", arrow);
  level_.cursors.Set(entered ? CURSOR_HAND : CURSOR_DEFAULT);
  // The alpha still to go, times the full fade time, gives the time left. A fully lit glow has 0
  // left and stays silent. This must be read before FadeFocus starts to change the alpha.
  if (entered && (1 - glow.alpha()) * kAnimTime > kAudibleGlowTime) {
    const int sound = engine().random().Between(1, kArrowSounds);
    level_.audio.PlayAudio(Channel::kSnd, AudioPath(Name("arrow_{}", sound)));
  }
  FadeFocus(glow, entered, kAnimTime, kEaseOut);
}

void MoreGames::ClickImage(int num) const {
  const bool is_mac = engine().options().platform == PlatformName::kMac;
  const std::string key = Name("str_moregames_img_{}_{}_ce", num, is_mac ? "mac" : "pc");
  const Strings& strings = engine().strings();
  // A picture without a string for this platform has no link, and a click on it does nothing.
  // Every platform but the Mac uses the "pc" key, such as "str_moregames_img_3_pc_ce".
  if (strings.Has(key)) engine().platform().system.OpenWebPage(strings.Get(key));
}

}  // namespace wh::menu
