/*
 * Builds the close-up in which a finger, gears and bandages mend a hand. Each use plays what fits
 * the parts already there and then ends in draw, which works out the picture from the uses that
 * are done. Bandages that come before the gears are merely laid down, and fitting the gears then
 * closes the cover and winds them on. When all three uses are done, the hand can be taken as
 * mechanicalhand.
 */
#include "levels/level1/items/items.h"

namespace wh::level1 {

using namespace steps;

namespace {

constexpr char kBrokenHand[] = "anm_complex_brokenmechanicalhand_mechanicalhand_broken";
constexpr char kHand[] = "anm_complex_brokenmechanicalhand_mechanicalhand";
constexpr char kCover[] = "anm_complex_brokenmechanicalhand_mechanicalhand_cover";
constexpr char kWinding[] = "anm_complex_brokenmechanicalhand_mechanicalhand_bandage";
constexpr char kLaidBandages[] = "spr_complex_brokenmechanicalhand_bandage";
constexpr char kTakeArea[] = "obj_complex_brokenmechanicalhand_mechanicalhand_2";
constexpr char kCoverSound[] = "aud_inv_brokenmechanicalhando_click_close_almost";
constexpr int kGearCount = 3;
constexpr double kPartFade = 0.3;
constexpr double kGearFade = 0.1;
constexpr double kPickUpFade = 0.2;

std::string Piece(std::string_view piece) {
  return Name("spr_complex_brokenmechanicalhand_mechanicalhand_{}", piece);
}

Step FadeInFinger(const char* root, const char* tip) {
  return InOrder(Meanwhile(FadeIn(Piece(root), kPartFade)), FadeIn(Piece(tip), kPartFade));
}

Steps FadeInGears() {
  Steps gears;
  for (int i = 1; i <= kGearCount; ++i) {
    gears.push_back(FadeIn(Piece(Name("gear_{}_broken", i)), kGearFade));
  }
  return gears;
}

void DeclareTouches(ComplexItem& hand) {
  // The hand to move is chosen at the touch, because fitting the gears replaces kBrokenHand with
  // kHand.
  const Step twitch = Locked(Sfx("aud_xx_inv_brokenmechanicalhand"),
                             If(Done("use_gear"), {Play(kHand)}, {Play(kBrokenHand)}));
  hand.NumberedHandler("touch_mechanicalhand", {InOrder(hand.AskFor("mechanicalfinger"), twitch),
                                                InOrder(hand.AskFor("gear"), twitch), twitch});
  hand.Touch("mechanicalhand_cover", Sfx(kCoverSound), hand.AskFor("bandages"), Play(kCover),
             Rewind(kCover, "func_cover_click"));
}

}  // namespace

// The parts come in any order, but the bandages are wound on only over the gears.
void DeclareMechanicalHand(ComplexItem& hand) {
  const Condition has_gears = Done("use_gear");
  const Condition has_bandages = Done("use_bandages");
  const Condition is_whole = has_gears && has_bandages && Done("use_mechanicalfinger");
  const Condition holds_gears = HasAllParts("gear", kGearCount);

  // Shared by the bandages and the gears, since whichever comes second does the winding. The cover
  // is hidden first, as the winding animation takes its place.
  const Step wind = InOrder(Sfx("aud_inv_brokenmechanicalhando_fix"), Hide(kCover), Show(kWinding),
                            Play(kWinding));
  // Needs the current use to count as done already, or the last part would never enable the take
  // area. Example: after finger and bandages neither condition holds and the bandages stay laid;
  // the gears then satisfy both, so the winding is shown and the hand can be taken.
  const Step draw =
      InOrder(If(has_gears && has_bandages,
                 {Delete(kLaidBandages, kCover), Show(kWinding), Rest(kWinding)}),
              If(is_whole, {Delete("obj_complex_brokenmechanicalhand_touch"), Enable(kTakeArea),
                            SwitchOn("gfx_complex_brokenmechanicalhand_mechanicalhand")}));

  // The finger fades in on the hand now showing, but the end shows both sets of sprites, so it is
  // still in place when the gears later swap the hands.
  hand.Use("mechanicalfinger")
      .Plays(If(has_gears, {FadeInFinger("finger_a", "finger_b")},
                {FadeInFinger("finger_a_broken", "finger_b_broken")}))
      .End(Show(Piece("finger_a_broken"), Piece("finger_b_broken"), Piece("finger_a"),
                Piece("finger_b")),
           draw);
  // The end shows the laid bandages before draw, which deletes them again if the gears are in; the
  // other way round they would be shown after their removal.
  hand.Use("bandages")
      .Sound("")
      .Plays(If(has_gears, {wind}, {Sfx("aud_use_bandages"), FadeIn(kLaidBandages, kPartFade)}))
      .End(Show(kLaidBandages), draw);
  // All three gears must be held, and one use fits them together. They fade in one after another
  // before the cover closes over them.
  hand.Use("gear")
      .Requires(holds_gears)
      .Plays(FadeInGears(),
             If(has_bandages, {Sfx(kCoverSound), Play(kCover, "func_cover_close"),
                               Meanwhile(FadeOut(kLaidBandages, kPickUpFade)), wind}))
      .End(Delete(kBrokenHand), Show(kHand), draw);
  hand.MarkerFollows({"mechanicalfinger", "bandages", {"gear", holds_gears}});
  hand.Becomes("mechanicalhand", kTakeArea, is_whole).End(Hide(kHand, kWinding));

  DeclareTouches(hand);
}

}  // namespace wh::level1
