/*
 * Sets up the store's three zones, the fridge, the store room and the locker, by chaining steps
 * onto events of each zone. Event flags tie the chains together: a name beginning with get_, use_,
 * clk_ or win_ that one chain leaves behind is what Done, Requires or EmptiedBy asks for in
 * another. The store room and the locker each add a puzzle, which opens when the right item is
 * used and whose win chain uncovers what can be taken next.
 */
#include "levels/level1/rm_store.h"

#include "levels/level1/rm_store/locker.h"
#include "levels/level1/rm_store/storeroom.h"

namespace wh::level1 {

using namespace steps;

void Store::Declare() {
  DeclareFridge();
  DeclareStoreRoom();
  DeclareLocker();
  Idle(WaitBetween(10, 30), Play("anm_store_rat_1"), WaitBetween(10, 30), Play("anm_store_rat_2"));
}

void Store::DeclareFridge() {
  Place& fridge = AddZone("fridge");

  // Kept by reference because the key's chain performs this same pickup when the player has not
  // made it yet.
  const PickupEvent& hippo = fridge.Pickup("hippofigurine").End(Delete("spr_store_fridge_hippo"));

  // The zone goes with the key, so the figurine is taken along.
  fridge.Use("fridgekey")
      .Before(If(!Done("get_hippofigurine"), {hippo.Perform()}))
      .Plays(Play("anm_fridge_fridge", "func_key_use"))
      .End(SwitchOn("gmg_store_insidefridge"), Show("spr_store_fridge_key"))
      .Then(GotoRoom("mg_insidefridge"));
  // The figurine need not be listed: once the key has been used it has been taken too, by hand or
  // by the chain above.
  fridge.EmptiedBy("use_fridgekey");

  fridge.Touch("fridge", Sfx("aud_xx_zz_fridge_handle"), Remark("obj_fridge_use_fridgekey"),
               Play("anm_fridge_fridge"));
}

void Store::DeclareStoreRoom() {
  Place& room = AddZone("storeroom");
  StoreRoomPuzzle& puzzle = Puzzle::Add<StoreRoomPuzzle>(room);
  room.Marks("opn_storeroom");
  // The flag is set along with the remark, so the remark is heard on the first opening and later
  // openings skip both.
  room.OnOpen(If(!Done("opn_storeroom"), {Mark("opn_storeroom"), Remark("storeroom_open")}));

  room.Pickup("oiler")
      .Plays(Sfx("aud_zz_storeroom_take_oil"), Play("anm_storeroom_oiler"))
      .End(Delete("anm_storeroom_oiler", "spr_store_storeroom_oil"));

  // Takes the oiler when the mosaic goes in first. The flag is set before the event fires, and
  // Meanwhile lets the mosaic's chain go on without waiting for the oiler's animation.
  const Steps oiler_falls = {Mark("get_oiler"),
                             Meanwhile(Play("anm_storeroom_oiler"), Fire("get_oiler"))};
  room.Use("mosaic")
      .Requires(HasAllParts("mosaic", 3))
      .Before(If(!Done("get_oiler"), oiler_falls))
      .Plays(Play("anm_storeroom_use_mosaic"))
      .End(SwitchOn("gmg_storeroom_mosaic"), Show("spr_store_storeroom_mosaic"),
           Rest("anm_storeroom_use_mosaic"))
      .Then(puzzle.OpenMg());

  // The panel that the puzzle faded in is deleted here together with the mosaic's objects. The
  // bottle's animation object is enabled in the same step, so the pickup of inflammablemixture
  // belongs after the win.
  puzzle.win()
      .HintsAt("gmg_storeroom_mosaic")
      .End(Delete("obj_storeroom_game", "gmg_storeroom_mosaic", "anm_storeroom_use_mosaic",
                  "obj_store_doortext", "spr_store_storeroom_mosaic"),
           Enable("anm_storeroom_inflammablemixture"), Show("spr_store_storeroom_door_open"),
           Rest("anm_storeroom_door", "func_door_knob"))
      .Then(Remark("storeroom_after_door"));

  room.Pickup("inflammablemixture")
      .Complex()
      .Plays(Sfx("aud_zz_storeroom_take_bottle"), Play("anm_storeroom_inflammablemixture"))
      .End(Rest("anm_storeroom_inflammablemixture"), Delete("spr_store_storeroom_bottle"));
  room.EmptiedBy("get_oiler", "get_inflammablemixture");

  room.Touch("storeroom_door", Sfx("aud_xx_zz_storeroom_handle"),
             Remark("obj_storeroom_use_mosaic"), Play("anm_storeroom_door"));
}

void Store::DeclareLocker() {
  Place& locker = AddZone("locker");
  LockerPuzzle& puzzle = Puzzle::Add<LockerPuzzle>(locker);
  // The keys stay unplayable until the bunch has been used on the locker, the same use that brings
  // up the panel through OpenMg.
  puzzle.PlayableWhen(Done("use_bunchofkeys"));

  locker.Click("removebedcover")
      .Plays(Play("anm_locker_cloth"))
      .End(Delete("anm_locker_cloth", "anm_store_cloth_1"), Enable("obj_locker_under"));
  locker.Pickup("coin3").PartOf("coin", 3).End(Delete("spr_store_locker_coin"));

  locker.Use("bunchofkeys")
      .Requires("clk_removebedcover")
      .Plays(FadeIn("obj_locker_inside", 0.3))
      .End(Reveal("obj_locker_minigame"))
      .Then(puzzle.OpenMg());

  puzzle.win().End(Delete("obj_locker_minigame"), Reveal("obj_locker_inside"),
                   Show("spr_store_locker_doors_open", "spr_store_locker_box_cover",
                        "spr_store_locker_leverarm"),
                   Rest("anm_locker_door_touch", "func_door_open"));

  locker.Pickup("mechanismlever").End(Delete("spr_store_locker_leverarm"));
  DeclareBox(locker);
  // The nail and the brush close a longer chain: they are uncovered by the emblem, which in turn
  // requires win_locker. The coin does not depend on the puzzle.
  locker.EmptiedBy("get_coin3", "get_mechanismlever", "get_nail", "get_dustbrush");

  locker.Touch("locker_door", Sfx("aud_xx_zz_locker_doors"), Remark("obj_locker_use_bunchofkeys"),
               Play("anm_locker_door_touch"));
}

void Store::DeclareBox(Place& locker) {
  const std::string cover = "obj_locker_box_cover";

  // Meanwhile lets the cover fade while MoveTo carries it off, both over 0.3, so it has faded out
  // by the time End deletes it. The two spr_store_ sprites shown last are the ones the pickups
  // below delete one by one.
  locker.Use("cleaningcompanyemblem")
      .Requires("win_locker")
      .Plays(FadeIn("spr_locker_clining_logo", 0.3), Meanwhile(Fade(cover, 1, 0, 0.3, kEaseIn)),
             MoveTo(cover, {100, -100}, 0.3, kEaseIn))
      .End(Delete(cover, "spr_store_locker_box_cover"),
           Reveal("spr_locker_nail", "spr_locker_dustbrush"),
           Show("spr_store_locker_nail", "spr_store_locker_brush"));

  locker.Pickup("nail").CountsMapTask().End(Delete("spr_store_locker_nail"));
  locker.Pickup("dustbrush").CountsMapTask().End(Delete("spr_store_locker_brush"));

  locker.Touch("locker_box", Sfx("aud_xx_zz_locker_chest_inside"),
               Remark("obj_locker_use_cleaningcompanyemblem"), Play("anm_locker_box_cover"));
}

}  // namespace wh::level1
