#include "levels/level3/mg_final.h"

#include <cmath>

#include "engine/base/random.h"
#include "engine/input/pointer.h"
#include "engine/services/sound.h"
#include "game/interface/buttons/info_button.h"
#include "game/interface/widgets.h"
#include "game/mechanics/audio.h"
#include "game/mechanics/cursor_kinds.h"
#include "levels/level3/mg_final/final_rules.h"

namespace wh::level3 {

using namespace steps;

namespace {

using Rules = FinalRules;

constexpr char kRoom[] = "mg_final";
constexpr char kDevice[] = "anm_final_game_1";
constexpr char kDrag[] = "obj_final_lever_drag";
constexpr char kShotPanel[] = "obj_final_game_2_int";
constexpr char kFireflyPanel[] = "obj_final_game_3_int";
constexpr char kLaser[] = "anm_final_game_2_laser";
constexpr char kCharge[] = "anm_final_game_2_ball";
constexpr char kShield[] = "anm_final_shield_1";
constexpr char kHeldShield[] = "anm_final_game_3_shield";
constexpr char kCatch[] = "anm_final_game_3_win";
constexpr char kTick[] = "tmr_final_game3_timer";

constexpr double kTickTime = 0.01;
constexpr double kFocusTime = 0.3;
constexpr double kBlink = 0.3;
constexpr double kPanelFade = 0.5;
constexpr int kDragSoundStep = 15;

constexpr const char* kHitSounds[] = {"aud_mg_final_2_step_game_right_left_wing",
                                      "aud_mg_final_2_step_game_wrong_shot_miss",
                                      "aud_mg_final_2_step_game_right_right_wing"};
constexpr char kMissSound[] = "aud_mg_final_2_step_game_wrong_shot_miss";

std::string Area(int stage) { return Name("obj_final_game_{}", stage); }
std::string StartAnim(int stage) { return Name("anm_final_game_{}_start", stage); }
std::string Lever(int n) { return Name("spr_final_lever_{}", n); }
std::string LeverHolder(int n) { return Name("obj_final_lever_con_{}", n); }
std::string Monster(int n) { return Name("anm_final_monster_{}", n); }
std::string AimBall(int n) { return Name("spr_final_aim_ball_{}", n); }
std::string Firefly(int n) { return Name("spr_final_firefly_{}", n); }
// A monster's resting clip; the third form rests as the second does.
std::string Idle(int monster) { return Name("func_mg_2_monster_{}", monster == 3 ? 2 : monster); }

Keys Over(double seconds, auto from, auto to, Ease ease = kLinear) {
  return {{0, kLinear, from}, {seconds, ease, to}};
}
// Stays for a while, then fades out.
Keys HoldThenFade(double hold, double fade) {
  return {{0, kLinear, 1}, {hold, kLinear, 1}, {hold + fade, kLinear, 0}};
}

void Hidden(const Object& object) { object.Stop().SetFrame(0).SetAlpha(0); }
void Shown(const Object& object) { object.SetAlpha(1).SetFrame(0).SetPlaying(true); }

class FinalGame : public Puzzle {
 public:
  explicit FinalGame(Place& place) : Puzzle(place, "final") {}

  void Init() override;
  void Reset() override;
  void Skip() override;
  void LoadLayout() override {
    if (!Rules::From(record().state)) return StartConditions();
    // The rules that the info button shows follow the layout.
    Store(rules());
  }
  // As the game comes into sight, after its draw, and as it goes.
  void Enter();
  void Exit();
  // A won story entered again: the outro once more, and the credits.
  void PlayOutroAgain();

 private:
  Rules rules() const { return Rules::From(record().state).value_or(Rules()); }
  void Store(const Rules& rules) const {
    record().state = rules.ToLayout();
    record().stage = Stage{std::min(rules.stage, Rules::kStages), 0};
  }
  void StartConditions() const {
    record().skip = false;
    Store(Rules());
  }

  bool IsSolved() const override { return rules().IsSolved(); }
  void Draw() override;
  void Proceed() override;
  Steps Finale() override;
  void PrepareReplay() override {
    stage_1_drag_ = 0;
    game_started_ = false;
  }

