#include "levels/level3/rm_evacuationcamp.h"

#include "game/mechanics/character_buttons.h"
#include "game/port/port.h"
#include "story/conversation.h"

namespace wh::level3 {

using namespace steps;

namespace {

constexpr char kOverlay[] = "obj_evacuationcamp_dialog_vuvidu1";
constexpr char kVuvidu[] = "anm_evacuationcamp_vuvidu";
constexpr char kCrow[] = "anm_evacuationcamp_crow";
constexpr char kSceneGate[] = "gho_evacuationcamp_notwaiting";
constexpr char kSieve[] = "spr_abandonedsupply_sieve";
constexpr char kFlour[] = "anm_abandonedsupply_flour";
constexpr char kBarrel[] = "anm_abandonedsupply_barrel";
constexpr char kBox[] = "anm_abandonedsupply_box";
constexpr char kIronBox[] = "anm_ironbox_box";
constexpr char kTent[] = "anm_tententrance_tent";
constexpr char kBarrier[] = "anm_lvl3barrier_barrier";

Step LightGate(std::string focus) {
  return [focus](Cmn& cmn) { cmn.level.port.GrmEventLightOn(focus); };
}

// Whatever the camp's pick-up of it, a thing already taken is not taken again.
Step TakeIfLeft(const PickupEvent& pickup) { return If(!Done(pickup.name()), {pickup.Perform()}); }

}  // namespace

void EvacuationCamp::Declare() {
  DeclareOpening();
  Place& tent = DeclareTentEntrance();
  Place& supply = DeclareAbandonedSupply();
  Place& iron = DeclareIronBox();
  Place& barrier = DeclareBarrier();
  DeclareCrow();
  DeclareVuvidu(InOrder(tent.BindGate(), supply.BindGate(), iron.BindGate(), barrier.BindGate()));
}

// The chapter begins here: the start items come as the camp is entered, before it is seen, and
// the opening counts as done once the camp is on screen.
void EvacuationCamp::DeclareOpening() {
  FirstVisit()
      .Inv(SetObjective(16), AddItem("lvl3torrespass"), AddItem("lvl3stapler"),
           AddItem("lvl3radio"), AddItem("lvl3turtletrinket"), AddItem("lvl3charlespass"))
      .Script(Mark("beg_level3"));
  OnPreOpen(If(!Done("beg_level3"), {Fire("beg_level3")}));

  // The loose things of the hidden-object scene leave the camp's picture once its first stage is
  // over; its win takes them too.
  const Condition past_first_stage = [this] {
    const auto& records = level_.state.played().records;
    const auto found = records.find("win_notwaiting");
    return found != records.end() && found->second.stage && found->second.stage->current > 1;
  };
  OnPreOpen(
      If(!Done("win_notwaiting") && past_first_stage, {Delete("spr_evacuationcamp_ho_items")}));
}

Place& EvacuationCamp::DeclareTentEntrance() {
  Place& tent = AddZone("tententrance");
  const PickupEvent& sieve_base =
      tent.Pickup("sievebase").Complex().End(Delete("spr_evacuationcamp_sieve"));

  tent.Use("lvl3knife")
      .Plays(TakeIfLeft(sieve_base), Play(kTent, "func_knife_use"))
      .End(Delete(tent.gate(), "spr_evacuationcamp_rope"), Reveal("grm_evacuationcamp_insidetent"),
           Show("spr_evacuationcamp_open_tent"), LightGate("grm_evacuationcamp_insidetent_focus"));
  tent.EmptiedBy("get_sievebase", "use_lvl3knife");

  tent.Touch("tententrance", Sfx("aud_xx_zz_tententrance_tent"),
             Remark("obj_tententrance_use_lvl3knife"), Play(kTent));
  return tent;
}

Place& EvacuationCamp::DeclareAbandonedSupply() {
  Place& supply = AddZone("abandonedsupply");
  // Once the cork is out, the oil drips whenever the zone is looked at.
  supply.OnPreOpen(If(Done("use_lvl3hammer"), {Start(kBarrel, "func_oil_drop")}));

  const PickupEvent& part1 =
      supply.Pickup("puzzlepart1")
          .PartOf("puzzlepart", 4)
          .End(Delete("spr_abandonedsupply_puzzlepart1_shadow", "spr_evacuationcamp_puzzlepart1"));

  // The sieve brings the seeds and the amulet up out of the flour.
  supply.Use("sieve")
      .Plays(Show("obj_abandonedsupply_seeds", "obj_abandonedsupply_briefcaseamulet", kSieve),
             Play(kFlour, "func_use_sieve"))
      .End(Delete("spr_evacuationcamp_flour"),
           Reveal("obj_abandonedsupply_seeds", "obj_abandonedsupply_briefcaseamulet"), Show(kSieve),
           Rest(kFlour, "func_use_sieve"));

  // They lie in the sieve together: the one clicked flies first, the other follows, and the sieve
  // is tipped away.
  PickupEvent& seeds = supply.Pickup("seeds").End(Disable("obj_abandonedsupply_seeds"));
  PickupEvent& amulet = supply.Pickup("briefcaseamulet")
                            .CountsMapTask()
                            .Mid(Disable("obj_abandonedsupply_briefcaseamulet"))
                            .End(Delete(kSieve));
  const Steps amulet_taken = {Mark(amulet.name()), amulet.FirePhase("inv"),
                              amulet.FirePhase("mid")};
  const Steps seeds_taken = {Mark(seeds.name()), Fire(seeds.name())};
  const Steps tip_sieve = {
      TakeSound(),
      Lock(),
      Meanwhile(
          Animate(kSieve, Prop::kAlpha, {{0, kLinear, 1}, {0.3, kLinear, 1}, {1, kLinear, 0}})),
      Animate(
          kSieve, Prop::kPos,
          {{0, kLinear, Vec2{0, 0}}, {0.3, kEaseIn, Vec2{0, 0}}, {1, kEaseIn, Vec2{400, -100}}}),
      Unlock(),
      amulet.FirePhase("end")};
  seeds.Script(seeds_taken, amulet_taken, tip_sieve);
  amulet.Script(amulet_taken, seeds_taken, tip_sieve);
  // Its record is kept, but no action marks it: a load that finds it done clears the flour.
  supply.Event("get_briefcaseamuletseeds").End(Delete(kFlour));

  supply.Use("lvl3hammer")
      .Plays(Play(kBarrel, "func_use_hammer"), Start(kBarrel, "func_oil_drop"))
      .End(Delete("spr_evacuationcamp_cork"), Start(kBarrel, "func_oil_drop"),
           Reveal("obj_abandonedsupply_use_mug"), Show("spr_evacuationcamp_oil_2"))
      // The oil goes on dripping from the open barrel.
      .Then(Start(kBarrel, "func_oil_drop"));

  const PickupEvent& oil = supply.Pickup("lvl3oil")
                               .At("obj_abandonedsupply_lvl3oil_get")
                               .From("obj_abandonedsupply_lvl3oil_get")
                               .Lights("oldlamp");
  const Names mug_oil("spr_abandonedsupply_lvl3oil", "spr_abandonedsupply_lvl3oil_overlap",
                      "spr_abandonedsupply_lvl3oil_oil");
  supply.Use("mug")
      .Requires("use_lvl3hammer")
      .Plays(Show(mug_oil), Play(kBarrel, "func_use_cup"))
      // The open barrel goes on dripping, as the room shows it.
      .End(Delete(mug_oil), Reveal("obj_abandonedsupply_lvl3oil_get"),
           Start(kBarrel, "func_oil_drop"))
      .Then(oil.Perform());

  DeclareBox(supply, part1);
  supply.EmptiedBy("get_briefcaseamulet", "get_lunchbox");

  // The mug at the barrel before the bung is out hears why no oil comes.
  supply.Refuses("mug", "obj_abandonedsupply_use_lvl3hammer", CommonSfx("aud_game_use_stuff_wrong"),
                 Remark("obj_abandonedsupply_use_lvl3hammer"));
  supply.Touch("abandonedsupply_lvl3hammer", Sfx("aud_xx_zz_abandonedsupply_lvl3hammer"),
               Remark("obj_abandonedsupply_use_lvl3hammer"), Play(kBarrel));
  supply.Touch("abandonedsupply_sieve", Sfx("aud_xx_zz_abandonedsupply_sieve"),
               Remark("obj_abandonedsupply_use_sieve"), Play(kFlour));
  supply.Touch("abandonedsupply_box", Sfx("aud_xx_zz_abandonedsupply_box"),
               Remark("obj_abandonedsupply_use_armysign"), Play(kBox));
  return supply;
}

// The box's cover takes two badges, in either order; the second opens it.
void EvacuationCamp::DeclareBox(Place& supply, const PickupEvent& first_part) {
  const std::string lunchbox = "obj_abandonedsupply_lunchbox";
  const std::string shadow = "spr_abandonedsupply_lunchbox_shadow";
  const Steps opening = {Sfx("aud_zz_abandonedsupply_open_box"), Show(lunchbox, shadow),
                         Start(kBox, "func_open_box_cover"), TakeIfLeft(first_part), Play(kBox)};
  const Steps opened = {
      Delete("spr_evacuationcamp_star", "spr_evacuationcamp_eagle", "spr_evacuationcamp_box_cover"),
      Reveal(lunchbox), Show(shadow), Rest(kBox, "func_open_box_cover")};

  supply.Use("armysign")
      .Plays(Fade("spr_abandonedsupply_star", 0, 1, 0.5, kEaseIn),
             If(Done("use_eaglelocket"), opening))
      .End(Show("spr_abandonedsupply_star", "spr_evacuationcamp_star"),
           If(Done("use_eaglelocket"), {opened, Reveal("obj_abandonedsupply_puzzlepart2")}));
  // With the locket second, the second puzzle part comes only with the lunch box.
  supply.Use("eaglelocket")
      .Sound("aud_use_armysign")
      .Plays(Fade("spr_abandonedsupply_eagl", 0, 1, 0.5, kEaseIn),
             If(Done("use_armysign"), opening))
      .End(Show("spr_abandonedsupply_eagl", "spr_evacuationcamp_eagle"),
           If(Done("use_armysign"), opened));

  const PickupEvent& part2 = supply.Pickup("puzzlepart2")
                                 .PartOf("puzzlepart", 4)
                                 .CountsMapTask()
                                 // It flies in sight also when it comes with the lunch box.
                                 .Before(Show("obj_abandonedsupply_puzzlepart2"))
                                 .End(Delete("spr_evacuationcamp_puzzlepart2"));
  supply.Pickup("lunchbox")
      .Complex()
      .CountsMapTask()
      .End(Delete(shadow, "spr_evacuationcamp_lunchbox"))
      .Script(Mark("get_lunchbox"), Fire("get_lunchbox"),
              If(!Done("get_puzzlepart2"), {part2.Perform()}, {TakeSound()}),
              If(Done("get_briefcaseamulet"), {CloseZone()}));
}

Place& EvacuationCamp::DeclareIronBox() {
  Place& iron = AddZone("ironbox");
  const PickupEvent& opener =
      iron.Pickup("opener").Lights("lunchbox").End(Delete("spr_evacuationcamp_opener"));
  iron.Pickup("matches").Lights("oldlamp").End(Delete("spr_evacuationcamp_matches"));
  iron.Pickup("amuletvelin").End(Delete("spr_evacuationcamp_amuletvelin"));
  iron.Pickup("fuse").Lights("oldlamp");
  iron.Pickup("lvl3hammer").End(Delete("spr_evacuationcamp_hammer"));
  // The amulet is gone before the small door can be opened, so these four empty the box.
  iron.EmptiedBy("get_lvl3hammer", "get_opener", "get_matches", "get_fuse");

  iron.Use("adjuster")
      .Plays(TakeIfLeft(opener), Play(kIronBox, "func_cover_box_part_2_use"))
      .End(Delete("spr_evacuationcamp_cover_box_close", "obj_ironbox_small_door_shut"),
           Rewind(kIronBox, "func_box_door_small_close_click"),
           Enable("obj_ironbox_amuletvelin", "obj_ironbox_matches", "obj_ironbox_use_ironkey"),
           Show("spr_evacuationcamp_cover_box_open"),
           If(!Done("get_amuletvelin"), {Show("spr_evacuationcamp_amuletvelin")}),
           If(!Done("get_matches"), {Show("spr_evacuationcamp_matches")}));
  iron.Use("ironkey")
      .Requires("use_adjuster")
      .Plays(Play(kIronBox, "func_key_use"))
      .End(Delete("spr_evacuationcamp_door_close"), Rest(kIronBox, "func_key_use"),
           Enable("obj_ironbox_fuse", "obj_ironbox_lvl3hammer"),
           Show("spr_evacuationcamp_door_open"),
           If(!Done("get_lvl3hammer"), {Show("spr_evacuationcamp_hammer")}));

  iron.Touch("ironbox_box_1", Sfx("aud_xx_zz_ironbox_box_1"), Remark("obj_ironbox_use_adjuster"),
             Play(kIronBox));
  iron.Touch("ironbox_box_2", Sfx("aud_xx_zz_ironbox_box_2"), Remark("obj_ironbox_use_ironkey"),
             Play(kIronBox));
  // Before the lid is off, the small door says that both stand in the way.
  iron.Touch("ironbox_small_door", Sfx("aud_xx_zz_ironbox_box_2"),
             Remark("obj_ironbox_small_door_shut"), Play(kIronBox));
  iron.Refuses("ironkey", "obj_ironbox_small_door_shut", CommonSfx("aud_game_use_stuff_wrong"),
               Remark("obj_ironbox_small_door_shut"));
  return iron;
}

Place& EvacuationCamp::DeclareBarrier() {
  Place& barrier = AddZone("lvl3barrier");
  const PickupEvent& gauze =
      barrier.Pickup("torngauze")
          .Before(Show("spr_lvl3barrier_torngauze"))
          .Lights("sievebase")
          .End(Delete("spr_evacuationcamp_gauze"), Attach("obj_lvl3barrier_torngauze", kBarrier));

  barrier.Use("cardkey")
      .Plays(TakeIfLeft(gauze), Play(kBarrier, "func_cardkey_use"))
      .End(Delete(barrier.gate(), "spr_evacuationcamp_red", "spr_evacuationcamp_barrier_part"),
           Reveal("grm_evacuationcamp_outsideterminal"),
           Show("spr_evacuationcamp_barrier_part_open", "spr_evacuationcamp_green"),
           LightGate("grm_evacuationcamp_outsideterminal_focus"));
  barrier.EmptiedBy("get_torngauze", "use_cardkey");

  barrier.Touch("lvl3barrier_cloth", Sfx("aud_xx_zz_lvl3barrier_cloth"),
                Remark("obj_lvl3barrier_use_cardkey"), Play(kBarrier, "func_barrier_part_click"),
                Start(kBarrier, "func_gauze"));
  return barrier;
}

// The crow on the heap keeps everyone off the abandoned things until it is lured away.
void EvacuationCamp::DeclareCrow() {
  const Condition sparkles = [this] { return level_.state.IsOn(&CustomGameMode::fx_ho); };
  here()
      .Use("seeds")
      .Plays(
          Play("anm_evacuationcamp_seed"), Hide("anm_evacuationcamp_seed"),
          Play(kCrow, "func_crow_out"), [](Cmn& cmn) { cmn.Obj(kSceneGate).SetActive(true); },
          If(sparkles, {Fade(kSceneGate, 0, 1, 0.5)}))
      .End(Delete("anm_evacuationcamp_seed", kCrow), SwitchOn(kSceneGate));

  here().Touch("evacuationcamp_seeds", Sfx("aud_xx_zz_evacuationcamp_seeds"),
               Remark("obj_evacuationcamp_use_seeds"), Play(kCrow, "func_crow_angry"),
               Start(kCrow, "func_crow"));
}

// Vuvidu speaks the moment the camp is first clicked; only then can anything here be used.
void EvacuationCamp::DeclareVuvidu(Step open_zones) {
  const std::string first_area = "obj_evacuationcamp_clk_evacuationcampfirst";
  ClickEvent& first = here().Click("evacuationcampfirst").At(first_area + "_2");
  Conversation& talk = Conversation::Add(
      here(), {.name = "vuvidu1",
               .lines = {{"phrase_1", "aud_3lvl_derez_1_voc", 11.8, 1},
                         {"phrase_2", "aud_3lvl_derez_2_voc", 11, 2},
                         {"phrase_3", "aud_3lvl_derez_3_voc", 12, 3}},
               .handover = {Rewind(kVuvidu, "func_vuvidu_out"), FadeOut(kOverlay, 0.6),
                            Sfx("aud_rm_evacuationcamp_anim_spirit_diss"),
                            Play(kVuvidu, "func_vuvidu_out")},
               .after = {InterfaceInput(true), first.FirePhase("end"),
                         Remark("evacuationcamp_after_dialog_1"), ShowObjective(),
                         [this] { level_.character_buttons.current_dialog.clear(); }},
               .says_as = "lvl3vuvidu1",
               .skip_by_name = true,
               .lock_only_when_skipped = true});

  first.Talks(talk, Names(std::vector<std::string>{}), Music("aud_flashback_mus", 40))
      .Beg(Delete(first_area, first_area + "_2"))
      .End(Delete(kOverlay, kVuvidu), Reveal("obj_evacuationcamp_use_seeds"), open_zones);
}

}  // namespace wh::level3
