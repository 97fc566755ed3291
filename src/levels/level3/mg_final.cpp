/*
 * Drives a battle of three stages and the ending that follows it. The rules hold the current stage
 * and whether it is running; Draw builds the picture from them and Proceed either starts the stage
 * or checks it for a win. Final wraps the game as a scene and forwards its opening and closing, so
 * that a game already won shows the outro and the credits again. In a replay these story parts are
 * left out.
 */
#include "levels/level3/mg_final.h"

#include "game/mechanics/audio.h"
#include "levels/level3/mg_final/final_game.h"

namespace wh::level3 {
namespace final_game {

// The handlers are bound by name, and the lever ones pass the lever's number on.
void FinalGame::Init() {
  Bind("StartDragLever", [this](int num) { StartDragLever(num); });
  Bind("FocusLever", [this](int num, int inout) { FocusLever(num, inout != 0); });
  Bind("DragLever", [this] { DragLever(); });
  Bind("DropLever", [this] { DropLever(); });
  Bind("HitMonster", [this] { HitMonster(); });

  // The credits lead to the menu once the story is over, also after a load of a won game.
  win().Inv(StoryUnderWay(false)).Then(EndStory());
}

void FinalGame::Draw() {
  const Rules now = rules();
  // Every stage's area and start animation is switched off first, so that the stage drawn below
  // starts from the same state whatever was on screen.
  for (int stage = 1; stage <= Rules::kStages; ++stage) {
    Obj(Area(stage)).SetInput(false);
    Obj(StartAnim(stage)).SetAlpha(0);
  }
  LeversTakeInput(false);
  // A replay may find the balls where an earlier run left them, so they are stopped and put back
  // at -kLineEnd.
  if (cmn_.IsReplay()) {
    for (int n = 1; n <= 2; ++n) Obj(AimBall(n)).StopAnimations().SetX(-Rules::kLineEnd);
  }
  switch (now.stage) {
    case 1: DrawScene1(); break;
    case 2: DrawScene2(false); break;
    case 3: DrawScene3(false); break;
    default:
      // Any stage other than 1 to 3 gets the picture after the battle, with the third monster, the
      // laser and the held shield on view.
      for (int n = 1; n <= 2; ++n) Hidden(Obj(Monster(n)));
      Obj(Monster(3)).SetAlpha(1).SetPlaying(true);
      for (const char* gone : {kDevice, kShotPanel, kShield, kFireflyPanel}) Obj(gone).SetAlpha(0);
      Obj(kLaser).SetAlpha(1);
      Obj(kHeldShield).SetAlpha(1);
  }
  game_started_ = true;
}

void FinalGame::Proceed() {
  // A running stage is checked for its win; one that isn't running yet is started.
  const Rules now = rules();
  if (now.running) {
    switch (now.stage) {
      case 1: return CheckWin1();
      case 2: return CheckWin2();
      default: return CheckWin3();
    }
  }
  switch (now.stage) {
    case 1: return GameStart1();
    case 2: return GameStart2();
    default: return GameStart3();
  }
}

Steps FinalGame::Finale() {
  if (cmn_.IsReplay()) return {};
  return InOrder(Unlock(), StopAmbience(), Video("lvl3outro"));
}

void FinalGame::Enter() {
  // PlayOutroAgain makes the same test, so the lock taken here is released there once the scene
  // opens. Change both together.
  if (cmn_.IsReplay() || !IsWon()) return;
  // A won story continued: the black scene, the outro again, and the credits.
  cmn_.Run(Lock(), DarkenForTheEnd());
  level_.audio.StopAllEnv();
}

void FinalGame::PlayOutroAgain() {
  if (cmn_.IsReplay() || !IsWon()) return;
  cmn_.Run(Unlock(), StopAmbience(), Video("lvl3outro"), EndStory());
}

void FinalGame::Exit() {
  Obj(kTick).Stop();
  if (cmn_.IsReplay()) {
    for (int n = 1; n <= 2; ++n) Obj(AimBall(n)).StopAnimation(Prop::kX);
  }
}

void FinalGame::Reset() {
  if (IsSettled()) return;
  switch (rules().stage) {
    case 1: return Reset1();
    case 2: return Reset2();
    case 3: return Reset3();
    default: return;
  }
}

void FinalGame::Skip() {
  // The old rules are copied before Store overwrites them, because the fades below depend on the
  // stage and shots at the moment of the skip.
  const Rules before = rules();
  // Once the last stage is won the win is on its way.
  if (IsSettled() || before.IsSolved()) return;
  Obj(kTick).Stop();
  record().skip = true;
  // The solved state is stored at once, ahead of the fades, which only bring the picture into line
  // with it.
  Store(Rules::Solved());
  Steps steps = {Lock()};
  for (int stage = 1; stage <= Rules::kStages; ++stage) {
    Obj(Area(stage)).SetInput(false);
    Obj(StartAnim(stage)).SetAlpha(0);
  }
  LeversTakeInput(false);
  // The name is captured by value, since the step that uses it runs later, from the list.
  const auto bring_in = [this](const std::string& object) {
    return Steps{[this, object] { Obj(object).SetPlaying(true); },
                 Meanwhile(Fade(object, 0, 1, 0.5))};
  };
  if (before.stage == 1) {
    steps.push_back(Meanwhile(Fade(kDevice, 1, 0, 0.5)));
    steps.push_back(Meanwhile(Fade(Monster(1), 1, 0, 0.5)));
    steps.push_back(bring_in(kLaser));
    steps.push_back(bring_in(Monster(4)));
  } else if (before.stage == 2) {
    steps.push_back(Meanwhile(Fade(kShotPanel, 1, 0, 0.5)));
    steps.push_back(Meanwhile(Fade(kCharge, 1, 0, 0.5)));
    for (int n = 1; n <= 2; ++n) Obj(AimBall(n)).StopAnimation(Prop::kX);
    // With one shot made, Monster(2) fades out and Monster(4) comes in; with two, neither step is
    // added.
    if (before.shots < 2) {
      steps.push_back(Meanwhile(Fade(Monster(before.shots + 1), 1, 0, 0.5)));
      steps.push_back(bring_in(Monster(4)));
    }
  }
  // A skip from stage 1 or 2 still plays the third stage's start animation; from stage 3 only the
  // firefly panel has to fade.
  if (before.stage < 3) {
    steps.push_back(Show(StartAnim(3)));
    steps.push_back([this] { Hidden(Obj(kShield)); });
    steps.push_back(Play(StartAnim(3), ""));
  } else {
    steps.push_back(Fade(kFireflyPanel, 1, 0, 0.5));
  }
  // The win check comes last, after the steps that change the picture.
  steps.push_back(CheckWin());
  cmn_.Run(steps);
}

}  // namespace final_game

using final_game::FinalGame;

Final::Final(Level& level)
    : MiniGame(level, {.chapter = "level3",
                       .name = "mg_final",
                       .location = "rm_underdome",
                       .make_puzzle = Make<FinalGame>,
                       .music = "assets/levels/common/audio/aud_battle_mus"}) {}

// The base class opens first, then the game is looked up; if none is found, nothing more happens.
void Final::PreOpen() {
  MiniGame::PreOpen();
  if (auto* game = level_.Find<FinalGame>()) game->Enter();
}

void Final::Open() {
  MiniGame::Open();
  if (auto* game = level_.Find<FinalGame>()) game->PlayOutroAgain();
}

void Final::PreClose() {
  MiniGame::PreClose();
  if (auto* game = level_.Find<FinalGame>()) game->Exit();
}

}  // namespace wh::level3
