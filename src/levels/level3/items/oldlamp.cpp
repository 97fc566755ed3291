#include "levels/level3/items/items.h"

#include "game/core/zones.h"
#include "game/interface/interface.h"
#include "game/mechanics/items.h"

namespace wh::level3 {

using namespace steps;

namespace {

constexpr char kLamp[] = "anm_complex_oldlamp";
constexpr char kOldWick[] = "spr_complex_oldlamp_old_wick";
constexpr char kNewWick[] = "spr_complex_oldlamp_wick_new";
constexpr char kMatchbox[] = "obj_complex_matchbox_part";
constexpr char kResult[] = "obj_complex_oldlamp";

// The oil cover: on the lamp, laid aside, and back on once the oil is in.
const Names kFirstCover = {"spr_complex_oldlamp_cover_oil", "spr_complex_oldlamp_cover_oil_shadow"};
const Names kCoverAside = {"spr_complex_oldlamp_cover_oil_after",
                           "spr_complex_oldlamp_cover_oil_shadow_after"};
const Names kSecondCover = {"spr_complex_oldlamp_cover_oil_2",
                            "spr_complex_oldlamp_cover_oil_shadow_2"};

constexpr char kOpenLamp[] = "clk_openlamp";
constexpr char kOilCover[] = "clk_lampoilcover";
constexpr char kOldWickOut[] = "clk_lampoldwick";

Step Lighting() {
  return InOrder(Fade(kMatchbox, 1, 0, 0.15), Sfx("aud_use_matches"),
                 Play(kLamp, "func_match_use"));
}

Steps Finished() {
  return {Delete(kOldWick, kNewWick),
          Delete(kFirstCover),
          Delete(kSecondCover),
          Reveal(kResult),
          SwitchOn("gfx_complex_oldlamp_lvl3lamp"),
          Rest(kLamp, "func_match_use")};
}

// A click that a part's drop has taken on itself counts as made.
Step Count(const char* click) { return If(!Done(click), {Mark(click), Fire(click)}); }

// The steps that open the lamp for the oil or the fuse, from the first one still to make.
Steps Opening() {
  return {If(!Done(kOpenLamp), {Sfx("aud_clk_openlamp"), Play(kLamp, "func_lamp_door_open")}),
          If(!Done(kOilCover), {Count(kOpenLamp), Sfx("aud_clk_lampoilcover"), Show(kOldWick),
                                Play(kLamp, "func_oil_cover_open")}),
          If(!Done(kOldWickOut), {Count(kOilCover), Sfx("aud_clk_lampoldwick"), Show(kCoverAside),
                                  Play(kLamp, "func_old_wick_click")}),
          Count(kOldWickOut)};
}

}  // namespace

void DeclareOldLamp(ComplexItem& lamp) {
  lamp.Click("openlamp")
      .Plays(Play(kLamp, "func_lamp_door_open"))
      .End(Reveal("obj_complex_oldlamp_clk_lampoilcover"), Rest(kLamp, "func_lamp_door_open"));
  lamp.Click("lampoilcover")
      .Plays(Show(kOldWick), Play(kLamp, "func_oil_cover_open"))
      .End(Show(kOldWick), Reveal("obj_complex_oldlamp_clk_lampoldwick"),
           Rest(kLamp, "func_oil_cover_open"));
  lamp.Click("lampoldwick")
      .Plays(Show(kCoverAside), Play(kLamp, "func_old_wick_click"))
      .End(Show(kCoverAside), Enable("obj_complex_oldlamp_use_lvl3oil"),
           Rest(kLamp, "func_old_wick_click"));

  lamp.Use("lvl3oil")
      .Plays(
          Opening(), Show(kSecondCover),
          If(Done("use_fuse"),
             {Show(kNewWick), Play(kLamp, "func_oil_use"), If(Done("use_matches"), {Lighting()})},
             {Play(kLamp, "func_oil_use")}))
      .End(Show(kSecondCover), Reveal("obj_complex_oldlamp_use_fuse"), Rest(kLamp, "func_oil_use"),
           If(Done("use_fuse"), {Reveal("obj_complex_oldlamp_use_matches"), Show(kNewWick),
                                 If(Done("use_matches"), Finished())}));
  // With the oil in, the new wick stands in the burner as it does when the oil comes last.
  lamp.Use("fuse")
      .Plays(Opening(),
             If(Done("use_lvl3oil"),
                {Show(kFirstCover), Hide(kCoverAside), Play(kLamp, "func_wick_new_use"),
                 Show(kNewWick), If(Done("use_matches"), {Lighting()})},
                {Show(kCoverAside), Hide(kFirstCover), Play(kLamp, "func_wick_new_use")}))
      .End(If(
          Done("use_lvl3oil"),
          {Show(kFirstCover), Hide(kCoverAside), Reveal("obj_complex_oldlamp_use_matches"),
           Show(kNewWick), Rest(kLamp, "func_wick_new_use"), If(Done("use_matches"), Finished())},
          {Show(kCoverAside), Hide(kFirstCover), Rest(kLamp, "func_wick_new_use")}));
  // Before the oil and the wick are in, the matches wait beside the lamp, unlit and unheard.
  lamp.Use("matches")
      .Sound("")
      .Plays(If(Done("use_lvl3oil", "use_fuse"),
                {Sfx("aud_use_matches"), Play(kLamp, "func_match_use")},
                {Fade(kMatchbox, 0, 1, 0.5)}))
      .End(If(Done("use_lvl3oil", "use_fuse"), Finished(), {Show(kMatchbox)}));
  lamp.MarkerFollows({"lvl3oil", "fuse", "matches"});

  // The flame is the last thing the lamp wants: until the oil and the wick are in, a click on its
  // glass, or a wrong thing held to it, hears what it still lacks before a match would help.
  lamp.Handler("touch_oldlamp",
               If(!Done("use_lvl3oil"), {Remark("obj_complex_oldlamp_use_lvl3oil")},
                  {If(!Done("use_fuse"), {Remark("obj_complex_oldlamp_use_fuse")},
                      {Remark("obj_complex_oldlamp_use_matches")})}));

  // A player takes the lamp to the barrel to fill it. A complex item opens where it is pressed
  // and closes the zone under it, so the barrel's own line, what the oil still waits on, follows
  // the lamp into its close-up.
  lamp.Handler("opn_oldlamp", [](Cmn& cmn) {
    const bool at_barrel = cmn.level.zones.GetCurrentSubRoom() == "zz_abandonedsupply" &&
                           cmn.level.interface.GetCurrentComplexInv().empty();
    cmn.level.items.ShowComplexItem("oldlamp");
    if (!at_barrel || cmn.IsEventDone("get_lvl3oil")) return;
    cmn.Run(Remark(cmn.IsEventDone("use_lvl3hammer") ? "obj_abandonedsupply_use_mug"
                                                     : "obj_abandonedsupply_use_lvl3hammer"));
  });

  lamp.EmptiedBy("get_lvl3lamp");
  lamp.GivesOnClosing(Done("use_lvl3oil", "use_matches", "use_fuse"), {"lvl3lamp"});
  lamp.Pickup("lvl3lamp").At(kResult);
}

}  // namespace wh::level3
