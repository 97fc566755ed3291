#pragma once

#include <string>

#include "engine/base/random.h"
#include "engine/input/pointer.h"
#include "game/interface/buttons/info_button.h"
#include "levels/level3/mg_final/final_rules.h"
#include "story/mini_game.h"
#include "story/tracks.h"

// The names that the last game's files share.
namespace wh::level3::final_game {

using namespace steps;
using Rules = FinalRules;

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

inline std::string Area(int stage) { return Name("obj_final_game_{}", stage); }
inline std::string StartAnim(int stage) { return Name("anm_final_game_{}_start", stage); }
inline std::string Lever(int n) { return Name("spr_final_lever_{}", n); }
inline std::string LeverHolder(int n) { return Name("obj_final_lever_con_{}", n); }
inline std::string Monster(int n) { return Name("anm_final_monster_{}", n); }
inline std::string AimBall(int n) { return Name("spr_final_aim_ball_{}", n); }
inline std::string Firefly(int n) { return Name("spr_final_firefly_{}", n); }
// A monster's resting clip; the third form rests as the second does.
inline std::string Idle(int monster) {
  return Name("func_mg_2_monster_{}", monster == 3 ? 2 : monster);
}

// Stays for a while, then fades out.
inline Keys HoldThenFade(double hold, double fade) {
  return {{0, kLinear, 1}, {hold, kLinear, 1}, {hold + fade, kLinear, 0}};
}

inline void Hidden(const Object& object) { object.Stop().SetFrame(0).SetAlpha(0); }
inline void Shown(const Object& object) { object.SetAlpha(1).SetFrame(0).SetPlaying(true); }

// The puzzle of the last game. Its three stages each have a file of their own beside this one.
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
  // The record's stage moves on as a stage starts, not as the one before it is won.
  void Store(const Rules& rules) const {
    record().state = rules.ToLayout();
    record().stage = Stage{rules.ExplainedStage(), 0};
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
  // Only the lever stage in play lets the levers be taken: hidden, they would still be in reach.
  void LeversTakeInput(bool on) const;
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
      cmn.Run(Sfx(prefix + std::to_string(random().Between(1, count))));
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

}  // namespace wh::level3::final_game
