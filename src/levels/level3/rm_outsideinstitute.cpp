#include "levels/level3/rm_outsideinstitute.h"

#include "game/core/level.h"
#include "game/mechanics/achievements.h"
#include "game/mechanics/character_buttons.h"
#include "game/port/port.h"
#include "levels/level3/rm_outsideinstitute/door_lamps.h"
#include "levels/level3/rm_outsideinstitute/switchboard.h"
#include "levels/level3/rm_outsideinstitute/undertent.h"
#include "story/conversation.h"

namespace wh::level3 {

using namespace steps;

namespace {

constexpr char kRoom[] = "rm_outsideinstitute";
constexpr char kFirst[] = "clk_outsideinstitutefirst";
// Covers the grounds until the first click, so that any click there meets the monster.
constexpr char kFirstArea[] = "obj_outsideinstitute_clk_outsideinstitutefirst";
constexpr char kMonster[] = "anm_outsideinstitute_monster";
constexpr char kMonsterArea[] = "obj_outsideinstitute_touch_monster";
constexpr char kHose[] = "use_gluerubberbrush";
constexpr char kWired[] = "win_switchboard";
constexpr char kFall[] = "use_gluerubberbrushfuseelecric";
constexpr char kDoorGate[] = "gzz_outsideinstitute_institutedoor";
constexpr char kDoorAnim[] = "anm_switchboard_scissorsforrubber";
constexpr char kScrewdriver[] = "anm_undertent_screwdriver";
constexpr char kSearch[] = "obj_undertent_miniho";
constexpr char kHandleUse[] = "obj_undertent_use_screwdriverhandle";
constexpr char kReagent[] = "obj_undertent_explosivereagent";
constexpr char kPanel[] = "anm_institutedoor_panel";
constexpr char kPassAnim[] = "anm_institutedoor_use_pass";
constexpr double kFade = 0.3;

const Names kRepairs = {"use_rubberpiece", "use_superglue", "use_paintbrush"};
const Names kPower = {"use_safefuse", "use_electricmeter", "use_rubbergloves"};
const Names kSigns = {"use_labsign1", "use_labsign2", "use_labsign3"};
const Names kPasses = {"use_carterpass", "use_lvl3torrespass", "use_lvl3charlespass"};

Step Layer(std::string object, int layer) {
  return [=](Cmn& cmn) { cmn.Obj(object).SetLayer(layer); };
}
Step RaiseTo(std::string object, double y) {
  return [=](Cmn& cmn) {
    const Object thing = cmn.Obj(object);
    if (thing) thing.SetPos({thing.pos().x, y});
  };
}
Step HoldAchievements(bool hold) {
  return [hold](Cmn& cmn) { cmn.level.achievements.PauseAchiev(hold); };
}

}  // namespace

void OutsideInstitute::Declare() {
  HoldsCollectable(9);

  // The zones, in the order the game keeps them.
  Place& engine = AddZone("fireengine");
  Place& board = AddZone("switchboard");
  Place& door = AddZone("institutedoor");
  Place& tent = AddZone("undertent");

  DeclareFirstVisit({&board, &tent, &engine, &door});
  DeclareFireEngine(engine);
  DeclareSwitchboard(board);
  DeclareUnderTent(tent);
  DeclareDoor(door);
  DeclareFall(engine, board);
}

// The monster stands in the grounds; the first click on it, or anywhere, shows it with Sarah,
// and Sarah speaks. Only then do the zones open to a click.
void OutsideInstitute::DeclareFirstVisit(const std::vector<Place*>& zones) {
  FirstVisit().Inv(SetObjective(22)).Then(ShowObjective(), Music("aud_scare_6_mus", 15));

  ClickEvent& first = here().Click("outsideinstitutefirst").At(kMonsterArea);
  Conversation& talk = Conversation::Add(
      here(), {.name = "sarah",
               .lines = {{"phrase_1", "aud_lvl3_sarah_1_voc", 12.6, 1},
                         {"phrase_2", "aud_lvl3_sarah_2_voc", 13.3, 2},
                         {"phrase_3", "aud_lvl3_sarah_3_voc", 8.8, 3},
                         {"phrase_4", "aud_lvl3_sarah_4_voc", 11.6, 4}},
               .handover = {FadeOut("obj_outsideinstitute_dialog_sarah", 0.6)},
               .after = {InterfaceInput(true), Remark("outsideinstitute_after_vid_monstersarah"),
                         first.FirePhase("end"),
                         [this] { level_.character_buttons.current_dialog.clear(); }},
               .skip_by_name = true,
               .lock_only_when_skipped = true});
  first
      .Talks(talk, Names(std::vector<std::string>{}), StopAmbience(), Video("monstersarah"),
             RoomAmbience(), Music("aud_scare_7_mus", 50))
      .Beg(Delete(kFirstArea))
      .End(Delete("obj_outsideinstitute_dialog_sarah"));
  // Every zone's gate takes clicks from the end of the talk.
  for (Place* zone : zones) first.End(zone->BindGate());

  here().Handler(kFirst, If(!Done(kFirst), {first.Perform()}));
  here().Handler("touch_monster", If(!Done(kFirst), {first.Perform()},
                                     {Lock(), Sfx("aud_rm_outsideinstitute_xx_monster"),
                                      Remark(kMonsterArea), Play(kMonster, "func_monster_clk"),
                                      Start(kMonster, "func_monster"), Unlock()}));
}

// The rubber piece, the glue and the brush mend the hose; the third also hands over the fuse
// piece that lies by it, should it still be there.
void OutsideInstitute::DeclareFireEngine(Place& engine) {
  PickupEvent& fuse = engine.Pickup("safefuse1").PartOf("safefuse", 2);
  fuse.End(Delete("spr_outsideinstitute_fireengine_fuse"));

  const Steps repaired = {Delete(engine.gate(), "spr_outsideinstitute_fireengine_patch",
                                 "spr_outsideinstitute_fireengine_brush"),
                          Show("spr_outsideinstitute_fireengine_patch_on")};
  // Short of the third, the hose says what it still needs, so that a laid patch does not pass
  // for a finished repair.
  const auto repair = [&](const char* item, const char* animation, Steps own,
                          Steps also_repaired = {}, Steps short_of_third = {}) -> UseEvent& {
    UseEvent& use = engine.Use(item);
    const Condition third = OthersDone(kRepairs, use.name());
    use.Before(If(third && !Done(fuse.name()), {fuse.Perform()}))
        .Plays(
            Show(animation), Play(animation),
            // The loose things give way to the patch glued flat, which holds the tear shut.
            If(third, {Sfx("aud_zz_fireengine_fix"), Show("spr_fireengine_patch_glued"),
                       Delete("obj_fireengine_items"), Play("anm_fireengine_hose", "func_glue_use"),
                       Play("anm_fireengine_valve")}))
        .End(If(third, InOrder(repaired, std::move(also_repaired)), std::move(own)))
        .Then(If(third,
                 {Mark(kHose), Lock(), CloseZone(),
                  [](Cmn& cmn) { cmn.Obj("anm_outsideinstitute_water").SetAlpha(1); },
                  Start("anm_outsideinstitute_water", "func_water")},
                 std::move(short_of_third)));
    return use;
  };
  const Step next_need = If(Done("use_superglue"), {Remark("obj_fireengine_use_paintbrush")},
                            {Remark("obj_fireengine_use_superglue")});
  repair("rubberpiece", "anm_fireengine_rubber",
         {Show("spr_outsideinstitute_fireengine_patch", "anm_fireengine_rubber"),
          Rest("anm_fireengine_rubber"),
          If(!Done("use_superglue"), {Enable("obj_fireengine_use_superglue")},
             {Enable("obj_fireengine_use_paintbrush")})},
         {}, {next_need});
  repair("superglue", "anm_fireengine_glue",
         {Show("spr_outsideinstitute_fireengine_glue", "anm_fireengine_glue"),
          Rest("anm_fireengine_glue"),
          If(Done("use_rubberpiece") && !Done("use_paintbrush"),
             {Enable("obj_fireengine_use_paintbrush")})},
         // The glue's mark shows on the mended hose too.
         {Show("spr_outsideinstitute_fireengine_glue")}, {next_need});
  repair("paintbrush", "anm_fireengine_brush",
         {Show("spr_outsideinstitute_fireengine_brush", "anm_fireengine_brush"),
          Rest("anm_fireengine_brush")});

  const auto hose = [](const char* remark) {
    return InOrder(Lock(), Sfx("aud_xx_zz_fireengine_hose"), Remark(remark),
                   Play("anm_fireengine_hose", "func_hose_xx"), Unlock(),
                   Start("anm_fireengine_hose", "func_water"));
  };
  engine.NumberedHandler("touch_fireengine_hose", {hose("obj_fireengine_use_rubberpiece"),
                                                   hose("obj_fireengine_use_superglue")});
  // With the glue on, the hose asks for it to be spread, not for more glue.
  engine.Handler("touch_fireengine_glue", hose("obj_fireengine_use_paintbrush"));
}

// The scissors lie in the open switchboard; once they are out its door shuts, and the lightning
// opens it again. The screwdriver and the gloves follow, then the fuse and the meter.
void OutsideInstitute::DeclareSwitchboard(Place& board) {
  // The wires once right: the board goes and the switch stands turned; the sparks light the
  // grounds' wires as the zone closes.
  switchboard_ = &Puzzle::Add<Switchboard>(board);
  switchboard_->win()
      .PhaseIn(
          kRoom, "zz",
          Delete("obj_switchboard_game", board.gate(), "spr_outsideinstitute_switchboard_mmg_start",
                 "spr_outsideinstitute_switchboard_switcher_down",
                 "spr_outsideinstitute_switchboard_rubbergloves"),
          Show("spr_outsideinstitute_switchboard_switcher_up",
               "spr_outsideinstitute_switchboard_mmg_win"))
      .PhaseIn(kRoom, "loc", Hide("anm_outsideinstitute_wires_1"),
               Show("anm_outsideinstitute_wires_2"))
      .FiresPhases({"zz"});

  board.Pickup("scissorsforrubber")
      .Before(Show("spr_switchboard_scissorsforrubber"))
      .Mid(Attach("obj_switchboard_scissorsforrubber_1", kDoorAnim),
           Attach("obj_switchboard_scissorsforrubber_2", kDoorAnim))
      .Leaves(Sfx("aud_zz_switchboard_close_door"), Play(kDoorAnim, "func_take_scissorsforrubber"))
      .End(Delete("spr_outsideinstitute_switchboard_scissors"),
           Reveal("obj_switchboard_use_lightning"),
           Hide("spr_outsideinstitute_switchboard_open",
                "spr_outsideinstitute_switchboard_electricmeter_broken"),
           Show("spr_outsideinstitute_switchboard_closed"), Rewind(kDoorAnim, "func_touch_door"))
      .Then(Remark("switchboard_after_anim_wind"));

  board.Use("lightning")
      .Requires("get_scissorsforrubber")
      .Plays(Show("anm_switchboard_handle"), Play("anm_switchboard_handle"),
             Delete("anm_switchboard_handle"), Play(kDoorAnim, "func_open_door"))
      .End(Delete("anm_switchboard_handle", "spr_outsideinstitute_switchboard_closed"),
           Reveal("obj_switchboard_use_rubbergloves", "obj_switchboard_use_lvl3screwdriver"),
           Show("spr_outsideinstitute_switchboard_open",
                "spr_outsideinstitute_switchboard_electricmeter_broken"),
           Rest(kDoorAnim, "func_open_door"), Layer(kDoorAnim, 0));

  DeclarePower(board);

  // What goes behind the shut door, or behind the panel, says what is in the way.
  for (const char* item : {"rubbergloves", "lvl3screwdriver", "safefuse", "electricmeter"}) {
    board.Refuses(item, "obj_switchboard_use_lightning", CommonSfx("aud_game_use_stuff_wrong"),
                  Remark("obj_switchboard_use_lightning"));
  }
  for (const char* item : {"safefuse", "electricmeter"}) {
    board.Refuses(item, "obj_switchboard_use_lvl3screwdriver",
                  CommonSfx("aud_game_use_stuff_wrong"),
                  Remark("obj_switchboard_use_lvl3screwdriver"));
  }
  // Behind the open door, the fuse or the meter held to the wires or to the door itself is
  // pointed to its own place, the socket or the smashed red meter.
  for (const char* item : {"safefuse", "electricmeter"}) {
    for (const char* beside : {"obj_switchboard_wires_look", "obj_switchboard_door_leaf"}) {
      board.Refuses(item, beside, CommonSfx("aud_game_use_stuff_wrong"),
                    Remark(Name("obj_switchboard_use_{}", item)));
    }
  }
  board.Touch("switchboard_door", Sfx("aud_xx_zz_switchboard_door"),
              Remark("obj_switchboard_use_lightning"), Play(kDoorAnim));
  board.Touch("switchboard_screw", Sfx("aud_xx_zz_switchboard_screw"),
              Remark("obj_switchboard_use_lvl3screwdriver"), Play("anm_switchboard_panel_screw"));
  // The broken meter answers with the fuse's text, which speaks of the meter too.
  board.Touch("switchboard_meter", Sfx("aud_xx_zz_switchboard_broken_switch"),
              Remark("obj_switchboard_use_safefuse"), Play("anm_switchboard_elecricmeter"));
  const auto wires = [](const char* remark) {
    return Locked(Sfx("aud_xx_zz_switchboard_wires"), Remark(remark), Play("anm_switchboard_mmg"));
  };
  board.NumberedHandler("touch_switchboard_wires", {wires("obj_switchboard_use_safefuse"),
                                                    wires("obj_switchboard_use_rubbergloves")});
}

// Behind the opened door: the screwdriver, then the fuse, the meter and the gloves in any order.
void OutsideInstitute::DeclarePower(Place& board) {
  // The second of the screwdriver and the gloves marks them both in.
  const Step both_in =
      If(Done("use_lvl3screwdriver", "use_rubbergloves"), {Mark("use_lvl3glovesscrew")});
  board.Marks("use_lvl3glovesscrew");
  board.Use("lvl3screwdriver")
      .Requires("use_lightning")
      .Plays(Play("anm_switchboard_panel_screw", "func_use_screw"))
      .End(Delete("anm_switchboard_panel_screw",
                  "spr_outsideinstitute_switchboard_electricmeter_broken"),
           Reveal("obj_switchboard_use_safefuse", "obj_switchboard_use_electricmeter"))
      .Then(both_in);

  // The fuse, the meter and the gloves, in any order: the last brings up the wires.
  const Step ready =
      If(AllDone(kPower),
         {Show("spr_outsideinstitute_switchboard_mmg_start"), Reveal("obj_switchboard_game"),
          Delete("anm_switchboard_gloves", "obj_switchboard_gloves")});
  const auto power = [&](UseEvent& use, Steps plays, Step more = Step(Steps())) {
    use.Script(use.FirePhase("inv"), use.FirePhase("beg"), Lock(), Sfx(Name("aud_{}", use.name())),
               plays, Mark(use.name()), more,
               If(AllDone(kPower), {OpenWires(use)}, {Unlock(), use.FirePhase("end")}));
  };
  UseEvent& gloves = board.Use("rubbergloves").Requires("use_lightning");
  gloves.End(Show("spr_outsideinstitute_switchboard_rubbergloves", "obj_switchboard_gloves"),
             ready);
  power(gloves, {FadeIn("obj_switchboard_gloves", kFade)}, both_in);

  UseEvent& fuse =
      board.Use("safefuse").Requires(HasAllParts("safefuse", 2) && Done("use_lvl3screwdriver"));
  // The fuse stays in sight in its socket, after a load too.
  fuse.End(Show("spr_outsideinstitute_switchboard_fuse", "anm_switchboard_fuse"),
           Rest("anm_switchboard_fuse"), Layer("anm_switchboard_fuse", 0), ready);
  power(fuse, {Show("anm_switchboard_fuse"), Layer("anm_switchboard_fuse", 3),
               Play("anm_switchboard_fuse")});

  UseEvent& meter = board.Use("electricmeter").Requires("use_lvl3screwdriver");
  meter.End(Show("spr_outsideinstitute_switchboard_electricmeter"),
            Rest("anm_switchboard_elecricmeter", "func_use_electricmeter"),
            Layer("anm_switchboard_elecricmeter", 0), ready);
  power(meter, {Layer("anm_switchboard_elecricmeter", 3),
                Play("anm_switchboard_elecricmeter", "func_use_electricmeter")});
}

Step OutsideInstitute::OpenWires(const UseEvent& use) { return switchboard_->OpenMg(use); }

// The stand under the tent: the cloth comes off, the handle makes a screwdriver of the blade that
// lies there, and the three signs open the boxes with the small search inside.
void OutsideInstitute::DeclareUnderTent(Place& tent) {
  // The search found, its panel goes and the window holds out the reagent; the screwdriver's
  // place waits behind it.
  undertent_ = &Puzzle::Add<Undertent>(tent);
  undertent_->win()
      .End(Delete("obj_undertent_miniho_silhoettes", "spr_outsideinstitute_undertent_mho_object"),
           Disable(kHandleUse), Reveal("obj_undertent_ho_win"))
      .Then(ReagentWaits());

  tent.Click("removetent")
      .Plays(Play("anm_undertent_cloth_open", "func_cloth_open"))
      .End(Attach("anm_undertent_cloth_open", "obj_undertent_boxes_overlap"),
           Delete("spr_outsideinstitute_undertent_closed"), Enable("obj_undertent_inside"),
           Show("obj_undertent_screwdriver_look"),
           Rest("anm_undertent_cloth_open", "func_cloth_open"));

  PickupEvent& screwdriver =
      tent.Pickup("lvl3screwdriver").At("obj_undertent_screwdriver_get").From(kScrewdriver);
  screwdriver
      .End(Delete("spr_outsideinstitute_undertent_screwdriverpart"),
           If(Done("get_explosivereagent"), {Delete(tent.gate())}))
      .Then(If(Done("get_explosivereagent"), {CloseZone()}));
  tent.Use("screwdriverhandle")
      .Requires("clk_removetent")
      .Plays(Show(kScrewdriver), Play(kScrewdriver, "func_screwdriver_get"))
      .End(Rest(kScrewdriver, "func_screwdriver_get"))
      .Then(screwdriver.Perform());

  DeclareLabSigns(tent);

  // The reagent is the search's prize: done at the win, and handed over by a click on it or
  // when the zone is left.
  PickupEvent& reagent = tent.Pickup("explosivereagent").At(kReagent);
  reagent
      .Mid(If(Done("get_lvl3screwdriver"), {Delete(tent.gate())},
              {Attach(kScrewdriver, "obj_undertent_inside"), Enable(kHandleUse),
               [](Cmn& cmn) {
                 HintRecord& hint = cmn.level.game.hint["use_screwdriverhandle"];
                 hint.type = HintRecord::Type::kUse;
                 hint.use_place = kHandleUse;
               }}))
      .End(Delete(kSearch))
      .Script(If([this] { return reagent_waits_; },
                 {Lock(), reagent.FirePhase("inv"), reagent.FirePhase("mid"), TakeSound(),
                  RestoreHints(), FadeOut(kSearch, 0.5), Unlock(), reagent.FirePhase("end"),
                  If(Done("get_lvl3screwdriver"), {CloseZone()})}));
  tent.OnPreClose(If(Done("win_undertent") && Condition([this] { return reagent_waits_; }),
                     {RestoreHints(), Mark(reagent.name()), reagent.FirePhase("inv"),
                      reagent.FirePhase("mid"), TakeSound()}));
  tent.OnClose(Conceal("obj_undertent_ho_win"));

  const auto sign = [](int number) {
    return Locked(Sfx("aud_xx_zz_undertent_sign"), Remark("obj_undertent_use_labsign"),
                  Play(Name("anm_undertent_box_sign_{}", number)));
  };
  tent.NumberedHandler("touch_labsign", {sign(1), sign(2), sign(3)});
  tent.Touch("screwdriver", Sfx("aud_xx_zz_undertent_screwdriverhandle"),
             Remark("obj_undertent_use_screwdriverhandle"),
             Play(kScrewdriver, "func_screwdriver_click"));
}

// The three signs, in any order; the third opens the boxes onto the small search.
void OutsideInstitute::DeclareLabSigns(Place& tent) {
  for (int sign = 1; sign <= 3; ++sign) {
    const std::string box = Name("anm_undertent_box_sign_{}", sign);
    const std::string clip = Name("func_laboratory_sign_{}_use", sign);
    UseEvent& use = tent.Use(Name("labsign{}", sign));
    const Condition third = OthersDone(kSigns, use.name());
    Steps areas = {Delete(Name("obj_undertent_touch_labsign{}", sign))};
    if (sign == 1) areas.push_back(Delete("obj_undertent_touch_labsign1_2"));
    use.Requires("clk_removetent")
        .Sound("aud_use_labsign")
        .Beg(areas)
        .Plays(Show(box), Play(box, clip),
               If(third, {Sfx("aud_zz_undertent_open_all_boxes"),
                          Hide("obj_undertent_boxes_overlap", "anm_undertent_box_sign_1",
                               "anm_undertent_box_sign_2", "anm_undertent_box_sign_3"),
                          Show("anm_undertent_box_doors"),
                          Play("anm_undertent_box_doors", "func_box_doors_open"),
                          If(!Done("use_screwdriverhandle"), {Attach(kScrewdriver, kSearch)}),
                          Layer("obj_undertent_miniho_objects", 15),
                          Attach("obj_undertent_miniho_objects", kSearch),
                          Meanwhile(FadeIn("obj_undertent_miniho_silhoettes", 0.5)),
                          Animate("obj_undertent_miniho_silhoettes", Prop::kY,
                                  {{0, kLinear, 303.0}, {0.5, kLinear, 203.0}})}))
        .End(Show(Name("spr_outsideinstitute_undertent_sign{}", sign)), Rest(box, clip),
             If(third,
                {Delete("obj_undertent_boxes_overlap", "anm_undertent_box_sign_1",
                        "anm_undertent_box_sign_2", "anm_undertent_box_sign_3",
                        "spr_outsideinstitute_undertent_sign1",
                        "spr_outsideinstitute_undertent_sign2",
                        "spr_outsideinstitute_undertent_sign3",
                        "spr_outsideinstitute_undertent_box_cover"),
                 Show("spr_outsideinstitute_undertent_mho_object"),
                 If(!Done("use_screwdriverhandle"), {Attach(kScrewdriver, kSearch)}),
                 Attach("obj_undertent_miniho_objects", kSearch),
                 Rest("anm_undertent_box_doors", "func_box_doors_open"), Reveal(kSearch),
                 Enable("obj_undertent_miniho_objects"), Layer("obj_undertent_miniho_objects", 15),
                 Show("obj_undertent_miniho_silhoettes"), [](Cmn& cmn) {
                   const Object shapes = cmn.Obj("obj_undertent_miniho_silhoettes");
                   shapes.SetPos({shapes.pos().x, 203});
                 }}));
  }
}

Step OutsideInstitute::ReagentWaits() {
  return [this](Cmn& cmn) {
    reagent_waits_ = true;
    auto& hints = cmn.level.game.hint;
    if (!cmn.IsEventDone("use_screwdriverhandle")) {
      HintRecord& hint = hints["use_screwdriverhandle"];
      hint.type = HintRecord::Type::kClick;
      hint.use_place = kReagent;
    } else if (!cmn.IsEventDone("use_explosivereagent")) {
      hints["use_explosivereagent"] = {.type = HintRecord::Type::kClick,
                                       .room = kRoom,
                                       .zz = "zz_undertent",
                                       .zz_gate = "gzz_outsideinstitute_undertent",
                                       .use_place = kReagent};
    }
  };
}

Step OutsideInstitute::RestoreHints() {
  return [this](Cmn& cmn) {
    reagent_waits_ = false;
    auto& hints = cmn.level.game.hint;
    if (!cmn.IsEventDone("use_screwdriverhandle")) {
      HintRecord& hint = hints["use_screwdriverhandle"];
      hint.type = HintRecord::Type::kUse;
      hint.use_place = kHandleUse;
    } else if (!cmn.IsEventDone("use_explosivereagent")) {
      hints["use_explosivereagent"] = {.type = HintRecord::Type::kUse,
                                       .room = "rm_outsideterminal",
                                       .zz = "zz_infobooth",
                                       .zz_gate = "gzz_outsideterminal_infobooth",
                                       .inv_obj = "inv_explosivereagent",
                                       .use_place = "obj_infobooth_use_explosivereagent"};
    }
  };
}

// The three passes wake the door's panel, whose lamps open the way in.
void OutsideInstitute::DeclareDoor(Place& door) {
  lamps_ = &Puzzle::Add<DoorLamps>(door);
  lamps_->win()
      .Inv(CountMapTask(kRoom))
      .End(Delete(kDoorGate, "spr_outsideinstitute_institutedoor_closed_door",
                  "obj_outsideinstitute_institutedoor_panel"),
           Reveal("grm_outsideinstitute_underdome"), Disable("obj_institutedoor_game"),
           Show("spr_outsideinstitute_institutedoor_open_door"),
           [](Cmn& cmn) { cmn.level.port.GrmEventLightOn("grm_outsideinstitute_underdome_focus"); })
      .Then(CloseZone());

  struct Pass {
    const char* item;
    const char* word;
    const char* clip;
    const char* badge;
  };
  for (const Pass& pass :
       {Pass{"carterpass", "carterpass", "func_badge_gold_use", "gold"},
        Pass{"lvl3torrespass", "torrespass", "func_badge_bronze_use", "bronze"},
        Pass{"lvl3charlespass", "charlespass", "func_badge_silver_use", "silver"}}) {
    UseEvent& use = door.Use(pass.item);
    const Condition third = OthersDone(kPasses, use.name());
    const std::string red = Name("obj_institutedoor_{}_red", pass.word);
    const Names shown = {Name("spr_institutedoor_{}", pass.word),
                         Name("spr_institutedoor_{}_sh", pass.word),
                         Name("spr_institutedoor_{}_green", pass.word)};
    use.GateRequires(Done(kHose, kWired))
        .Sound("aud_use_lvl3pass")
        .Plays(Attach(red, kPanel), Show(kPassAnim), Play(kPassAnim, pass.clip),
               If(third, {Sfx("aud_zz_institutedoor_open_plate"), Hide(kPassAnim), Show(shown),
                          Play(kPanel, "func_panel_opn")}))
        .End(Attach(red, kPanel), Show(shown),
             Show(Name("spr_outsideinstitute_institutedoor_badge_{}", pass.badge)),
             If(third, {RaiseTo("obj_outsideinstitute_institutedoor_panel", 27),
                        Enable("obj_institutedoor_game"), Delete(kPanel)}))
        .Then(Hide(kPassAnim), If(third, {lamps_->Begin()}));
  }
  door.Touch("institutedoor", Sfx("aud_xx_zz_institutedoor_panel"),
             Remark("obj_institutedoor_use_pass"), Play(kPanel));
}

// The mended hose and the wired switchboard, in either order, bring the monster down.
void OutsideInstitute::DeclareFall(Place& engine, Place& board) {
  carter_pass_ = &here().Pickup("carterpass");
  PlainEvent& fall = here().Event(kFall);
  fall.Unhinted().End(
      Delete(kMonster, kMonsterArea),
      Attach("obj_outsideinstitute_monster_refl", "anm_outsideinstitute_waterpool_2"),
      SwitchOn(kDoorGate), Show("anm_outsideinstitute_monster_2"),
      Hide("anm_outsideinstitute_waterpool_2"),
      // The hose has done its work once the creature lies still: it rests, no longer spraying.
      Rewind("anm_outsideinstitute_water"), Hide("anm_outsideinstitute_water"),
      // Should the grounds have been played before the monster was met, the hint goes on to
      // the first click over the whole grounds.
      If(!Done(kFirst), {HintAt(kFirst, kFirstArea)}));
  here().Event(kHose).Unhinted().End(
      Hide("anm_outsideinstitute_waterpool_1"),
      Show("anm_outsideinstitute_waterpool_2", "anm_outsideinstitute_water"));

  const Condition pending = Done(kHose, kWired) && !Done(kFall);
  const auto falls = [this](Steps unlocked) {
    return InOrder(Mark(kFall), Mark(carter_pass_->name()), unlocked, StopAmbience(),
                   Video("fallendown"), RoomAmbience(), Fire(kFall),
                   Show("spr_outsideinstitute_carterpass"), carter_pass_->Perform(),
                   Remark("outsideinstitute_after_vid_fallendown"));
  };

  engine.OnClose(If(Done(kHose) && !Done(kFall),
                    {Sfx("aud_rm_outsideinstitute_anim_water"),
                     Play("anm_outsideinstitute_waterpool_1"), Unlock(), Fire(kHose),
                     Rewind("anm_outsideinstitute_waterpool_2"), If(pending, {falls({})})}));
  board.OnClose(If(
      Done(kWired) && !Done(kFall),
      {Sfx("aud_rm_outsideinstitute_anim_sparks"), Play("anm_outsideinstitute_wires_1"), Unlock(),
       Fire("win_switchboard_loc"), If(pending, {falls({}), Unlock()}), HoldAchievements(false)}));
  OnPreOpen(If(pending, {Lock()}));
  OnOpen(If(pending, {falls({Unlock()})}));
}

}  // namespace wh::level3
