#include "levels/level4/rm_altar.h"

#include <algorithm>

#include "game/core/level.h"

namespace wh::level4 {

using namespace steps;

namespace {

constexpr char kDrawer[] = "anm_altar_drawer";
constexpr char kMonster[] = "anm_altar_monster";
constexpr char kGirl[] = "anm_altar_girl";
// Before the way home, a line on the rescue is read and the clearing fades out.
constexpr char kFade[] = "spr_altar_fade";
constexpr double kBoundLineSeconds = 2.5;
constexpr double kFadeSeconds = 1.0;
constexpr char kRopes[] = "obj_altar_ropes";
constexpr char kCuffs[] = "spr_altar_monster_cuffs";
constexpr char kCrossbow[] = "paralyzingcrossbow";

// The rooms that the nightmare house's first visit cut off, and those that are left behind now.
const Names kTown("rm_lvl4neartown", "rm_lvl4townsquare", "rm_outsidestation",
                  "rm_lvl4policestation");
const Names kNightmare("rm_outsidenightmarehouse", "rm_oldbridge", "rm_altar");

// Once the monster is bound, the nightmare rooms are left for good: a flower or the collectable
// still hidden in one of them, or the booth's lamps still unlit, would be lost with them.
Condition LeavesSomethingBehind() {
  return Condition([](const Cmn& cmn) {
    const auto& found = cmn.level.state.collect_found;
    const bool hides_more = std::ranges::any_of(kNightmare, [&](const std::string& room) {
      const auto counted = found.find(room);
      return (counted == found.end() ? 0 : counted->second) <
             cmn.level.game.map_rooms.at(room).collectables;
    });
    return hides_more || !cmn.IsEventDone("win_booth");
  });
}

Step BackToTown() {
  return [](Cmn& cmn) {
    for (const std::string& room : kTown) cmn.Run(OpenOnMap(room));
    for (const std::string& room : kNightmare) cmn.Run(BlockOnMap(room));
  };
}

}  // namespace

void Altar::Declare() {
  // The altar's longer rite, with its hearts, bottles and parts, is not built: its events keep
  // their names and have no hint.
  here().Marks("opn_altarfb", "clk_altarfirst", "get_nailfile", "get_emptybottle",
               "get_yellowheart", "get_bottlewithdarkliquid", "get_altarpart1", "get_blackheart",
               "get_bowlwithredliquid", "use_altarpart", "use_bottlewithdarkliquid",
               "use_bowlwithredliquid", "use_rubyeye", "use_emptybottle");

  here().Pickup("ancientcrossbow").Complex();
  const PickupEvent& oil = here().Pickup("cosmeticoil");

  // The dove fits the hollow in the altar's side, and the drawer under it slides out.
  here()
      .Use("amuletdove")
      .Plays(Show("spr_altar_trigger"), Play(kDrawer, "func_drawer_open"))
      .End(Rest(kDrawer, "func_drawer_open"),
           If(!Done("get_trigger"), {Reveal("spr_altar_trigger")}));
  here().Pickup("trigger").Lights("ancientcrossbow");

  // The first shot fells the monster, and the girl's ropes can be loosened; as she is freed it
  // rises again, and the second shot stiffens it for good.
  const Names shots("use_paralyzingcrossbow1", "use_paralyzingcrossbow2");
  here()
      .Use(kCrossbow, "use_paralyzingcrossbow1")
      .On("obj_altar_use_paralyzingcrossbow1")
      .SharedBy(shots)
      .Plays(Play(kMonster, "func_shot_1"))
      .End(Rest(kMonster, "func_shot_1"), Enable(kRopes))
      .Then(Remark("altar_after_shot_1"));

  WinEvent& freed = here().Win("onaltar").HintsAt(kRopes);
  freed
      .End(Delete(kRopes), Rest(kGirl, "func_free"), Rest(kMonster, "func_rise"),
           Enable("obj_altar_use_paralyzingcrossbow2"))
      .Script(Lock(), Sfx("aud_rm_altar_ropes"), Play(kGirl, "func_free"),
              Play(kMonster, "func_rise"), Unlock(), MarkAndFire(freed.name()),
              Remark("altar_after_girl"));

  here()
      .Use(kCrossbow, "use_paralyzingcrossbow2")
      .On("obj_altar_use_paralyzingcrossbow2")
      .SharedBy(shots)
      .Requires("win_onaltar")
      .Plays(Play(kMonster, "func_shot_2"))
      .End(Rest(kMonster, "func_shot_2"), Enable("obj_altar_use_handcuffs"))
      .Then(If(LeavesSomethingBehind(), {Remark("altar_before_handcuffs")}));

  // The handcuffs hold the monster, and the way home is open again. The oil goes along if it is
  // still here, for the town's outskirts need it.
  here()
      .Use("handcuffs")
      .Requires("use_paralyzingcrossbow2")
      .Before(If(!Done(oil.name()), {oil.Perform()}))
      .Inv(BackToTown(), SetObjective(49))
      .Plays(Show(kCuffs), Play(kMonster, "func_cuffed"))
      .End(Show(kCuffs), Rest(kMonster, "func_cuffed"))
      .Then(Locked(Remark("altar_bound"), Wait(kBoundLineSeconds), FadeIn(kFade, kFadeSeconds)),
            HideRemark(), ShowObjective(), GotoRoom("rm_outsidestation"));
  // A load between the handcuffs and the way home leads home at once: the map holds the nightmare
  // rooms blocked by then.
  OnOpen(If(Done("use_handcuffs") && !InReplay(), {GotoRoom("rm_outsidestation")}));
  // Back at the altar before binding it, the player is warned again while anything is left.
  OnOpen(If(Done("use_paralyzingcrossbow2") && !Done("use_handcuffs") && LeavesSomethingBehind(),
            {Remark("altar_before_handcuffs")}));
}

}  // namespace wh::level4
