/*
 * Builds the close-up of a pack that is torn open in two clicks and then shows a note. The lighter
 * and the mosaic piece are enabled by the end of the note's event, so reading comes before taking.
 * Both can be clicked or are given on closing once the note is done.
 */
#include "levels/level1/items/items.h"

namespace wh::level1 {

using namespace steps;

namespace {

constexpr char kPack[] = "anm_complex_packwithcornflakes_pack";
constexpr char kSmallNote[] = "spr_complex_packwithcornflakes_note_small";
constexpr char kNote[] = "obj_complex_packwithcornflakes_note";
constexpr char kVeil[] = "spr_complex_packwithcornflakes_scroll_big_black";
constexpr double kVeilAlpha = 0.5;
constexpr double kNoteFade = 0.3;

// The note counts as read when it is put away, by a click on it or by closing the pack.
void DeclareNote(ComplexItem& pack) {
  const std::string read = "clk_cornflakesnote";
  pack.Click("cornflakesnote")
      .At(kSmallNote)
      .Script(Locked(CommonSfx("aud_game_paper_1"), HintAt(read, kNote), Enable(kNote),
                     Meanwhile(Fade(kVeil, 0, kVeilAlpha, kNoteFade)), FadeIn(kNote, kNoteFade),
                     Remark(kNote)))
      .End(Delete(kSmallNote, kVeil, kNote),
           Enable("obj_complex_packwithcornflakes_mosaic2",
                  "obj_complex_packwithcornflakes_goldenlighter"));

  // The event is marked before the fade and fired after it, so the note already counts as read
  // while it is still fading out, and what follows from reading waits until it is gone.
  const Step put_away = InOrder(Mark(read), Delete(kSmallNote), Disable(kNote),
                                Meanwhile(Fade(kVeil, kVeilAlpha, 0, kNoteFade)),
                                FadeOut(kNote, kNoteFade), Fire(read));
  // The note's input is switched on as it is shown and off by put_away, so this flag tells whether
  // it is up; closing without a note on show leaves it unread.
  const Condition scroll_is_open = [note = pack.cmn().Obj(kNote)] { return note.input(); };
  pack.Handler("clk_cornflakesnote_close", Locked(CommonSfx("aud_game_paper_2"), put_away));
  pack.OnPreClose(If(scroll_is_open, {put_away}));
}

}  // namespace

void DeclareCornflakes(ComplexItem& pack) {
  pack.Click("tearpack1")
      .Sound("aud_clk_tearpack")
      .Plays(Play(kPack))
      .End(Rewind(kPack, "func_casket"), Enable("obj_complex_packwithcornflakes_clk_tearpack2"));
  pack.Click("tearpack2")
      .Sound("aud_clk_tearpack_open")
      .Plays(Play(kPack))
      .End(Rest(kPack), Enable(kPack));

  pack.Pickup("goldenlighter").Lights("inflammablemixture");
  pack.Pickup("mosaic2").PartOf("mosaic", 3);
  pack.EmptiedBy("get_goldenlighter", "get_mosaic2");

  // In this order, so that the closing which puts the note away takes nothing yet.
  pack.GivesOnClosing(Done("clk_cornflakesnote"), {"goldenlighter", "mosaic2"});
  DeclareNote(pack);
}

}  // namespace wh::level1
