/*
 * Runs the firefly stage on a short timer that re-arms itself. Each tick pushes the free fireflies
 * away from the cursor, stores their new places, sends the sprites after them and then looks for
 * catches. The record holds the true places, and the sprites glide behind it. DrawScene3 sets the
 * scene from the record, GameStart3 puts the stage in play, and the fourth catch stops the timer
 * and hands over to CheckWin.
 */
#include <cmath>

#include "engine/services/sound.h"
#include "game/mechanics/audio.h"
#include "game/mechanics/cursor_kinds.h"
#include "levels/level3/mg_final/final_game.h"

namespace wh::level3::final_game {

// The third stage: four fireflies herded into the jar.

void FinalGame::DrawScene3(bool flag) {
  // The flag is true when the shot stage has just been won: the fourth monster and the laser are
  // then on screen already and are left alone. Otherwise they are set up here from nothing.
  const Rules now = rules();
  for (int n = 1; n <= 3; ++n) Hidden(Obj(Monster(n)));
  for (int n = 1; n <= Rules::kFireflies; ++n) {
    const Rules::Point at = now.fireflies[n - 1];
    Obj(Firefly(n))
        .StopAnimations()
        .SetPos({double(at.x), double(at.y)})
        .SetAlpha(now.is_caught[n - 1] ? 0 : 1);
  }
  if (!flag) {
    Obj(Monster(4)).SetClip(Idle(4));
    Shown(Obj(Monster(4)));
    // The charge stays in the gun, where the shots left it.
    Obj(kCharge).AttachTo("obj_final_game_2_ball_2");
    Hidden(Obj(kShield));
    Obj(kLaser).SetClip("func_mg_2_laser_waiting");
    Shown(Obj(kLaser));
  }
  Obj(Area(3)).SetInput(false);
  if (now.running) {
    StartTick();
    Obj(StartAnim(3)).Stop().SetFrame(0).SetAlpha(0);
    Shown(Obj(kHeldShield));
    Obj(kFireflyPanel).SetAlpha(1);
  } else {
    // This lock holds the scene until GameStart3 has played the start clip and unlocks.
    cmn_.Run(Lock());
    Obj(StartAnim(3)).Stop().SetFrame(0).SetAlpha(1);
    Hidden(Obj(kHeldShield));
    Obj(kFireflyPanel).SetAlpha(0);
  }
}

void FinalGame::GameStart3() {
  Rules now = rules();
  // Stored before the clip, so that a redraw from the record from now on shows the stage in play.
  now.running = true;
  Store(now);
  cmn_.Run(
      Lock(), Sfx("aud_mg_final_3_step_game_take_shield"), Show(StartAnim(3)),
      [this] { Hidden(Obj(kShield)); }, Play(StartAnim(3), ""), [this] { ShowInfoChange(); },
      Fade(kFireflyPanel, 0, 1, kPanelFade), Unlock(),
      [this] {
        StartTick();
        Obj(StartAnim(3)).SetAlpha(0).SetFrame(0);
        Shown(Obj(kHeldShield));
        Obj(Area(3)).SetInput(true);
      });
}

void FinalGame::StartTick() {
  Obj(kTick).StartTimer(kTickTime, [this] { OnTime(); });
}

void FinalGame::OnTime() {
  // Armed first, because CheckWin3 below stops the timer on the last catch; arming it after that
  // would start it again.
  StartTick();
  const Vec2 pointer = Pointer();
  const int cx = static_cast<int>(std::floor(pointer.x));
  const int cy = static_cast<int>(std::floor(pointer.y));
  Rules now = rules();
  bool moving = false;
  for (int n = 1; n <= Rules::kFireflies; ++n) {
    if (now.is_caught[n - 1]) continue;
    const Rules::Point to = Rules::Flee(now.fireflies[n - 1], cx, cy);
    now.fireflies[n - 1] = to;
    const Object sprite = Obj(Firefly(n));
    const Vec2 at = sprite.pos();
    const Vec2 target{double(to.x), double(to.y)};
    // Measured from the sprite, not from the saved place, so the sound lasts until the sprites
    // have caught up with their targets to within 1.
    if (std::abs(at.x - target.x) > 1 || std::abs(at.y - target.y) > 1) moving = true;
    // The glide takes ten ticks' time and is aimed anew on each tick, which smooths the steps of
    // 5.
    sprite.MoveTo(target, 0.1);
  }
  Store(now);
  if (moving) {
    cmn_.Run(MoveSound(5));
  } else {
    for (int n = 1; n <= 5; ++n) {
      engine().sound().Stop(cmn_.AudioPath("sfx", Name("aud_mg_final_3_step_game_move_{}", n)), 1);
    }
  }
  CheckWin3();
}

void FinalGame::CheckWin3() {
  Rules now = rules();
  // Gives just the fireflies caught on this tick; on most ticks there are none and nothing is
  // stored.
  const std::vector<int> caught = now.Catch();
  if (caught.empty()) return;
  const bool all = now.caught == Rules::kFireflies;
  if (all) {
    now.running = false;
    // Stage 4 is past the last one, which makes IsSolved true before CheckWin is run below.
    now.stage = 4;
  }
  Store(now);
  for (int n : caught) {
    cmn_.Run(Sfx("aud_mg_final_3_step_game_right"));
    // Ends the glide that OnTime has just begun, so the firefly fades where it is seen.
    Obj(Firefly(n)).StopAnimations().Animate(Prop::kAlpha, Over(0.3, 1, 0));
  }
  if (!all) return cmn_.Run(Lock(), Play(kCatch, "func_catch"), Unlock());
  Obj(kTick).Stop();
  cmn_.Run(
      Lock(), Start(kCatch, "func_catch"),
      Animate(kFireflyPanel, Prop::kAlpha, HoldThenFade(0.5, 0.5)),
      [this] { Obj(Area(3)).SetInput(false); }, CheckWin());
}

// Puts all four back at their starts. Free ones glide there, while caught ones are invisible and
// so jump and fade in.
void FinalGame::Reset3() {
  Rules now = rules();
  bool moved = false;
  for (int n = 1; n <= Rules::kFireflies; ++n) {
    const Rules::Point start = Rules::kFireflyStart[n - 1];
    if (now.fireflies[n - 1] == start && !now.is_caught[n - 1]) continue;
    moved = true;
    const Object sprite = Obj(Firefly(n)).StopAnimations();
    const Vec2 to{double(start.x), double(start.y)};
    if (now.is_caught[n - 1]) {
      sprite.SetPos(to).Animate(Prop::kAlpha, Over(0.5, 0, 1));
    } else {
      sprite.MoveTo(to, 0.5);
    }
  }
  if (!moved) return;
  // A tick during the glide would aim the sprites elsewhere, so the timer rests until the half
  // second is over.
  Obj(kTick).Stop();
  // Clears the caught flags, which the loop above still needed to choose between gliding and
  // fading.
  now.FreeFireflies();
  Store(now);
  cmn_.Run(Lock(), Wait(0.5), Unlock(), [this] { StartTick(); });
}

}  // namespace wh::level3::final_game
