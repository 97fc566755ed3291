/*
 * Shows a puzzle in which clicks turn crosspoints until the current runs as it should.
 * BackSupplyRules holds the board and traces the current, while Wiring keeps just the names of
 * what is lit. A click, or a reset or skip that changes the board, turns pieces and then goes
 * through Settle, which redraws the current once they have stopped. Winning changes the cafe and
 * leads back to it.
 */
#include "levels/level1/mg_backsupply.h"

#include <numbers>

#include "levels/level1/mg_backsupply/back_supply_rules.h"

namespace wh::level1 {

using namespace steps;

namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2;
constexpr double kTurnTime = 0.3;
constexpr double kGlowTime = 0.3;

class Wiring : public PuzzleOf<BackSupplyRules> {
 public:
  explicit Wiring(Place& place) : PuzzleOf(place, "backsupply") {}

  void Init() override;

 private:
  void Draw() override { DrawScene(/*animate=*/false); }
  Steps Finale() override { return {Wait(1)}; }
  Steps ShowReset(const BackSupplyRules& before) override { return TurnAllFrom(before); }
  Steps ShowSkip(const BackSupplyRules& before) override { return TurnAllFrom(before); }
  // With the set emptied, the next drawing treats nothing as lit and sets the alpha of everything
  // the current reaches afresh.
  void PrepareReplay() override { lit_.clear(); }

  Object Piece(int number) const { return Obj("obj_backsupply_crosspoint_{}", number); }
  void OnClick(int number);
  Steps TurnAllFrom(const BackSupplyRules& before);
  // Waits for the pieces to turn, and shows where the current goes then.
  Steps Settle();
  void DrawScene(bool animate);

  NameSet lit_;
};

void Wiring::Init() {
  Bind("OnClick", [this](int number) { OnClick(number); });
  Bind("OnHover", [this](int number, int on) {
    Hover(Name("spr_backsupply_crosspoint_{}_select", number), on != 0);
  });

  // The cafe frees the input when its lights have come on.
  win()
      .End(Delete("anm_backsupply_lamp", "anm_backsupply_sparkl"))
      .PhaseIn("rm_cafe", "cafe", Delete(place_.gate(), "obj_cafe_dark_bbt"),
               SwitchOn("gzz_cafe_skeleton"))
      .Then(Lock(), GotoRoom("rm_cafe"));
}

void Wiring::OnClick(int number) {
  BackSupplyRules board = rules();
  // The angle is taken before the board turns, and one quarter less: a piece at 0 heads for -90
  // degrees, a single step back even if the rules wrap the count. DrawScene later sets the angle
  // that belongs to the count.
  Piece(number).TurnTo((board.quarter_turns(number) - 1) * kQuarterTurn, kTurnTime);
  board.Turn(number);
  Move(board, Sfx("aud_mg_backsupply_click"), Settle());
}

// The earlier board is captured by value, because the steps run after this call has returned.
// Pieces with the same count stay still, and if the whole layout is unchanged there is no turn and
// no wait.
Steps Wiring::TurnAllFrom(const BackSupplyRules& before) {
  const auto turn = [this, before] {
    const BackSupplyRules board = rules();
    for (int number = 1; number <= BackSupplyRules::kCrosspoints; ++number) {
      if (board.quarter_turns(number) == before.quarter_turns(number)) continue;
      Piece(number).TurnTo(board.quarter_turns(number) * kQuarterTurn, kTurnTime);
    }
  };
  const Condition changed = [this, before] { return rules().ToLayout() != before.ToLayout(); };
  return {If(changed, {turn, Settle()})};
}

// The wait equals the turn time, so DrawScene, which stops animations and sets final angles, does
// not cut a turn short.
Steps Wiring::Settle() {
  return InOrder(Wait(kTurnTime), [this] { DrawScene(/*animate=*/true); });
}

// What stays lit is left alone, so only a change fades and sounds.
void Wiring::DrawScene(bool animate) {
  const BackSupplyRules board = rules();
  for (int number = 1; number <= BackSupplyRules::kCrosspoints; ++number) {
    Piece(number).StopAnimations().SetAngle(board.quarter_turns(number) * kQuarterTurn);
  }

  // What is still lit gets erased from were_lit, so the remainder is what went out. Example: with
  // A and B lit before and B and C now, B is left alone, C lights up and A fades with the wrong
  // sound.
  NameSet were_lit = std::exchange(lit_, {});
  // A set, so a sound is played once however many pieces ask for it in the same redraw.
  NameSet sounds;
  const auto light = [&](const std::string& name, const char* sound = nullptr) {
    lit_.insert(name);
    if (were_lit.erase(name) > 0) return;
    animate ? Obj(name).FadeTo(1, kGlowTime) : Obj(name).SetAlpha(1);
    if (animate && sound) sounds.insert(sound);
  };
  const BackSupplyRules::Current current = board.Trace();
  for (int number : current.crosspoints) {
    light(Name("spr_backsupply_crosspoint_{}_on", number), "aud_mg_backsupply_right");
  }
  for (const auto& [a, b] : current.wires) light(Name("obj_backsupply_lines_{}_{}", a, b));
  for (const auto& [number, lamp] : current.lamps) {
    light(Name("obj_backsupply_lines_{}_lamp{}", number, lamp));
    light(Name("spr_backsupply_lamp_{}", lamp), "aud_mg_backsupply_win_part");
  }

  for (const std::string& name : were_lit) Obj(name).FadeTo(0, kGlowTime);
  if (!were_lit.empty()) sounds.insert("aud_mg_backsupply_wrong");
  for (const std::string& sound : sounds) cmn_.Run(Sfx(sound));
}

}  // namespace

BackSupply::BackSupply(Level& level)
    : MiniGame(level, {"level1", "mg_backsupply", "rm_cafe", Make<Wiring>}) {}

}  // namespace wh::level1