  // The lever stage.
  void DrawScene1();
  void GameStart1();
  void FocusLever(int num, bool on) const;
  void StartDragLever(int num);
  int DraggedX() const;
  void DragLever();
  void DropLever();
  void CheckWin1();
  void Reset1();
  // The shot stage.
  void DrawScene2(bool flag);
  void GameStart2();
  void SetMovement() const;
  void HitMonster();
  Step AfterShot(int shot, bool hit);
  void CheckWin2();
  void Reset2();
  Step BlinkAimBalls() const;
  // The firefly stage.
  void DrawScene3(bool flag);
  void GameStart3();
  void StartTick();
  void OnTime();
  void CheckWin3();
  void Reset3();

  Step MoveSound(int count) const {
    return [this, count](Cmn& cmn) {
      const std::string prefix =
          count == 7 ? "aud_mg_final_1_st_step_game_move_" : "aud_mg_final_3_step_game_move_";
      cmn.Run(Sfx(prefix + std::to_string(engine().random().Between(1, count))));
    };
  }
  void ShowInfoChange() const {
    if (auto* info = level_.Find<InfoButton>()) info->AnimChangeInfo();
  }
  Vec2 Pointer() const { return engine().pointer().pos(); }

  bool game_started_ = false;
  int stage_1_drag_ = 0;
  int lever_start_x_ = 0;
  int temp_x_ = 0;
};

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
  for (int stage = 1; stage <= Rules::kStages; ++stage) {
    Obj(Area(stage)).SetInput(false);
    Obj(StartAnim(stage)).SetAlpha(0);
  }
  if (cmn_.IsReplay()) {
    for (int n = 1; n <= 2; ++n) Obj(AimBall(n)).StopAnimations().SetX(-Rules::kLineEnd);
  }
  switch (now.stage) {
    case 1: DrawScene1(); break;
    case 2: DrawScene2(false); break;
    case 3: DrawScene3(false); break;
    default:
      for (int n = 1; n <= 2; ++n) Hidden(Obj(Monster(n)));
      Obj(Monster(3)).SetAlpha(1).SetPlaying(true);
      for (const char* gone : {kDevice, kShotPanel, kShield, kFireflyPanel}) Obj(gone).SetAlpha(0);
      Obj(kLaser).SetAlpha(1);
      Obj(kHeldShield).SetAlpha(1);
  }
  game_started_ = true;
}

void FinalGame::Proceed() {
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
  if (cmn_.IsReplay() || !IsWon()) return;
  // A won story continued: the black scene, the outro again, and the credits.
  cmn_.Run(Lock(), Blackout());
  constexpr InterfaceWidget kGone[] = {InterfaceWidget::kInventory, InterfaceWidget::kBtnHint,
                                       InterfaceWidget::kBtnGuide, InterfaceWidget::kBtnMap,
                                       InterfaceWidget::kBtnMenu};
  for (const InterfaceWidget kind : kGone) level_.widgets.WidgetSetInput(kind, false);
  for (const InterfaceWidget kind : kGone) level_.widgets.WidgetSetVisible(kind, false);
  state().track(Track::kStd).common.gamewin = true;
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

// The lever stage.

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
    Obj(Lever(n))
        .StopAnimations()
        .AttachTo(LeverHolder(now.running ? 2 : 1))
        .SetX(now.running ? now.levers[n - 1] : Rules::kLeverStart[n - 1]);
  }
  if (now.running) {
    Obj(StartAnim(1)).Stop().SetFrame(0).SetAlpha(0);
    Obj(kDevice).SetAlpha(1);
    Obj(Area(1)).SetInput(true);
  } else {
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
        for (int n = 1; n <= Rules::kLevers; ++n) Obj(Lever(n)).AttachTo(LeverHolder(2));
        Obj(StartAnim(1)).SetAlpha(0).SetFrame(0);
        Obj(kDevice).SetAlpha(1);
        Obj(Area(1)).SetInput(true);
      },
      Unlock());
}

