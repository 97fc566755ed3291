/*
 * Declares the room where a policeman talks twice and three close-up zones hold the things he and
 * the player need. The first talk binds the zones' gates and hands over the handbag; the photo
 * starts the second, which gives the radio and the police star, and the star opens the barrier to
 * the town square. Each event keeps its passing steps apart from the end phase that holds its
 * lasting state, and later events ask by name what is done. The zones must be declared before the
 * first talk, and the tutorials pick up on opening wherever the player left off.
 */
#include "levels/level1/rm_neartown.h"

#include <cmath>

#include "game/interface/buttons/map_button.h"
#include "game/mechanics/collectables.h"
#include "game/mechanics/tutorials.h"
#include "levels/level1/tutorials1.h"

namespace wh::level1 {

using namespace steps;

namespace {

// Shared by the end of the first talk and by a later opening of the room, so both show the same
// lesson.
Step HandbagTutorial() { return Tutorial("tutor_3", {512, 240}, {{{-170, 200}, 2.7}}); }

}  // namespace

void NearTown::Declare() {
  HoldsCollectable(1);
  FirstTripSounds("townsquare", "aud_click_rm_townsquare_go");

  // The zones come first because the first talk takes the steps that bind their gates. The trailer
  // is also passed to the chest, which adds its items to that zone.
  Place& barrier = DeclareBarrier();
  Place& shield = DeclareGreetingShield();
  Place& trailer = DeclareMiniTrailer();
  DeclareChest(trailer);
  DeclareFirstTalk(InOrder(barrier.BindGate(), shield.BindGate(), trailer.BindGate()));
  DeclareSecondTalk();
  DeclareTutorials();
}

Place& NearTown::DeclareBarrier() {
  Place& barrier = AddZone("barrier");

  // The amulet animation stays after the locket is taken and goes on with its own loop, until the
  // police star deletes it.
  barrier.Pickup("mayalocket")
      .Lights("childhandbag")
      .Plays(Sfx("aud_zz_barrier_take_metal"), Play("anm_barrier_amulet", "func_mayalocket_get"))
      .Then(Start("anm_barrier_amulet", "func_mayalocket_fon"));

  // The way to the town square is revealed in the end phase, once the lock has opened.
  barrier.Use("policestar")
      .Beg(Delete("anm_barrier_amulet"))
      .Plays(Play("anm_barrier_lock", "func_open_lock"))
      .End(Delete("spr_neartown_barrier"), Reveal("grm_neartown_townsquare"),
           Show("spr_neartown_barrier_2_1", "spr_neartown_barrier_2_2"));
  barrier.EmptiedBy("use_policestar");

  barrier.Touch("barrier", Sfx("aud_xx_zz_barrier_lock"), Remark("obj_barrier_use_policestar"),
                Play("anm_barrier_lock", "func_cleek_lock"),
                Start("anm_barrier_lock", "func_fon_lock"));
  return barrier;
}

Place& NearTown::DeclareGreetingShield() {
  Place& shield = AddZone("greetingshield");
  const std::string board = "anm_greetingshield_board";

  shield.Pickup("coin1").PartOf("coin", 3).End(Delete("spr_greetingshield_coin1_bl"));

  // The iron fragment, the paper, the coal and the code follow in a fixed order: each end phase
  // enables or reveals the target of the next. The board is left at the start of
  // func_board_crumbling, the clip it plays when the code is taken.
  shield.Use("ironfragment")
      .Plays(Play(board, "func_screw"))
      .End(Delete("spr_neartown_shield_paint"), Rewind(board, "func_board_crumbling"),
           Enable("obj_greetingshield_use_paper"));

  // The fade is for the moment of use, while Show in the end phase sets the same paper as lasting
  // state.
  shield.Use("paper")
      .Requires("use_ironfragment")
      .Plays(FadeIn("spr_greetingshield_code_1", 0.3))
      .End(Show("spr_greetingshield_code_1"), Enable("obj_greetingshield_use_coal"));

  // The blank paper goes before func_cipher plays, so the two are not seen at once. The written
  // one that takes its place is also where the code is picked up.
  shield.Use("coal")
      .Requires("use_paper")
      .Beg(Delete("spr_greetingshield_code_1"))
      .Plays(Play(board, "func_cipher"))
      .End(Reveal("spr_greetingshield_code_2"), SwitchOn("gfx_greetingshield_code"),
           Rewind(board, "func_board_crumbling"));

  // What lies under the board is shown before the board falls, so it comes into view behind it.
  // Only the end phase reveals it for good and deletes the board, and with it the touch clip.
  shield.Pickup("code")
      .At("spr_greetingshield_code_2")
      .Before(Sfx("aud_zz_greetingshield_open_racer"))
      .Leaves(Show("obj_greetingshield_under"), Play(board))
      .End(Delete(board), Reveal("obj_greetingshield_under"), Show("spr_neartown_shield_hole"));

  shield.Pickup("blueracer").End(Delete("spr_neartown_shield_figurine"));
  // The coin can be taken before or after the racer, so the zone counts as empty only when both
  // are gone.
  shield.EmptiedBy("get_coin1", "get_blueracer");

  shield.Touch("greetingshield", Sfx("aud_xx_zz_greetingshield_paint"),
               Remark("obj_greetingshield_use_ironfragment"), Play(board));
  return shield;
}

Place& NearTown::DeclareMiniTrailer() {
  Place& trailer = AddZone("minitrailer");
  const std::string door = "anm_minitrailer_chest";

  trailer.Pickup("coal").End(Delete("spr_neartown_trailer_coal"));
  trailer.Pickup("radioswitch").End(Delete("spr_neartown_trailer_turner"));
  trailer.Pickup("corkscrew")
      .Lights("inflammablemixture")
      .End(Delete("spr_neartown_trailer_corkscrew"));

  // Kept so that the jack can perform this click itself when the door is still closed.
  const ClickEvent& open_door =
      trailer.Click("jack").Plays(Play(door)).End(Rewind(door, "func_door_cleek"));

  // A jack dropped on the closed door opens it first. What the trailer holds stays unseen until
  // the shutter lifts, since the jammed shutter's gap would show it sparkling out of reach.
  const std::string inside = "obj_minitrailer_inside";
  // After the door has been opened this way, Lock holds input again for the lift that follows. The
  // jack's sound stands among the steps, so it is heard after the door and not over it. The inside
  // fades in 0.2 seconds into the lift, and the end phase makes it usable.
  trailer.Use("jack")
      .Sound("")
      .Plays(If(!Done("clk_jack"), {open_door.Perform(), Lock()}), Sfx("aud_use_jack"),
             Meanwhile(Wait(0.2), FadeIn(inside, 0.5)), Play(door, "func_hi_lift"))
      .End(Delete("spr_neartown_trailer_closed"), Rewind(door, "func_op_chest_cleek"),
           Reveal(inside), Show("spr_neartown_trailer_open"));

  trailer.Touch("minitrailer", Sfx("aud_xx_zz_minitrailer_door"),
                Remark("obj_minitrailer_use_jack"), Play(door));
  return trailer;
}

// The three figurines go on in any order, and the last one opens the chest.
void NearTown::DeclareChest(Place& trailer) {
  // This is the same animation as the trailer's door, so the shutter and the chest share their
  // clips' object. Requiring the jack below keeps a figurine from starting the chest while the
  // shutter is still closed.
  const std::string chest = "anm_minitrailer_chest";
  const std::string placing = "anm_minitrailer_use_figurine";
  const Names figurines("use_leopardfigurine", "use_hippofigurine", "use_lemurfigurine");

  for (const auto& [animal, in_view] :
       {std::pair{"leopard", "leo"}, {"hippo", "hippo"}, {"lemur", "lemur"}}) {
    // With the hippo and the lemur in place, the leopard is the last and opens the chest; before
    // that a figurine only takes its place.
    const Condition is_last = OthersDone(figurines, Name("use_{}figurine", animal));
    // All three share one placing animation. The still figurine is shown before that is rewound to
    // func_none, so it does not vanish in between. The hammer and the antenna are enabled only
    // with the last figurine, as they lie in the chest.
    trailer.Use(Name("{}figurine", animal))
        .Requires("use_jack")
        .Sound("aud_zz_minitrailer_use_figurine")
        .Plays(Play(placing, Name("func_op_{}", animal)),
               Show(Name("spr_minitrailer_{}figurine", animal)), Rewind(placing, "func_none"),
               If(is_last, {Sfx("aud_zz_minitrailer_open_chest"), Play(chest, "func_op_chest")}))
        .End(Show(Name("spr_minitrailer_{}figurine", animal),
                  Name("spr_neartown_trailer_{}", in_view)),
             If(is_last, {Delete(placing, "spr_neartown_trailer_chest_1"),
                          Rest(chest, "func_op_chest"), Show("spr_neartown_trailer_chest_2"),
                          SwitchOn("spr_neartown_trailer_antane", "spr_neartown_trailer_hammer"),
                          Enable("obj_minitrailer_toyhammer", "obj_minitrailer_radioantenna")}));
  }

  trailer.Pickup("radioantenna")
      .Lights("brokenradio")
      .CountsMapTask()
      .End(Delete("spr_neartown_trailer_antane"));
  trailer.Pickup("toyhammer").CountsMapTask().End(Delete("spr_neartown_trailer_hammer"));
  // The loose things count too, or the zone would take them with it.
  trailer.EmptiedBy("get_radioantenna", "get_toyhammer", "get_radioswitch", "get_corkscrew");

  trailer.Touch("minitrailer_chest", Sfx("aud_xx_zz_minitrailer_chest"),
                Remark("obj_minitrailer_use_figurine"), Play(chest));
}

void NearTown::DeclareFirstTalk(Step open_zones) {
  ClickEvent& first = here().Click("neartownfirst");
  // The click is created first because the talk fires its end phase. That comes ahead of the
  // remark, the objective and the lesson, so the gates and the photo's target are ready when the
  // player is told what to do.
  Conversation& talk = Conversation::Add(
      here(), {.name = "policeman1",
               .lines = {{"phrase_1", "aud_officer_derez_voc_1", 7.5, 1},
                         {"answer_1", "aud_jennifer_voc_1", 7},
                         {"phrase_2", "aud_officer_derez_voc_2", 7, 2}},
               .handover = {Sfx("aud_rm_neartown_dlg_police_1"),
                            Play("anm_neartown_dialog_policeman1_body", "func_policeman_get_bag")},
               .after = {first.FirePhase("end"), Remark("neartown_after_dialog_1"), ShowObjective(),
                         HandbagTutorial()}});

  // Both click areas are deleted at the beginning, so the talk cannot be started twice.
  first.At("obj_neartown_clk_neartownfirst_2")
      .Talks(talk, "get_childhandbag")
      .Beg(Delete("obj_neartown_clk_neartownfirst", "obj_neartown_clk_neartownfirst_2"))
      .End(Reveal("obj_neartown_use_collectivephoto", "obj_neartown_trailer_bbt"), open_zones);

  // ShowTutor8 looks for the handbag's slot in the bar and does nothing without it, so it is
  // called a second after the pickup, while the talk is being dismissed. The overlay is deleted
  // only in the end phase, or it would be gone before it could leave.
  here()
      .Pickup("childhandbag")
      .Complex()
      .Leaves(Meanwhile(Wait(1), [this] { ShowTutor8(); }), talk.Dismiss())
      .End(Delete(talk.overlay()));
}

void NearTown::DeclareSecondTalk() {
  const std::string body = "anm_neartown_dialog_policeman2_body";
  // He holds out his open hand while the picture fades in, and only then plays the clip that takes
  // it.
  const Steps take_photo = {Sfx("aud_rm_neartown_dlg_police_2"), Play(body),
                            Start(body, "func_policeman_get_open_hand_wayting"),
                            FadeIn("spr_neartown_dialog_policeman2_picture", 0.3),
                            Play(body, "func_policeman_take_photo")};
  UseEvent& photo = here().Use("collectivephoto");
  const Steps raise_radio = {Sfx("aud_rm_neartown_dlg_police_radio"),
                             Play(body, "func_policeman_get_radio")};
  // Each line's first steps bring him into a pose and its last ones start the waiting loop that
  // fits it. From the second phrase on he holds the radio, so that loop differs from the first.
  Conversation& talk = Conversation::Add(
      here(),
      {.name = "policeman2",
       .lines = {{"phrase_1",
                  "aud_officer_derez_voc_3",
                  5,
                  1,
                  take_photo,
                  {Start(body, "func_policeman_wayting")}},
                 {"phrase_2",
                  "aud_officer_derez_voc_4",
                  3.5,
                  2,
                  raise_radio,
                  {Start(body, "func_policeman_wayting_radio")}},
                 {"answer_1", "aud_maya_1_voc", 4},
                 {"phrase_3", "aud_officer_derez_voc_5", 10, 3}},
       .handover = {Sfx("aud_rm_neartown_dlg_police_3"),
                    Play(body, "func_policeman_get_radio_map_key")},
       .after = {photo.FirePhase("end"), Remark("neartown_after_dialog_2"), ShowObjective()}});

  // The objective is set at the start with the photo, but shown only after the talk. The end phase
  // exchanges the officer for his second figure.
  photo.Talks(talk, Names("get_brokenradio", "get_policestar"))
      .Inv(SetObjective(9))
      .End(Delete("anm_neartown_officer"), Reveal("obj_neartown_officer_bbt"),
           Show("anm_neartown_officer_2"));

  // He steps back when the second of the two is taken, whichever that is.
  const Condition both_taken = Done("get_brokenradio", "get_policestar");
  // If the radio goes first, the star is not done and nothing happens; taking the star then
  // dismisses him. Both pickups carry the steps, as either may be the last.
  const Step step_back = If(both_taken, {talk.Dismiss()});
  const Step gone = If(both_taken, {Delete(talk.overlay())});
  PickupEvent& star = here().Pickup("policestar");
  // The star pickup is captured by reference and used when the map lands, long after this method
  // has returned, so it must live as long as the room. The callback fires "inv2" on arrival, and
  // the lesson about the map follows.
  const auto fly_map = [this, &star] {
    level_.Find<MapButton>()->MapActivate("spr_neartown_map", [this, &star] {
      cmn().Run(star.FirePhase("inv2"), Tutorial("tutor_10", {450, 384}, {{{-260, 220}, 2.6}}));
    });
  };

  here().Pickup("brokenradio").Complex().Leaves(step_back).End(gone);
  // The map button becomes active in a phase of its own, so that the flight can set it on landing
  // and not at the moment of the pickup.
  star.Phase("inv2", [this] { level_.Find<MapButton>()->MapSetActive("spr_neartown_map"); })
      .Leaves(fly_map, step_back)
      .End(gone);
}

void NearTown::DeclareTutorials() {
  // The lesson on achievements leads on to this one itself.
  const Condition toast_is_explained = [this] {
    // True while the achievements lesson is the current one and has not been finished. Without
    // this check tutor_2 would be started over it.
    return level_.tutorials.current == "tutor_11" && !cmn().IsEventDone("tutor_11");
  };
  // Each condition stands for a point where the player may have left. A talk that is over with the
  // handbag still on offer brings back the handbag lesson; once the bag is taken, the lesson on
  // flowers or collectables gets its turn.
  OnOpen(If(!toast_is_explained && !Done("clk_neartownfirst"),
            {Tutorial("tutor_2", {400, 380}, {{{320, 0}, -1.57}})}),
         If(Done("clk_neartownfirst") && !Done("get_childhandbag"), {HandbagTutorial()}),
         If(Done("get_childhandbag") || Done("tutor_8"), {FlowerOrCollectableTutorial()}));
}

// Points at the handbag's slot in the bar.
void NearTown::ShowTutor8() {
  const Object slot = Obj("hub_int_inventory_childhandbag");
  // Without a slot there is no place to point at, and a lesson already seen is not repeated.
  if (!slot || cmn().IsEventDone("tutor_8")) return;
  // Rounded down to a whole pixel, so 512.7 gives 512, and used for all the positions below, so
  // that they line up.
  const double x = std::floor(slot.AbsolutePos().x);
  Obj("obj_tutorial_tutor_8").SetX(-x);
  Obj("obj_tutorial_tutor_8_1").SetPos({x, 726});
  // The bar is held open first, or the slot could slide away while the lesson points at it.
  cmn().Run(HoldBarOpenForTutorial(), Tutorial("tutor_8", {x, 450}, {{{0, 160}, 3.14}}));
}

}  // namespace wh::level1
