/*
 * Sets up the statue close-up as a chain of events whose steps run later, when the player touches,
 * takes or uses something there. Until clk_statuefirst is done, opening the note or trying the
 * chest or the hand stirs the flowers instead of giving the usual answer. The necklace then
 * uncovers the spider and the heart shard, and the cube part finishes the statue and switches on
 * the cube's gate. The events are tied together by name, so a name must be spelled alike wherever
 * it is tested.
 */
#include "levels/level2/rm_nearchapel.h"

#include "game/mechanics/texts.h"

namespace wh::level2 {

using namespace steps;

namespace {

constexpr char kFlowers[] = "anm_statue_flowers";
constexpr char kDoors[] = "anm_statue_doors_light_open";
constexpr char kCube[] = "anm_statue_cube";

Step ShowNote(std::string note) {
  return [note](Cmn& cmn) { cmn.level.texts.ShowNote(note); };
}

Step HideNote(bool fade) {
  return [fade](Cmn& cmn) { cmn.level.texts.HideNote({.fade = fade}); };
}

}  // namespace

// Mark comes before Play, so the flowers count as stirred while they still move, and Fire waits
// until input is unlocked. Without sound an empty step stands in for Sfx and the rest of the order
// stays the same.
Step NearChapel::StatueFlowers(bool with_sound) {
  return InOrder(Lock(), with_sound ? Sfx("aud_clk_statuefirst") : Step(Steps()),
                 Mark("clk_statuefirst"), Play(kFlowers, "func_flowers"), Unlock(),
                 Fire("clk_statuefirst"), Remark("statue_after_click"), Start(kFlowers));
}

void NearChapel::DeclareStatue() {
  Place& statue = AddZone("statue");
  statue.FreeStanding();

  // The first touch stirs the flowers at the statue's feet. The hint never asks for it: the cube
  // part may end the statue before anything there was touched.
  statue.Click("statuefirst")
      .Unhinted()
      .End(Delete("spr_nearchapel_statue_flowers_1"), Rewind(kFlowers, "func_midges_flowers"),
           Show("spr_nearchapel_statue_flowers_2"))
      .Script(StatueFlowers(true));
  const Condition stirred = Done("clk_statuefirst");
  // Wraps an answer so that it needs stirred flowers. A first touch on the chest finds
  // clk_statuefirst not done and plays StatueFlowers(true); the next one gets the chest's own
  // answer.
  const auto or_flowers = [this, stirred](Steps steps) {
    return If(stirred, std::move(steps), {StatueFlowers(true)});
  };
  statue.OnPreOpen(If(stirred, {Start(kFlowers)}));
  statue.OnClose(HideNote(false));

  statue.Handler("open_statue_note", or_flowers({ShowNote("obj_statue_note")}));
  statue.Handler("close_statue_note", HideNote(true));

  statue.Pickup("stick")
      .End(Delete("spr_nearchapel_statue_stick"))
      .Then(If(!stirred, {StatueFlowers(false)}));
  statue.Pickup("spider").End(Delete("spr_nearchapel_statue_spider"), Conceal("obj_statue_spider"));
  statue.Pickup("heartshard1")
      .End(Delete("spr_nearchapel_statue_heart"), Conceal("obj_statue_heartshard1"));

  // The necklace opens the chest doors on the spider and the heart shard.
  const Names inside("obj_statue_heartshard1_sh", "obj_statue_heartshard1", "obj_statue_spider_sh",
                     "obj_statue_spider", "obj_statue_objects_overlap");
  statue.Use("preciousnecklace")
      .Plays(Show("anm_statue_necklace"), Play("anm_statue_necklace", "func_necklace_use"),
             Delete("anm_statue_necklace"), Show(inside), Play(kDoors, "func_doors_light_open"))
      .End(Delete("anm_statue_necklace"),
           Show("obj_statue_heartshard1_sh", "obj_statue_spider_sh", "obj_statue_objects_overlap"),
           Reveal("obj_statue_heartshard1", "obj_statue_spider"),
           Rest(kDoors, "func_doors_light_open"), Delete("spr_nearchapel_statue_chest_shut"),
           Show("spr_nearchapel_statue_chest", "spr_nearchapel_statue_spider",
                "spr_nearchapel_statue_heart"));

  // The cube's missing part finishes the statue: whatever still lies there comes along, and the
  // way into the cube opens.
  statue.Use("cubepart")
      .Sound("")
      .Plays(TakeWhatIsLeft(Names("get_stick", "get_heartshard1", "get_spider")),
             Sfx("aud_use_cubepart"), Show(kCube), Play(kCube, "func_cube_part_use"))
      .End(SwitchOn("gho_nearchapel_cube"), Enable("gho_nearchapel_cube"),
           Show("spr_nearchapel_statue_cube"));
  // The cube part alone is enough here, because its steps first take the stick, the heart shard
  // and the spider if they still lie there.
  statue.EmptiedBy("use_cubepart");

  statue.Handler(
      "touch_statue_preciousnecklace",
      or_flowers({Locked(Sfx("aud_xx_zz_statue_chest"), Remark("obj_statue_use_preciousnecklace"),
                         Play(kDoors, "func_doors_close_click"))}));
  statue.Handler("touch_statue_cubepart",
                 or_flowers({Locked(Sfx("aud_xx_zz_statue_hand"), Remark("obj_statue_use_cubepart"),
                                    Play(kCube, "func_cube_click"))}));
}

}  // namespace wh::level2
