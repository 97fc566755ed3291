/*
 * Declares what can happen in a hall with three zones: a film on the first visit, a conversation
 * that hands over a photo, pick-ups and item uses, and a hidden-object search at a fountain.
 * Declare runs once through the parts and builds steps and conditions, which are carried out and
 * tested later, during play. The parts are tied together by event names such as get_superglue or
 * clk_valve, which one part marks and another asks for with Done. Things taken or opened in a zone
 * also change their pictures in the hall, mostly in the End steps. Where a script locks input, a
 * later step of the same chain has to unlock it.
 */
#include "levels/level3/rm_terminal.h"

#include "engine/services/phone_bridge.h"
#include "game/core/saved_state.h"
#include "game/dialogs/dialogs.h"
#include "game/mechanics/audio.h"
#include "game/mechanics/texts.h"
#include "game/port/phone/promotion_dialog.h"
#include "levels/level3/rm_terminal/fountain_search.h"
#include "story/conversation.h"

namespace wh::level3 {

using namespace steps;

namespace {

constexpr char kOverlay[] = "obj_terminal_dialog_vuvidu2";
constexpr char kVuvidu[] = "anm_terminal_vuvidu";
constexpr char kSceneGate[] = "gho_terminal_insidesuitcases";
// The hall shows this pile until the cases fall, and kPileAfter from then on; the steps that bring
// in the one hide or delete the other.
constexpr char kPile[] = "obj_terminal_piledsuitcases";
constexpr char kPileAfter[] = "obj_terminal_piledsuitcases_ho";
constexpr char kPileMoves[] = "anm_terminal_piledsuitcases";
constexpr char kAmuletUse[] = "anm_piledsuitcases_amulet_use";
constexpr char kCase1[] = "anm_piledsuitcases_case_1";
constexpr char kCase2[] = "anm_piledsuitcases_case_2";
constexpr char kCage[] = "anm_onbench_cage";
constexpr char kDog[] = "anm_onbench_dog";
constexpr char kBag[] = "anm_onbench_bag";
constexpr char kTriangleUse[] = "anm_onbench_triangle_use";
constexpr char kRaccoon[] = "anm_drinkingfountain_raccoon";
constexpr char kValve[] = "anm_drinkingfountain_valve";
constexpr char kList[] = "obj_drinkingfountain_ho_int";
constexpr char kWinPanel[] = "obj_drinkingfountain_ho_win";
// The frame that the pile's clips and the valve's turn rest on.
constexpr double kRestFrame = 400;
constexpr double kValveLayer = 6;

// Whatever the hall's pick-up of it, a thing already taken is not taken again.
Step TakeIfLeft(const PickupEvent& pickup) { return If(!Done(pickup.name()), {pickup.Perform()}); }

// Captures by value, because the step runs long after the caller's string is gone.
Step SetFrame(std::string animation, double frame) {
  return [=](Cmn& cmn) { cmn.Obj(animation).SetFrame(frame); };
}

Step HideNoteAtOnce() {
  return [](Cmn& cmn) { cmn.level.texts.HideNote({.fade = false}); };
}

// Takes over the environment channel; RoomAmbience is run again when the valve is turned, or when
// the zone is left with the water still running.
Step FountainAmbience() {
  return [](Cmn& cmn) {
    cmn.level.audio.PlayAudio(Channel::kEnv, cmn.AudioPath("env", "aud_zz_drinkingfountain_env"));
  };
}

// The invitation to another game, in its end-of-game frame. Nothing waits for it.
Step InviteToAnotherGame() {
  return [](Cmn& cmn) {
    if (auto* promotion =
            dynamic_cast<PromotionDialog*>(cmn.level.dialogs.Find(PromotionDialog::kName))) {
      // Set before the dialog is asked for. If the dialog is not found or is of another type, the
      // cast gives null, this is skipped, and ShowDialog is called all the same.
      promotion->linktype = "endgame";
    }
    cmn.level.engine.phone().ShowDialog(PromotionDialog::kName);
  };
}

}  // namespace

// The zones are added first because the parts below need them. The gate bindings go to
// DeclareVuvidu as a step, to be run at the end of the first click rather than now.
void Terminal::Declare() {
  // The zones, in the order the game keeps them.
  Place& fountain = AddZone("drinkingfountain");
  Place& bench = AddZone("onbench");
  Place& cases = AddZone("piledsuitcases");
  bench.FreeStanding();

  DeclareFirstVisit();
  DeclareVuvidu(InOrder(cases.BindGate(), bench.BindGate(), fountain.BindGate()));
  DeclareSuitcases(cases);
  DeclareBench(bench);
  DeclareFountain(fountain);
  DeclarePile();
}

// The hall is first seen through the examination; it lights up as the film ends.
void Terminal::DeclareFirstVisit() {
  // Unlock releases the lock that OnPreOpen takes below. The event is marked before the film but
  // fired after it, so its phases wait for the film's end.
  FirstVisit().Script(
      Unlock(), StopAmbience(), Mark("opn_terminal"), Video("examination"),
      [this] {
        // Full white undoes the blackout from OnPreOpen; without it the hall would stay dark after
        // the film.
        Obj(name()).SetColor({1, 1, 1});
      },
      Fire("opn_terminal"), RoomAmbience());
  OnPreOpen(If(!Done("opn_terminal"), {Lock(), Blackout()}));
}

// The first click in the hall brings Vuvidu. She holds her photo out when she has spoken, and
// nothing can be used until it is taken.
void Terminal::DeclareVuvidu(Step open_zones) {
  const std::string area = "obj_terminal_clk_terminalfirst";
  // The click has to exist before the conversation, whose closing steps fire its end phase; the
  // conversation is then handed back to the click through Talks.
  ClickEvent& first = here().Click("terminalfirst").At(area + "_2");
  Conversation& talk = Conversation::Add(
      here(),
      {.name = "vuvidu2",
       .lines = {{"phrase_1", "aud_3lvl_derez_4_voc", 10.7, 1},
                 {"phrase_2", "aud_3lvl_derez_5_voc", 10.3, 2},
                 {"phrase_3", "aud_3lvl_derez_6_voc", 8, 3},
                 {"phrase_4", "aud_3lvl_derez_7_voc", 9.2, 4}},
       .handover = {Sfx("aud_dlg_spirit_take_stuff_1"), Show("anm_terminal_dialog_vuvidu2_head"),
                    Play("anm_terminal_dialog_vuvidu2_body", "func_get_photo")},
       .after = {InterfaceInput(true), first.FirePhase("end"), Remark("terminal_after_dialog_1")},
       .says_as = "lvl3vuvidu2",
       .skip_by_name = true,
       .lock_only_when_skipped = true});

  // Both click areas are deleted at the beginning, so the talk cannot be started a second time.
  // The End steps wait for the conversation's `after` list, so photo, hall figure and zone gates
  // arrive together once she has spoken.
  first.Talks(talk, Names("get_vuviduphoto"))
      .Beg(Delete(area, area + "_2"))
      .End(Attach("spr_terminal_vuviduphoto", "obj_terminal_vuviduphoto_2"),
           Reveal("spr_terminal_vuviduphoto", "obj_terminal_use_vuviduphoto"), Show(kVuvidu),
           open_zones);

  // Her photo taken, she fades from the hall.
  PickupEvent& photo = here().Pickup("vuviduphoto").End(Delete(kOverlay, kVuvidu));
  // The photo is marked and put through its inv and mid phases before the farewell, so possession
  // does not depend on the animation. The hall figure is rewound to the start of its clip before
  // the conversation is dismissed, ready to take over. The end phase deletes that figure, so it
  // must come after the clip, or there would be nothing left to fade.
  photo.Script(Mark(photo.name()), photo.FirePhase("inv"), photo.FirePhase("mid"), TakeSound(),
               Lock(), Rewind(kVuvidu, "func_vuvidu_out"), talk.Dismiss(),
               Sfx("aud_rm_evacuationcamp_anim_spirit_diss"), Play(kVuvidu, "func_vuvidu_out"),
               Unlock(), photo.FirePhase("end"));

  // Set among the flowers, the photo opens the way into them.
  here()
      .Use("vuviduphoto")
      .Plays(Fade("spr_terminal_flowers_vuviduphoto", 0, 1, 0.3))
      .End(SwitchOn("gmg_terminal_flowers"), Show("spr_terminal_flowers_vuviduphoto"))
      .Then(GotoRoom("mg_flowers"));
}

// Once the superglue and the silver triangle are out, the cases fall, and the pile they leave in
// the hall is the way into the scene among them.
void Terminal::DeclarePile() {
  // True in the gap between taking both things and the opening of the scene, for instance when the
  // hall is entered again before PileMoves has finished.
  const Condition fallen =
      Done("get_superglue", "get_silvertriangle") && !Done("opn_insidesuitcases");
  // Looks into the saved record of the search among the cases. With no record, or a record without
  // a stage, it is false; a current stage of 1 is false too, and 2 is true.
  const Condition second_stage = [this] {
    const auto& records = level_.state.played().records;
    const auto found = records.find("win_insidesuitcases");
    return found != records.end() && found->second.stage && found->second.stage->current > 1;
  };
  // Lays down the lasting result: the pile is put straight on its rest frame, so it looks settled
  // even when the clip has not been played.
  here()
      .Event("opn_insidesuitcases")
      .End(Delete(kPile), Show(kPileAfter), SetFrame(kPileMoves, kRestFrame), SwitchOn(kSceneGate));

  // The lock taken here is released by PileMoves, which OnOpen runs under the same condition.
  // Changing one condition without the other could leave input locked.
  OnPreOpen(If(fallen, {Lock(), Hide(kPile), Show(kPileAfter)}));
  // With the search under way and past its first stage, the hall shows the later set of pictures
  // in place of the earlier one.
  OnPreOpen(If(
      Done("opn_insidesuitcases") && !Done("win_insidesuitcases") && second_stage,
      {Show("spr_terminal_piledsuitcases_ho_cases_cl", "obj_terminal_piledsuitcases_ho_afteranim",
            "spr_terminal_piledsuitcases_ho_win_bag2",
            "spr_terminal_piledsuitcases_ho_win_rubbergloves"),
       Hide(kPileMoves, "spr_terminal_piledsuitcases_ho_cases_op",
            "spr_terminal_piledsuitcases_ho_obj", "spr_terminal_piledsuitcases_ho_win_bag1")}));
  OnOpen(If(fallen, {PileMoves()}));
}

Step Terminal::PileMoves() {
  // Read at play time, so the setting in force at that moment decides whether the gate fades in or
  // is simply there.
  const Condition sparkles = [this] { return level_.state.IsOn(&CustomGameMode::fx_ho); };
  // Reached from two sides, the hall's OnOpen and the close of the suitcase zone, and both have
  // locked input beforehand. The event is marked last, which makes the conditions of both callers
  // false and keeps the pile from moving again.
  return InOrder(
      Sfx("aud_rm_terminal_cases_moves"), Play(kPileMoves, "func_cases_moves"),
      [](Cmn& cmn) { cmn.Obj(kSceneGate).SetActive(true); },
      If(sparkles, {Fade(kSceneGate, 0, 1, 0.5)}), Unlock(), MarkAndFire("opn_insidesuitcases"));
}

void Terminal::DeclareSuitcases(Place& cases) {
  // Three amulets in any order; the last of them opens the first case.
  struct Amulet {
    const char* item;
    const char* clip;
    const char* in_hall;
  };
  // The names must match those built in the loop below as use_ plus the item, or the last amulet
  // would not be recognised.
  const Names amulets("use_briefcaseamulet", "use_planeamulet", "use_amulethelicopter");
  for (const Amulet& amulet :
       {Amulet{"briefcaseamulet", "func_amuletcase_use", "spr_terminal_amuletcase"},
        Amulet{"planeamulet", "func_planeamulet_use", "spr_terminal_planeamulet"},
        Amulet{"amulethelicopter", "func_amulethelicopter_use", "spr_terminal_amulethelicopter"}}) {
    const std::string event = Name("use_{}", amulet.item);
    const std::string placed = Name("spr_piledsuitcases_{}", amulet.item);
    // Asks about the other two amulets, not this one. With the briefcase and helicopter amulets in
    // place, the use of planeamulet is the last and opens the case.
    const Condition last = OthersDone(amulets, event);
    // For the last amulet the hand clip gives way to the placed picture before the lid moves;
    // otherwise it is just hidden at the end. In End the amulet's hall picture is shown first and
    // then, for the last one, deleted with the other two, so the order matters: the open lid
    // replaces all three.
    cases.Use(amulet.item)
        .Sound("aud_use_briefcaseamulet")
        .Plays(Show(kAmuletUse), Play(kAmuletUse, amulet.clip),
               If(last, {Sfx("aud_zz_piledsuitcases_opne_case"), Hide(kAmuletUse), Show(placed),
                         Play(kCase1, "func_case_1_opn")}),
               Hide(kAmuletUse))
        .End(Show(placed, amulet.in_hall),
             If(last, {Delete(kAmuletUse, "spr_terminal_piledsuitcases_case1_cl",
                              "spr_terminal_amuletcase", "spr_terminal_planeamulet",
                              "spr_terminal_amulethelicopter"),
                       Rest(kCase1, "func_case_1_opn"), Enable(kCase1),
                       Show("spr_terminal_piledsuitcases_case1_cup_opn")}));
  }
  // A thing taken in the close-up has a twin picture in the hall, which End removes.
  cases.Pickup("puzzlepart4").PartOf("puzzlepart", 4).End(Delete("spr_terminal_small_puzzle_4"));
  cases.Pickup("labsign1").End(Delete("spr_terminal_signlab"));

  // The tape lies on the second case's lid; opening the lid takes it along.
  const PickupEvent& tape =
      cases.Pickup("adhesivetape").Lights("spoiledtape").End(Delete("spr_terminal_adhesivetape"));
  // The tape goes first, while the lid is still shut, and is skipped if the player already has it.
  // The glue and the triangle are enabled in End, after the lid has opened.
  cases.Use("travelerseal")
      .Plays(TakeIfLeft(tape), Play(kCase2, "func_travelerseal_use"))
      .End(Delete("spr_terminal_piledsuitcases_case2_cup_cl"),
           Rest(kCase2, "func_travelerseal_use"),
           Enable("spr_piledsuitcases_superglue", "spr_piledsuitcases_silvertriangle"),
           Show("spr_terminal_piledsuitcases_case2_cup_opn"));

  // The second of the glue and the triangle brings the pile down.
  const Step fall = InOrder(Lock(), Sfx("aud_zz_piledsuitcases_cases_moves"),
                            Delete("anm_piledsuitcases_web", kCase1, kCase2),
                            Show("anm_piledsuitcases_cases_fall"),
                            Play("anm_piledsuitcases_cases_fall", "func_cases_fall"), Hide(kPile),
                            Show(kPileAfter), CloseZone());
  // Each of the two pick-ups asks whether the other is done. If the glue is taken first,
  // get_silvertriangle is still open and nothing falls; taking the triangle then finds
  // get_superglue done, deletes the gate and runs the fall.
  const auto either = [&](const char* thing, const char* in_hall, const char* other) {
    cases.Pickup(thing)
        .End(Delete(in_hall), If(Done(other), {Delete(cases.gate())}))
        .Then(If(Done(other), {fall}));
  };
  either("superglue", "spr_terminal_glue", "get_silvertriangle");
  either("silvertriangle", "spr_terminal_triangle_1", "get_superglue");
  // The fall ends with CloseZone, and this carries on in the hall with the pile's movement, which
  // also releases the lock taken by the fall. Once the scene is open, later closes do nothing
  // here.
  cases.OnClose(If(Done("get_superglue", "get_silvertriangle") && !Done("opn_insidesuitcases"),
                   {PileMoves()}));

  // The number completes the sound and clip names: 1 gives anm_piledsuitcases_case_1, the same
  // object as kCase1.
  const auto touch = [](int num, const char* remark) {
    return Locked(Sfx(Name("aud_xx_zz_piledsuitcases_case_{}", num)), Remark(remark),
                  Play(Name("anm_piledsuitcases_case_{}", num)));
  };
  cases.NumberedHandler(
      "touch_piledsuitcases_case",
      {touch(1, "obj_piledsuitcases_use_amulet"), touch(2, "obj_piledsuitcases_use_travelerseal")});
}

void Terminal::DeclareBench(Place& bench) {
  // The seal and the dog are enabled once the cage stands open, so the seal that the second
  // suitcase needs is gained here.
  bench.Use("amuletpaw")
      .Plays(Play(kCage, "func_amuletpaw"))
      .End(Delete("spr_terminal_onbench_door"), Rest(kCage, "func_amuletpaw"),
           Enable("spr_onbench_travelerseal", kDog), Show("spr_terminal_onbench_door2"),
           Show("gfx_onbench_collar", "gfx_onbench_travelerseal"));
  bench.Pickup("travelerseal").End(Delete("spr_terminal_onbench_travelerseal"));
  bench.Pickup("screwdriverhandle").End(Delete("spr_terminal_onbench_screwdriver_handle"));
  bench.Pickup("collar")
      .Complex()
      .Before(Show("spr_onbench_collar_2"))
      // A load shows the dog without its collar too.
      .End(Attach("obj_onbench_collar_2", kDog), Show("spr_onbench_collar_2"));

  // Two triangles in either order; the second opens the bag.
  struct Triangle {
    const char* item;
    const char* clip;
    const char* in_hall;
  };
  const Names triangles("use_silvertriangle", "use_goldentriangle");
  // The clip and hall picture numbers run against the list order: silver has number 2 and gold
  // number 1.
  for (const Triangle& triangle :
       {Triangle{"silvertriangle", "func_bag_triangle_2", "spr_terminal_onbench_triangle_2"},
        Triangle{"goldentriangle", "func_bag_triangle_1", "spr_terminal_onbench_triangle_1"}}) {
    const std::string event = Name("use_{}", triangle.item);
    const std::string placed = Name("spr_onbench_{}", triangle.item);
    const Condition last = OthersDone(triangles, event);
    // Works like the amulets. If gold goes in first, its two pictures are shown; silver then finds
    // the other use done, opens the bag, and End clears both triangles from the hall.
    bench.Use(triangle.item)
        .Sound("aud_use_triangle")
        .Plays(Show(kTriangleUse), Play(kTriangleUse, triangle.clip),
               If(last, {Sfx("aud_zz_onbench_opne_bag"), Hide(kTriangleUse), Show(placed),
                         Play(kBag, "func_bag_2")}),
               Hide(kTriangleUse))
        .End(Show(placed, triangle.in_hall),
             If(last,
                {Delete(kTriangleUse, "spr_terminal_onbench_triangle_1",
                        "spr_terminal_onbench_triangle_2", "spr_terminal_onbench_forage_lock1"),
                 Show("spr_terminal_onbench_forage3"), Rest(kBag, "func_bag_2"), Enable(kBag)}));
  }

  // The zone is closed before the invitation, so the dialog comes up over the hall rather than the
  // bench.
  bench.Pickup("pushbutton")
      .CountsMapTask()
      .End(Delete("spr_terminal_onbench_power_button"))
      .Then(CloseZone(), InviteToAnotherGame());
  // The button comes last of the bench's things, and its gate then stays dark. A thing left
  // behind keeps the gate until it is taken.
  bench.SwitchedOffBy("get_pushbutton", "get_travelerseal", "get_screwdriverhandle", "get_collar");
  // The note goes without a fade, so it does not linger over the hall.
  bench.OnClose(HideNoteAtOnce());

  // These touches give a sound, a hint and a movement; their steps mark no event, so they can be
  // repeated without changing progress.
  bench.Touch("onbench_cage", Sfx("aud_xx_zz_onbench_cage"), Remark("obj_onbench_use_amuletpaw"),
              Play(kCage));
  bench.Touch("onbench_bag", Sfx("aud_xx_zz_onbench_bag"), Remark("obj_onbench_use_triangle"),
              Play(kBag));
}

void Terminal::DeclareFountain(Place& fountain) {
  // Must be set before the rest of this method and DeclareWire, which both call into the search
  // while building their steps.
  search_ = &Puzzle::Add<FountainSearch>(fountain);
  search_->PlayableWhen(Done("clk_valve"));
  // The fountain is heard only while the water runs, that is until clk_valve is done.
  fountain.OnPreOpen(If(!Done("clk_valve"), {FountainAmbience()}),
                     // Asleep, the raccoon goes on breathing slowly.
                     If(Done("use_cannedfood"), {Start(kRaccoon)}));

  // The valve's click area is enabled in End, so the water cannot be stopped before the raccoon
  // sleeps. End also rewinds to the second sleep clip, and the Start that follows sets it going.
  fountain.Use("cannedfood")
      .Plays(Play(kRaccoon, "func_raccoon_sleep"))
      .End(Delete("anm_terminal_raccoon"), Rewind(kRaccoon, "func_raccoon_sleep_2"),
           Enable("obj_drinkingfountain_clk_valve"),
           Show("spr_terminal_raccoon_sleep", "spr_terminal_raccoon_sleep_sh"))
      .Then(Start(kRaccoon));
  // The aggressive clip plays out first, then the raccoon falls back into its breathing.
  fountain.Touch("drinkingfountain_raccoon", Sfx("aud_xx_zz_drinkingfountain_raccoon"),
                 Remark("obj_drinkingfountain_use_cannedfood"),
                 Play(kRaccoon, "func_raccoon_aggression"),
                 Start(kRaccoon, "func_raccoon_breathes"));

  // The valve stops the water, and the list of what lies under the fountain rises.
  ClickEvent& valve = fountain.Click("valve");
  // This click is clk_valve, while the pick-up of the same thing below is get_valve. The list
  // slides from 160 to -2 in 0.6 s, and the event is marked after that, so the search becomes
  // playable once the list is in place.
  valve
      .Script(
          Lock(), Sfx("aud_clk_valve"), RoomAmbience(), Delete("anm_drinkingfountain_water"),
          [](Cmn& cmn) { cmn.Obj(kValve).SetLayer(kValveLayer).SetFrame(0); }, Play(kValve),
          Show(kList), Animate(kList, Prop::kY, {{0, kLinear, 160}, {0.6, kLinear, -2}}), Unlock(),
          MarkAndFire(valve.name()), search_->PointHint())
      .End(Delete("obj_drinkingfountain_use_valve", "anm_drinkingfountain_water",
                  "anm_terminal_water"),
           Enable("spr_drinkingfountain_valve", "obj_drinkingfountain_under"), [](Cmn& cmn) {
             // Puts the list at the same height as the end of the slide, so it stands right
             // whether or not the slide was played.
             cmn.Obj("gfx_drinkingfountain_valve").SetEnabled(true);
             cmn.Obj(kList).SetAlpha(1).SetY(-2);
           });

  fountain.Pickup("valve")
      .Before(Show("spr_drinkingfountain_valve"))
      .End(Delete(kValve, "spr_terminal_drinkingfountain_valve"));
  fountain.Pickup("paintbrush").End(Delete("spr_terminal_drinkingfountain_brush"));
  DeclareWire(fountain);
  // Names all three things found here; as the wire has its own script, DeclareWire handles its
  // share of deleting the gate and leaving.
  fountain.EmptiedBy("get_valve", "get_paintbrush", "get_bentwire");
}

// The search's win has marked the wire taken already: it lies on the panel until it is clicked,
// or until the zone is left.
void Terminal::DeclareWire(Place& fountain) {
  PickupEvent& wire = fountain.Pickup("bentwire");
  // Asks just for the other two things, since the wire is being taken at this moment.
  wire.Mid(If(Done("get_valve", "get_paintbrush"), {Delete(fountain.gate())}))
      .End(Delete(kWinPanel));
  // Clears the flag that the close handler tests, so a wire taken by hand is not taken again on
  // leaving.
  const Step taken = [this] { search_->win_shown = false; };
  // The panel fades before the end phase deletes it, and the zone is left last, if nothing else
  // remains in it.
  wire.Script(Lock(), Mark(wire.name()), wire.FirePhase("inv"), wire.FirePhase("mid"), taken,
              TakeSound(), search_->PointHintAtWire(false), FadeOut(kWinPanel, 0.3), Unlock(),
              wire.FirePhase("end"), fountain.LeaveIfEmptiedBy(wire.name()));

  const Condition waiting = [this] { return search_->win_shown; };
  // Takes the wire without a click when its panel is still up: same mark, inv and mid phases, but
  // no fade. The second part gives the room its own sound back if the water was never stopped;
  // otherwise the valve has done so already.
  fountain.OnPreClose(If(waiting && Done("win_drinkingfountain"),
                         {taken, search_->PointHintAtWire(false), Mark(wire.name()),
                          wire.FirePhase("inv"), wire.FirePhase("mid"), TakeSound()}),
                      If(!Done("clk_valve"), {RoomAmbience()}));
  // Runs on any close, so a panel left up by the shortened taking above does not show when the
  // zone is next opened.
  fountain.OnClose(Conceal(kWinPanel));
}

}  // namespace wh::level3
