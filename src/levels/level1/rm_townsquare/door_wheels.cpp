/*
 * Runs a lock of three wheels that turn their symbols by quarters, neighbours passing symbols on
 * through a shared slot. A symbol hangs under one wheel at a time, so a click first gathers the
 * four of its wheel, then turns the wheel and the symbols against each other, and Draw mounts all
 * wheels afresh at angle 0. Draw ends in Illuminate, which lights what stands right. Reset and
 * skip use Rearrange, which calls the same Draw while the moved symbols are faded out.
 */
#include "levels/level1/rm_townsquare/door_wheels.h"

#include <numbers>

#include "engine/base/random.h"

namespace wh::level1 {

using namespace steps;

namespace {

using Rules = DoorWheelsRules;

// From a wheel's centre, in the order of its slots.
constexpr std::array<Vec2, 4> kOffsets{{{0, -60}, {60, 0}, {0, 60}, {-60, 0}}};
constexpr double kFade = 0.3;
constexpr double kTurnTime = 0.3;
constexpr double kQuarter = std::numbers::pi / 2;

std::string Wheel(int wheel) { return Name("obj_storedoor_minigame_wheel{}", wheel); }
std::string Symbol(int symbol) { return Name("obj_storedoor_minigame_dynamic_symbols_{}", symbol); }
std::string Glow(int symbol) {
  return Name("spr_storedoor_minigame_dynamic_symbols_{}_glow", symbol);
}

// The angles are absolute, so the object has to stand at 0 when this starts; Mount sees to that.
Step Turn(std::string object, double angle) {
  return Animate(object, Prop::kAngle, {{0, kLinear, 0.0}, {kTurnTime, kLinear, angle}});
}

}  // namespace

void DoorWheels::Init() {
  Bind("OnWheelFocus", [this](int wheel, bool on) { OnWheelFocus(wheel, on); });
  Bind("OnWheelClick", [this](int wheel) { OnWheelClick(wheel); });
  win()
      .End(Delete(kBoard, kCode, place_.gate(), "spr_townsquare_store_door_1"),
           Reveal("grm_townsquare_store"))
      .Then(CloseZone());
}

void DoorWheels::OnWheelFocus(int wheel, bool on) {
  const std::string glow = Name("spr_storedoor_minigame_wheel{}_glow", wheel);
  if (on && Obj(glow).alpha() < 1.0 / 3) {
    cmn_.Run(Sfx(Name("aud_mmg_zz_storedoor_arrow_{}", random().Between(1, 3))));
  }
  Hover(glow, on);
}

void DoorWheels::OnWheelClick(int wheel) {
  if (IsSettled()) return;
  Rules after = rules();
  // Draw mounts the wheels in turn, so the symbol in slot 4 hangs under wheel 2 and the one in
  // slot 5 under wheel 3; a click on wheel 1 must take the former back. This comes before
  // after.Turn, since Mount needs the layout still on show, and before SetLayer, since Mount
  // resets the layer.
  Mount(after, wheel);
  Obj(Wheel(wheel)).SetLayer(Rules::kWheels + 1);
  Steps stay_upright;
  for (const int slot : Rules::SlotsOf(wheel)) {
    stay_upright.push_back(Meanwhile(Turn(Symbol(after.SymbolIn(slot)), kQuarter)));
  }
  // At the start wheel 1 holds symbols 1, 2, 3, 0 from the top clockwise. The turn makes that 0,
  // 1, 2, 3 in slots 0, 4, 7, 3, so symbols 0 and 3 come right.
  after.Turn(wheel);
  Move(
      after, Sfx("aud_mmg_zz_storedoor_click"), stay_upright, Turn(Wheel(wheel), -kQuarter),
      [this] { Draw(); }, Wait(kFade));
}

void DoorWheels::Mount(const Rules& layout, int wheel) const {
  Obj(Wheel(wheel)).SetAngle(0).SetLayer(wheel);
  const auto slots = Rules::SlotsOf(wheel);
  for (size_t side = 0; side < slots.size(); ++side) {
    const Object symbol = Obj(Symbol(layout.SymbolIn(slots[side])));
    symbol.AttachTo(Wheel(wheel)).SetPos(kOffsets[side]).SetAngle(0);
  }
}

// A shared slot's symbol ends up under the wheel to its right, which is drawn later.
void DoorWheels::Draw() {
  for (int wheel = 1; wheel <= Rules::kWheels; ++wheel) Mount(rules(), wheel);
  Illuminate();
}

void DoorWheels::Illuminate() {
  const Rules now = rules();
  bool newly_lit = false;
  for (int slot = 0; slot < Rules::kSymbols; ++slot) {
    const int symbol = now.SymbolIn(slot);
    const bool right = now.IsRight(slot);
    // Read before FadeTo changes the glow. A symbol that was fully lit already stays silent, and
    // several that light up together share one sound.
    newly_lit |= right && Obj(Glow(symbol)).alpha() != 1;
    Obj(Glow(symbol)).FadeTo(right, kFade);
    Obj("spr_storedoor_minigame_{}_colored", slot).FadeTo(right, kFade);
  }
  if (newly_lit) cmn_.Run(Sfx("aud_mmg_zz_storedoor_right"));
}

Steps DoorWheels::Rearrange(const Rules& before, const Rules& after) {
  Steps leave, arrive;
  for (int slot = 0; slot < Rules::kSymbols; ++slot) {
    const int symbol = before.SymbolIn(slot);
    if (symbol == after.SymbolIn(slot)) continue;
    leave.push_back(Meanwhile(FadeOut(Symbol(symbol), kFade), Hide(Glow(symbol))));
    arrive.push_back(Meanwhile(FadeIn(Symbol(symbol), kFade)));
  }
  // Draw reads rules() and not `after`, so the new layout must be in force by then. It remounts
  // between the two fades, while the moved symbols cannot be seen.
  return InOrder(
      leave, Wait(kFade), [this] { Draw(); }, arrive, Wait(kFade));
}

// An unchanged layout gets no steps, which spares the player two waits of 0.3.
Steps DoorWheels::ShowReset(const Rules& before) {
  return before.ToLayout() == Rules().ToLayout() ? Steps() : Rearrange(before, Rules());
}

Steps DoorWheels::ShowSkip(const Rules& before) { return Rearrange(before, Rules::Solved()); }

Steps DoorWheels::Finale() {
  return {Delete("obj_storedoor_back", "obj_storedoor_under"),
          Show("anm_storedoor_door_open"),
          Meanwhile(FadeOut(kCode, 0.5)),
          FadeOut(kBoard, 0.5),
          Sfx("aud_zz_storedoor_open_lock"),
          Play("anm_storedoor_door_open")};
}

}  // namespace wh::level1
