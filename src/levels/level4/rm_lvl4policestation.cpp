#include "levels/level4/rm_lvl4policestation.h"

namespace wh::level4 {

using namespace steps;

namespace {

constexpr char kDoor1[] = "anm_firecabinet_door_1";
constexpr char kDoor2[] = "anm_firecabinet_door_2";
// The doors' clips are named the other way round.
constexpr char kDoor1Opens[] = "func_door2_opn";
constexpr char kDoor2Opens[] = "func_door1_opn";
constexpr char kPlacing[] = "anm_firecabinet_fireman_use";

}  // namespace

void PoliceStation::Declare() {
  FirstVisit().Inv(SetObjective(44)).Then(ShowObjective());
  DeclareFireCabinet();
  DeclareWorkdesk();
  DeclareSafe();
}

// Door 1 opens once both fireman figurines stand in their places, door 2 with the fork. The crowbar
// lies in the open, and the cabinet stays until the last of its three things is taken.
void PoliceStation::DeclareFireCabinet() {
  Place& cabinet = AddZone("firecabinet");

  const Names figurines("use_firemanfigurine1", "use_firemanfigurine2");
  for (int number = 1; number <= 2; ++number) {
    UseEvent& use = cabinet.Use(Name("firemanfigurine{}", number));
    const std::string other = figurines.at(2 - number);
    const Condition other_stands = Done(other);
    // Both figures stay standing on their plinths once the door opens, in the close-up and in the
    // room, also after a load, so that the two never disagree about them.
    use.End(If(other_stands,
               {Delete(kPlacing), Rest(kDoor1, kDoor1Opens), Enable("spr_firecabinet_firehose"),
                Show("spr_lvl4policestation_fire_open_1", "spr_firecabinet_fireman_1",
                     "spr_firecabinet_fireman_2", "spr_lvl4policestation_fire_man1",
                     "spr_lvl4policestation_fire_man2")},
               {Show(Name("spr_firecabinet_fireman_{}", number),
                     Name("spr_lvl4policestation_fire_man{}", number))}))
        .Script(use.FirePhase("inv"), use.FirePhase("beg"), Lock(), Sfx("aud_use_firemanfigurine"),
                Show(kPlacing), Play(kPlacing, Name("func_firemanfigurine{}_use", number)),
                // The second stays standing beside the first while the game runs, as placed.
                If(other_stands,
                   {Sfx("aud_zz_firecabinet_open_right"), Delete(kPlacing),
                    Show(Name("spr_firecabinet_fireman_{}", number)), Play(kDoor1, kDoor1Opens)}),
                Unlock(), Mark(use.name()), use.FirePhase("end"),
                If(!other_stands, {Hide(kPlacing)}));
  }

  cabinet.Use("twoprongedfork")
      .Plays(Play(kDoor2, kDoor2Opens))
      .End(Rest(kDoor2, kDoor2Opens), Enable(kDoor2), Show("spr_lvl4policestation_fire_open_2"));

  cabinet.Pickup("firehose").End(Delete("spr_lvl4policestation_fire_hose"));
  cabinet.Pickup("award1").End(Delete("spr_lvl4policestation_fire_award"));
  cabinet.Pickup("lvl4crowbar").End(Delete("spr_lvl4policestation_fire_crowbar"));
  cabinet.EmptiedBy("get_firehose", "get_award1", "get_lvl4crowbar");

  const auto rattle = [](int number, const char* remark) {
    return Locked(Sfx(Name("aud_xx_zz_firecabinet_door_{}", number)), Remark(remark),
                  Play(Name("anm_firecabinet_door_{}", number)));
  };
  cabinet.NumberedHandler("touch_firecabinet_door",
                          {rattle(1, "obj_firecabinet_use_firemanfigurine"),
                           rattle(2, "obj_firecabinet_use_twoprongedfork")});
}

}  // namespace wh::level4
