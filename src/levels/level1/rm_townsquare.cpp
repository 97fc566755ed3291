/*
 * Declares the events of the town square: the arrival, a clown in the way to the cafe, four zones
 * to search, a jump scare and a crow. Events depend on each other by name, through Done and
 * Requires, and End steps settle the scene that Plays animates. The clown's first click opens the
 * gates of three zones, and the jump scare opens the stroller's. The newspaper uses text and hint
 * state that belongs to the level, so closing the zone has to put that state back.
 */
#include "levels/level1/rm_townsquare.h"

#include "engine/base/random.h"
#include "game/mechanics/hint_effects.h"
#include "game/mechanics/texts.h"
#include "levels/level1/rm_townsquare/bench_cars.h"
#include "levels/level1/rm_townsquare/door_wheels.h"

namespace wh::level1 {

using namespace steps;

namespace {

constexpr char kBack[] = "obj_townsquare_back";
constexpr char kNote[] = "obj_newspapermachine_note";
constexpr std::array kInNewspaper{"fridgekey", "mosaic1", "screw"};
constexpr double kPlacingTime = 0.3;
constexpr double kBoardFadeTime = 0.5;
// Above the store door's lock and puzzle, which lie over the area that the panels hid.
constexpr int kOverTheDoor = 1;

// Waits.
Step Zoom(double from, double to, Vec2 pos, double seconds) {
  // The move runs beside the scaling, and the scaling holds up the steps that follow. Both take
  // the same time, so they end together.
  return InOrder(Meanwhile(MoveTo(kBack, pos, seconds)),
                 Animate(kBack, Prop::kScale,
                         {{0, kLinear, Vec2{from, from}}, {seconds, kLinear, Vec2{to, to}}}));
}

Step KeepNoteOpenForHints(bool keep) {
  // The flag belongs to the level and outlives the newspaper, so what sets it must also clear it.
  return [=](Cmn& cmn) { cmn.level.hint_effects.hint_dont_close_note = keep; };
}

// The read paper and its dark back come up over the whole door.
Step RaiseOverTheDoor(std::string area) {
  return [=](Cmn& cmn) { cmn.Obj(area).SetLayer(kOverTheDoor); };
}

Step HideNote(bool fade) {
  return [=](Cmn& cmn) { cmn.level.texts.HideNote({.fade = fade}); };
}

}  // namespace

void TownSquare::Declare() {
  FirstTripSounds("cafe", "aud_go_rm_cafe");

  DeclareArrival();
  Place& machine = DeclareNewspaperMachine();
  DeclareNewspaper(machine);
  Place& bench = DeclareBench();
  Place& door = DeclareStoreDoor();
  DeclareLock(door);
  // The clown comes after the three zones because its first click needs their gates.
  DeclareClown(InOrder(machine.BindGate(), bench.BindGate(), door.BindGate()));
  DeclareJumpScare();
  DeclareStroller();
  DeclareCrow();
}

void TownSquare::DeclareArrival() {
  const std::string boy = "anm_townsquare_boy_scare";
  // The view closes in on the boy while his clip starts, and returns to scale 1 at the origin when
  // the clip is over.
  FirstVisit()
      .Plays(Sfx("aud_rm_townsquare_anim_boy_cafe"), Show(boy),
             Meanwhile(Zoom(1, 1.5, {84, -120}, 0.7)), Play(boy), Zoom(1.5, 1, {0, 0}, 0.6))
      .End(Rest(boy));
}

void TownSquare::DeclareClown(Step open_zones) {
  const std::string clown = "anm_townsquare_clown";
  const std::string burning = "vid_townsquare_clown_burn";
  const std::string way_to_cafe = "grm_townsquare_cafe";

  // The script fires the event's phases itself, so it decides their order: the click areas go
  // before the video, the scene changes after it, and the objective is set before it is shown.
  // Mark comes ahead of the video, so the event already counts as done while that plays.
  ClickEvent& first = here().Click("townsquarefirst");
  first.At(way_to_cafe)
      .Script(first.FirePhase("beg"), Mark(first.name()), StopAmbience(), Video("figure"), Unlock(),
              RoomAmbience(), Music("aud_danger_1_mus", 80), Remark("townsquare_after_vid_figure"),
              first.FirePhase("end"), first.FirePhase("tsk"), ShowObjective())
      .Beg(Delete("obj_townsquare_clk_townsquarefirst", "obj_townsquare_clk_townsquarefirst_2"))
      .End(Delete("anm_townsquare_boy_scare", "spr_townsquare_clown_1"), open_zones,
           Conceal(way_to_cafe), Show(clown), Enable("obj_townsquare_use_burningmixture"))
      .Phase("tsk", SetObjective(3));

  // The clown burns down to the ashes that the remark speaks of.
  const std::string ashes = "spr_townsquare_ashes";
  // Burning the clown gives back the way to the cafe, which the first click concealed. Beside the
  // video, the clown and the ashes cross-fade from 3.05 to 3.4 seconds. End sets the same result
  // without the animation.
  here()
      .Use("burningmixture")
      .Plays(Attach(burning, kBack),
             Meanwhile(Wait(3.05), Meanwhile(FadeIn(ashes, 0.35)), FadeOut(clown, 0.35)),
             Play(burning))
      .End(Delete(clown, burning), Show(ashes), Reveal(way_to_cafe))
      .Then(RoomAmbience(), Remark("townsquare_after_vid_figureburn"));

  here().Touch("clown", Sfx("aud_xx_rm_townsquare_clown"),
               Remark("obj_townsquare_use_burningmixture"), Play(clown, "func_clown_clk"),
               Start(clown, "func_clown_anm"));
}

Place& TownSquare::DeclareNewspaperMachine() {
  Place& machine = AddZone("newspapermachine").FreeStanding();
  const std::string door = "anm_newspapermachine_door";
  // The zone stays open after its last thing, so that the newspaper can be read to the end.
  const Step gate_goes = If(Done("get_ironfragment", "get_screw", "get_mosaic1", "get_fridgekey"),
                            {SwitchOff(machine.gate())});

  // All four pickups carry gate_goes because they can be taken in different orders. Its condition
  // holds at the last of them, which switches the gate off.
  machine.Pickup("ironfragment").End(Delete("spr_townsquare_news_iron"), gate_goes);

  // The iron fragment is handed over first if it is still there, before the door opens and the
  // scene changes. The screw and the paper take input from then on.
  machine.Use("coin")
      .Requires(HasAllParts("coin", 3))
      .Sound("")
      .Plays(TakeWhatIsLeft({"get_ironfragment"}), Sfx("aud_use_coin"),
             Play(door, "func_coins_use"))
      .End(Delete("spr_townsquare_news_door_1"), Rest(door, "func_coins_use"),
           Enable("obj_newspapermachine_screw", "obj_newspapermachine_paper"),
           Show("spr_townsquare_news_door_2"));

  machine.Pickup("screw")
      .Lights("brokenscissors")
      .End(Delete("spr_newspapermachine_screw_2", "spr_townsquare_news_screw"), gate_goes);
  machine.Pickup("mosaic1")
      .PartOf("mosaic", 3)
      .End(Delete("spr_newspapermachine_mosaic_2", "spr_townsquare_news_mosaic"), gate_goes);
  // If the screw is still there when the key is taken, its event is marked and fired too, so the
  // screw is not left behind.
  machine.Pickup("fridgekey")
      .End(Delete("spr_newspapermachine_key_2", "spr_townsquare_news_key"), gate_goes)
      .Then(If(!Done("get_screw"), {MarkAndFire("get_screw")}));

  machine.Touch("newspapermachine", Sfx("aud_xx_zz_newspapermachine"),
                Remark("obj_newspapermachine_use_coin"), Play(door));
  return machine;
}

// However the newspaper is put away, it hands over what is still in it.
void TownSquare::DeclareNewspaper(Place& machine) {
  Names pickups;
  Steps hint_at_paper;
  Steps hint_at_things;
  // Each thing feeds three lists. For fridgekey these get the event get_fridgekey, a hint at the
  // folded paper, and a hint at spr_newspapermachine_fridgekey.
  for (const char* thing : kInNewspaper) {
    pickups.push_back(Name("get_{}", thing));
    hint_at_paper.push_back(HintAt(pickups.back(), "spr_newspapermachine_paper_1"));
    hint_at_things.push_back(HintAt(pickups.back(), Name("spr_newspapermachine_{}", thing)));
  }
  const Condition is_open = [this] { return level_.texts.GetCurrentNote() == kNote; };

  // What is folded into the newspaper cannot be pointed at until that is opened.
  machine.OnPreOpen(hint_at_paper);
  // Opening the paper moves the hints from the paper to the things in it. The flag is set just
  // when at least one of the three is still to be taken.
  machine.Handler(
      "open_newspapermachine_note", If(!AllDone(pickups), {KeepNoteOpenForHints(true)}),
      [this] { level_.texts.ShowNote(kNote); }, hint_at_things);
  machine.Handler("close_newspapermachine_note", HideNote(true), KeepNoteOpenForHints(false),
                  TakeWhatIsLeft(pickups));
  // This has to come before OnClose, which hides the note that is_open looks for. If the paper is
  // still folded, nothing is taken and the things wait for the next visit.
  machine.OnPreClose(If(is_open, {TakeWhatIsLeft(pickups)}));
  machine.OnClose(KeepNoteOpenForHints(false), HideNote(false));
  OnClose(HideNote(false));
}

Place& TownSquare::DeclareBench() {
  Place& bench = AddZone("benchonstop");
  BenchCars& puzzle = Puzzle::Add<BenchCars>(bench);
  const Condition both_placed = Done("use_blueracer", "use_redcar");
  puzzle.PlayableWhen(both_placed);

  // Either car may come first. The first one just appears, because both_placed is still false; the
  // second brings up the board. End reveals the board as the lasting result, while Then fades it
  // in with input locked and begins the puzzle.
  for (const auto& [item, placed] : {std::pair{"blueracer", "obj_benchonstop_blue_driver"},
                                     {"redcar", "obj_benchonstop_red_car"}}) {
    bench.Use(item)
        .Plays(FadeIn(placed, kPlacingTime))
        .End(Show(placed), If(both_placed, {Reveal(BenchCars::kBoard)}))
        .Then(If(both_placed, {Locked(FadeIn(BenchCars::kBoard, kBoardFadeTime)), puzzle.Begin()}));
  }

  bench.Pickup("jack").End(Delete("spr_townsquare_bench_jack"));
  bench.Pickup("coin2").PartOf("coin", 3).End(Delete("spr_townsquare_bench_coin"));
  bench.EmptiedBy("get_jack", "get_coin2");

  bench.Touch("stop_cars", Sfx("aud_xx_zz_benchonstop_cars"), Remark("obj_benchonstop_use_redcar"),
              Play(BenchCars::kCover));
  return bench;
}

Place& TownSquare::DeclareStoreDoor() {
  Place& door = AddZone("storedoor").FreeStanding();
  const std::string shade = "spr_storedoor_scroll_big_black";
  // The clip is passed in because the first one has no number. The returned reference lets the
  // calls below add a further End to the one given here.
  const auto move_panel = [&door](int number, const std::string& clip) -> ClickEvent& {
    return door.Click(Name("movepanel{}", number))
        .Plays(Play("anm_storedoor_panel", clip))
        .End(Rest("anm_storedoor_panel", clip));
  };

  // The panels move in a fixed order: panel 1 enables the area of panel 2, and that one enables
  // panel 3. The second also opens up the lock's places, and the third uncovers the note.
  move_panel(1, "func_clk_panel").End(Enable("obj_storedoor_clk_movepanel2"));
  move_panel(2, "func_clk_panel2")
      .End(Enable("obj_storedoor_clk_movepanel3", "obj_storedoor_lock_places"));
  move_panel(3, "func_clk_panel3")
      .End(Delete("spr_townsquare_store_gate_1"), Enable("obj_storedoor_under"));

  door.Click("readnote")
      .End(RaiseOverTheDoor("obj_storedoor_under"), Show(shade), Reveal("spr_storedoor_paper"))
      .Then(CommonSfx("aud_game_paper_1"), Remark("obj_storedoor_clk_readnote"));
  // The shade that readnote put up fades as the paper leaves, and End then deletes it.
  door.Pickup("paper").Leaves(FadeOut(shade, 0.3)).End(Delete(shade, "spr_townsquare_store_note"));
  return door;
}

void TownSquare::DeclareLock(Place& door) {
  DoorWheels& puzzle = Puzzle::Add<DoorWheels>(door);
  const Condition both_placed = Done("use_code", "use_radioswitch");
  puzzle.PlayableWhen(both_placed);

  // The code fades in beside the board, and play begins once the board's own fade is over.
  const Steps open_puzzle = {Meanwhile(FadeIn(DoorWheels::kCode, kBoardFadeTime)),
                             Locked(FadeIn(DoorWheels::kBoard, kBoardFadeTime)), puzzle.Begin()};
  // The two items fit in either order. Both need the second panel moved, as that enables the
  // places they go to. The item placed last finds both_placed true and opens the puzzle.
  const auto fit = [&](const std::string& item, const std::string& placed) -> UseEvent& {
    return door.Use(item)
        .Requires("clk_movepanel2")
        .Plays(FadeIn(placed, kPlacingTime))
        .End(Show(placed), If(both_placed, {Reveal(DoorWheels::kBoard), Show(DoorWheels::kCode)}))
        .Then(If(both_placed, open_puzzle));
  };
  fit("code", "obj_storedoor_lock_code").End(Show("spr_townsquare_store_code"));
  fit("radioswitch", "obj_storedoor_lock_turntable");

  // The item picks the remark, so radioswitch gives obj_storedoor_use_radioswitch. The lock shakes
  // once, and then its idle clip starts again.
  const auto rattle = [](const std::string& item) {
    return Locked(Sfx("aud_xx_zz_storedoor_lock"), Remark("obj_storedoor_use_" + item),
                  Play("anm_storedoor_lock", "func_xx_lock"),
                  Start("anm_storedoor_lock", "func_anm_lock"));
  };
  door.NumberedHandler("touch_lock_code", {rattle("radioswitch"), rattle("code")});
}

// The stroller rolls up on the first return with the store's coin.
void TownSquare::DeclareJumpScare() {
  const std::string event = "opn_townsquarecoin";
  const PlainEvent& scare =
      here()
          .Event(event)
          .Script(Unlock(), StopAmbience(), Mark(event), Video("jumpscare1"), Fire(event),
                  RoomAmbience(), Remark("townsquare_after_vid_jumpscare1"))
          .End(Delete("anm_townsquare_stroller"), Show("anm_townsquare_stroller_curtain"),
               SwitchOn("gzz_townsquare_stroller"));

  // This holds from taking the third coin until the script marks the event. The lock before
  // opening and the scare on opening therefore go together, and the script's Unlock releases that
  // lock. Once marked, the scare does not come again.
  const Condition is_due = Done("get_coin3") && !Done(event);
  OnPreOpen(If(is_due, {Lock()}));
  OnOpen(If(is_due, {scare.Perform()}));
}

void TownSquare::DeclareStroller() {
  Place& stroller = AddZone("stroller");
  const std::string cloth = "anm_stroller_cloth";
  const std::string cat = "anm_stroller_cat";
  const std::string in_view = "obj_townsquare_stroller";

  // The in_view picture is shown when the first blanket is off, hidden while the cat is there, and
  // shown again after the fish is used.
  stroller.Click("removeblanket1")
      .Plays(Play(cloth, "func_clk_curtain"))
      .End(Delete("anm_townsquare_stroller_curtain"), Rest(cloth, "func_clk_curtain"),
           Enable("obj_stroller_inside"), Show(in_view));

  stroller.Pickup("lemurfigurine").End(Delete("spr_townsquare_stroller_lemur"));
  stroller.Pickup("mosaic3").PartOf("mosaic", 3);
  stroller.Pickup("handkerchief")
      .Lights("inflammablemixture")
      .End(Delete("spr_townsquare_stroller_handker"));

  // Things still lying in the stroller are handed over before the blanket moves, because the cat
  // comes up in their place.
  stroller.Click("removeblanket2")
      .Before(TakeWhatIsLeft({"get_lemurfigurine", "get_mosaic3", "get_handkerchief"}))
      .Plays(Play(cat, "func_clk_blanket"))
      .End(Delete("spr_townsquare_stroller_cloth"), Start(cat, "func_anm_cat"),
           Enable("obj_stroller_use_fish"), Show("anm_townsquare_cat"), Hide(in_view));

  stroller.Use("fish")
      .Requires("clk_removeblanket2")
      .Sound("aud_zz_stroller_use_cat")
      .Plays(Show("anm_stroller_use_laser"), Start("anm_stroller_use_laser"),
             Play(cat, "func_use_fish"))
      .End(Delete("anm_townsquare_cat"), SwitchOn("gho_townsquare_instroller"), Show(in_view));
  // The fish alone is enough here: it requires the second blanket, which has already handed over
  // the three pickups.
  stroller.EmptiedBy("use_fish");

  stroller.Touch("stroller_cat", Sfx("aud_xx_zz_stroller_cat"), Remark("obj_stroller_use_fish"),
                 Play(cat, "func_xx_cat"), Start(cat, "func_anm_cat"));
}

// A touch cuts the crow's rest short by running its timer down.
void TownSquare::DeclareCrow() {
  const std::string crow = "anm_townsquare_crow";
  const std::string touch_area = "obj_townsquare_crow_touch";
  const Object timer = Obj("tmr_townsquare_timer_crow");
  // The timer calls next when it runs out, and that lets the sequence in Idle go on. The length is
  // drawn inside the step, so each run of the step gets a new one.
  const auto rest = [this, timer](int shortest, int longest) -> Step {
    return [=, this](Cmn&, Callback next) {
      timer.StartTimer(engine().random().Between(shortest, longest), next);
    };
  };

  // Both rests use the same timer, 10 to 30 while the crow is away and 8 to 20 while it sits. The
  // touch area is enabled for the second rest and disabled before the crow flies off.
  Idle(rest(10, 30), Sfx("aud_rm_townsquare_anim_crow_appear"), Play(crow, "func_crow_comeflying"),
       Start(crow, "func_crow_bckg"), Enable(touch_area), rest(8, 20), Disable(touch_area),
       Sfx("aud_rm_townsquare_anim_crow_dissappear"), Play(crow, "func_crow_fliesaway"));
  // A time of 0 ends the rest through the timer's own callback, so the crow still leaves by the
  // normal steps.
  here().Handler("touch_crow", [timer] { timer.SetTime(0); });
}

}  // namespace wh::level1
