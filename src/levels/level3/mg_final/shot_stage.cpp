/*
 * Plays three shots, each of which needs two swinging balls stopped near the centre. HitMonster
 * stops the ball in play and lets the rules judge it: a first hit sets the second ball swinging,
 * and a full shot or a miss runs the laser and monster clips. AfterShot then swaps the monster if
 * it was hit, blinks the balls back to the left end and starts the next swing. The third hit goes
 * through CheckWin2 to the firefly stage.
 */
#include <cmath>

#include "engine/services/sound.h"
#include "game/mechanics/audio.h"
#include "game/mechanics/cursor_kinds.h"
#include "levels/level3/mg_final/final_game.h"

namespace wh::level3::final_game {

// The second stage: three shots, each aimed with two swinging balls.

void FinalGame::DrawScene2(bool flag) {
  const Rules now = rules();
  // When the lever stage has just been won, the flag is true and the shield and first monster are
  // already on screen.
  if (!flag) {
    Shown(Obj(kShield));
    Hidden(Obj(kHeldShield));
    for (int n = 1; n <= 4; ++n) {
      // The monster follows the shots fired: form 1 before the first, form 4 after the third.
      if (n == now.shots + 1) {
        Obj(Monster(n)).SetClip(Idle(n));
        Shown(Obj(Monster(n)));
      } else {
        Hidden(Obj(Monster(n)));
      }
    }
  }
  if (now.running) {
    Obj(kCharge).AttachTo("obj_final_game_2_ball_2");
    Obj(StartAnim(2)).Stop().SetFrame(0).SetAlpha(0);
    Obj(kLaser).SetClip("func_mg_2_laser_waiting");
    Shown(Obj(kLaser));
    Obj(Area(2)).SetInput(true);
    Obj(kShotPanel).SetAlpha(1);
    // Within one run of the level the swing goes on as it was.
    if (!game_started_) {
      for (int n = 1; n <= 2; ++n) Obj(AimBall(n)).StopAnimations().SetX(-Rules::kLineEnd);
      // With all the shots fired there is nothing left to aim, so the balls stay at the end.
      if (now.shots < Rules::kShots) SetMovement();
    }
  } else {
    cmn_.Run(Lock());
    for (int n = 1; n <= 2; ++n) Obj(AimBall(n)).StopAnimations().SetX(-Rules::kLineEnd);
    Obj(kCharge).AttachTo("obj_final_game_2_ball_1");
    Obj(StartAnim(2)).Stop().SetFrame(0).SetAlpha(1);
    Hidden(Obj(kLaser));
    Obj(Area(2)).SetInput(false);
    Obj(kShotPanel).SetAlpha(0);
  }
}

void FinalGame::GameStart2() {
  Rules now = rules();
  now.running = true;
  Store(now);
  cmn_.Run(
      Lock(), Play(StartAnim(2), ""), [this] { ShowInfoChange(); },
      Fade(kShotPanel, 0, 1, kPanelFade),
      [this] {
        Obj(kCharge).AttachTo("obj_final_game_2_ball_2");
        Obj(StartAnim(2)).SetAlpha(0).SetFrame(0);
        Obj(kLaser).SetClip("func_mg_2_laser_waiting");
        Shown(Obj(kLaser));
        Obj(Area(2)).SetInput(true);
        // Started last, so the first ball does not swing before the panel has faded in.
        SetMovement();
      },
      Unlock());
}

// Swings the ball in play; the other stays where it was put or stopped. For the first shot t is
// 2.5, so the ball leaves -185, passes 0 at 1.25, reaches 185 at 2.5 and is back at 5. The balls
// are put at -185 beforehand, so the loop starts without a jump.
void FinalGame::SetMovement() const {
  const Rules now = rules();
  const double t = now.SweepTime();
  const double end = Rules::kLineEnd;
  Obj(AimBall(now.ball))
      .AnimateLoop(Prop::kX, {{0, kEaseOut, -end},
                              {t / 2, kEaseIn, 0},
                              {t, kEaseOut, end},
                              {1.5 * t, kEaseIn, 0},
                              {2 * t, kEaseOut, -end}});
}

void FinalGame::HitMonster() {
  Rules now = rules();
  if (IsSettled() || now.stage != 2 || !now.running || now.shots >= Rules::kShots) return;
  cmn_.Run(Sfx("aud_mg_final_2_step_game_click_ball"));
  // The shot, the form and the ball are all taken before Stop, which changes both the count and
  // the ball.
  const int shot = now.shots + 1;
  const int form = Rules::FormDuring(shot);
  const Object ball = Obj(AimBall(now.ball));
  // The swing must end before x is read, so that the place judged is the place where the ball is
  // seen to stop.
  ball.StopAnimation(Prop::kX);
  const Rules::Shot outcome = now.Stop(ball.x());
  Store(now);
  // The second ball starts at once, with no lock and no clip, while the first stays where it was
  // stopped.
  if (outcome == Rules::Shot::kFirstBallHit) return SetMovement();

  const bool hit = outcome == Rules::Shot::kFired;
  const Object laser = Obj(kLaser);
  // Holds the laser by value, because the clip ends after this method has returned.
  const auto recharge = [laser] {
    laser.PlayClip("func_mg_2_laser_charging",
                   [laser] { laser.PlayClip("func_mg_2_laser_waiting"); });
  };
  laser.PlayClip(hit ? Name("func_mg_2_laser_attack_{}", shot) : "func_mg_2_laser_missed",
                 recharge);
  // A miss has not raised the count, so the same monster stays; the third one uses the miss and
  // attack clips of form 2.
  const std::string monster = Monster(shot);
  if (hit) {
    cmn_.Run(Lock(), Sfx(kHitSounds[shot - 1]),
             Play(monster, Name("func_mg_2_monster_laser_attack_{}", shot)), AfterShot(shot, true));
    return;
  }
  cmn_.Run(
      Lock(), Sfx(kMissSound), Play(monster, Name("func_mg_2_monster_lasser_missed_{}", form)),
      [this] {
        const Object shield = Obj(kShield);
        shield.PlayClip("func_shield_proteckion",
                        [shield] { shield.PlayClip("func_shield_waiting"); });
      },
      Play(monster, Name("func_mg_2_monster_attack_{}", form)), AfterShot(shot, false));
}

// The fades of the two balls run side by side, and each Wait covers their length. The balls are
// moved between the fades, while they cannot be seen; the whole takes 0.6.
Step FinalGame::BlinkAimBalls() const {
  Steps steps;
  for (int n = 1; n <= 2; ++n) steps.push_back(Meanwhile(Fade(AimBall(n), 1, 0, kBlink)));
  steps.push_back(Wait(kBlink));
  for (int n = 1; n <= 2; ++n) steps.push_back(Put(AimBall(n), {-Rules::kLineEnd, 0}));
  for (int n = 1; n <= 2; ++n) steps.push_back(Meanwhile(Fade(AimBall(n), 0, 1, kBlink)));
  steps.push_back(Wait(kBlink));
  return InOrder(steps);
}

// Ends the lock that HitMonster took, except after the third hit, where CheckWin2 leads on to the
// next stage and GameStart3 unlocks.
Step FinalGame::AfterShot(int shot, bool hit) {
  return [this, shot, hit](Cmn& cmn) {
    const Object monster = Obj(Monster(shot));
    if (hit) {
      Hidden(monster);
      Obj(Monster(shot + 1)).SetClip(Idle(shot + 1));
      Shown(Obj(Monster(shot + 1)));
    }
    monster.PlayClip(Idle(shot));
    if (!hit) monster.SetPlaying(true);
    if (hit && shot == Rules::kShots) return CheckWin2();
    // SetMovement reads the record, so a hit brings the shorter sweep, 2.5 then 2 then 1.5, and a
    // miss repeats the same one.
    cmn.Run(BlinkAimBalls(), Unlock(), [this] { SetMovement(); });
  };
}

void FinalGame::CheckWin2() {
  Rules now = rules();
  if (now.shots < Rules::kShots) return;
  now.running = false;
  now.stage = 3;
  // Saved as the third stage, waiting, before the panel fades, as the levers' win does for this
  // one.
  Store(now);
  cmn_.Run(Lock(), Animate(kShotPanel, Prop::kAlpha, HoldThenFade(0.5, 0.5)), [this] {
    Obj(Area(2)).SetInput(false);
    DrawScene3(true);
    GameStart3();
  });
}

void FinalGame::Reset2() {
  Rules now = rules();
  Steps steps = {Lock()};
  // A running loop would go on setting x and pull the balls away from the end where the blink puts
  // them.
  for (int n = 1; n <= 2; ++n) Obj(AimBall(n)).StopAnimation(Prop::kX);
  if (now.shots >= 1) {
    // Needs the old count for the monster in view, so this is built before the shots are cleared
    // below.
    steps.push_back(Meanwhile(Fade(Monster(now.shots + 1), 1, 0, 0.5)));
    steps.push_back([this] { Obj(Monster(1)).SetClip(Idle(1)).SetPlaying(true); });
    steps.push_back(Meanwhile(Fade(Monster(1), 0, 1, 0.5)));
  }
  now.shots = 0;
  now.ball = 1;
  Store(now);
  steps.push_back(BlinkAimBalls());
  steps.push_back(Unlock());
  // Comes after the store and the blink: it reads the cleared count and ball, and expects ball 1
  // at the left end.
  steps.push_back([this] { SetMovement(); });
  cmn_.Run(steps);
}

}  // namespace wh::level3::final_game
