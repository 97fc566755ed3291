/*
 * Runs a find-the-pairs game on the cards of the bonfire. A press reaches ChooseItem, where the
 * rules decide what it means; the hint is renewed, and the changed rules go to Move with a fitting
 * animation. Draw sets the cards from the rules each time the close-up opens during play. So each
 * animation has to end in the same scale, alpha and deletions that Draw would give, or the cards
 * would look different after coming back.
 */
#include "levels/level2/rm_dreams/bonfire_pairs.h"

#include "game/interface/widgets.h"

namespace wh::level2 {

using namespace steps;

namespace {

constexpr double kSelectTime = 0.3;
// Both the end of the select animation and the size Draw gives a chosen card, so the two agree.
constexpr double kSelectedScale = 1.2;
constexpr double kVanishTime = 1;
constexpr double kVanishScale = 3;
constexpr double kFrameFade = 0.5;

std::string Card(int pair, int picture) { return Name("obj_bonfire_pair_{}_{}", pair, picture); }
std::string Picture(int pair, int picture) { return Name("spr_bonfire_pair_{}_{}", pair, picture); }
std::string Glow(int pair, int picture) {
  return Name("spr_bonfire_pair_{}_{}_focus", pair, picture);
}

// The same factor for both axes, so a card keeps its proportions.
Keys Scale(double from, double to, double seconds, Ease ease = kLinear) {
  return {{0, ease, Vec2{from, from}}, {seconds, ease, Vec2{to, to}}};
}

}  // namespace

// Sets up a hint at once, since CheckHint replaces it only when the cards are drawn or pressed.
// The hooks act only between the use of the powder and the win, so a finished game is neither
// drawn nor won again.
void BonfirePairs::Init() {
  HintRecord& hint = cmn_.level.game.hint[win().name()];
  hint.type = HintRecord::Type::kUse;
  hint.inv_obj = Picture(1, 1);
  hint.use_place = Picture(1, 2);
  Bind("ChooseItem", [this](int pair, int picture) { ChooseItem(pair, picture); });

  const Condition playable = Done("use_divinationpowder") && !Done(win().name());
  place_.OnPreOpen(If(playable, {[this] { Draw(); }}));
  // A layout saved as solved wins as soon as the fire is seen again.
  place_.OnOpen(If(playable, {Lock(), CheckWin()}));
}

// Brings the cards to their resting state without animation. Found pairs lose their picture and
// glow for good; of the others, only the chosen card is large and glowing.
void BonfirePairs::Draw() {
  const BonfirePairsRules pairs = rules();
  for (int pair = 1; pair <= BonfirePairsRules::kPairs; ++pair) {
    for (int picture = 1; picture <= 2; ++picture) {
      const Object card = Obj(Card(pair, picture));
      if (pairs.IsFound(pair)) {
        // A found pair is out of play: its swollen, see-through cards take no press.
        card.SetInput(false).SetAlpha(0).SetScale(kVanishScale);
        Obj(Picture(pair, picture)).Delete();
        Obj(Glow(pair, picture)).Delete();
        continue;
      }
      const bool selected = pairs.Selection() == std::array{pair, picture};
      card.SetAlpha(1).SetScale(selected ? kSelectedScale : 1);
      Obj(Glow(pair, picture)).SetAlpha(selected ? 1 : 0);
    }
  }
  ShowCount(pairs.PairsLeft());
  if (!IsWon()) CheckHint(pairs);
}

// The rules are changed on a local copy, and Move receives it together with the animation. A press
// that means nothing gives the click sound and changes no state.
void BonfirePairs::ChooseItem(int pair, int picture) {
  cmn_.Run(Sfx("aud_mmg_zz_bonfire_click"));
  BonfirePairsRules pairs = rules();
  // Read before Choose, which may replace the selection. When it moves from {3, 1} to another
  // card, this still names the card that has to shrink.
  const auto before = pairs.Selection();
  switch (pairs.Choose(pair, picture)) {
    case BonfirePairsRules::Press::kSelect:
      CheckHint(pairs);
      return Move(pairs, SelectAnim(pair, picture, true));
    case BonfirePairsRules::Press::kMoveSelection:
      CheckHint(pairs);
      return Move(pairs, Meanwhile(SelectAnim(before[0], before[1], false)),
                  SelectAnim(pair, picture, true));
    case BonfirePairsRules::Press::kDeselect:
      CheckHint(pairs);
      return Move(pairs, SelectAnim(pair, picture, false));
    case BonfirePairsRules::Press::kMatch:
      // Neither card answers again once the pair is found.
      Obj(Card(pair, 1)).SetInput(false);
      Obj(Card(pair, 2)).SetInput(false);
      CheckHint(pairs);
      return Move(pairs, FoundPair(pair, picture, pairs.PairsLeft()));
    case BonfirePairsRules::Press::kNone: return;
  }
}

// The glow fades alongside while the scale is waited for. Both last kSelectTime, so the step ends
// with both finished.
Step BonfirePairs::SelectAnim(int pair, int picture, bool on) const {
  const double from = on ? 1 : kSelectedScale;
  const double to = on ? kSelectedScale : 1;
  return InOrder(Meanwhile(Fade(Glow(pair, picture), on ? 0 : 1, on ? 1 : 0, kSelectTime)),
                 Animate(Card(pair, picture), Prop::kScale, Scale(from, to, kSelectTime)));
}

// The pressed card first grows to kSelectedScale, the size its partner already has, so both can
// vanish from the same scale. The count is passed by value, as the step runs after this call has
// returned.
Steps BonfirePairs::FoundPair(int pair, int picture, int pairs_left) const {
  Steps steps = {Sfx("aud_mmg_zz_bonfire_right"), SelectAnim(pair, picture, true),
                 [this, pairs_left] { ShowCount(pairs_left); }};
  for (int card = 2; card >= 1; --card) {
    steps.push_back(Meanwhile(Fade(Card(pair, card), 1, 0, kVanishTime)));
    if (card == 2) {
      steps.push_back(
          Meanwhile(Animate(Card(pair, card), Prop::kScale,
                            Scale(kSelectedScale, kVanishScale, kVanishTime, kEaseIn))));
    }
  }
  // The only vanishing animation that is waited for. The others last just as long, so the pictures
  // are deleted after all have ended; run alongside too, it would let them go at once.
  steps.push_back(Animate(Card(pair, 1), Prop::kScale,
                          Scale(kSelectedScale, kVanishScale, kVanishTime, kEaseIn)));
  steps.push_back(Delete(Picture(pair, 1), Picture(pair, 2), Glow(pair, 1), Glow(pair, 2)));
  return steps;
}

// With a card chosen, the hint points to its partner: {4, 1} gives card 4_2. Otherwise it shows
// both cards of the first untouched pair.
void BonfirePairs::CheckHint(const BonfirePairsRules& pairs) {
  HintRecord& hint = cmn_.level.game.hint[win().name()];
  const auto [chosen, picture] = pairs.Selection();
  if (chosen != 0) {
    hint.type = HintRecord::Type::kClick;
    hint.use_place = Card(chosen, picture == 1 ? 2 : 1);
    return;
  }
  // 0 means that no such pair is left, and the hint stays as it was.
  const int untouched = pairs.FirstUntouched();
  if (untouched == 0) return;
  hint.type = HintRecord::Type::kUse;
  hint.use_place = Card(untouched, 1);
  hint.inv_obj = Card(untouched, 2);
}

void BonfirePairs::ShowCount(int pairs_left) const {
  // Once the last pair is found nothing is left to count: no "x 0" over the fading pictures.
  Obj("txt_bonfire_pairs").SetLiteral(Name("x {}", pairs_left)).SetAlpha(pairs_left > 0 ? 1 : 0);
}

// The frame fades, the fire flares blue, and the bar comes back for what follows.
Steps BonfirePairs::Finale() {
  // The fire's clip comes last and is waited for, so what follows the win does not cut it off.
  return {Fade("obj_bonfire_frame", 1, 0, kFrameFade),
          Sfx("aud_mmg_zz_bonfire_win"),
          [](Cmn& cmn) {
            cmn.level.widgets.WidgetSetVisible(InterfaceWidget::kInventory, true, /*fade=*/true);
            cmn.level.widgets.WidgetSetInput(InterfaceWidget::kInventory, true);
          },
          Show("anm_bonfire_bonfire_back"),
          Rewind("anm_bonfire_bonfire_back", "func_blue_bonfire_anm"),
          Start("anm_bonfire_bonfire_back"),
          Play("anm_bonfire_bonfire", "func_miniho_win")};
}

}  // namespace wh::level2
