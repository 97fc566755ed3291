/*
 * Builds the room as a set of clicks, uses, pickups and touches, on the room itself and on four
 * close-up zones, each with the steps it plays and the state it leaves behind. The first click
 * plays a video and then binds the gates of the zones, so they are declared before it. The
 * flashlight drives off the figure that this click attaches, and the stone head's earring waits
 * for that. Three symbols start the door puzzle, whose win reveals Torres; her talk hands over the
 * pass, and taking it plays the outro and leads to chapter 2. Events learn of each other only by
 * name, through Done and Mark, so a name changed in one place must change in all.
 */
#include "levels/level1/rm_monsterhouse.h"

#include "levels/level1/rm_monsterhouse/house_doors.h"
#include "story/conversation.h"
#include "story/flashback.h"

namespace wh::level1 {

using namespace steps;

namespace {

// The lines, the eyes and the touch all play their clips on this one animation, so each must leave
// it in a pose from which the next can start.
constexpr char kBigHead[] = "anm_monsterhouse_head";

// Waits.
Steps BigHeadLine(int line, double seconds) {
  // This is asked when the steps run, not when the list is built. With an eye in place the head
  // talks and rests with its teeth parted, otherwise with the closed clips, so a line never undoes
  // what the first eye opened. The line is marked before it sounds, so it counts as heard from its
  // start.
  const Condition has_an_eye = Done("use_blueeye") || Done("use_greeneye");
  return {
      Mark(Name("clk_monsterheadtalks{}", line)),
      Voice(Name("aud_head_voc_{}", line)),
      Say(Name("dlg_monsterhouse_head_{}", line)),
      If(has_an_eye, {Start(kBigHead, "func_head_talk2")}, {Start(kBigHead, "func_head_talk1")}),
      Wait(seconds),
      HideRemark(),
      StopVoice(0.5),
      If(has_an_eye, {Rewind(kBigHead, "func_teeth_open_clk")},
         {Rewind(kBigHead, "func_head_clk")})};
}

// The big head says the first of its lines that has not been heard.
Step BigHeadSpeaks(Steps when_all_is_said = {}) {
  const Step third = If(!Done("clk_monsterheadtalks3"), BigHeadLine(3, 5), when_all_is_said);
  const Step second = If(!Done("clk_monsterheadtalks2"), BigHeadLine(2, 6), {third});
  return If(!Done("clk_monsterheadtalks1"), BigHeadLine(1, 4), {second});
}

}  // namespace

void MonsterHouse::Declare() {
  HoldsCollectable(3);
  // No click, use or pickup here bears these names; they are set by Mark alone, in BigHeadLine and
  // after the second eye. The spelling must stay the same in both places.
  here().Marks("clk_monsterheadtalks1", "clk_monsterheadtalks2", "clk_monsterheadtalks3",
               "use_greeblueneye");
  // The objective is set along with the map blocks and shown afterwards, so what appears is
  // already the new one.
  FirstVisit()
      .Inv(BlockOnMap("rm_neartown"), BlockOnMap("rm_townsquare"), BlockOnMap("rm_store"),
           BlockOnMap("rm_cafe"), SetObjective(5))
      .Then(ShowObjective());

  DeclareTorres();
  DeclareBigHead();
  // The four zones are kept, as the gloomy nurse's click needs the steps that bind their gates.
  // The stone head is also passed on to the flower, which adds its own items to the same zone.
  Place& doors = DeclareDoors();
  Place& path = DeclarePath();
  Place& thicket = DeclareThicket();
  Place& head = DeclareStoneHead();
  DeclareStoneFlower(head);
  DeclareGloomyNurse(
      InOrder(doors.BindGate(), path.BindGate(), thicket.BindGate(), head.BindGate()));
}

// She steps before the stone head at the first click, and only light drives her off.
void MonsterHouse::DeclareGloomyNurse(Step open_zones) {
  // The first click attaches this figure to the room and the flashlight deletes it. The nurse is
  // the animation that her touch plays while the figure is there.
  const std::string figure = "obj_monsterhouse_dialog_stop";
  const std::string nurse = "anm_monsterhouse_dialog_stop";

  // The script fires its phases by hand: "beg" removes the click area before the video, and "end"
  // comes last, after the remark. Only then do the gates work and the two eye targets appear. The
  // earring's mate is hidden here and comes back with the flashlight.
  ClickEvent& first = here().Click("monsterhousefirst");
  first.At("gzz_monsterhouse_housedoors")
      .Script(first.FirePhase("beg"), Mark(first.name()), StopAmbience(), Video("gloomynurse"),
              RoomAmbience(), Music("aud_danger_1_mus", 80),
              Remark("monsterhouse_after_vid_gloomynurse"), first.FirePhase("end"))
      .Beg(Delete("obj_monsterhouse_clk_monsterhousefirst"))
      .End(Delete("anm_monsterhouse_mindy_1"), Attach(figure, name()), open_zones,
           Reveal(figure, "obj_monsterhouse_use_blueeye", "obj_monsterhouse_use_greeneye"),
           Hide("spr_monsterhouse_stonehead_earring_mate"));

  // Here "end" fires straight after the video, before the ambience and the remark, so the figure
  // is already gone when the room is seen again. The mark also meets the gate condition of the
  // earring in the stone head.
  UseEvent& flashlight = here().Use("flashlight");
  flashlight
      .Script(flashlight.FirePhase("inv"), flashlight.FirePhase("beg"), Mark(flashlight.name()),
              StopAmbience(), Video("nursescared"), flashlight.FirePhase("end"), RoomAmbience(),
              Remark("monsterhouse_after_vid_nursescared"))
      .End(Delete(figure), Show("spr_monsterhouse_stonehead_earring_mate"));

  // The angry clip plays through once, then the idle clip is started again.
  here().Touch("mindy_monster", Sfx("aud_xx_rm_monsterhouse_monster"),
               Remark("obj_monsterhouse_use_flashlight"), Play(nurse, "func_mindy_agr"),
               Start(nurse, "func_mindy_anm"));
}

// Each eye parts its teeth a little more, and the second opens the cave.
void MonsterHouse::DeclareBigHead() {
  // The mode setting is read when the teeth open, so a change during play counts. It decides only
  // whether the cave fades in along with the clip; the end phase of the second eye switches the
  // cave on either way.
  const std::string cave = "gho_monsterhouse_incave";
  const Condition cave_sparkles = [this] { return state().IsOn(&CustomGameMode::fx_ho); };
  const Steps open_wide = {Play(kBigHead, "func_teeth_open_2"),
                           If(cave_sparkles, {SwitchOn(cave), FadeIn(cave, 0.5)})};

  // Each eye asks about the other, so either order works. If blue is placed first, green is not
  // done and the teeth open one step; green then finds blue done and plays func_teeth_open_2. Only
  // the second removes the head's touch area and sets the joint mark.
  for (const auto& [colour, other] : {std::pair{"blue", "green"}, {"green", "blue"}}) {
    const std::string eye = Name("anm_monsterhouse_use_{}_eye", colour);
    const Condition is_second = Done(Name("use_{}eye", other));
    here()
        .Use(Name("{}eye", colour))
        .Plays(Play(eye), BigHeadSpeaks(),
               If(is_second, open_wide, {Play(kBigHead, "func_teeth_open_1")}))
        .End(Rest(eye), If(is_second,
                           {Delete("obj_monsterhouse_big_head"), SwitchOn(cave),
                            Rest(kBigHead, "func_teeth_open_2")},
                           {Rewind(kBigHead, "func_teeth_open_clk")}))
        .Then(If(is_second, {Mark("use_greeblueneye")}));
  }

  // The first three touches that find a line unheard play it; later ones get the sound, the hint
  // about the eyes and the clip. Lines spoken when an eye is placed use up the same three.
  here().Touch("big_head",
               BigHeadSpeaks(InOrder(Sfx("aud_xx_rm_monsterhouse_head"),
                                     Remark("obj_monsterhouse_use_eyes"), Play(kBigHead))));
}

Place& MonsterHouse::DeclareThicket() {
  Place& thicket = AddZone("thicket");
  const std::string gear = "anm_thicket_gear";

  // The click is kept so that the earring pickup below can perform it too. Its end phase is what
  // enables the chameleon's target, so the chameleon cannot be used before the gear has fallen.
  const ClickEvent& fall =
      thicket.Click("thicketfirst")
          .Sound("aud_zz_thicket_fall")
          .Plays(Play(gear))
          // The room shows the mouse in its hole with the gear, as the close-up leaves them.
          .End(Delete("obj_thicket_gear3_1", "spr_monsterhouse_thicket_gear_1"),
               Show("anm_monsterhouse_thicket_mouse_1", "anm_monsterhouse_thicket_mouse_2"),
               Rewind(gear, "func_mouse"), Enable("obj_thicket_use_chameleon"))
          .Then(Remark("thicket_after_clk"));

  // Taking the earring part brings the gear down as well, unless the click has already done so.
  thicket.Pickup("flowerearring2")
      .PartOf("flowerearring", 2)
      .End(Delete("spr_monsterhouse_thicket_flower"))
      .Then(If(!Done("clk_thicketfirst"), {fall.Perform()}));

  // The end phase sets the lasting picture, and Then starts the loop for the moment of use.
  thicket.Use("chameleon")
      .Plays(Play(gear))
      .End(Rewind(gear, "func_mouse2"), Enable(gear),
           Show("gfx_thicket_gear3", "anm_monsterhouse_thicket_chameleon"))
      .Then(Start(gear));
  // Then runs only when the chameleon is placed, so each later opening of the zone has to start
  // the loop again.
  thicket.OnPreOpen(If(Done("use_chameleon"), {Start(gear)}));

  // The marker on the hand is set only if all three gear parts are held; found as an earlier part,
  // this gear leaves it unset.
  thicket.Pickup("gear3")
      .PartOf("gear", 3)
      .Inv(If(HasAllParts("gear", 3), {SetMarker("brokenmechanicalhand", true)}))
      .End(Delete("anm_monsterhouse_thicket_mouse_1"), Show("anm_monsterhouse_thicket_mouse_2"));
  thicket.EmptiedBy("get_gear3");
  return thicket;
}

Place& MonsterHouse::DeclareStoneHead() {
  Place& head = AddZone("stonehead").FreeStanding();
  const std::string mouth = "anm_stonehead_mouth";
  const std::string eyes = "anm_stonehead_open_eyes";
  // The earring hangs in the ear as its mate does, with no socket left round it.
  const std::string socket = "spr_stonehead_earring_socket";

  // The flashback takes over the lock as the zone closes, and fires the end phase.
  UseEvent& earring = head.Use("flowerearring");
  // Both halves of the earring are needed, and the gate also waits for the flashlight. The mark
  // must come before CloseZone, because the flashback is due after use_flowerearring. The script
  // never fires "end" itself, so the open eyes and the new cover reach the room only through the
  // flashback.
  earring.GateRequires(Done("use_flashlight"))
      .Requires(HasAllParts("flowerearring", 2))
      .Script(earring.FirePhase("inv"), earring.FirePhase("beg"), Lock(),
              Sfx("aud_use_flowerearring"), Meanwhile(FadeOut(socket, 0.15)),
              Play(mouth, "func_flowerearring"), Show(eyes), Play(eyes), Mark(earring.name()),
              CloseZone())
      .End(Delete(socket, "spr_monsterhouse_stonehead_eyes_close",
                  "spr_monsterhouse_stonehead_cover_1"),
           Rest(mouth, "func_flowerearring"), Enable(mouth), Rest(eyes),
           Show(eyes, "spr_monsterhouse_stonehead_earing_1", "spr_monsterhouse_stonehead_cover_2"));

  // The earring's end phase is handed over as what follows the flashback. Without it the head
  // would keep its old look after the earring is used.
  Flashback& flashback = Flashback::Add(here(), head,
                                        {.name = "nurseflashback1",
                                         .due_after = "use_flowerearring",
                                         .extra_delay = 5,
                                         .extra_seconds = 5,
                                         .after = {earring.FirePhase("end")},
                                         .zone_grows_from = {822, 454}});
  // These two cover a room that is opened with the flashback still due: input is locked before the
  // room shows, and the flashback begins once it is open.
  OnPreOpen(flashback.LockIfDue());
  OnOpen(flashback.BeginIfDue());

  head.Pickup("grindstone")
      .Lights("brokenscissors")
      .End(Delete("spr_monsterhouse_stonehead_grind"));
  head.Pickup("scissorspart")
      .Lights("brokenscissors")
      .End(Delete("spr_monsterhouse_stonehead_scissors"));

  head.Touch("stonehead_head", Sfx("aud_xx_zz_stonehead_head"),
             Remark("obj_stonehead_use_flowerearring"), Play(mouth));
  return head;
}

void MonsterHouse::DeclareStoneFlower(Place& head) {
  const std::string flower = "anm_stonehead_flower_mech";
  const Names petals("use_mechanicalpetal", "use_stonepetal");

  // A petal is the last when the other one is done. With the mechanical petal in first, it only
  // fades in; the stone petal then waits 0.2 seconds and opens the flower. The loop of the open
  // flower is started in Then, after the end phase has enabled it.
  for (const auto& [kind, sprite] : {std::pair{"mechanical", "mech"}, {"stone", "stone"}}) {
    const std::string petal = Name("spr_stonehead_petal_{}", sprite);
    const Condition is_last = OthersDone(petals, Name("use_{}petal", kind));
    head.Use(Name("{}petal", kind))
        .Plays(FadeIn(petal, 0.3), If(is_last, {Wait(0.2), Sfx("aud_zz_stonehead_open_lamp"),
                                                Play(flower, "func_flower_mech_op")}))
        .End(Show(petal, Name("spr_monsterhouse_stonehead_petal_{}", sprite)),
             If(is_last, {Delete("spr_monsterhouse_stonehead_flower_1"),
                          Rewind(flower, "func_flower_mech_fon2"), Enable(flower),
                          Show("spr_monsterhouse_stonehead_flower_2")}))
        .Then(If(is_last, {Start(flower)}));
  }

  // Both pickups share these steps, and the condition holds only for the second of them, in either
  // order. The gate is switched off in the end phase as part of the lasting state, while closing
  // the zone belongs to the moment and goes in Then.
  const Condition is_empty = Done("get_lamp", "get_signetring4");
  const Step gate_goes = If(is_empty, {SwitchOff(head.gate())});
  const Step leave = If(is_empty, {CloseZone()});
  head.Pickup("lamp").End(Delete("spr_monsterhouse_stonehead_bulb"), gate_goes).Then(leave);
  head.Pickup("signetring4")
      .PartOf("signetring", 4)
      .End(Delete("spr_monsterhouse_stonehead_ring"), gate_goes)
      .Then(leave);

  head.Touch("stonehead_flower", Sfx("aud_xx_zz_stonehead_flower"),
             Remark("obj_stonehead_use_petals"), Play(flower, "func_flower_mech_click"),
             Start(flower, "func_flower_mech_fon"));
}

Place& MonsterHouse::DeclarePath() {
  Place& path = AddZone("path").FreeStanding();
  const std::string web = "anm_path_bandages";

  // Cutting the web is what brings the finger into view. The cut web is rewound and enabled in the
  // end phase, so that Then can start its loop.
  path.Use("scissors")
      .Plays(Play(web, "func_use_sissors"))
      .End(Delete("spr_monsterhouse_path_bandages_1"), Rewind(web, "func_anm_cut_bundages"),
           Enable(web), Show("spr_monsterhouse_path_bandages_2", "gfx_path_mechanicalfinger"))
      .Then(Start(web));

  path.Pickup("mechanicalfinger")
      .Lights("brokenmechanicalhand")
      .End(Delete("spr_monsterhouse_path_finger"));
  // Taking the bandages empties the zone, so a finger still lying there is marked and fired along
  // with them and is not left behind. This pickup also reveals the way to the memory shard room.
  const PickupEvent& bandages =
      path.Pickup("bandages")
          .Lights("brokenmechanicalhand")
          .End(Delete("spr_monsterhouse_path_bandages_2"), Reveal("grm_monsterhouse_memoryshard"))
          .Then(If(!Done("get_mechanicalfinger"), {MarkAndFire("get_mechanicalfinger")}));
  path.EmptiedBy("get_bandages");
  // Once the web is cut, the player cannot leave without the bandages: closing the zone performs
  // the pickup, which in turn brings the finger.
  path.OnPreClose(If(Done("use_scissors") && !Done("get_bandages"), {bandages.Perform()}));

  path.Touch("path_bandages", Sfx("aud_xx_zz_path_web"), Remark("obj_path_use_scissors"),
             Play(web, "func_xx_bandages"), Start(web, "func_anm_bandages"));
  return path;
}

// The three symbols go in in any order, and the last one brings up the puzzle.
Place& MonsterHouse::DeclareDoors() {
  Place& doors = AddZone("housedoors").FreeStanding();
  const std::string game = "obj_housedoors_game";
  const std::string glass = "obj_housedoors_layer_2";
  const std::string mirror = "anm_housedoors_mirror";
  const Names symbols("use_moneysymbol", "use_timesymbol", "use_distancesymbol");

  doors.Pickup("brokenscissors").Complex().End(Delete("spr_housedoors_brokenscissors_bl"));

  HouseDoors& puzzle = Puzzle::Add<HouseDoors>(doors);
  // Until all three symbols are in, the puzzle exists but cannot be played.
  puzzle.PlayableWhen(AllDone(symbols));
  // The win is marked before the zone closes, but its phases are fired only after the video. The
  // removed gate, the open house and Torres's click areas thus appear when the video is over.
  puzzle.win()
      .Script(Mark("win_housedoors"), CloseZone(), StopAmbience(), Video("nursestransform"),
              Fire("win_housedoors"), RoomAmbience(), Music("aud_flashback_mus", 40),
              Remark("monsterhouse_after_vid_nursestransform"))
      .End(Delete(game, doors.gate()),
           Reveal("obj_monsterhouse_clk_torresmonster", "obj_monsterhouse_clk_torresmonster_2"),
           Show("anm_monsterhouse_mindy_2", "spr_monsterhouse_house_open"));

  // With money and distance placed, time is the last: the glass and the game fade in together and
  // the mirror plays its first clip. The end phase reveals the game before Then begins the puzzle,
  // and the loop started there is the one the puzzle uses for its first stage.
  for (const char* symbol : {"money", "time", "distance"}) {
    const std::string placing = Name("anm_housedoors_use_{}", symbol);
    const Condition is_last = OthersDone(symbols, Name("use_{}symbol", symbol));
    doors.Use(Name("{}symbol", symbol))
        .Sound("aud_zz_housedoors_insert_stuff_for_mmg")
        .Plays(Play(placing),
               If(is_last, {Rewind(mirror, "func_monster_1"), Meanwhile(FadeIn(glass, 0.5)),
                            FadeIn(game, 0.5), Sfx("aud_zz_housedoors_nurse_1"), Play(mirror)}))
        .End(Rest(placing), Show(Name("spr_monsterhouse_housedoors_{}", symbol)),
             If(is_last, {Reveal(game), Show(glass)}))
        .Then(If(is_last, {puzzle.Begin(), Start(mirror, "func_anm_monster_1")}));
  }

  doors.Touch("housedoors", Sfx("aud_xx_zz_housedoors_mmg"), Remark("obj_housedoors_use_symbols"),
              Play("anm_housedoors_door"));
  return doors;
}

void MonsterHouse::DeclareTorres() {
  ClickEvent& click = here().Click("torresmonster");
  // The click and the talk refer to each other: the talk fires the click's end phase when it is
  // over, and the click starts the talk. So the click is created first and filled in below.
  Conversation& talk = Conversation::Add(
      here(), {.name = "torres1",
               .lines = {{"phrase_1", "aud_mindy_torres_voc_1", 6.5, 1},
                         {"phrase_2", "aud_mindy_torres_voc_2", 10.2, 2},
                         {"phrase_3", "aud_mindy_torres_voc_3", 6.5, 3},
                         {"phrase_4", "aud_mindy_torres_voc_4", 9, 4}},
               .handover = {Sfx("aud_dlg_badge"),
                            Play("anm_monsterhouse_dialog_torres1_body", "func_get_torrespass")},
               .after = {click.FirePhase("end"), Remark("monsterhouse_after_dialog")}});

  // Both click areas go at the beginning, so the talk cannot be started a second time while it
  // runs.
  click.At("obj_monsterhouse_clk_torresmonster_2")
      .Talks(talk, "get_torrespass")
      .Beg(Delete("obj_monsterhouse_clk_torresmonster", "obj_monsterhouse_clk_torresmonster_2"));

  // One step serves both the pickup and a room reopened after it. The blackout follows the video,
  // so the room does not show again before the next chapter.
  const Step outro =
      InOrder(StopAmbience(), Video("lvl1outro"), Blackout(), GoOnToChapter(2, "rm_nearbridge"));
  here().Pickup("torrespass").Leaves(talk.Dismiss()).End(Delete(talk.overlay())).Then(outro);

  // The game was closed during the outro.
  OnPreOpen(If(Done("get_torrespass"), {Lock(), Blackout()}));
  // The lock set before opening holds input only until the room is open; it is released here and
  // the outro plays from its start.
  OnOpen(If(Done("get_torrespass"), {Unlock(), outro}));
}

}  // namespace wh::level1
