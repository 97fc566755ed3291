#include "levels/level2/rm_nearchapel.h"

namespace wh::level2 {

using namespace steps;

namespace {

constexpr char kMask[] = "anm_bigtree_mask_eyes";
constexpr char kCage[] = "anm_bigtree_cage";
constexpr char kVine[] = "anm_bigtree_branch";
constexpr char kPuppy[] = "anm_bigtree_puppy";

}  // namespace

void NearChapel::DeclareBigTree() {
  Place& tree = AddZone("bigtree");

  // The mask in the bark greets the player on the first look.
  tree.Event("opn_bigtree").End(Delete(kMask));
  tree.OnPreOpen(If(!Done("opn_bigtree"), {Lock()}));
  tree.OnOpen(If(!Done("opn_bigtree"),
                 {Sfx("aud_zz_bigtree_anim_first_appear"), Mark("opn_bigtree"),
                  Say("bigtree_head_voc_1"), Voice("aud_mmg_gates_2_voc"), Start(kMask), Wait(5.2),
                  Remark("bigtree_open"), Fade(kMask, 1, 0, 0.2), Unlock(), Fire("opn_bigtree")}));

  // The cage holds the light head.
  tree.Use("cagekey")
      .Plays(Play(kCage, "func_cell_open"))
      .End(Delete("spr_nearchapel_tree_cage_1"), Rewind(kCage, "func_cell_open_2"), Enable(kCage),
           Show("spr_nearchapel_tree_cage_2"))
      .Then(Start(kCage));
  tree.Pickup("lighthead").End(Delete("spr_nearchapel_tree_head"));

  // The tar on the stump makes a torch of the extinct one, which is taken at once.
  const PickupEvent& torch = tree.Pickup("taredtorch").At("obj_bigtree_torch");
  tree.Use("extincttorch")
      .Plays(Show("anm_bigtree_torch"), Play("anm_bigtree_torch"))
      // Left before it is taken, the torch waits on the stump.
      .End(Hide("anm_bigtree_torch"), Reveal("obj_bigtree_torch"))
      .Then(torch.Perform());

  // The healing water makes the vine flower, and the branch and the medallion can be taken.
  tree.Use("healingwater")
      .Plays(Play(kVine, "func_vine_flowers_open"))
      .End(Delete("spr_nearchapel_tree_branch_1"), Rest(kVine, "func_vine_flowers_open"),
           Reveal("obj_bigtree_branch"), Enable("obj_bigtree_bloom"),
           Show("obj_bigtree_vine_flowers", "spr_bigtree_storkmedallion"),
           SwitchOn("gfx_bigtree_magicbranch", "gfx_bigtree_storkmedallion"),
           Show("anm_nearchapel_tree_branch_2"));
  tree.Pickup("storkmedallion");
  tree.Pickup("magicbranch")
      .At("obj_bigtree_branch")
      // The flowering vine stays on the trunk, in the room too.
      .End(Delete("spr_bigtree_branch_sh"))
      .Script(TakeWhatIsLeft(Names("get_magicbranch", "get_storkmedallion")),
              tree.LeaveIfEmptiedBy("get_magicbranch"));

  // The puppy wants its ear and its lamp back, in either order; then it gives what it guarded,
  // and keeps both, as the room shows it.
  const auto puppy_use = [&](const std::string& item, const char* clip, const char* other,
                             const std::string& in_room, const Names& shown) {
    tree.Use(item)
        .Plays(Play(kPuppy, clip), If(Done(other), {Play(kPuppy, "func_dog_give_objects")}))
        .End(Show(shown), If(Done(other),
                             {Show(in_room), Rewind(kPuppy, "func_dog_sitting_happy"),
                              Enable(kPuppy), Reveal("obj_bigtree_puppy_gifts"),
                              Show("spr_nearchapel_tree_bag", "spr_nearchapel_tree_trinket")},
                             {Show(in_room)}))
        .Then(If(Done(other), {Start(kPuppy)}, {Start(kPuppy, "func_dog_sitting_sad")}));
  };
  puppy_use("spring", "func_ear_right_use", "use_bulb", "spr_bigtree_spring",
            Names("spr_nearchapel_tree_spring"));
  puppy_use("bulb", "func_dog_lamp_use", "use_spring", "spr_bigtree_bulb",
            Names("spr_nearchapel_tree_lamp", "spr_nearchapel_tree_lamp_2"));
  tree.Pickup("turtletrinket").End(Delete("spr_nearchapel_tree_trinket"));
  tree.Pickup("smallbag")
      .End(Delete("spr_nearchapel_tree_bag"))
      .Script(TakeWhatIsLeft(Names("get_smallbag", "get_turtletrinket")),
              tree.LeaveIfEmptiedBy("get_smallbag"));

  tree.EmptiedBy("get_magicbranch", "get_storkmedallion", "get_smallbag");

  tree.Touch("bigtree_cage", Sfx("aud_xx_zz_bigtree_cage"), Remark("obj_bigtree_use_cagekey"),
             Play(kCage, "func_cell_door_click"), Start(kCage, "func_cell"));
  // The puppy's line tells only what it still lacks, once its ear or its lamp is back.
  tree.Touch(
      "bigtree_puppy", Sfx("aud_xx_zz_bigtree_puppy"),
      If(Done("use_spring"), {Remark("bigtree_puppy_lamp")},
         {If(Done("use_bulb"), {Remark("bigtree_puppy_ear")}, {Remark("obj_bigtree_use_spring")})}),
      Play(kPuppy, "func_dog_click"), Start(kPuppy, "func_dog_sitting_sad"));
  tree.Touch("bigtree_branch", Sfx("aud_xx_zz_bigtree_branch"),
             Remark("obj_bigtree_use_healingwater"), Play(kVine, "func_vine_click"),
             Start(kVine, "func_vine"));
}

}  // namespace wh::level2
