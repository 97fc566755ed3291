/*
 * Binds the items, presses and openings of one room and its four close-ups to sequences of steps.
 * Progress lives in named events, which conditions such as Done read when a step runs. Where
 * several items belong together they may be used in any order, and whichever comes last sets off
 * the change. In these bindings Plays holds the animation, End sets how things are left, and Then
 * holds what follows. Input locked in one hook is often unlocked in a later one, so the hooks of a
 * close-up and of the room have to be changed together.
 */
#include "levels/level2/rm_dreams.h"

#include <array>

#include "game/mechanics/audio.h"
#include "game/mechanics/texts.h"
#include "levels/level2/rm_dreams/bonfire_pairs.h"
#include "story/flashback.h"
#include "story/puzzle.h"

namespace wh::level2 {

using namespace steps;

namespace {

constexpr char kRoomAmbience[] = "aud_rm_dreams_env";
constexpr char kCake[] = "anm_dreams_cake";
constexpr char kLadder[] = "use_ladder";
constexpr char kMill[] = "anm_waterfall_mill";
constexpr char kWheel[] = "anm_waterfall_wheel";
constexpr char kFire[] = "anm_bonfire_bonfire";
constexpr char kHand[] = "anm_bonfire_ring";
// These two are events, not objects: the hand is due once kFlashback is done and until kShowRing
// is.
constexpr char kShowRing[] = "opn_dreamsshowring";
constexpr char kFlashback[] = "opn_dreamsfb";

// The dreams' own ambience, and no other: also when a close-up's own loop was playing.
Step DreamsAmbience() {
  return [](Cmn& cmn) { cmn.PlayOnlyAmbience(kRoomAmbience); };
}

// A close-up's loop over the room's.
Step ZoneAmbience(std::string file) {
  // The name is moved into the step, because the step runs later, when the caller's string may be
  // gone.
  return [file = std::move(file)](Cmn& cmn) {
    cmn.level.audio.PlayAudio(Channel::kEnv, cmn.AudioPath("env", file));
  };
}

// Used when the cake or the bonfire closes, so that a note does not linger over the room while it
// fades.
Step HideNoteAtOnce() {
  return [](Cmn& cmn) { cmn.level.texts.HideNote({.fade = false}); };
}

struct Figurine {
  const char* item;
  const char* figure;  // in the names of its animation and clip
};
constexpr std::array<Figurine, 2> kFigurines = {
    {{"bridefigurine", "bride"}, {"groomfigurine", "groom"}}};

// One bird goes by different names in different places, and each must match its resources. The
// swan's item is "swanmedallion", its close-up animation "anm_oncloud_swam" and its gate sprite
// "spr_dreams_cloudgate_swan", so the spellings cannot be made uniform here alone.
struct Medallion {
  const char* item;
  const char* bird;  // its bird in the close-up
  const char* slot;  // its place on the room's gate
  Keys jolt;
};

// Each jolt peaks at 0.3 seconds and is back at its first position at 0.6, so repeated presses do
// not shift a medallion.
std::array<Medallion, 3> Medallions() {
  return {{{"pigeonmedallion",
            "eagl",
            "pigeon",
            {{0, kLinear, Vec2{0, 0}}, {0.3, kLinear, Vec2{0, -3}}, {0.6, kLinear, Vec2{0, 0}}}},
           {"storkmedallion",
            "heron",
            "heron",
            {{0, kLinear, Vec2{0, 0}}, {0.3, kLinear, Vec2{-3, 2}}, {0.6, kLinear, Vec2{0, 0}}}},
           {"swanmedallion",
            "swam",
            "swan",
            {{0, kLinear, Vec2{0, 0}}, {0.3, kLinear, Vec2{2, 2}}, {0.6, kLinear, Vec2{0, 0}}}}}};
}

}  // namespace

void Dreams::Declare() {
  HoldsCollectable(5);
  FirstVisit().Then(Music("aud_scare_4_mus", 12));
  // Nothing of the chapter binds the ladder's pick-up, but its handler is offered all the same.
  here().Marks("get_ladder", "use_wheelbelt");
  // The event is marked by this handler itself, which is why the room lists it under Marks above.
  // The same goes for use_wheelbelt, which the waterfall marks.
  here().Handler("get_ladder", MarkAndFire("get_ladder"), TakeSound(), CloseZone());

  DeclareWeddingCake();
  DeclareCloudGate();
  DeclareWaterfall();
  DeclareBonfire();
}

// Expects input to be locked already and unlocks it after the growth. The ladder event is marked
// only once the clip has played, so a growth cut short still counts as due. The empty Step gives
// both branches of the choice the same type.
Step Dreams::CakeGrows(bool with_sound) const {
  return InOrder(with_sound ? Sfx("aud_rm_dreams_anim_cloud") : Step(Steps()), Play(kCake),
                 Unlock(), MarkAndFire(kLadder), Start(kCake));
}

// The figurines go on in either order. The second one transforms the cake, locks input and closes
// the close-up; the closing hooks then play the growth in the room, and that ends in the ladder
// event.
void Dreams::DeclareWeddingCake() {
  Place& cake = AddZone("weddingcake").FreeStanding();
  const Names figurines("use_bridefigurine", "use_groomfigurine");

  for (const Figurine& figurine : kFigurines) {
    const std::string event = Name("use_{}", figurine.item);
    const std::string animation = Name("anm_weddingcake_{}", figurine.figure);
    const std::string clip = Name("func_use_{}", figurine.figure);
    const std::string on_cake = Name("spr_dreams_weddingcake_{}", figurine.figure);
    // Looks at the other figurine only: while the bride is being placed, it asks whether the groom
    // is already there.
    const Condition is_last = OthersDone(figurines, event);
    cake.Use(figurine.item)
        .Sound("aud_use_bridefigurine")
        .Plays(
            Show(animation), Play(animation, clip),
            If(is_last, {Meanwhile(Play("anm_weddingcake_transform_fx", "func_cake_transform_fx")),
                         Play("anm_weddingcake_cake", "func_cake_transform")}))
        .End(If(is_last, {Delete(cake.gate(), "obj_dreams_weddingcake")},
                {Show(animation), Rest(animation, clip)}),
             Show(on_cake))
        // The cake's growth in the room unlocks again.
        .Then(If(is_last, {Lock(), CloseZone()}));
  }

  // The ladder stands once the growth has ended; until then input stays locked.
  const Condition grows = Done("use_bridefigurine", "use_groomfigurine") && !Done(kLadder);
  // Prepares the growth before the room is seen: the cake is shown at the start of its clip. It
  // serves both the closing close-up and a new entry to the room; on a new entry the figurine's
  // own lock has not run, so the lock has to be taken here.
  const Step ready_to_grow = If(grows, {Lock(), Show(kCake), Rewind(kCake, "func_cacke_growup")});
  cake.OnPreClose(ready_to_grow);
  // After the ladder stands, `grows` is false and closing the cake only hides the note.
  cake.OnClose(If(grows, {CakeGrows(true)}), HideNoteAtOnce());
  // Cut short, the growth plays again at the next entry, without its sound.
  OnPreOpen(ready_to_grow, If(Done(kLadder), {Start(kCake)}));
  OnOpen(If(grows, {CakeGrows(false)}));

  // Opens the way to the cloud gate, whose medallions also ask for this event. The cake is left in
  // its standing clip, which CakeGrows starts after firing.
  here().Event(kLadder).End(Delete("obj_dreams_use_ladder"), SwitchOn("gzz_dreams_oncloud"),
                            Show(kCake), Rewind(kCake, "func_cacke"));

  // The clips are rewound first, so each touch plays them from the beginning.
  cake.Touch("weddingcake_figurine", Sfx("aud_xx_zz_weddingcake_cake"),
             Remark("obj_weddingcake_use_figurine"), Rewind("anm_weddingcake_figure"),
             Start("anm_weddingcake_figure"), Rewind("anm_weddingcake_cake"),
             Play("anm_weddingcake_cake"));
}

// Taking the ballerina frees the places for the medallions; the three medallions then open the
// gate to the next room. Each medallion changes both the close-up and the gate seen in the room.
void Dreams::DeclareCloudGate() {
  Place& cloud = AddZone("oncloud");
  const std::array<Medallion, 3> medallions = Medallions();
  const Names uses("use_pigeonmedallion", "use_storkmedallion", "use_swanmedallion");

  // The medallions' places lie under the ballerina, and answer once she is taken, so that the
  // gate cannot swallow her for good.
  cloud.Pickup("ballerina")
      .End(Delete("spr_oncloud_ballerina_backlayer", "obj_oncloud_ballerina_overlap",
                  "spr_dreams_cloudgate_ballerina"),
           Disable("obj_oncloud_ballerina"), Enable("obj_oncloud_slots"));

  // Run by the last medallion. It removes the way into this close-up and switches on
  // gmg_dreams_birds in its place, so the closed gate's sprites go in both their versions.
  const Steps open_gate_in_room = {
      SwitchOn("gmg_dreams_birds"), Show("spr_dreams_cloudgate_open"),
      Delete(cloud.gate(), "spr_dreams_cloudgate_pigeon", "spr_dreams_cloudgate_heron",
             "spr_dreams_cloudgate_swan", "spr_dreams_cloudgate_closed",
             "spr_dreams_cloudgate_pigeon_2", "spr_dreams_cloudgate_heron_2",
             "spr_dreams_cloudgate_swan_2")};
  // Filled before the medallions are bound, because each binding copies the list and any of the
  // three may be the last to use it.
  Steps birds_go;
  for (const Medallion& medallion : medallions) {
    birds_go.push_back(Conceal(Name("anm_oncloud_{}", medallion.bird)));
  }

  for (const Medallion& medallion : medallions) {
    const std::string event = Name("use_{}", medallion.item);
    const std::string bird = Name("anm_oncloud_{}", medallion.bird);
    const std::string clip = Name("func_use_{}", medallion.bird);
    // Decided when the medallion is placed, not when it is bound. With pigeon and swan in place,
    // the stork is last and brings the opening.
    const Condition is_last = OthersDone(uses, event);
    cloud.Use(medallion.item)
        .GateRequires(Done(kLadder))
        .Sound("aud_zz_oncloud_insert_parts")
        .Plays(Play(bird, clip))
        .End(
            Delete(Name("spr_dreams_cloudgate_{}_1", medallion.slot)),
            Show(Name("spr_dreams_cloudgate_{}", medallion.slot),
                 Name("spr_dreams_cloudgate_{}_2", medallion.slot)),
            Show(Name("spr_oncloud_{}_placed", medallion.item)), Show(bird), Rest(bird, clip),
            [bird](Cmn& cmn) { cmn.Obj(bird).SetLayer(20); }, If(is_last, open_gate_in_room))
        // The third medallion opens the gate and leads straight into the maze.
        .Then(If(is_last, {Lock(), Sfx("aud_zz_oncloud_open_gates_mg_appears"), birds_go,
                           Play("anm_oncloud_gate", "func_gate_open"), Unlock(), CloseZone(),
                           GotoRoom("mg_birds")}));
  }

  // A placed bird jolts in its place; the others stir.
  Steps answer = {Sfx("aud_xx_zz_cell_medallion"), Remark("obj_oncloud_use_medallion")};
  // Whether a bird is placed is asked at each press, so this one list serves from the first
  // medallion to the last. The jolts run alongside, so they do not hold up the gate's clip that
  // follows.
  for (const Medallion& medallion : medallions) {
    const std::string bird = Name("anm_oncloud_{}", medallion.bird);
    answer.push_back(
        If(Done(Name("use_{}", medallion.item)),
           {Meanwhile(Animate(Name("spr_oncloud_{}", medallion.bird), Prop::kPos, medallion.jolt))},
           {Rewind(bird), Start(bird)}));
  }
  answer.push_back(Rewind("anm_oncloud_gate"));
  answer.push_back(Play("anm_oncloud_gate"));
  // Locked keeps a second press from restarting the clips midway. The three places share the step:
  // whichever is pressed, every bird answers.
  const Step touch = Locked(answer);
  cloud.NumberedHandler("touch_oncloud_medallion", {touch, touch, touch});
}

// Belt and wheel may come in either order, and the second starts the mill. That opens the place
// for the bowl, which yields the healing water.
void Dreams::DeclareWaterfall() {
  Place& waterfall = AddZone("waterfall");

  // The end state for whichever part comes second. The still mill and wheel are deleted in favour
  // of the running ones, and the waterfall's clip is rewound here for water_flows to start.
  const Steps mill_runs = {
      Delete(kMill, kWheel, "anm_dreams_leaves", "anm_waterfall_leaves"),
      Reveal("obj_waterfall_use_bowl"),
      Show("anm_dreams_wheel", "spr_dreams_waterfall_light", "spr_dreams_wheel_light",
           "spr_dreams_flowers_1", "spr_dreams_flowers_2", "spr_dreams_flowers_3"),
      Start("anm_dreams_wheel"),
      Show("anm_waterfall_running"),
      Start("anm_waterfall_running"),
      Rewind("anm_waterfall_waterfall", "func_waterfall_2")};
  const Steps mill_starts = {Show(kMill), Play(kMill, "func_start")};
  // The bowl requires use_wheelbelt, not the two single events, so without this mark the water
  // could never be drawn.
  const Steps water_flows = {Mark("use_wheelbelt"), Start("anm_waterfall_waterfall")};

  // Belt first: the wheel is not done, so the belt just rests on the mill. The wheel then finds
  // use_belt done, hides itself, starts the mill and marks use_wheelbelt. With the wheel first,
  // the belt takes that part.
  waterfall.Use("belt")
      .Plays(Show(kMill), Play(kMill, "func_use_belt"),
             If(Done("use_wheel"), {Meanwhile(Fade(kWheel, 1, 0, 0.3)), mill_starts}))
      .End(If(Done("use_wheel"), mill_runs, {Show(kMill), Rest(kMill, "func_use_belt")}))
      .Then(If(Done("use_wheel"), water_flows));
  // Without the belt the wheel turns alone, in the close-up and in the room. That lone turning
  // must not start once the belt is there, as mill_runs has deleted the wheel.
  waterfall.Use("wheel")
      .Plays(Show(kWheel), Play(kWheel, "func_use_wheel"),
             If(Done("use_belt"), {Hide(kWheel), mill_starts}))
      .End(If(Done("use_belt"), mill_runs,
              {Show(kWheel), Rest(kWheel, "func_use_wheel"), Show("anm_dreams_wheel"),
               Start("anm_dreams_wheel")}))
      .Then(If(Done("use_belt"), water_flows, {Start(kWheel, "func_waterfall_onlywheel")}));

  // The crossbeams alone are only the wheel's spokes: they hear that the rim is still wanting.
  waterfall.Refuses("crossbeams", "obj_waterfall_use_wheel", CommonSfx("aud_game_use_stuff_wrong"),
                    Remark("waterfall_crossbeams"));

  const PickupEvent& water = waterfall.Pickup("healingwater")
                                 .From("obj_waterfall_healingwater_get")
                                 .End(Delete("spr_dreams_waterfall_bottle"));
  // The bottle is left ready to be taken and then picked up at once, so the player does not have
  // to press it.
  waterfall.Use("bowl")
      .Requires("use_wheelbelt")
      .Plays(Show("anm_waterfall_battle"), Play("anm_waterfall_battle", "func_use_battle"))
      .End(Delete("anm_waterfall_battle"), Reveal("obj_waterfall_healingwater_get"),
           Show("spr_dreams_waterfall_bottle"))
      .Then(water.Perform());
  waterfall.EmptiedBy("get_healingwater");

  // The lone wheel's clip is started again here, since the step that first started it runs only
  // when the wheel is placed.
  waterfall.OnPreOpen(
      ZoneAmbience("aud_zz_waterfall_env"),
      If(Done("use_wheel") && !Done("use_belt"), {Start(kWheel, "func_waterfall_onlywheel")}));
  // Playing the room's ambience alone also ends the waterfall's loop, which would otherwise go on
  // in the room.
  waterfall.OnPreClose(DreamsAmbience());

  // The remark always comes, but the mill rattles only while it has neither part. A placed belt
  // rests in a clip of the same animation, and rewinding would lose that pose.
  const auto mill_answer = [](const char* place) {
    return InOrder(Remark(place),
                   If(!Done("use_belt") && !Done("use_wheel"),
                      {Locked(Sfx("aud_xx_zz_waterfall_mill"), Rewind(kMill), Play(kMill))}));
  };
  waterfall.NumberedHandler("touch_waterfall_mill", {mill_answer("obj_waterfall_use_belt"),
                                                     mill_answer("obj_waterfall_use_wheel")});
}

// The main line runs powder, pairs, memory, hand, ring, and spans several openings: winning the
// pairs closes the fire, the memory follows, and the hand rises at the next opening. Lighting the
// torch stands apart from this line.
void Dreams::DeclareBonfire() {
  Place& bonfire = AddZone("bonfire").FreeStanding();

  const PickupEvent& torch = bonfire.Pickup("torch")
                                 .At("obj_bonfire_torch_get")
                                 .From("obj_bonfire_torch_con")
                                 .End(Delete("spr_bonfire_torch_shadow"));
  // Enables the lit torch and then takes it for the player, as the bowl does with the water.
  bonfire.Use("taredtorch")
      .Plays(Show("anm_bonfire_torch"), Play("anm_bonfire_torch", "func_torch_get"))
      .End(Show("anm_bonfire_torch"), Rest("anm_bonfire_torch", "func_torch_get"),
           Enable("obj_bonfire_torch_get"))
      .Then(torch.Perform());
  // The burnt-out torch from the swamp only chars in the flames: it hears what it lacks.
  bonfire.Refuses("extincttorch", "obj_bonfire_use_taredtorch",
                  CommonSfx("aud_game_use_stuff_wrong"), Remark("bonfire_extincttorch"));

  // The names must match those that BonfirePairs builds for its cards: obj_bonfire_pair_1_1,
  // obj_bonfire_pair_1_2 and so on.
  Names cards;
  for (int pair = 1; pair <= BonfirePairsRules::kPairs; ++pair) {
    for (int picture = 1; picture <= 2; ++picture) {
      cards.push_back(Name("obj_bonfire_pair_{}_{}", pair, picture));
    }
  }
  const Names blue_fire("anm_bonfire_blue_smoke", "anm_bonfire_bluefire", "anm_bonfire_ho_smoke");
  // The fire moves from obj_bonfire_inside to obj_bonfire_ho for the length of the game, and the
  // win moves it back.
  bonfire.Use("divinationpowder")
      .Plays(Show(blue_fire), Show("obj_bonfire_ho"), Show(cards), Play(kFire, "func_bag_use"),
             Fade("obj_bonfire_frame", 0, 1, 0.5))
      .End(
          Delete("anm_bonfire_fire", "anm_bonfire_smoke", "anm_dreams_bonfire"),
          // Under the pictures, which must stay clear.
          Attach(kFire, "obj_bonfire_ho"), [](Cmn& cmn) { cmn.Obj(kFire).SetLayer(-1); },
          Show("anm_dreams_bonfire_2", "obj_bonfire_frame"), Reveal(cards), Show(blue_fire),
          Disable("obj_bonfire_inside"), Reveal("obj_bonfire_ho"), Rewind(kFire, "func_miniho_anm"))
      .Then(Start(kFire));

  // The pairs draw themselves before the hand's hooks below.
  BonfirePairs& pairs = Puzzle::Add<BonfirePairs>(bonfire);
  // The fire is attached elsewhere before obj_bonfire_ho is deleted, so it no longer hangs on an
  // object that goes away. Closing then makes room for the memory, which is due after this event.
  pairs.win()
      .End(
          Attach(kFire, "obj_bonfire_inside"), [](Cmn& cmn) { cmn.Obj(kFire).SetLayer(-1); },
          Rewind(kFire, "func_blue_bonfire_anm"), Start(kFire), Delete("obj_bonfire_ho"))
      .Then(CloseZone());

  // After the memory, a hand rises from the fire with the second ring.
  bonfire.Event(kShowRing).End(Enable("spr_bonfire_weddingring2", "obj_bonfire_inside"),
                               Show(kHand), Rewind(kHand, "func_hand_anm"));
  const Condition hand_due = Done(kFlashback) && !Done(kShowRing);
  // Three cases. Before the hand is due only the fire's loop plays; when it is due, input is
  // locked too, until OnOpen unlocks it; once it has risen, its clip runs again and the room's
  // ambience stays.
  bonfire.OnPreOpen(If(Done(kShowRing), {Start(kHand)}), If(hand_due, {Lock()}),
                    If(!Done(kShowRing), {ZoneAmbience("aud_zz_bonfire_env")}));
  // The event is marked before the rise and fired after it. From the mark on, kShowRing counts as
  // done, so the rise does not play a second time.
  bonfire.OnOpen(If(
      hand_due, {Mark(kShowRing), DreamsAmbience(), Sfx("aud_zz_bonfire_appear_hand"), Show(kHand),
                 Play(kHand, "func_ring_get"), Unlock(), Fire(kShowRing), Start(kHand)}));
  // After the rise the room's ambience is already playing, so there is nothing to change back.
  bonfire.OnPreClose(If(!Done(kShowRing), {DreamsAmbience()}));

  Flashback& flashback = Flashback::Add(here(), bonfire,
                                        {.name = "charlesflashback2",
                                         .due_after = pairs.win().name(),
                                         .music = "aud_flashback_3_mus",
                                         // The hand's rise in the bonfire unlocks.
                                         .after = {Lock()},
                                         .zone_grows_from = {512, 384},
                                         .extra_subtitle = false,
                                         .clips_named_as_dialog = true});
  // These are the room's own hooks, for an entry with the memory still due: input is held before
  // the room opens, and the memory begins once it has.
  OnPreOpen(flashback.LockIfDue());
  OnOpen(flashback.BeginIfDue());
  bonfire.OnClose(HideNoteAtOnce());

  bonfire.Pickup("weddingring2")
      .CountsMapTask()
      .End(Delete("spr_bonfire_ring_shadow"))
      // The lit torch is needed in the swamp, so the fire stays open until it has been taken.
      .Then(If(!Done("get_torch"), {CloseZone()}));
  bonfire.SwitchedOffBy("get_weddingring2", "get_torch");
}

}  // namespace wh::level2
