/*
 * Declares the room's zones and runs its crow. The Declare methods register pickups, item uses,
 * touches and puzzles, whose steps run later, as the player acts. The file cabinet holds the
 * longest chain: placing the radio opens the wave puzzle, its win makes the safe playable, and the
 * safe's win lets the mechanical hand be used. The crow lives apart from all that, on one timer
 * that each stage of its cycle arms for the next.
 */
#include "levels/level1/rm_memoryshard.h"

#include <utility>

#include "engine/base/random.h"
#include "game/mechanics/audio.h"
#include "game/mechanics/texts.h"
#include "levels/level1/rm_memoryshard/radio_wave.h"
#include "levels/level1/rm_memoryshard/safe_dial.h"
#include "story/paged_note.h"

namespace wh::level1 {

using namespace steps;

namespace {

constexpr char kCrow[] = "anm_memoryshard_crow";
constexpr char kCrowArea[] = "obj_memoryshard_crow_touch";
constexpr char kCrowTimer[] = "tmr_memoryshard_timer_crow";
constexpr double kFade = 0.3;

}  // namespace

void MemoryShard::Declare() {
  DeclareWardDoor();
  DeclareWheelchair();
  DeclareSnakeStatue();
  DeclareFileCabinet();
  DeclareCrow();
}

void MemoryShard::DeclareWardDoor() {
  Place& ward = AddZone("warddoor");
  const std::string door = "anm_warddoor_door";

  // The event is kept by reference because the use of the vessel below may have to perform it.
  const PickupEvent& stethoscope =
      ward.Pickup("stethoscope").End(Delete("spr_memoryshard_ward_stethoscope"));

  // Using the vessel empties the zone, so a stethoscope that still lies there is picked up first;
  // otherwise it would be left behind.
  ward.Use("vesselwithpoison")
      .Before(If(!Done("get_stethoscope"), {stethoscope.Perform()}))
      .Plays(Play(door, "func_lock"))
      .End(Delete("spr_memoryshard_ward_door_1"), Show("spr_memoryshard_ward_door_2"),
           Reveal("grm_memoryshard_talesofthepast"));
  ward.EmptiedBy("use_vesselwithpoison");

  ward.Touch("warddoor", Sfx("aud_xx_zz_warddoor_lock"),
             Remark("obj_warddoor_use_vesselwithpoison"), Play(door, "func_lock_xx"),
             Start(door, "func_fon"));
}

void MemoryShard::DeclareWheelchair() {
  Place& chair = AddZone("hospitalwheelchair");
  const std::string chest = "anm_hospitalwheelchair_heart";

  chair.Pickup("blueeye").End(Delete("spr_memoryshard_chair_eye"));

  // Plays holds the animation and End the lasting state: the clip rests at its finish, and the
  // room's picture of the door changes to match.
  chair.Use("heart")
      .Plays(Play(chest, "func_heart"))
      .End(Delete("spr_memoryshard_chair_door_1"), Show("spr_memoryshard_chair_door_2"),
           Rest(chest, "func_heart"), Enable(chest));

  chair.Pickup("stonepetal").End(Delete("spr_memoryshard_chair_petal"));
  chair.Pickup("chameleon")
      .At("obj_hospitalwheelchair_mouse_get")
      .End(Delete("spr_memoryshard_chair_mouse"));
  chair.Pickup("signetring2")
      .PartOf("signetring", 4)
      .CountsMapTask()
      .End(Delete("spr_memoryshard_chair_ring"));
  chair.EmptiedBy("get_stonepetal", "get_chameleon", "get_signetring2");

  chair.Touch("hospitalwheelchair_heart", Sfx("aud_xx_zz_hospitalwheelchair_mech_chest"),
              Remark("obj_hospitalwheelchair_use_heart"), Play(chest));
}

void MemoryShard::DeclareSnakeStatue() {
  Place& statue = AddZone("snakestatue").FreeStanding();
  const std::string head = "anm_snakestatue_snakehead";

  // The vessel is shown before the head's clip starts, so that it is in view while the clip plays.
  // It and the figurine are opened to the player in End, after the clip.
  statue.Use("snakehead")
      .Plays(Show("obj_snakestatue_vesselwithpoison"), Play(head, "func_snakehead"))
      .End(Rest(head, "func_snakehead"), Reveal("obj_snakestatue_vesselwithpoison"),
           Enable("obj_snakestatue_doctorfigurine"),
           Show("spr_memoryshard_snake_head", "spr_memoryshard_snake_pedestal"));

  statue.Pickup("vesselwithpoison").End(Delete("spr_memoryshard_snake_bottle"));
  statue.Pickup("doctorfigurine").End(Delete("spr_memoryshard_snake_figurine"));
  statue.EmptiedBy("get_vesselwithpoison", "get_doctorfigurine");

  statue.Touch("snakestatue_snakehead", Sfx("aud_xx_zz_snakestatue_snakehead"),
               Remark("obj_filecabinet_use_snakehead"), Play("anm_snakestatue_snake"));
}

void MemoryShard::DeclareFileCabinet() {
  Place& cabinet = AddZone("filecabinet").FreeStanding();
  // The cabinet has its own ambience on the environment channel; the step on closing gives the
  // channel back to the room's.
  cabinet.OnPreOpen([this] {
    level_.audio.PlayAudio(Channel::kEnv, cmn().AudioPath("env", "aud_zz_filecabinet_env"));
  });
  cabinet.OnPreClose(RoomAmbience());

  // Placing the radio switches on the control that starts the wave puzzle and then opens the
  // puzzle at once. The control stays for a player who leaves before solving it; the puzzle's win
  // deletes it.
  cabinet.Use("radio")
      .Beg(Delete("obj_filecabinet_touch_box"))
      .Plays(FadeIn("spr_filecabinet_radio", kFade))
      .End(Show("spr_filecabinet_radio", "spr_memoryshard_cabinet_radio"),
           SwitchOn("gmg_filecabinet_radiowave"))
      .Then(Puzzle::Add<RadioWave>(cabinet).OpenMg());

  // Nobody has to click this pickup in the usual course: the safe's win performs it. It is
  // declared before the safe because the win needs the reference.
  const PickupEvent& radio =
      cabinet.Pickup("radio2")
          .At("spr_filecabinet_radio_2")
          .Before(Show("spr_filecabinet_radio_2"))
          .End(Delete("spr_filecabinet_radio", "spr_memoryshard_cabinet_radio"));
  Puzzle::Add<SafeDial>(cabinet).win().Then(radio.Perform());

  // The eye picked up below is revealed by the click on the case that DeclareNote sets up.
  DeclareNote(cabinet);
  cabinet.Pickup("greeneye");

  // The hand ends the zone, so it waits for the safe.
  cabinet.Use("mechanicalhand")
      .Requires("win_filecabinet2")
      .Plays(Play("anm_filecabinet_hand", "func_use_hand"))
      .End(SwitchOn("gmg_memoryshard_infilecabinet"), Show("spr_memoryshard_cabinet_hand"))
      .Then(GotoRoom("mg_infilecabinet"));
  cabinet.EmptiedBy("use_mechanicalhand");

  cabinet.Touch("filecabinet_hand", Sfx("aud_xx_zz_filecabinet_hand"),
                Remark("obj_filecabinet_use_mechanicalhand"), Play("anm_filecabinet_hand"));
  cabinet.Touch("filecabinet_box", Sfx("aud_xx_zz_filecabinet_cell_code"),
                Remark("obj_filecabinet_box_touch"), Play("anm_filecabinet_box"));
}

// The small case in the safe holds a file of three pages, and the green eye under it.
void MemoryShard::DeclareNote(Place& cabinet) {
  const std::string closed = "spr_filecabinet_case_small";
  const std::string opened = "spr_filecabinet_case_small_2";
  const std::string flap = "spr_filecabinet_note_open";
  const Step show_note = [this] { level_.texts.ShowNote("obj_filecabinet_note"); };

  // The closed case is disabled before the fades, so a second click can't start the script again.
  // The opened case fades in alongside the fade-out of the closed one, which makes a cross-fade of
  // 0.3.
  cabinet.Click("filecabinetcase")
      .At(closed)
      .Script(Mark("clk_filecabinetcase"), show_note, Disable(closed),
              Meanwhile(FadeIn(opened, kFade)), FadeOut(closed, kFade), Fire("clk_filecabinetcase"))
      .End(Delete(closed, "spr_memoryshard_cabinet_case"),
           Reveal(opened, "obj_filecabinet_greeneye"), Show("spr_memoryshard_cabinet_case_open"));
  // The flap fades in with the second page. The returned step stacks the pages, and the handler
  // below runs it before it shows the note again.
  const Step stack_pages = DeclarePagedNote(
      cabinet, {{"obj_filecabinet_note_2", {FadeIn(flap, kFade)}}, {"obj_filecabinet_note_3"}});
  cabinet.Handler("opn_filecabinet_note2", stack_pages, Hide(flap), show_note);
  // The note is shown through the level's texts, so closing the cabinet has to take it down
  // explicitly.
  cabinet.OnClose([this] { level_.texts.HideNote({.fade = false}); });
}

void MemoryShard::DeclareCrow() {
  Bind("touch_crow", [this] { CrowTakesFright(); });
  // Only the first opening arms the timer. The flag then stays true, since the cycle keeps itself
  // going; arming again on a later visit could send off a crow that is already away.
  OnPreOpen([this] {
    if (std::exchange(crow_progress_, true)) return;
    ArmCrowTimer(12, 20, [this] { CrowFliesAway("func_crow_fliesaway"); });
  });
}

// Reached both by a touch and by the timer that CrowComesBack arms. The first flight after the
// room opens goes straight to CrowFliesAway, without this sound.
void MemoryShard::CrowTakesFright() {
  cmn().Run(Sfx("aud_rm_memoryshard_anim_crow_dissappears"));
  CrowFliesAway("func_crow_flesaway");
}

// A touch can come while a timer is still running, so that timer is stopped first; otherwise it
// could start a second flight during this one. The touch area stays off until the crow is back,
// and the next wait of 10 to 30 starts after the clip.
void MemoryShard::CrowFliesAway(const std::string& clip) {
  Obj(kCrowTimer).SetPlaying(false);
  cmn().Run(Disable(kCrowArea), Play(kCrow, clip),
            [this] { ArmCrowTimer(10, 30, [this] { CrowComesBack(); }); });
}

// The touch area is enabled after the flight in, so the crow can't be frightened in mid-air. Left
// alone, it takes fright by itself after 8 to 20.
void MemoryShard::CrowComesBack() {
  cmn().Run(Sfx("aud_rm_memoryshard_anim_crow_appears"), Play(kCrow, "func_crow_comeflying"),
            Start(kCrow, "func_crow_bckg"), Enable(kCrowArea),
            [this] { ArmCrowTimer(8, 20, [this] { CrowTakesFright(); }); });
}

// Every stage uses the same timer object, so stopping that one object cancels whichever stage is
// pending.
void MemoryShard::ArmCrowTimer(int low, int high, Callback action) {
  Obj(kCrowTimer).StartTimer(engine().random().Between(low, high), std::move(action));
}

}  // namespace wh::level1
