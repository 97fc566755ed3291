/*
 * Declares the cafe's four zones and what can be done in them, as events with steps to play and an
 * end state to leave behind. The methods are tied together by event names: the signboard control
 * gives up the amulet, the bar counter takes it and leads to the wiring game, and win_backsupply
 * brings on the lights and opens the way to the skeleton. Once the three things there are done,
 * closing that zone starts the transfer to rm_monsterhouse. Conditions are built here but tested
 * later, while the game runs.
 */
#include "levels/level1/rm_cafe.h"

#include "game/mechanics/texts.h"
#include "levels/level1/rm_cafe/letter_lock.h"

namespace wh::level1 {

using namespace steps;

void Cafe::Declare() {
  DeclareArrivals();

  Place& control = AddZone("signboardcontrol");
  DeclareControlCover(control);
  DeclareControlMechanism(control);
  DeclareLift(control);

  Place& table = AddZone("table").FreeStanding();
  DeclareTable(table);
  DeclareCase(table);

  DeclareBarCounter();
  DeclareSkeleton();
}

void Cafe::DeclareArrivals() {
  FirstVisit()
      .Plays(Sfx("aud_rm_cafe_anim_black_smoke"), Play("anm_cafe_fog"))
      .Inv(SetObjective(4))
      .Then(ShowObjective());

  // Holds the first value for 0.9 s and then changes to the second within half a second. Used in
  // both directions at once, it turns one burger picture into the other while the dark background
  // goes.
  const auto late_fade = [](const char* object, double from, double to) {
    return Animate(object, Prop::kAlpha,
                   {{0, kLinear, from}, {0.9, kLinear, from}, {1.4, kLinear, to}});
  };
  const PlainEvent& lights =
      here()
          .Event("opn_cafelight")
          .Plays(Sfx("aud_anim_rm_cafe_light_up"), Show("anm_cafe_lights_on"),
                 Start("anm_cafe_lights_on"), Meanwhile(late_fade("anm_cafe_burger_2", 1, 0)),
                 Meanwhile(late_fade("anm_cafe_burger_3", 0, 1)),
                 late_fade("obj_cafe_back_dark", 1, 0))
          .End(Delete("anm_cafe_lights_on", "anm_cafe_burger_2", "obj_cafe_back_dark"),
               Show("anm_cafe_burger_3"));

  // True only between winning the wiring game and the end of the light event, so the lights come
  // on once, at the next entry to the room.
  const Condition power_is_back = Done("win_backsupply") && !Done("opn_cafelight");
  // The lock is set before the room opens, so that no click can get in ahead of the event.
  OnPreOpen(If(power_is_back, {Lock()}));
  OnOpen(If(power_is_back, {lights.Perform()}));
}

// The nail and the hammer go on in either order, and together knock the cover off.
void Cafe::DeclareControlCover(Place& control) {
  const std::string cover = "anm_signboardcontrol_back";
  const std::string setting = "anm_signboardcontrol_nail";
  const std::string striking = "anm_signboardcontrol_hammer";
  const std::string hammer = "spr_signboardcontrol_toy_hammer";
  const std::string nail = "spr_signboardcontrol_nail";

  control.Pickup("bunchofkeys")
      .Before(Sfx("aud_zz_signboardcontrol_take_keys"))
      .End(Delete("spr_cafe_control_keys"));

  // A mark of its own for the finished blow. The single uses can't serve, since each is done
  // before it is known whether the other has followed; the repairs below require this one.
  control.Marks("use_toyhammernail");
  // Each new picture is shown before the one it replaces is hidden, so the spot is never bare.
  const Steps strike = {
      Show(setting),  Hide(cover),   Play(setting),  Sfx("aud_zz_signboardcontrol_hammer_nail"),
      Show(striking), Hide(setting), Play(striking), Mark("use_toyhammernail")};
  // Sets everything that the blow leads to, including what `strike` has already shown, so the
  // result does not depend on the animation having played.
  const Steps uncover = {
      Delete(hammer, nail, setting, "obj_signboardcontrol_touch_back", "spr_cafe_control_cover"),
      Hide(cover), Show(striking), Rest(striking),
      Enable("obj_signboardcontrol_use_mechanismlever", "obj_signboardcontrol_use_oiler",
             "obj_signboardcontrol_use_carbine")};

  // The first tool finds the other's use undone and only appears. The second finds it done, fades
  // the other's sprite and strikes. With the hammer first, use_nail is undone; the nail then sees
  // use_toyhammer and sets off the blow.
  const auto declare_tool = [&](const char* tool, const std::string& sprite, const char* other_use,
                                const std::string& other_sprite) {
    control.Use(tool)
        .Plays(If(Done(other_use), {Meanwhile(Fade(other_sprite, 1, 0, 0.2, kEaseIn)), strike},
                  {FadeIn(sprite, 0.3)}))
        .End(Show(sprite), If(Done(other_use), uncover));
  };
  declare_tool("toyhammer", hammer, "use_nail", nail);
  declare_tool("nail", nail, "use_toyhammer", hammer);

  // Kinds 1 and 2 ask for the missing hammer or nail; the cover rattles for every kind. The name
  // is captured by value, as the handler outlives this method.
  Bind("touch_signboardcontrol_back", [this, cover](int kind) {
    if (kind == 1) cmn().Run(Remark("obj_signboardcontrol_use_toyhammer"));
    if (kind == 2) cmn().Run(Remark("obj_signboardcontrol_use_nail"));
    cmn().Run(Locked(Sfx("aud_xx_zz_signboardcontrol_mechanism"), Play(cover, "func_xx")),
              Start(cover, "func_fon"));
  });
}

// The lever, the oil and the carbine go in in any order, and the last one sets the chain going.
void Cafe::DeclareControlMechanism(Place& control) {
  const std::string handle = "anm_signboardcontrol_handle";
  const std::string oil = "anm_signboardcontrol_oil";
  const std::string carabiner = "anm_signboardcontrol_carabiner";
  const std::string chain = "anm_signboardcontrol_chain";
  const std::string rust = "spr_signboardcontrol_rust";
  const Names repairs("use_mechanismlever", "use_oiler", "use_carbine");

  // Belongs to the last repair, whichever it is: the handle gives way to the running chain.
  const Steps wind = {Sfx("aud_zz_signboardcontrol_work"), Conceal(handle),
                      Play(chain, "func_chain1")};
  // The amulet can be taken only from here on. The chain is put at the end of the clip that `wind`
  // plays, so both agree.
  const Steps complete = {
      Delete(handle, "obj_signboardcontrol_touch_handle", "spr_cafe_back_dark_burger_down",
             "spr_cafe_control_chain_3", "anm_cafe_fog"),
      Enable("obj_signboardcontrol_amuletcocktail"), Show("gfx_signboardcontrol_amuletcocktail"),
      Show("spr_cafe_control_chain_4", "spr_cafe_control_amulet", "anm_cafe_burger_0"),
      Rest(chain, "func_chain1")};

  // Joins what one item does by itself with what the last of the three adds.
  const auto declare_repair = [&](const std::string& item, const Steps& fit, const Steps& fitted) {
    // Holds when the other two are done: for the oiler, that is the lever and the carbine.
    const Condition is_last = OthersDone(repairs, "use_" + item);
    control.Use(item)
        .Requires("use_toyhammernail")
        .Plays(fit, If(is_last, wind))
        .End(fitted, If(is_last, complete));
  };
  declare_repair(
      "mechanismlever", {Show(handle), Play(handle), Hide("spr_signboardcontrol_lever_ghost")},
      {Hide("spr_signboardcontrol_lever_ghost"), Reveal("obj_signboardcontrol_touch_handle"),
       Show(handle, "spr_cafe_control_handle"), Rewind(handle, "func_handle_xx")});
  declare_repair("oiler", {Show(oil), Play(oil), Fade(rust, 1, 0, 0.5, kEaseInOut)},
                 {Show(oil), Rest(oil), Delete(rust)});
  declare_repair("carbine", {Show(carabiner), Play(carabiner)},
                 {Delete("spr_cafe_control_chain_1"), Show(carabiner, "spr_cafe_control_chain_3"),
                  Rest(carabiner)});

  // Before the oiling, the handle also gives the remark that points to the oiler. The first rewind
  // lets a repeated touch start the clip from its beginning.
  control.Touch("signboardcontrol_handle", Sfx("aud_xx_zz_signboardcontrol_mech_arm"),
                If(!Done("use_oiler"), {Remark("obj_signboardcontrol_use_oiler")}), Rewind(handle),
                Play(handle), Rewind(handle));
}

// Taking the amulet frees the winch. Input stays locked while the zone closes and the burger rises.
void Cafe::DeclareLift(Place& control) {
  PickupEvent& amulet = control.Pickup("amuletcocktail");
  // The script fires the phases itself instead of leaving them to the pickup, because the end has
  // to wait for the burger. The mark comes first: CloseZone sets off OnClose, which tests it.
  amulet
      .Script(Mark(amulet.name()), amulet.FirePhase("inv"), amulet.FirePhase("mid"), TakeSound(),
              Lock(), Show("anm_cafe_burger_1"), Sfx("aud_zz_signboardcontrol_after_mech"),
              Play("anm_signboardcontrol_chain", "func_chain2"), Wait(0.5), CloseZone())
      .Mid(Delete(control.gate(), "spr_cafe_control_amulet", "anm_cafe_burger_0",
                  "obj_cafe_signboardcontrol"))
      .End(Delete("anm_cafe_burger_1", "obj_cafe_burger_bbt"), Show("anm_cafe_burger_2"),
           Enable("obj_cafe_dark_bbt"));

  // Closing the zone without the amulet does nothing here. With it, the burger rises, the lock
  // from the script is released, and the end phase swaps the moving burger for the resting one.
  control.OnClose(If(Done(amulet.name()), {Sfx("aud_rm_cafe_lift"), Play("anm_cafe_burger_1"),
                                           Unlock(), amulet.FirePhase("end")}));
}

void Cafe::DeclareTable(Place& table) {
  const std::string radio = "anm_table_radio";
  const std::string cap = "anm_table_cap";

  // Played at the first opening only. As with the cafe's lights, the lock comes before the opening
  // and the event after it.
  const PlainEvent& first_look =
      table.Event("opn_table")
          .Plays(Sfx("aud_zz_table_off_radio"), Rewind(radio), Play(radio))
          .End(Enable("obj_table_loudspeaker"), Rest(radio));
  table.OnPreOpen(If(!Done("opn_table"), {Lock()}));
  table.OnOpen(If(!Done("opn_table"), {first_look.Perform()}));
  // A note left open would otherwise stay on the screen after the zone is gone.
  table.OnClose([this] { level_.texts.HideNote({.fade = false}); });
  table.Marks("clk_radio");
  table.Handler("clk_radio", Locked(Rewind(radio), Play(radio)), MarkAndFire("clk_radio"));

  table.Pickup("loudspeaker").Lights("brokenradio");
  // The item is the fish, but its object is named for a pulverizer and its clip and cafe sprite
  // for a laser; all of them belong to this one pickup.
  table.Pickup("fish")
      .At("spr_table_pulverizer")
      .Plays(Sfx("aud_zz_table_take_laser"), Play(cap, "func_laser"))
      .End(Delete("spr_cafe_table_laser"))
      .Then(Rewind(cap, "func_clk_cap"));

  table.Touch("table_radiowithcodeword", Sfx("aud_xx_zz_table_chest"),
              Remark("obj_table_use_radiowithcodeword"), Play(cap));
}

void Cafe::DeclareCase(Place& table) {
  const std::string radio_set = "anm_table_radioset";

  table.Refuses("radiowithcodeword", "obj_neartown_officer_bbt", Remark("neartown_use_radiowrong"),
                Wait(0.3));
  // Reveals the lock that LetterLock plays on, and leaves the radio set in place until that lock
  // is won.
  table.Use("radiowithcodeword")
      .Plays(Show(radio_set), Rewind(radio_set), Play(radio_set))
      .End(Reveal("obj_table_minigame"), Show(radio_set, "spr_cafe_table_radio"), Rest(radio_set));

  const PickupEvent& take_radio = table.Pickup("radio").End(Delete("spr_cafe_table_radio"));
  table.Pickup("carbine");
  table.Pickup("cleaningcompanyemblem");
  // The radio needs the loudspeaker and the fish, so neither can still lie here.
  table.EmptiedBy("get_radio", "get_carbine", "get_cleaningcompanyemblem");

  LetterLock& lock = Puzzle::Add<LetterLock>(table);
  // Tied to the same use that reveals the game's area, so the lock can't be played before the
  // radio set stands there.
  lock.PlayableWhen(Done("use_radiowithcodeword"));
  lock.win()
      .End(Delete("obj_table_minigame", "anm_table_cap", "anm_table_cap_open", radio_set,
                  "spr_cafe_table_case_1"),
           Reveal("spr_table_radio"),
           Enable("spr_table_cleaningcompanyemblem", "spr_table_carbine", "obj_table_cap_note"),
           Show("anm_table_nets2", "spr_cafe_table_case_2"))
      .Then(take_radio.Perform());
}

void Cafe::DeclareBarCounter() {
  Place& counter = AddZone("barcounter");
  const std::string hatch = "anm_barcounter_amuletcocktail";

  // Kept by reference so that the use of the amulet can perform it as well.
  const PickupEvent& take_screwdriver = counter.Pickup("smallscrewdriver")
                                            .Lights("brokenradio")
                                            .End(Delete("spr_cafe_counter_screw"));

  counter.Use("amuletcocktail")
      .Plays(If(!Done("get_smallscrewdriver"), {take_screwdriver.Perform()}),
             Play(hatch, "func_amuletcocktail"))
      .End(Rest(hatch, "func_amuletcocktail"), SwitchOn("gmg_cafe_backsupply"),
           Show("spr_cafe_counter_1"))
      .Then(GotoRoom("mg_backsupply"));
  counter.EmptiedBy("use_amuletcocktail");

  counter.Touch("barcounter_amuletcocktail", Sfx("aud_xx_zz_barcounter_cell"),
                Remark("obj_barcounter_use_amuletcocktail"), Play(hatch));
}

void Cafe::DeclareSkeleton() {
  Place& skeleton = AddZone("skeleton");
  const std::string web = "anm_skeleton_web";
  const std::string bones = "anm_skeleton_back";

  // Until the wiring game is won, the brush can't be used here. Only its end state makes the
  // earring, the flashlight and the note available.
  skeleton.Use("dustbrush")
      .GateRequires(Done("win_backsupply"))
      .Plays(Play(web, "func_web1"))
      .End(Delete("spr_cafe_skeleton_web_2"), Rest(web, "func_web1"),
           Enable("obj_skeleton_touch_skeleton", "spr_skeleton_flowerearring1",
                  "spr_skeleton_flashlight", "obj_skeleton_note_small"),
           Show("gfx_skeleton_flowerearring1", "gfx_skeleton_flashlight",
                "gfx_skeleton_note_small"));
  skeleton.Pickup("flowerearring1").PartOf("flowerearring", 2);
  skeleton.Pickup("flashlight");
  // Stands before the zone's own OnPreClose below: closing the zone over the badge sets
  // clk_mindysbadge, and that has to happen before `leaving` is tested, or the transfer would not
  // start when the badge is the last thing.
  DeclareBadge(skeleton);

  skeleton.Touch("skeleton_web", Sfx("aud_xx_zz_skeleton_web"),
                 Remark("obj_skeleton_use_dustbrush"), Play(web, "func_web_xx"),
                 Start(web, "func_web"));
  skeleton.Touch("skeleton_back", Sfx("aud_xx_zz_skeleton_body"), Play(bones, "func_skeleton_xx"),
                 Start(bones, "func_fon"));

  // The emptied zone closes, which starts the transfer. A game closed during it starts it again.
  const Names last_things("get_flowerearring1", "get_flashlight", "clk_mindysbadge");
  const Condition leaving = AllDone(last_things);
  const Steps transfer = {StopAmbience(), Video("acquaintance"), Blackout(),
                          GotoRoom("rm_monsterhouse")};
  skeleton.EmptiedBy(last_things);
  skeleton.OnPreClose(If(leaving, transfer));
  OnPreOpen(If(leaving, {Lock()}));
  // For a game that was closed during the transfer: the lock set before opening is released, and
  // the same steps run from their start.
  OnOpen(If(leaving, {Unlock(), transfer}));
  // The map's travel records its own room before the zone's closing starts the transfer, so a game
  // closed during the video goes on here, where the transfer starts again.
  here().OnLoad([this, leaving] {
    // The second test spares a game that has already opened the monster house; without it, each
    // later load would put the player back in the cafe.
    if (leaving.Holds(cmn()) && !cmn().IsEventDone("opn_monsterhouse")) {
      cmn().level.state.played().common.currentroom = "rm_cafe";
    }
  });
}

// The badge counts as seen when its close-up is put away, or the zone is closed over it.
void Cafe::DeclareBadge(Place& skeleton) {
  const std::string badge = "obj_skeleton_note";
  const std::string backdrop = "spr_skeleton_note_back";
  constexpr double kDim = 0.6;
  constexpr double kFade = 0.3;

  // The badge takes input only after it has faded in. That input also serves as the sign that the
  // close-up is open, which badge_shown reads.
  skeleton.Handler("opn_skeleton_badge", HintAt("clk_mindysbadge", badge),
                   Locked(Meanwhile(Fade(backdrop, 0, kDim, kFade)), FadeIn(badge, kFade)),
                   Enable(badge));
  skeleton.Click("mindysbadge")
      .At("obj_skeleton_note_small")
      .Sound("")
      .Plays(Disable(badge), Meanwhile(Fade(backdrop, kDim, 0, kFade)), FadeOut(badge, kFade));

  const Condition badge_shown = [this, badge] { return Obj(badge).input(); };
  // Opening the zone starts with the close-up put away, whatever state it was left in.
  skeleton.OnPreOpen(Conceal(badge), Hide(backdrop));
  skeleton.OnPreClose(If(badge_shown, {Mark("clk_mindysbadge"), Disable(badge)}));
}

}  // namespace wh::level1