void FinalGame::FocusLever(int num, bool on) const {
  const Object focus = Obj(Name("spr_final_lever_{}_focus", num));
  const double a = focus.alpha();
  level_.cursors.ShowCursor(on ? CURSOR_GET : CURSOR_DEFAULT);
  focus.Animate(Prop::kAlpha,
                {{0, kEaseOut, a}, {(on ? 1 - a : a) * kFocusTime, kEaseOut, on ? 1.0 : 0.0}});
}

void FinalGame::StartDragLever(int num) {
  if (IsSettled()) return;
  cmn_.Run(MoveSound(7));
  stage_1_drag_ = num;
  lever_start_x_ = temp_x_ = static_cast<int>(std::floor(Pointer().x));
  FocusLever(num, false);
  engine().pointer().StartDrag(kDrag);
  Obj(Lever(num)).AttachTo(LeverHolder(3));
}

int FinalGame::DraggedX() const {
  const int x = rules().levers[stage_1_drag_ - 1] +
                (static_cast<int>(std::floor(Pointer().x)) - lever_start_x_);
  return Rules::OnTrack(stage_1_drag_, x);
}

void FinalGame::DragLever() {
  if (stage_1_drag_ == 0) return;
  const int cursor_x = static_cast<int>(std::floor(Pointer().x));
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
  now.levers[lever - 1] = DraggedX();
  Store(now);
  stage_1_drag_ = 0;
  cmn_.Run(MoveSound(7));
  Obj(Lever(lever)).AttachTo(LeverHolder(2)).SetX(now.levers[lever - 1]);
  CheckWin1();
}

void FinalGame::CheckWin1() {
  Rules now = rules();
  if (!now.LeversInWindows()) return cmn_.Run(Unlock());
  now.running = false;
  now.stage = 2;
  Store(now);
  cmn_.Run(Lock(), Wait(1), Sfx("aud_mg_final_1_step_game_win"), Play(kDevice, "func_win_mg_1"),
           [this] {
             Obj(kDevice).SetAlpha(0).SetClip("func_mg_1").SetFrame(0);
             Obj(Area(1)).SetInput(false);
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
    lever.MoveTo({static_cast<double>(Rules::kLeverStart[n - 1]), lever.y()}, 0.5);
  }
  if (!moved) return;
  now.levers = Rules::kLeverStart;
  Store(now);
  cmn_.Run(Lock(), Wait(0.5), Unlock());
}

// The shot stage.

void FinalGame::DrawScene2(bool flag) {
  const Rules now = rules();
  if (!flag) {
    Shown(Obj(kShield));
    Hidden(Obj(kHeldShield));
    for (int n = 1; n <= 4; ++n) {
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
        SetMovement();
      },
      Unlock());
}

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
  const int shot = now.shots + 1;
  const int form = Rules::FormDuring(shot);
  const Object ball = Obj(AimBall(now.ball));
  ball.StopAnimation(Prop::kX);
  const Rules::Shot outcome = now.Stop(ball.x());
  Store(now);
  if (outcome == Rules::Shot::kFirstBallHit) return SetMovement();

  const bool hit = outcome == Rules::Shot::kFired;
  const Object laser = Obj(kLaser);
  const auto recharge = [laser] {
    laser.PlayClip("func_mg_2_laser_charging",
                   [laser] { laser.PlayClip("func_mg_2_laser_waiting"); });
  };
  laser.PlayClip(hit ? Name("func_mg_2_laser_attack_{}", shot) : "func_mg_2_laser_missed",
                 recharge);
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

Step FinalGame::BlinkAimBalls() const {
  Steps steps;
  for (int n = 1; n <= 2; ++n) steps.push_back(Meanwhile(Fade(AimBall(n), 1, 0, kBlink)));
  steps.push_back(Wait(kBlink));
  for (int n = 1; n <= 2; ++n) steps.push_back(Put(AimBall(n), {-Rules::kLineEnd, 0}));
  for (int n = 1; n <= 2; ++n) steps.push_back(Meanwhile(Fade(AimBall(n), 0, 1, kBlink)));
  steps.push_back(Wait(kBlink));
  return InOrder(steps);
}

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
    cmn.Run(BlinkAimBalls(), Unlock(), [this] { SetMovement(); });
  };
}

