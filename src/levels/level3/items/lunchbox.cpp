#include "levels/level3/items/items.h"

namespace wh::level3 {

using namespace steps;

namespace {

constexpr char kBox[] = "anm_complex_lunchbox_box";
constexpr char kOpener[] = "anm_complex_lunchbox_opener";
constexpr char kPills[] = "anm_complex_lunchbox_pills";
constexpr char kFood[] = "spr_complex_lunchbox_cannedfood";
constexpr char kSleeping[] = "func_sleeping2";
constexpr char kSedativePlace[] = "obj_complex_lunchbox_use_sedative";

// Once the tin is open the rat is what stands between it and the player, so the sedative's place
// spreads from the rat over the tin too: a click on the tin asks for the sedative, where it said
// nothing.
void SpreadSedativePlaceOverTin(Cmn& cmn) {
  cmn.Obj(kSedativePlace).SetInputRect(Rect{-75, -75, 290, 150});
}

}  // namespace

// The rat in the box guards the tin: the opener opens the tin, the sedative puts the rat to sleep,
// and whichever comes second sends it off.
void DeclareLunchBox(ComplexItem& box) {
  const Steps sleeping = {Sfx("aud_use_sedative2"), Delete(kPills), Play(kBox, kSleeping)};
  const Steps finished = {Delete(kPills), Rest(kBox, kSleeping), Enable(kFood),
                          SwitchOn("gfx_complex_lunchbox_cannedfood")};

  box.Click("openbox")
      .Plays(Play(kBox))
      .Inv(If(!Done("get_opener"), {SetMarker("lunchbox", false)}))
      // The sedative's place answers only once the opener is in, though it takes the pills before.
      .End(Rewind(kBox, "func_tin_xx"), Reveal("obj_complex_lunchbox_use_opener"));
  box.Use("opener")
      .Requires("clk_openbox")
      .Plays(Show(kOpener), Play(kOpener), Delete(kOpener), Play(kBox, "func_tin"),
             If(Done("use_sedative"), sleeping))
      .End(Delete(kOpener),
           If(Done("use_sedative"), finished,
              {Rewind(kBox, "func_tin_xx_2"), Reveal(kSedativePlace), SpreadSedativePlaceOverTin}));
  box.Use("sedative")
      .Requires("clk_openbox")
      .Plays(Show(kPills), Play(kPills), If(Done("use_opener"), sleeping))
      .End(If(Done("use_opener"), finished, {Show(kPills), Rest(kPills)}));
  box.MarkerFollows({"opener", "sedative"});

  const Condition ready = Done("use_opener", "use_sedative");
  box.EmptiedBy("get_cannedfood");
  box.OnPreClose(If(ready && !Done("get_cannedfood"), {Show(kFood)}));
  box.GivesOnClosing(ready, {"cannedfood"});
  box.Pickup("cannedfood").Before(Show(kFood));

  box.NumberedHandler(
      "touch_lunchbox",
      // Dropped on while the lid is still down, the tin's place says that the box opens first.
      {Locked(Sfx("aud_xx_inv_lunchbox_closed"),
              If(Done("clk_openbox"), {box.AskFor("opener")}, {Remark("complex_lunchbox_shut")}),
              Play(kBox)),
       Locked(Sfx("aud_xx_inv_lunchbox_open"), box.AskFor("sedative"), Play(kBox))});
}

}  // namespace wh::level3
