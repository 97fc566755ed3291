/*
 * Lets the player drag three levers along their tracks and wins when all three rest in their
 * windows at once. StartDragLever notes the lever and the cursor, DragLever moves just the sprite,
 * and DropLever stores the place and calls CheckWin1. A win stores the second stage as waiting
 * and, after the device's clip, draws and starts it. The number of the lever being dragged, 0 for
 * none, links the drag methods.
 */
#include <cmath>

#include "engine/services/sound.h"
#include "game/mechanics/audio.h"
#include "game/mechanics/cursor_kinds.h"
#include "levels/level3/mg_final/final_game.h"
#include "story/highlight.h"

namespace wh::level3::final_game {

// The first stage: three levers dropped into their windows.

void FinalGame::DrawScene1() {
  const Rules now = rules();
  Shown(Obj(Monster(1)));
  Shown(Obj(kShield));
  Hidden(Obj(kLaser));
  Obj(kShotPanel).SetAlpha(0);
  Obj(kFireflyPanel).SetAlpha(0);
  Hidden(Obj(kHeldShield));
  for (int n = 2; n <= 4; ++n) Hidden(Obj(Monster(n)));
  for (int n = 1; n <= Rules::kLevers; ++n) {
    // Levers hang on holder 1 before the start, on holder 2 in play and on holder 3 while dragged.
    Obj(Lever(n))
        .StopAnimations()
        .AttachTo(LeverHolder(now.running ? 2 : 1))
        .SetX(now.running ? now.levers[n - 1] : Rules::kLeverStart[n - 1]);
  }
  if (now.running) {
    Obj(StartAnim(1)).Stop().SetFrame(0).SetAlpha(0);
    Obj(kDevice).SetAlpha(1);
    Obj(Area(1)).SetInput(true);
    LeversTakeInput(true);
  } else {
    // Held until GameStart1 has played the start clip and unlocks.
    cmn_.Run(Lock());
    Obj(StartAnim(1)).Stop().SetFrame(0).SetAlpha(1);
    Obj(kDevice).SetAlpha(0);
    Obj(Area(1)).SetInput(false);
  }
}

void FinalGame::GameStart1() {
  Rules now = rules();
  now.running = true;
  Store(now);
  cmn_.Run(
      Lock(), Sfx("aud_mg_final_first_appear"), Play(StartAnim(1), ""),
      [this] {
        // The levers change holders in the same step that swaps the start clip for the device.
        for (int n = 1; n <= Rules::kLevers; ++n) Obj(Lever(n)).AttachTo(LeverHolder(2));
        Obj(StartAnim(1)).SetAlpha(0).SetFrame(0);
        Obj(kDevice).SetAlpha(1);
        Obj(Area(1)).SetInput(true);
        LeversTakeInput(true);
      },
      Unlock());
}

void FinalGame::LeversTakeInput(bool on) const {
  for (int n = 1; n <= Rules::kLevers; ++n) Obj(Lever(n)).SetInput(on);
}

void FinalGame::FocusLever(int num, bool on) const {
  level_.cursors.ShowCursor(on ? CURSOR_GET : CURSOR_DEFAULT);
  FadeHighlight(Obj(Name("spr_final_lever_{}_focus", num)), on, kFocusTime);
}

void FinalGame::StartDragLever(int num) {
  const Rules now = rules();
  if (IsSettled() || now.stage != 1 || !now.running) return;
  cmn_.Run(MoveSound(7));
  stage_1_drag_ = num;
  // lever_start_x_ stays fixed for the whole drag, while temp_x_ follows the cursor to space out
  // the sounds.
  lever_start_x_ = temp_x_ = static_cast<int>(std::floor(Pointer().x));
  FocusLever(num, false);
  engine().pointer().StartDrag(kDrag);
  Obj(Lever(num)).AttachTo(LeverHolder(3));
}

// Needs a lever in hand, as its number is the index. The saved x does not change during a drag, so
// the cursor's whole travel is added to it. Lever 1 saved at 133 and dragged from 500 to 200 gives
// -167, inside its window; dragged to 600 it gives 233, which stops at 163.
int FinalGame::DraggedX() const {
  const int x = rules().levers[stage_1_drag_ - 1] +
                (static_cast<int>(std::floor(Pointer().x)) - lever_start_x_);
  return Rules::OnTrack(stage_1_drag_, x);
}

void FinalGame::DragLever() {
  if (stage_1_drag_ == 0) return;
  const int cursor_x = static_cast<int>(std::floor(Pointer().x));
  // Sounds again after each 15 of travel from the last sounding place, in either direction.
  if (std::abs(cursor_x - temp_x_) >= kDragSoundStep) {
    cmn_.Run(MoveSound(7));
    temp_x_ = cursor_x;
  }
  Obj(Lever(stage_1_drag_)).SetX(DraggedX());
}

void FinalGame::DropLever() {
  if (stage_1_drag_ == 0) return;
  const int lever = stage_1_drag_;
  Rules now = rules();
  // Worked out before stage_1_drag_ is cleared, since DraggedX depends on it.
  now.levers[lever - 1] = DraggedX();
  Store(now);
  stage_1_drag_ = 0;
  cmn_.Run(MoveSound(7));
  Obj(Lever(lever)).AttachTo(LeverHolder(2)).SetX(now.levers[lever - 1]);
  CheckWin1();
}

void FinalGame::CheckWin1() {
  Rules now = rules();
  // All three are tested after each drop, so a lever that was right can be dragged out again and
  // spoil the set.
  if (!now.LeversInWindows()) return cmn_.Run(Unlock());
  now.running = false;
  now.stage = 2;
  // The next stage is stored as waiting before the clip plays, so the win is kept whatever happens
  // to the animation.
  Store(now);
  LeversTakeInput(false);
  cmn_.Run(Lock(), Wait(1), Sfx("aud_mg_final_1_step_game_win"), Play(kDevice, "func_win_mg_1"),
           [this] {
             // DrawScene1 sets no clip on the device, so its playing clip is put back here for a
             // later replay.
             Obj(kDevice).SetAlpha(0).SetClip("func_mg_1").SetFrame(0);
             Obj(Area(1)).SetInput(false);
             // DrawScene2 must come before GameStart2: it reads running as false and sets the
             // waiting scene that the start clip begins from.
             DrawScene2(true);
             GameStart2();
           });
}

void FinalGame::Reset1() {
  Rules now = rules();
  bool moved = false;
  for (int n = 1; n <= Rules::kLevers; ++n) {
    if (now.levers[n - 1] == Rules::kLeverStart[n - 1]) continue;
    moved = true;
    const Object lever = Obj(Lever(n));
    // The slide changes x alone; y is passed back as it stands.
    lever.MoveTo({static_cast<double>(Rules::kLeverStart[n - 1]), lever.y()}, 0.5);
  }
  if (!moved) return;
  now.levers = Rules::kLeverStart;
  Store(now);
  cmn_.Run(Lock(), Wait(0.5), Unlock());
}

}  // namespace wh::level3::final_game
