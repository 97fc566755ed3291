/*
 * Declares the room's first visit and its four zones: the operating table, the flower lamp, the
 * many-armed statue and the displays. The displays zone is passed through three methods, which add
 * the figurines, the tape and the flashback to it. The statue and the tape depend on each other
 * and may be finished in either order, so each chain checks the other's flag and the later one
 * sets up the hands. The second item put in for the tape leaves its end phase in fb_func_, and the
 * flashback runs it when it closes.
 */
#include "levels/level1/rm_talesofthepast.h"

#include "levels/level1/rm_talesofthepast/displays.h"
#include "levels/level1/rm_talesofthepast/thousand_armed.h"
#include "story/flashback.h"

namespace wh::level1 {

using namespace steps;

namespace {

constexpr int kRings = 4;
constexpr int kGears = 3;
constexpr int kStatueSymbols = 7;
// Set when the cassette and the patch are both in. The statue's chain tests it, and the flashback
// falls due after it.
constexpr char kTape[] = "use_videocassettetape";

PickupEvent& PickupRing(Place& zone, int number) {
  return zone.Pickup(Name("signetring{}", number)).PartOf("signetring", kRings);
}

PickupEvent& PickupGear(Place& zone, int number) {
  // Whichever gear comes last finds all three parts present and sets the marker on the mechanical
  // hand, so the gears can be found in any order.
  return zone.Pickup(Name("gear{}", number))
      .PartOf("gear", kGears)
      .Inv(If(HasAllParts("gear", kGears), {SetMarker("brokenmechanicalhand", true)}));
}

}  // namespace

void TalesOfThePast::Declare() {
  HoldsCollectable(4);
  Idle(WaitBetween(10, 35), Play("anm_talesofthepast_creature", "func_creature"));
  OnPreOpen(ShowSceneProgress());

  DeclareFirstVisit();
  DeclareOperatingTable();
  DeclareFlowerLamp();
  DeclareStatue();
  Place& displays = AddZone("displays");
  DeclareFigurines(displays);
  DeclareTape(displays);
  DeclareFlashback(displays);
}

// The room stays black until the video has played.
void TalesOfThePast::DeclareFirstVisit() {
  // White restores the room's own colours after the blackout, once the video is over.
  const auto light_up = [this] { Obj(name()).SetColor({1, 1, 1}); };
  OnPreOpen(If(!Done("opn_talesofthepast"), {Blackout()}));
  FirstVisit("talesofthepast_after_vid_light").Plays(Unlock(), Video("light"), light_up);
}

void TalesOfThePast::DeclareOperatingTable() {
  Place& table = AddZone("operatingtable").FreeStanding();
  const std::string head = "anm_operatingtable_head";

  table.Pickup("brokenmechanicalhand").Complex().End(Delete("spr_talesofthepast_table_hand"));

  // Uncovers the third ring and the petal, whose objects are enabled at the end. The mechanical
  // hand above does not depend on it.
  table.Use("amuletbrain")
      .Plays(Play(head, "func_amuletbrain"))
      .End(Rest(head, "func_amuletbrain"), Show("spr_talesofthepast_table_head"),
           Delete("spr_talesofthepast_table_hatch", "spr_talesofthepast_table_gap"),
           Enable("obj_operatingtable_signetring3", "obj_operatingtable_mechanicalpetal"));

  table.Pickup("mechanicalpetal").End(Delete("spr_talesofthepast_table_petal"));
  PickupRing(table, 3).End(Delete("spr_talesofthepast_table_ring"));
  // The brain's use is not listed, as two of these three pickups already depend on it.
  table.EmptiedBy("get_brokenmechanicalhand", "get_mechanicalpetal", "get_signetring3");

  table.Touch("operatingtable_head", Sfx("aud_xx_zz_operatingtable_doll"),
              Remark("obj_operatingtable_use_amuletbrain"), Play(head));
}

void TalesOfThePast::DeclareFlowerLamp() {
  Place& flower = AddZone("flowerlamp").FreeStanding();
  const std::string lamp = "anm_flowerlamp_lamp";

  // Kept by reference so that the lamp can perform the pickup if the figurine is still there when
  // the lamp goes in.
  const PickupEvent& figurine =
      flower.Pickup("patientfigurine").End(Delete("spr_talesofthepast_flowerlamp_figurine"));

  flower.Use("lamp")
      .Before(If(!Done("get_patientfigurine"), {figurine.Perform()}))
      .Plays(Play(lamp, "func_lamp"))
      .End(Delete("anm_talesofthepast_flowerlamp"), Start(lamp, "func_lamp_fon2"),
           Reveal("obj_flowerlamp_adhesivebandage", "obj_flowerlamp_dovelocket"),
           Show("anm_talesofthepast_flowerlamp_2"));

  // A click on either item takes both. The clicked one is marked and fired first, the other
  // follows unless it is done, and one sound and one closing of the zone serve for the pair.
  const auto take_both = [](const char* clicked, const char* other) {
    return InOrder(MarkAndFire(clicked), If(!Done(other), {MarkAndFire(other)}), TakeSound(),
                   CloseZone());
  };
  flower.Pickup("dovelocket").Script(take_both("get_dovelocket", "get_adhesivebandage"));
  // Whichever item is clicked, both events are fired, so the sprite needs deleting in just one of
  // the two chains.
  flower.Pickup("adhesivebandage")
      .Script(take_both("get_adhesivebandage", "get_dovelocket"))
      .End(Delete("spr_talesofthepast_flowerlamp_dove"));
  flower.EmptiedBy("get_patientfigurine", "get_dovelocket", "get_adhesivebandage");

  flower.Touch("flowerlamp", Sfx("aud_xx_zz_flowerlamp_lamp_broken"),
               Remark("obj_flowerlamp_use_lamp"), Play(lamp, "func_lamp_xx"),
               Start(lamp, "func_lamp_fon"));
}

void TalesOfThePast::DeclareStatue() {
  using Rings = ThousandArmedPuzzle;
  Place& statue = AddZone("thousandarmed").FreeStanding();
  Rings& puzzle = Puzzle::Add<Rings>(statue);

  // Kept for the rings' chain, which performs this pickup itself if the gear has not been taken
  // before the scene begins.
  const PickupEvent& gear = PickupGear(statue, 1).End(Delete("spr_talesofthepast_armed_gear"));

  UseEvent& rings = statue.Use("signetring").Requires(HasAllParts("signetring", kRings));
  for (int n = 1; n <= kRings; ++n) {
    const std::string ring = Name("spr_thousandarmed_ring_{}", n);
    // Each pass adds to the same use event, so a single use of the rings fades in all four, one
    // after another.
    rings.Plays(FadeIn(ring, 0.3)).End(Show(ring));
  }
  // With the tape already played, the rings lead straight into the puzzle, and the gear is taken
  // first if it is still there. Without it, the chain just enables obj_thousandarmed_statue_bbt;
  // the tape's working steps later delete that object and place the hands.
  rings
      .Plays(Wait(0.3), If(Done(kTape), {If(!Done("get_gear1"), {gear.Perform()}), puzzle.Begin(),
                                         Lock(), Rings::ZoomHands()}))
      .End(Show("spr_talesofthepast_armed_rings"),
           If(Done(kTape), {Rings::PlaceHands()}, {Enable("obj_thousandarmed_statue_bbt")}));

  // The win removes the gate of the displays zone as well as the statue's own. Neither zone has an
  // EmptiedBy list here, so this is where both are retired.
  puzzle.win()
      .End(Delete(statue.gate(), "gzz_talesofthepast_displays", "anm_talesofthepast_armed_hands_1"),
           SwitchOn("gho_talesofthepast_thousandarmedstatue"),
           Show("anm_talesofthepast_armed_hands_2"))
      .Then(CloseZone());

  Bind("touch_thousandarmed", [this](int num) {
    // Locked wraps the whole answer to a touch. Number 1 gets the remark about the rings, and any
    // other number gets the one that goes with the waiting statue.
    cmn().Run(Locked(
        Sfx("aud_xx_zz_thousandarmed_hand"),
        Remark(num == 1 ? "obj_thousandarmed_use_signetring" : "obj_thousandarmed_statue_bbt"),
        Play(Rings::kRingHands, "func_ring_hands_clk"),
        Start(Rings::kRingHands, "func_ring_hands")));
  });
}

// The two figurines go in in either order. The second opens the board, and the board the box.
void TalesOfThePast::DeclareFigurines(Place& displays) {
  DisplaysPuzzle& puzzle = Puzzle::Add<DisplaysPuzzle>(displays);
  // A condition rather than a value: it is tested when the steps run, so one chain serves both
  // figurines. With the doctor placed first it fails and nothing opens; when the patient follows
  // it holds, and the board is switched on and opened.
  const Condition both_placed = Done("use_doctorfigurine", "use_patientfigurine");

  PickupRing(displays, 1).End(Delete("spr_talesofthepast_displays_ring"));

  // The second name is the short form used in the room's sprite names. Spelling out std::pair for
  // the first element lets the second be written as bare braces.
  for (const auto& [who, in_view] : {std::pair{"doctor", "doc"}, {"patient", "patient"}}) {
    const std::string placed = Name("obj_displays_{}figurine", who);
    displays.Use(Name("{}figurine", who))
        .Sound("aud_zz_displays_use_stuff")
        .Plays(FadeIn(placed, 0.3))
        .End(Show(placed, Name("spr_talesofthepast_displays_{}", in_view)),
             Delete(Name("spr_displays_{}figurine_place", who)),
             If(both_placed, {SwitchOn("gmg_displays_figurines")}))
        .Then(If(both_placed, {puzzle.OpenDisplaysMiniGame()}));
  }

  // Enables the heart and the second gear, which are picked up below.
  puzzle.win().End(Delete("spr_talesofthepast_displays_box_1"),
                   Enable("spr_displays_heart", "spr_displays_gear2"),
                   Show("spr_talesofthepast_displays_box_2", "obj_talesofthepast_displays_inside"));

  PickupGear(displays, 2).End(Delete("spr_talesofthepast_displays_gear"));
  // Taking the heart sets off the scare, and its end leaves the broken wires showing and enables
  // the object for the adhesive bandage. The patch therefore has its place only after the heart is
  // gone.
  displays.Pickup("heart")
      .Before(Sfx("aud_zz_displays_anim_evil"))
      .Mid(Delete("spr_talesofthepast_displays_heart"))
      .Leaves(Play("anm_displays_scare"))
      .End(Show("anm_displays_broken_wires"), Enable("obj_displays_use_adhesivebandage"),
           Rewind("anm_displays_scare"))
      .Then(Remark("displays_after_scare"));

  displays.Touch("displays_box", Sfx("aud_xx_zz_displays_box"), Remark("obj_displays_use_figurine"),
                 Play("anm_displays_box", "func_touch_box"));
}

// The cassette and the patch go in in either order. The second plays the tape: the zone closes,
// with input still locked, and the flashback takes over.
void TalesOfThePast::DeclareTape(Place& displays) {
  const std::string player = "anm_displays_cassete_player";
  const std::string wires = "anm_displays_broken_wires";
  const std::string monitor = "anm_displays_monitor";
  const Condition both_in = Done("use_videocassette", "use_adhesivebandage");
  displays.Marks(kTape);

  // Builds the use event of either item with a script of its own, which fires the event's phases
  // by hand so that the end phase can be put off. The event is held by reference, as the script
  // refers back to it when it runs.
  const auto use = [&](const std::string& item, Steps plays) -> UseEvent& {
    UseEvent& event = displays.Use(item);
    const auto defer_end = [this, &event] { fb_func_ = event.PhaseName("end"); };
    // The item is marked before both_in is tested, or the second one would not count itself. The
    // first item unlocks input and fires its end phase at once. The second sets the tape's flag,
    // stores the name of its end phase and closes the zone without unlocking. With the cassette in
    // first, it is the patch's end phase that waits for the flashback to close.
    return event.Script(
        event.FirePhase("inv"), event.FirePhase("beg"), Lock(), Sfx("aud_" + event.name()), plays,
        Mark(event.name()),
        If(both_in, {Mark(kTape), defer_end, CloseZone()}, {Unlock(), event.FirePhase("end")}));
  };
  // Used when the patch goes in before the cassette: the monitor runs but has nothing to play.
  const Steps waiting = {Show(monitor, "spr_talesofthepast_displays_tv_1"),
                         Start(monitor, "func_monitor_wayt_cassette")};
  // Takes the monitor from waiting to playing. If the rings are already on the statue, its hands
  // are placed here, since the rings' own chain skipped that while the tape was missing.
  const Steps working = {Delete("spr_talesofthepast_displays_tv_1", "obj_thousandarmed_statue_bbt"),
                         Show(monitor, "spr_talesofthepast_displays_tv_2"),
                         Start(monitor, "func_monitor_hand_hint"),
                         Enable("obj_displays_monitor_bbt"),
                         If(Done("use_signetring"), {ThousandArmedPuzzle::PlaceHands()})};

  // Put in first, the cassette changes nothing on the monitor, so this chain has no waiting
  // branch.
  use("videocassette", {Play(player, "func_use_cassette")})
      .End(Rest(player, "func_use_cassette"), Show("spr_talesofthepast_displays_cassette"),
           If(both_in, working));
  use("adhesivebandage",
      {Play(wires, "func_use_patch"), Show(monitor), Play(monitor, "func_monitor_startworking")})
      .End(Rest(wires, "func_use_patch"), Show("spr_talesofthepast_displays_patch"),
           If(both_in, working, waiting));

  displays.Touch("displays_videocassette", Sfx("aud_xx_zz_displays_cell_1"),
                 Remark("obj_displays_use_videocassette"), Play(player, "func_touch_player"));
}

void TalesOfThePast::DeclareFlashback(Place& displays) {
  const auto end_deferred_use = [this] {
    // The name is empty when no use has been put off, and then there is no end phase to run.
    if (!fb_func_.empty()) cmn().CallEventHandler(fb_func_);
  };
  Flashback& flashback = Flashback::Add(here(), displays,
                                        {.name = "nurseflashback2",
                                         .due_after = kTape,
                                         .extra_delay = 0.8,
                                         .closing = InOrder(end_deferred_use),
                                         .zone_grows_from = {190, 241}});
  // The lock comes before the room opens and the start after it, so a flashback that is due has
  // input locked by the time it begins.
  OnPreOpen(flashback.LockIfDue());
  OnOpen(flashback.BeginIfDue());
}

// The statue shows how far its hidden-object scene has come.
Step TalesOfThePast::ShowSceneProgress() {
  // Holds once the scene is won or its recorded stage is greater than the given one; with no
  // record of a stage it fails. The state is read when the condition is tested, so every opening
  // of the room sees the current progress.
  const auto past_stage = [this](int stage) {
    return Done("win_thousandarmedstatue") || Condition([this, stage] {
             const auto& reached = state().played().records["win_thousandarmedstatue"].stage;
             return reached && reached->current > stage;
           });
  };
  Steps light_symbols;
  for (int n = 1; n <= kStatueSymbols; ++n) {
    light_symbols.push_back(Show(Name("spr_talesofthepast_armed_symbol_{}", n)));
  }
  // From stage 2 on all seven symbols are lit together, and from stage 3 the open bag shows as
  // well. A won scene shows both.
  return InOrder(If(past_stage(1), light_symbols),
                 If(past_stage(2), {Show("spr_talesofthepast_armed_bag_open")}));
}

}  // namespace wh::level1
