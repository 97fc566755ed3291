/*
 * Shows the nine-piece picture lock on screen and turns button clicks into moves. SafeBoxRules
 * holds which piece is in which slot, while the code here places and animates the matching
 * sprites. A click, a reset and a skip each build their steps from a rules value, and Draw puts
 * the sprites where the current rules say. The opening sets active_, which closing the zone reads
 * to decide whether to call Leave.
 */
#include "levels/level3/rm_insidetent/safe_box.h"

#include "engine/base/random.h"
#include "engine/engine.h"

namespace wh::level3 {

using namespace steps;

namespace {

constexpr char kPanel[] = "obj_lvl3safe2_game";
constexpr char kLayer[] = "obj_lvl3safe2_layer_1";
constexpr char kGate[] = "gmg_lvl3safe2_box";
constexpr char kBox[] = "anm_lvl3safe2_box";
constexpr char kBoxClip[] = "func_open_box";
constexpr double kFade = 0.3;
constexpr double kTurn = 0.6;

std::string Piece(int piece) { return Name("spr_lvl3safe2_puzzle_{}", piece); }
std::string Button(int button) { return Name("spr_lvl3safe2_button_{}", button); }

// Slots run row by row around the centre of the grid, 165 apart: slot 1 is at (-165, -165), slot 5
// at (0, 0) and slot 6 at (165, 0).
Vec2 PosOf(int slot) { return {165.0 * ((slot - 1) % 3 - 1), 165.0 * ((slot - 1) / 3 - 1)}; }

}  // namespace

void SafeBox::Init() {
  win().HintsAt(kGate);
  Bind("ChooseButton", [this](int button) { ChooseButton(button); });
  Bind("FocusButton", [this](int button, int inout) { FocusButton(button, inout == 1); });
  Bind("OpenMg", [this] { cmn_.Run(OpenMg()); });

  const Condition parts_on = Done("use_puzzlepart");
  place_.OnPreOpen([this] { Prepare(); });
  place_.OnPreClose([this, parts_on] {
    // Closing before the picture was opened, or after it is settled, skips Leave.
    if (!parts_on.Holds(cmn_) || !active_ || IsSettled()) return;
    active_ = false;
    Leave();
  });
  // After the win the panel has been deleted by the win's End, so it is concealed only while
  // unsolved.
  place_.OnClose(If(parts_on && !Done(win().name()), {Conceal(kPanel)}));
}

Step SafeBox::OpenMg() {
  return InOrder(
      Lock(), [this] { active_ = true; }, Meanwhile(MoveTo(kLayer, {48, 0}, 0.7)),
      Animate(kLayer, Prop::kScale, {{0, kLinear, Vec2{1, 1}}, {0.7, kLinear, Vec2{1.5, 1.5}}}),
      FadeIn(kPanel, 0.5), Begin(), Reveal(kPanel), Put(kLayer, {0, 0}),
      [](Cmn& cmn) {
        cmn.Obj(kLayer).SetScale({1, 1});
      });
}

void SafeBox::Draw() {
  const SafeBoxRules box = rules();
  for (int slot = 1; slot <= SafeBoxRules::kSlots; ++slot)
    Obj(Piece(box.piece(slot))).SetPos(PosOf(slot)).SetAlpha(1);
}

void SafeBox::ChooseButton(int button) {
  if (IsSettled() || button < 1 || button > SafeBoxRules::kButtons) return;
  SafeBoxRules box = rules();
  box.Press(button);
  Steps turns;
  // The press is already applied to box, so each piece glides to its new slot. Button 1 from the
  // start layout sends piece 4 from slot 1 to 2, and piece 9 from slot 4 to 1.
  for (const int slot : SafeBoxRules::kQuarters.at(button - 1))
    turns.push_back(Meanwhile(MoveTo(Piece(box.piece(slot)), PosOf(slot), kTurn)));
  const int click = random().Between(1, 3);
  Move(box, Sfx(Name("aud_mmg_zz_lvl3safe_click_{}", click)), turns,
       Meanwhile(Animate(Button(button), Prop::kAlpha,
                         {{0, kLinear, 1.0}, {0.15, kLinear, 0.0}, {0.3, kLinear, 1.0}})),
       Wait(kTurn));
}

void SafeBox::FocusButton(int button, bool on) { Hover(Button(button) + "_focus", on); }

void SafeBox::Reset() {
  if (IsSettled()) return;
  const SafeBoxRules before = rules();
  const SafeBoxRules start;
  // With every piece where it started there is nothing to undo.
  if (before == start) return;
  Steps out, in;
  for (int piece = 1; piece <= SafeBoxRules::kSlots; ++piece) {
    // Pieces already in their starting slot don't flicker. For the rest, Draw moves them between
    // the two fades.
    if (before.SlotOf(piece) == start.SlotOf(piece)) continue;
    out.push_back(Meanwhile(Fade(Piece(piece), 1, 0, kFade)));
    in.push_back(Meanwhile(Fade(Piece(piece), 0, 1, kFade)));
  }
  record().skip = false;
  Move(
      start, out, Wait(kFade), [this] { Draw(); }, in, Wait(kFade));
}

Steps SafeBox::ShowSkip(const SafeBoxRules& before) {
  Steps out, in;
  for (int piece = 1; piece <= SafeBoxRules::kSlots; ++piece) {
    // In the solved picture piece n lies in slot n, so such a piece stays as it is.
    if (before.SlotOf(piece) == piece) continue;
    out.push_back(Meanwhile(Fade(Piece(piece), 1, 0, kFade)));
    in.push_back(Meanwhile(Fade(Piece(piece), 0, 1, kFade)));
  }
  return InOrder(
      out, Wait(kFade), [this] { Draw(); }, in, Wait(kFade));
}

// The picture goes and the lid opens on what the box holds.
Steps SafeBox::Finale() {
  return {
      Delete(kGate), Rewind(kBox, kBoxClip),
      Animate(kPanel, Prop::kAlpha, {{0, kLinear, 1.0}, {1, kLinear, 1.0}, {1.5, kLinear, 0.0}}),
      Sfx("aud_zz_lvl3safe_open_after_mmg_box_inside"), Play(kBox, kBoxClip)};
}

}  // namespace wh::level3
