/*
 * Turns clicks on the door's lamps into lit pairs. The lit pairs live in the rules, which Move
 * replaces and Draw shows, while the lamp picked but not yet paired lives only in chosen_.
 * ChooseLamp judges each click against the lamp held in the other row, and either keeps the
 * choice, lights the pair or lets both go. Between clicks at most one entry of chosen_ is set,
 * because a second lamp settles the attempt either way. Reset and ShowSkip have to clear both
 * kinds of state.
 */
#include "levels/level3/rm_outsideinstitute/door_lamps.h"

#include "game/mechanics/cursor_kinds.h"

namespace wh::level3 {

using namespace steps;

namespace {

constexpr char kGame[] = "obj_institutedoor_game";
constexpr double kFade = 0.3;
constexpr double kBlink = 1.2;

std::string Area(int lamp) { return Name("obj_institutedoor_lamp_{}", lamp); }
std::string Unlit(int lamp) { return Name("spr_institutedoor_lamp_{}_0", lamp); }
std::string Lit(int lamp) { return Name("spr_institutedoor_lamp_{}_1", lamp); }
std::string Selected(int lamp) { return Name("spr_institutedoor_line_{}_0", lamp); }
std::string Paired(int lamp) { return Name("spr_institutedoor_line_{}_1", lamp); }
// The two numbers are joined without a separator: lamps 4 and 10 give spr_institutedoor_line_410.
std::string Wire(const DoorLampsRules::Pair& pair) {
  return Name("spr_institutedoor_line_{}{}", pair.first, pair.second);
}

// Waits. Its selection wire and its lit picture come up, its unlit picture goes.
Steps Choose(int lamp) {
  // Only the last fade is waited for. All three take kFade, so they end together.
  return {Meanwhile(FadeIn(Lit(lamp), kFade)), Meanwhile(FadeOut(Unlit(lamp), kFade)),
          FadeIn(Selected(lamp), kFade)};
}
Steps LetGo(int lamp) {
  return {Meanwhile(FadeOut(Lit(lamp), kFade)), Meanwhile(FadeIn(Unlit(lamp), kFade)),
          FadeOut(Selected(lamp), kFade)};
}

// The wire dips to nothing at 0.3 s and 0.9 s and is back at full alpha at 1.2 s, from where LetGo
// can fade it out.
Step Blink(const std::string& wire) {
  return Animate(wire, Prop::kAlpha,
                 {{0, kEaseIn, 1.0},
                  {0.3, kEaseIn, 0.0},
                  {0.6, kEaseIn, 1.0},
                  {0.9, kEaseIn, 0.0},
                  {kBlink, kEaseIn, 1.0}});
}

}  // namespace

void DoorLamps::Init() {
  win().HintsAt(kGame);
  Bind("ChooseLamp", [this](int lamp) { ChooseLamp(lamp); });
  Bind("FocusLamp", [this](int lamp, int inout) { FocusLamp(lamp, inout == 1); });
  PlayableWhen(Done("use_carterpass", "use_lvl3torrespass", "use_lvl3charlespass"));
}

void DoorLamps::Draw() {
  const DoorLampsRules lamps = rules();
  for (int pair = 1; pair <= DoorLampsRules::kPairs; ++pair) {
    const DoorLampsRules::Pair& both = DoorLampsRules::kRightPairs.at(pair - 1);
    const bool lit = lamps.IsLit(pair);
    for (const int lamp : {both.first, both.second}) {
      // Set for dark pairs too, since this is what makes the lamps clickable again after a Reset,
      // whose pairs were disabled when they lit.
      Obj(Area(lamp)).SetInput(!lit);
      // A dark pair's pictures are left alone, so a lamp that is chosen but not paired keeps its
      // look through a redraw.
      if (!lit) continue;
      Obj(Paired(lamp)).SetAlpha(1);
      Obj(Lit(lamp)).SetAlpha(1);
      Obj(Unlit(lamp)).SetAlpha(0);
      Obj(Selected(lamp)).SetAlpha(0);
    }
    if (lit) Obj(Wire(both)).SetAlpha(1);
  }
}

void DoorLamps::ChooseLamp(int lamp) {
  if (IsSettled() || lamp < 1 || lamp > DoorLampsRules::kLamps) return;
  const int group = DoorLampsRules::GroupOf(lamp);
  int& mine = chosen_.at(group - 1);
  // The other group's index is 2 - group: a lamp of group 1 looks at index 1, a lamp of group 2 at
  // index 0.
  int& other = chosen_.at(2 - group);
  // The pair is judged before anything changes.
  const int pair =
      group == 2 ? DoorLampsRules::CheckPair(other, lamp) : DoorLampsRules::CheckPair(lamp, other);
  Steps let_go;
  // The row's earlier choice gives way, whether the same lamp was clicked again or another one in
  // that row. The steps are built now, while mine still holds the old lamp.
  if (mine != 0) let_go.push_back(Meanwhile(LetGo(mine)));

  // A second click on the chosen lamp only releases it. LetGo runs alongside here, so the Wait
  // keeps input locked until its fades are done.
  if (mine == lamp) {
    mine = 0;
    cmn_.Run(Lock(), let_go, Sfx("aud_mmg_zz_institutedoor_click"), Wait(kFade), Unlock());
    return;
  }

  // With lamp 1 held, a click on lamp 8 gives CheckPair(1, 8) = 1. The partner's lit picture is
  // already up from Choose, so only its selection wire changes to the paired one, while the lamp
  // just clicked needs its lit picture too.
  if (pair != 0) {
    const int partner = std::exchange(other, 0);
    mine = 0;
    DoorLampsRules after = rules();
    after.Light(pair);
    Move(after, let_go, Sfx("aud_mmg_zz_institutedoor_right"), Disable(Area(lamp), Area(partner)),
         Meanwhile(FadeIn(Paired(lamp), kFade)), Meanwhile(FadeIn(Lit(lamp), kFade)),
         Meanwhile(FadeOut(Unlit(lamp), kFade)), Meanwhile(FadeIn(Paired(partner), kFade)),
         Meanwhile(FadeOut(Selected(partner), kFade)),
         FadeIn(Wire(DoorLampsRules::kRightPairs.at(pair - 1)), kFade));
    return;
  }

  mine = lamp;
  if (other == 0) {
    cmn_.Run(Lock(), let_go, Sfx("aud_mmg_zz_institutedoor_click"), Choose(lamp), Unlock());
    return;
  }
  // A wrong pair: both wires blink, and both lamps go dark again.
  const int partner = std::exchange(other, 0);
  // Both choices are cleared before the animation starts, so the next click begins a new attempt.
  // Lamps 1 and 6 end up here, since lamp 1 is wired to 8.
  mine = 0;
  cmn_.Run(Lock(), let_go, Sfx("aud_mmg_zz_institutedoor_click"), Choose(lamp),
           Meanwhile(Blink(Selected(partner))), Blink(Selected(lamp)),
           Sfx("aud_mmg_zz_institutedoor_wrong"), Meanwhile(LetGo(partner)), LetGo(lamp), Unlock());
}

void DoorLamps::FocusLamp(int /*lamp*/, bool on) const {
  level_.cursors.Set(on ? CURSOR_HAND : CURSOR_DEFAULT);
}

void DoorLamps::Reset() {
  if (IsSettled()) return;
  const DoorLampsRules before = rules();
  Steps out;
  for (int pair = 1; pair <= DoorLampsRules::kPairs; ++pair) {
    if (!before.IsLit(pair)) continue;
    const DoorLampsRules::Pair& both = DoorLampsRules::kRightPairs.at(pair - 1);
    for (const int lamp : {both.first, both.second}) {
      out.push_back(Meanwhile(FadeOut(Paired(lamp), kFade)));
      out.push_back(Meanwhile(FadeOut(Lit(lamp), kFade)));
      out.push_back(Meanwhile(FadeIn(Unlit(lamp), kFade)));
    }
    out.push_back(Meanwhile(FadeOut(Wire(both), kFade)));
  }
  // The exchange empties the entry and hands its lamp to LetGo in one go, so no choice outlives
  // the reset.
  for (int& lamp : chosen_) {
    if (lamp != 0) out.push_back(Meanwhile(LetGo(std::exchange(lamp, 0))));
  }
  if (out.empty()) return;
  if (before == DoorLampsRules()) {
    // Only a selection: the saved layout stays as it is.
    cmn_.Run(Lock(), out, Wait(kFade), Unlock(), [this] { Draw(); });
    return;
  }
  record().skip = false;
  // The fades all run alongside, so the Wait lets them finish before Draw sets the final state and
  // turns the lamps' input back on.
  Move(DoorLampsRules(), out, Wait(kFade), [this] { Draw(); });
}

Steps DoorLamps::ShowSkip(const DoorLampsRules& before) {
  Steps in;
  for (int pair = 1; pair <= DoorLampsRules::kPairs; ++pair) {
    if (before.IsLit(pair)) continue;
    const DoorLampsRules::Pair& both = DoorLampsRules::kRightPairs.at(pair - 1);
    for (const int lamp : {both.first, both.second}) {
      in.push_back(Meanwhile(FadeIn(Paired(lamp), kFade)));
      // A chosen lamp already shows its lit picture, so it only loses its selection wire. Its
      // partner still has to change from unlit to lit.
      if (chosen_.at(DoorLampsRules::GroupOf(lamp) - 1) == lamp) {
        in.push_back(Meanwhile(FadeOut(Selected(lamp), kFade)));
      } else {
        in.push_back(Meanwhile(FadeOut(Unlit(lamp), kFade)));
        in.push_back(Meanwhile(FadeIn(Lit(lamp), kFade)));
      }
    }
    in.push_back(Meanwhile(FadeIn(Wire(both), kFade)));
  }
  // Cleared only after the loop, which reads it to tell the chosen lamp from the others.
  chosen_ = {};
  return InOrder(in, Wait(kFade));
}

// The panel's lock gives, and the door follows a moment later.
Steps DoorLamps::Finale() { return {Sfx("aud_zz_institutedoor_open_door"), Wait(1)}; }

}  // namespace wh::level3
