/*
 * Declares the repair of a tape by two uses in either order. Each use looks at the other's event,
 * and the later one adds the shared winding steps and leaves the finished cassette to be picked
 * up. The result is given on closing only when both uses are done.
 */
#include "levels/level3/items/items.h"

namespace wh::level3 {

using namespace steps;

namespace {

constexpr char kTape[] = "anm_complex_spoiledtape_tape";
constexpr char kPencil[] = "anm_complex_spoiledtape_pencil";
constexpr char kCassette[] = "anm_complex_spoiledtape_vhstape";
constexpr char kResult[] = "spr_complex_spoiledtape_vhstape";
constexpr char kWound[] = "func_pencil2";
// The scotch is laid over the cassette's window, and the cassette falls back after.
constexpr double kOverWindow = 8;
constexpr double kBack = 0;

}  // namespace

// The tape mends the torn ribbon, the pencil winds it back; the second of them finishes it.
void DeclareSpoiledTape(ComplexItem& tape) {
  // With the pencil used first, it stays at rest on view until the adhesive tape's use runs these
  // steps, which delete it and wind the cassette.
  const Steps join = {Sfx("aud_xx_inv_spoiledtape_fix"), Delete(kPencil), Play(kCassette, kWound)};
  const Steps finished = {Delete(kPencil), Rest(kCassette, kWound), Enable(kResult),
                          SwitchOn("gfx_complex_spoiledtape_vhstape")};

  // The cassette is raised to layer 8 before its scotch animation, and Then lowers it to 0
  // whichever branch End takes.
  tape.Use("adhesivetape")
      .Plays(Show(kTape), Play(kTape), Delete(kTape), Layer(kCassette, kOverWindow),
             Play(kCassette, "func_scotch2"), If(Done("use_lvl3pencil"), join))
      .Then(Layer(kCassette, kBack))
      .End(Delete(kTape), If(Done("use_lvl3pencil"), finished,
                             {Rewind(kCassette, "func_tape_xx2"),
                              Reveal("obj_complex_spoiledtape_use_lvl3pencil")}));
  tape.Use("lvl3pencil")
      .Plays(Show(kPencil), Play(kPencil), If(Done("use_adhesivetape"), join))
      .End(If(Done("use_adhesivetape"), finished, {Show(kPencil), Rest(kPencil)}));
  tape.MarkerFollows({"adhesivetape", "lvl3pencil"});

  const Condition ready = Done("use_lvl3pencil", "use_adhesivetape");
  tape.EmptiedBy("get_vhstape");
  // If the repair is done but the cassette not yet taken, its sprite is shown before the close-up
  // shuts.
  tape.OnPreClose(If(ready && !Done("get_vhstape"), {Show(kResult)}));
  tape.GivesOnClosing(ready, {"vhstape"});
  // Taking the result also deletes the animated cassette, which would otherwise stay behind in the
  // close-up.
  tape.Pickup("vhstape").Before(Show(kResult)).Inv(Delete(kCassette));

  tape.NumberedHandler(
      "touch_spoiledtape",
      {Locked(Sfx("aud_xx_inv_spoiledtape"), tape.AskFor("adhesivetape"), Play(kCassette)),
       Locked(Sfx("aud_xx_inv_spoiledtape"), tape.AskFor("lvl3pencil"), Play(kCassette))});
}

}  // namespace wh::level3
