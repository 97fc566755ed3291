/*
 * Runs the credits: the lines and the logo scroll up while character sketches play in turn.
 * PreOpen places and starts the scroll, Open changes the music and starts the sketches, and Close
 * puts everything back for the next showing. The skip button and the end of the logo's scroll both
 * leave through Exit. IsStoryUnderWay decides whether that leads back to the story's room or to
 * the menu.
 */
#include "levels/menu/rm_credits.h"

#include <algorithm>
#include <array>

#include "engine/services/phone_bridge.h"
#include "game/core/level_loader.h"
#include "game/core/rooms.h"
#include "game/core/zones.h"
#include "game/interface/focus_fade.h"
#include "game/interface/widgets.h"
#include "game/mechanics/audio.h"
#include "game/mechanics/cursor_kinds.h"
#include "levels/menu/rm_menu.h"

namespace wh::menu {
namespace {

constexpr char kAmbience[] = "assets/levels/menu/rm_credits/audio/aud_rm_credits_env";
constexpr char kLines[] = "obj_credits_crop_texts";
constexpr char kLogo[] = "spr_credits_logo_flower";
constexpr char kCharacter[] = "anm_credits_character";
constexpr char kSketchTimer[] = "tmr_credits_aud_timer_pics";

constexpr std::array kSketches{
    "func_lara_palmer_l", "func_maya_palmer_l", "func_vuvidu_railey_l",
    "func_zozadi_r",      "func_mindy_l",       "func_mindy_monster_l",
    "func_charles_r",     "func_caroline_r",    "func_charles_monter_r",
    "func_sara_carter_l", "func_phoebe_r",      "func_sara_carter_monster_r"};
constexpr double kSketchPause = 4;
constexpr double kScrollTime = 210;
constexpr double kSkipFocusTime = 0.5;
constexpr double kLinesStartY = 710;
constexpr double kLogoRestY = 344;

constexpr int kLineCount = 164;
constexpr double kLineX = 504;
constexpr double kLineHeight = 36;
// First lines of the groups, which get an empty line above them. The numbers must stay in
// ascending order, as GapBefore looks them up by binary search.
constexpr int kGroupStarts[] = {1,   3,   5,   7,   9,   10,  12,  15,  17,  19,  21,  23,  24,
                                26,  28,  30,  33,  47,  49,  53,  54,  56,  58,  60,  62,  76,
                                78,  80,  86,  92,  97,  102, 104, 106, 109, 111, 113, 115, 117,
                                125, 129, 131, 133, 136, 140, 142, 146, 150, 160, 163, 164};

double GapBefore(int line) {
  if (line == 2) return 340;
  if (line == 101) return 260;
  return std::ranges::binary_search(kGroupStarts, line) ? kLineHeight : 0;
}

}  // namespace

void Credits::Init() {
  Bind("Exit", [this] { Exit(); });
  Bind("SkipMouseEnterAnim", [this] { SkipHover(true); });
  Bind("SkipMouseLeaveAnim", [this] { SkipHover(false); });
}

void Credits::PreOpen() {
  level_.audio.StopAllEnv();
  level_.audio.PlayAudio(Channel::kEnv, kAmbience);
  if (level_.zones.IsInSubRoom()) level_.zones.CloseSubRoom();
  level_.widgets.InterfaceSetVisible(false, /*fade=*/true);
  level_.widgets.InterfaceSetInput(false);

  Obj("spr_credits_logo_flower_ce").SetAlpha(1);
  PlaceLines();
  Obj(kLines).Animate(Prop::kY, {{0, kLinear, kLinesStartY}, {kScrollTime, kLinear, -8483}});
  // The logo rests for four seconds, then rises until the lines' scroll ends too. Its arrival
  // closes the credits, even though it has been invisible since second 90.
  Obj(kLogo).Animate(Prop::kY,
                     {{0, kLinear, 330}, {4, kLinear, 330}, {kScrollTime, kLinear, -8660}},
                     [this] { Exit(); });
  Obj(kLogo).Animate(Prop::kAlpha,
                     {{0, kLinear, 0}, {0.5, kLinear, 1}, {59, kLinear, 1}, {90, kLinear, 0}});
}

void Credits::Open() {
  level_.audio.StopAllEnv();
  level_.audio.StopAllMus();
  level_.audio.PlayAudio(Channel::kMus, kMainTheme, {.need_loop = true});
  ShowSketchSoon(0);

  const Track track = state().currentprogress;
  Placements* placements = engine().phone().placements();
  // An advertisement is asked for only where the phone offers placements, and after a won story
  // other than the secret one.
  if (placements && track != Track::kSecret && state().played().common.gamewin) {
    placements->Request(Name("after_outro_{}", ToString(track)));
  }
}

void Credits::Close() {
  // Animations are stopped before the positions are set, or a scroll cut short by the skip button
  // would go on moving them.
  Obj(kLines).StopAnimations().SetY(kLinesStartY);
  Obj(kLogo).StopAnimations().SetAlpha(0).SetY(kLogoRestY);
  // The sketches pass from timer to clip and back, so both are stopped, whichever is running.
  Obj(kSketchTimer).Stop();
  Obj(kCharacter).Stop().SetFrame(0);
}

// The story may leave the credits by itself: an action begun before them ends by going to a
// room. Whichever way they are left for it, the interface and the music come back.
void Credits::PreClose() {
  if (!IsStoryUnderWay()) return;
  level_.widgets.InterfaceSetVisible(true, /*fade=*/true);
  level_.widgets.InterfaceSetInput(true);
  level_.audio.PlayBackgroundMusic();
}

void Credits::Exit() {
  // The skip button and the logo's arrival may both call this; a call during a room change is
  // ignored.
  if (level_.rooms.change_inprogress()) return;
  if (!IsStoryUnderWay()) {
    level_.audio.StopAllMus();
    return level_.loader.LevelSwitch(kMenuLevel, kFromGame);
  }
  // The story's current room is still the one that the credits were opened over, so going to it
  // resumes the story there.
  level_.rooms.GotoRoom(level_.rooms.GetCurrentRoom());
}

void Credits::PlaceLines() const {
  double y = 0;
  for (int line = 1; line <= kLineCount; ++line) {
    y += GapBefore(line) + kLineHeight;
    Obj("txt_credits_{}_text", line).SetPos({kLineX, y});
  }
}

// Waits, plays one sketch, then calls itself from the clip's end with the next index. After the
// last, 11, the remainder (11 + 1) % 12 starts again at 0.
void Credits::ShowSketchSoon(size_t index) const {
  Obj(kSketchTimer).StartTimer(kSketchPause, [this, index] {
    Obj(kCharacter).PlayClip(kSketches[index], [this, index] {
      Obj(kCharacter).Stop().SetFrame(0);
      ShowSketchSoon((index + 1) % kSketches.size());
    });
  });
}

void Credits::SkipHover(bool entered) const {
  level_.cursors.Set(entered ? CURSOR_HAND : CURSOR_DEFAULT);
  FadeFocus(Obj("spr_int_credits_skip_focus"), entered, kSkipFocusTime,
            entered ? kEaseOut : kEaseIn);
}

// A won story still counts as under way while its level is in progress. The menu is ruled out
// first, so the level module is asked only inside a chapter.
bool Credits::IsStoryUnderWay() const {
  if (level_.is_inmenunow) return false;
  return !state().played().common.gamewin || level_.Find<LevelModule>()->in_progress;
}

}  // namespace wh::menu