void FinalGame::CheckWin2() {
  Rules now = rules();
  if (now.shots < Rules::kShots) return;
  now.running = false;
  now.stage = 3;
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
  for (int n = 1; n <= 2; ++n) Obj(AimBall(n)).StopAnimation(Prop::kX);
  if (now.shots >= 1) {
    steps.push_back(Meanwhile(Fade(Monster(now.shots + 1), 1, 0, 0.5)));
    steps.push_back([this] { Obj(Monster(1)).SetClip(Idle(1)).SetPlaying(true); });
    steps.push_back(Meanwhile(Fade(Monster(1), 0, 1, 0.5)));
  }
  now.shots = 0;
  now.ball = 1;
  Store(now);
  steps.push_back(BlinkAimBalls());
  steps.push_back(Unlock());
  steps.push_back([this] { SetMovement(); });
  cmn_.Run(steps);
}

// The firefly stage.

void FinalGame::DrawScene3(bool flag) {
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
    cmn_.Run(Lock());
    Obj(StartAnim(3)).Stop().SetFrame(0).SetAlpha(1);
    Hidden(Obj(kHeldShield));
    Obj(kFireflyPanel).SetAlpha(0);
  }
}

void FinalGame::GameStart3() {
  Rules now = rules();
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
    if (std::abs(at.x - target.x) > 1 || std::abs(at.y - target.y) > 1) moving = true;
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
  const std::vector<int> caught = now.Catch();
  if (caught.empty()) return;
  const bool all = now.caught == Rules::kFireflies;
  if (all) {
    now.running = false;
    now.stage = 4;
  }
  Store(now);
  for (int n : caught) {
    cmn_.Run(Sfx("aud_mg_final_3_step_game_right"));
    Obj(Firefly(n)).StopAnimations().Animate(Prop::kAlpha, Over(0.3, 1, 0));
  }
  if (!all) return cmn_.Run(Lock(), Play(kCatch, "func_catch"), Unlock());
  Obj(kTick).Stop();
  cmn_.Run(
      Lock(), Start(kCatch, "func_catch"),
      Animate(kFireflyPanel, Prop::kAlpha, HoldThenFade(0.5, 0.5)),
      [this] { Obj(Area(3)).SetInput(false); }, CheckWin());
}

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
  Obj(kTick).Stop();
  now.FreeFireflies();
  Store(now);
  cmn_.Run(Lock(), Wait(0.5), Unlock(), [this] { StartTick(); });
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
  const Rules before = rules();
  // Once the last stage is won the win is on its way.
  if (IsSettled() || before.IsSolved()) return;
  Obj(kTick).Stop();
  record().skip = true;
  Store(Rules::Solved());
  Steps steps = {Lock()};
  for (int stage = 1; stage <= Rules::kStages; ++stage) {
    Obj(Area(stage)).SetInput(false);
    Obj(StartAnim(stage)).SetAlpha(0);
  }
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
    if (before.shots < 2) {
      steps.push_back(Meanwhile(Fade(Monster(before.shots + 1), 1, 0, 0.5)));
      steps.push_back(bring_in(Monster(4)));
    }
  }
  if (before.stage < 3) {
    steps.push_back(Show(StartAnim(3)));
    steps.push_back([this] { Hidden(Obj(kShield)); });
    steps.push_back(Play(StartAnim(3), ""));
  } else {
    steps.push_back(Fade(kFireflyPanel, 1, 0, 0.5));
  }
  steps.push_back(CheckWin());
  cmn_.Run(steps);
}

}  // namespace

Final::Final(Level& level)
    : MiniGame(level, {.chapter = "level3",
                       .name = "mg_final",
                       .location = "rm_underdome",
                       .make_puzzle = Make<FinalGame>,
                       .music = "assets/levels/common/audio/aud_battle_mus"}) {}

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
