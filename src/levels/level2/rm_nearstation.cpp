/*
 * Declares the street by the station and its four close-ups: the station doors, the garage, the
 * memorial and the jeep. The declarations run once through Declare and leave behind steps and
 * conditions that are tested later, as the player acts. Progress crosses between the close-ups by
 * event name: box buttons from the garage and the memorial open the jeep's box, and the jeep's
 * winch makes the chain on the station doors ready to be hooked. The two street sequences start
 * when the jeep or the doors close, and run again on entering the room if they were cut short.
 * Members such as radio_ and pic_to_get_ hold what the event record does not.
 */
#include "levels/level2/rm_nearstation.h"

#include "levels/level2/rm_nearstation/garage_radio.h"

#include "engine/services/phone_bridge.h"
#include "game/mechanics/hint_effects.h"
#include "game/mechanics/mini_games.h"
#include "game/mechanics/texts.h"
#include "game/port/port.h"
#include "levels/level2/rm_nearbridge.h"
#include "story/conversation.h"

namespace wh::level2 {

using namespace steps;

namespace {

constexpr char kGarageGate[] = "gzz_nearstation_garage";
constexpr char kRadioGate[] = "gmg_garage_radio";
constexpr char kAntenna[] = "anm_garage_radio_2";
constexpr char kCatcher[] = "obj_garage_game_continue";
constexpr char kLineTimer[] = "tmr_garage_game_timer";
constexpr char kPaper[] = "aud_game_paper_1";
constexpr double kPageFade = 0.3;

// Sets the flag that DeclareMemorialNotes reads back through note_held when the memorial closes.
// Opening a note raises it while that note still has something to take, and the pickups lower it
// again.
Step KeepNoteOpenForHints(bool keep) {
  return [=](Cmn& cmn) { cmn.level.hint_effects.hint_dont_close_note = keep; };
}

Step HideNoteAtOnce() {
  return [](Cmn& cmn) { cmn.level.texts.HideNote({.fade = false}); };
}

Step CropTo(std::string object, std::optional<Rect> crop) {
  return [=](Cmn& cmn) { cmn.Obj(object).SetCrop(crop); };
}

constexpr Rect kAngelCrop = {-100, -100, 150, 200};

}  // namespace

// The arrival's conditions name events that the later calls declare, such as use_hook and
// use_lever from the jeep. The link is the event name, so renaming an event means changing it in
// these conditions too.
void NearStation::Declare() {
  HoldsCollectable(2);
  DeclareArrival();
  DeclareStationDoors();
  DeclareGarage();
  DeclareMemorial();
  DeclareJeep();
}

void NearStation::DeclareArrival() {
  FirstVisit().Inv(SetObjective(11)).Then(ShowObjective(), Music("aud_scare_1_mus", 25));

  // No click leads to this event or to use_leverhook below. DoorSequence and WinchSequence raise
  // them with MarkAndFire as their last step, and End then sets the street as the animation left
  // it.
  here()
      .Event("opn_nearstationdoor")
      .End(Delete("anm_nearstation_shadow", "anm_nearstation_door"),
           Show("spr_nearstation_open_door"), SwitchOn("grm_nearstation_policestation"),
           Show("anm_nearstation_hook"), Rest("anm_nearstation_hook", "func_use_hook_2"),
           Show("anm_nearstation_crow"), Start("anm_nearstation_crow"),
           [](Cmn& cmn) { cmn.level.port.GrmEventLightOn("grm_nearstation_policestation_focus"); });

  here()
      .Event("use_leverhook")
      .End(Delete("obj_nearstation_winch"), Show("anm_nearstation_hook"),
           Rest("anm_nearstation_hook", "func_use_hook_1"));

  // A sequence whose start is done but whose end is not runs again on coming back.
  OnOpen(If(Done("use_hook", "use_lever") && !Done("use_leverhook"), {WinchSequence(false)}),
         If(Done("clk_hookthechain") && !Done("opn_nearstationdoor"), {DoorSequence(false)}));
  OnClose(HideNoteAtOnce());
}

// Runs with sound from the jeep's OnClose and silently when OnOpen resumes it. MarkAndFire comes
// last on purpose: if the player leaves during the animation, use_leverhook is still not done and
// the sequence plays again on return. Marking it earlier would lose that.
Step NearStation::WinchSequence(bool with_sound) {
  return Locked(with_sound ? Sfx("aud_rm_nearstation_anim_hook") : Step(Steps()),
                Delete("obj_nearstation_winch"), Show("anm_nearstation_hook"),
                Play("anm_nearstation_hook", "func_use_hook_1"), Unlock(),
                MarkAndFire("use_leverhook"));
}

// As with the winch, the event is marked only after the last animation, which is what lets OnOpen
// resume a broken-off sequence. The sequence takes its own Lock because the resumed run does not
// pass through the click on the chain.
Step NearStation::DoorSequence(bool with_sound) {
  return InOrder(Lock(), with_sound ? Sfx("aud_rm_nearstation_anim_hook_broke") : Step(Steps()),
                 Show("anm_nearstation_shadow"), Play("anm_nearstation_shadow"),
                 Show("anm_nearstation_hook"),
                 // The jeep strains back on its winch while the hook tears at the chain.
                 Meanwhile(Play("anm_nearstation_jeep", "func_pull")),
                 Play("anm_nearstation_hook", "func_use_hook_2"), Show("anm_nearstation_door"),
                 Play("anm_nearstation_door"), Unlock(), MarkAndFire("opn_nearstationdoor"));
}

void NearStation::DeclareStationDoors() {
  Place& doors = AddZone("stationdoors");

  doors.Pickup("rustysaw").Complex().End(Delete("spr_nearstation_rustysaw"));

  doors.Click("hookthechain")
      .Sound("aud_clk_hookthechain")
      .Beg(Delete("obj_stationdoors_door_touch"))
      .Before(Delete("anm_stationdoors_chain"))
      .Plays(Play("anm_stationdoors_hook", "func_hook"))
      // The hook's pull on the doors plays in the street, so input stays locked for it.
      .Then(Lock());
  // Hooking the chain only prepares the pull; the close-up has to close before the street can show
  // it. The second half of the condition keeps later closings from playing the doors again once
  // they are open.
  doors.OnClose(If(Done("clk_hookthechain") && !Done("opn_nearstationdoor"), {DoorSequence(true)}),
                HideNoteAtOnce());
  doors.EmptiedBy("clk_hookthechain");

  // The chain's answer plays to its end, and then func_chain_fon is started again, since the touch
  // animation took its place on the same object.
  doors.Touch("stationdoors", Sfx("aud_xx_zz_stationdoors_chain"),
              Remark("obj_stationdoors_door_touch"),
              Play("anm_stationdoors_chain", "func_chain_xx"),
              Start("anm_stationdoors_chain", "func_chain_fon"));
}

// The garage opens in a fixed order: the saw clears the branch, the wooden fork lifts the door,
// and only then can the wire and the radio be used. Each step enables the target of the next in
// its End, and Requires holds the same order for the items.
void NearStation::DeclareGarage() {
  Place& garage = AddZone("garage");
  // What is dropped on the garage and can be used there now is used as the close-up opens, where
  // the drop that opened it was lost and the branch asked for the saw just dropped.
  garage.FreeStanding().TakesDropsOnGate();

  garage.Use("saw")
      .Plays(Play("anm_garage_branch", "func_use_saw"))
      .End(Delete("spr_nearstation_stick", "obj_garage_branch_touch"),
           Rest("anm_garage_branch", "func_use_saw"), Enable("obj_garage_use_woodenfork"));

  garage.Use("woodenfork")
      .Requires("use_saw")
      .Plays(Play("anm_garage_door", "func_use_stick"))
      .End(Delete("obj_garage_door_touch"), Rest("anm_garage_door", "func_use_stick"),
           Enable("obj_garage_inside"),
           Show("spr_nearstation_gate_open", "spr_nearstation_emptycan", "spr_nearstation_lamp",
                "spr_nearstation_hook"));

  garage.Pickup("boxbutton2").PartOf("boxbutton", 3).End(Delete("spr_nearstation_boxbutton2"));

  // The can and the hook lie together, and so do the lever and the radio part: one click
  // takes both.
  const Names garage_things("get_emptycan", "get_hook", "get_lvl2radio2", "get_lever",
                            "get_boxbutton2");
  garage.Pickup("hook").End(Delete("spr_nearstation_hook"));
  // The click takes both things through TakeWhatIsLeft, which names the can as well as the hook.
  // The leave check has to follow it, because this may be the last pair the garage still holds.
  garage.Pickup("emptycan")
      .End(Delete("spr_nearstation_emptycan"))
      .Script(TakeWhatIsLeft(Names("get_emptycan", "get_hook")),
              garage.LeaveIfEmptiedBy("get_emptycan"));
  // Writes the part's absolute angle over its own before it is picked up, so the tilt it gets from
  // its parents is carried by the part itself.
  const PickupEvent& radio_part = garage.Pickup("lvl2radio2")
                                      .At("spr_garage_password")
                                      .Before([](Cmn& cmn) {
                                        const Object part = cmn.Obj("spr_garage_password");
                                        part.SetAngle(part.AbsoluteAngle());
                                      })
                                      .End(Delete("spr_nearstation_radio", "gfx_garage_password"));
  // The part is also reached by a handler with another name, which performs the same pickup, so
  // both ways share one set of steps.
  garage.Handler("get_password", radio_part.Perform());
  garage.Pickup("lever")
      .End(Delete("spr_nearstation_lever"))
      .Script(TakeWhatIsLeft(Names("get_lever", "get_lvl2radio2")),
              garage.LeaveIfEmptiedBy("get_lever"));
  // The radio call is not listed but is implied: the lever and the radio part are put in view only
  // by the win of the radio, so the garage cannot be emptied before it.
  garage.EmptiedBy(garage_things);

  // Shared by the branch and by the door, which gives this same answer until use_saw is done.
  const Step branch_answer = InOrder(Sfx("aud_xx_zz_garage_tree"), Remark("obj_garage_use_saw"),
                                     Play("anm_garage_branch"));
  garage.Touch("garage_branch", branch_answer);
  // While the branch holds the door shut, the door points at the branch, which must go before
  // any lever can lift the door.
  garage.Touch("garage_door", If(!Done("use_saw"), {branch_answer},
                                 {Sfx("aud_xx_zz_garage_door"), Remark("obj_garage_use_woodenfork"),
                                  Play("anm_garage_door")}));

  DeclareRadio(garage);
}

// The wire and the radio go on in either order, each after the antenna has been pulled out.
void NearStation::DeclareRadio(Place& garage) {
  // Pulling out the antenna is an event of its own, clk_wire. The player may click for it, but the
  // wire, the radio and the touch answers also perform it when it has not happened yet.
  const ClickEvent& antenna = garage.Click("wire")
                                  .At("obj_garage_use_wire")
                                  .Plays(Play(kAntenna, "func_use_antenna"))
                                  .End(Rewind(kAntenna, "func_use_antenna"));

  // Tested by both uses, each counting itself, so whichever goes in second finds it true. With the
  // wire in first, use_lvl2radio is not done and ready does nothing; the radio then switches on
  // the gate and opens the game.
  const Condition both_in = Done("use_wire", "use_lvl2radio");
  const Step ready = If(both_in, {SwitchOn(kRadioGate)});

  // Lock follows antenna.Perform() so that input is held for the rest of the use after that event
  // has run its own course. The End enables the radio's target only while the radio is missing, as
  // there is nothing left to place there afterwards.
  garage.Use("wire")
      .Requires("use_woodenfork")
      .Sound("aud_use_wire")
      .Before(If(!Done("clk_wire"), {antenna.Perform(), Lock()}))
      .Plays(Play(kAntenna))
      .End(Rest(kAntenna, "func_use_antenna"), ready,
           If(!Done("use_lvl2radio"), {Enable("obj_garage_use_lvl2radio")}))
      .Then(If(both_in, {Lock(), OpenRadio()}));

  garage.Use("lvl2radio")
      .Requires("use_woodenfork")
      .Sound("aud_use_lvl2radio")
      .Before(If(!Done("clk_wire"), {antenna.Perform(), Lock()}))
      .Plays(FadeIn("spr_garage_radio_1", 0.3))
      .End(Show("spr_garage_radio_1"), ready)
      .Then(If(both_in, {Lock(), OpenRadio()}));

  // The level takes ownership of the radio and radio_ only points to it. The call is handed over
  // as a step.
  radio_ = &level_.Adopt(std::make_unique<GarageRadio>(garage, RadioCall()));
  radio_->Init();
  // After the call the radio is broken, and what it hid lies on the bench.
  radio_->win()
      .End(Delete(kRadioGate, "obj_garage_game", "obj_garage_game_2", "anm_garage_door",
                  "spr_garage_radio_1", "spr_nearstation_gate_open", "spr_nearstation_lamp"),
           Show("anm_garage_after_talk"), Enable("anm_garage_after_talk"),
           Rest("anm_garage_after_talk"), Rewind("anm_garage_radio_wave", "func_way_wright"),
           // The lamp went out with the call, but the door stays up.
           Show("spr_nearstation_radio", "spr_nearstation_lever", "spr_nearstation_gate_dark"))
      .Then(Remark("garage_after_talk"));

  garage.Handler("zz_garage.OpenMg", OpenRadio());
  // The first answer belongs to the missing wire, the second to the missing radio. Either one
  // pulls the antenna first if it is still in, and then asks for the wire: the second answer names
  // the radio only when clk_wire is already done.
  garage.NumberedHandler("touch_garage_radio",
                         {If(Done("clk_wire"), {Remark("obj_garage_use_wire")},
                             {antenna.Perform(), Remark("obj_garage_use_wire")}),
                          If(Done("clk_wire"), {Remark("obj_garage_use_lvl2radio")},
                             {antenna.Perform(), Remark("obj_garage_use_wire")})});

  // Both hooks are needed: the radio is closed before the close-up goes, and the board is put out
  // of sight after it. The second applies only between placing both items and winning, since the
  // win deletes the board.
  garage.OnPreClose([this] { radio_->Close(); });
  garage.OnClose(
      If(both_in && !Done("win_garage"), {Conceal("obj_garage_game"), Hide("obj_garage_game_2")}));
}

// Reads radio_ when the step runs, not when it is built. DeclareRadio relies on this: it puts
// OpenRadio() into the uses of the wire and the radio before radio_ is assigned. The callback is
// passed on, so the steps after this one wait for the radio's opening.
Step NearStation::OpenRadio() {
  return [this](Cmn&, Callback next) { cmn().Run(radio_->Open(), std::move(next)); };
}

// Waits. No skip: a click on the catcher moves on to the next line.
Step NearStation::RadioCall() {
  // The wh:: is needed because the member of the same name would otherwise hide the free function.
  // The sixth line carries an extra step that changes the music as a new voice comes in; the other
  // lines have none.
  return wh::RadioCall(kCatcher, kLineTimer,
                       {{"dlg_garage_answer_1", "aud_maya_2lvl_1_voc", 3.5},
                        {"dlg_garage_phrase_1", "aud_jennifer_lvl2_2_voc", 6},
                        {"dlg_garage_answer_2", "aud_maya_2lvl_2_voc", 7.7},
                        {"dlg_garage_phrase_2", "aud_jennifer_lvl2_3_voc", 8.2},
                        {"dlg_garage_answer_3", "aud_maya_2lvl_3_voc", 1.7},
                        {"dlg_garage_answer_4", "aud_zozadi_lvl2_1_voc", 2.8,
                         InOrder(Music("aud_zozadi_talks_mus", 15))},
                        {"dlg_garage_phrase_3", "aud_jennifer_lvl2_4_voc", 2}});
}

void NearStation::DeclareMemorial() {
  Place& memorial = AddZone("memorial");
  // As at the garage: what is dropped on the memorial and can be used there now is used.
  memorial.FreeStanding().TakesDropsOnGate();

  // The first look: the boy's face in the glass breaks it.
  memorial.Event("opn_memorial")
      .End(Delete("spr_nearstation_frame0"), Rewind("anm_memorial_frame", "func_frame_xx"),
           Show("spr_nearstation_frame1"));
  // Input is locked before the close-up opens, so no click can land ahead of the scare. The Unlock
  // stands in OnOpen under the same condition; if the two conditions drifted apart, input could
  // stay locked. As the event is marked only after the animation, a first look that is cut short
  // plays again.
  memorial.OnPreOpen(If(!Done("opn_memorial"), {Lock()}));
  memorial.OnOpen(If(!Done("opn_memorial"),
                     {Meanwhile(Wait(0.5), Sfx("aud_zz_memorial_anim_boy_break_glass")),
                      Show("anm_memorial_frame"), Play("anm_memorial_frame", "func_scary"),
                      Unlock(), MarkAndFire("opn_memorial"), Remark("memorial_open")}));

  memorial.Use("shovel")
      .Plays(Show("anm_memorial_shovel", "obj_memorial_boxbutton3_sh", "obj_memorial_boxbutton3"),
             Play("anm_memorial_shovel", "func_shovel"))
      .End(Delete("obj_memorial_shovel_touch", "spr_nearstation_mound"),
           Enable("anm_memorial_shovel", "obj_memorial_boxbutton3"),
           Rest("anm_memorial_shovel", "func_shovel"),
           Show("obj_memorial_boxbutton3_sh", "obj_memorial_boxbutton3", "spr_nearstation_ground"));
  memorial.Pickup("boxbutton3").PartOf("boxbutton", 3);

  // These two lists go to whichever statuette is placed second. If statuette 2 goes in first,
  // use_angelstatuette1 is not done and nothing opens; statuette 1 then finds use_angelstatuette2
  // done, plays frame_opens and applies open_frame in its End.
  const Steps open_frame = {
      Delete("anm_memorial_frame", "obj_memorial_frame_touch", "spr_nearstation_frame1"),
      Reveal("obj_memorial_frame"), Show("spr_nearstation_frame2", "spr_nearstation_foto_2")};
  const Steps frame_opens = {Sfx("aud_open_glass_photo"),
                             Play("anm_memorial_frame", "func_frame_op")};
  memorial.Use("angelstatuette1")
      .Sound("aud_use_angelstatuette")
      .Beg(If(!Done("use_angelstatuette2"), {CropTo("anm_memorial_angel2", kAngelCrop)}))
      .Plays(Play("anm_memorial_angel1"), If(Done("use_angelstatuette2"), frame_opens))
      .End(Rest("anm_memorial_angel1"),
           Show("anm_memorial_angel2", "spr_memorial_angel1", "spr_nearstation_angel_1"),
           If(Done("use_angelstatuette2"), open_frame,
              {CropTo("anm_memorial_angel2", Rect{0, 0, 0, 0})}));
  memorial.Use("angelstatuette2")
      .Sound("aud_use_angelstatuette")
      .Plays(Play("anm_memorial_angel2"), If(Done("use_angelstatuette1"), frame_opens))
      .End(Rest("anm_memorial_angel2"), CropTo("anm_memorial_angel2", kAngelCrop),
           Show("spr_nearstation_angel_2"), If(Done("use_angelstatuette1"), open_frame));

  // Kept as a reference because the tweezers' declaration is given this same event. The gun's
  // marker is set only when all three bullet parts are there, so an earlier bullet leaves it
  // alone.
  PickupEvent& bullet1 = memorial.Pickup("bullet1")
                             .PartOf("bullet", 3)
                             .CountsMapTask()
                             .Inv(If(HasAllParts("bullet", 3), {SetMarker("gun", true)}))
                             .End(Delete("anm_memorial_bullet", "obj_memorial_bullet_touch",
                                         "spr_nearstation_bullet"));
  NearBridge::DeclareMemorialTweezers(memorial, bullet1);

  DeclareMemorialNotes(memorial);
  // The shovel need not be listed, because boxbutton3 is first shown by the shovel's own steps.
  memorial.SwitchedOffBy("get_bullet1", "get_pencil", "get_boxbutton3", "get_memorialpicture");

  memorial.Touch("memorial_bullet", Sfx("aud_xx_zz_memorial_bullet"),
                 Remark("obj_memorial_use_tweezers"), Play("anm_memorial_bullet"));
  memorial.Touch("memorial_frame", Sfx("aud_xx_zz_memorial_frame"),
                 Remark("obj_memorial_use_angelstatuette"), Play("anm_memorial_frame"));
  memorial.Touch("memorial_shovel", Sfx("aud_xx_zz_memorial_ground"),
                 Remark("obj_memorial_use_shovel"), Play("anm_memorial_shovel"));
}

// Covers two papers shown in different ways: the first goes through the level's texts, the second
// is faded in and out here, object by object. Each has something to take from it, and closing can
// take it for the player. That is why the flags below outlive a single handler.
void NearStation::DeclareMemorialNotes(Place& memorial) {
  const std::string note = "obj_memorial_note";
  const std::string note2 = "obj_memorial_note_2";
  const std::string page1 = "obj_memorial_note_2_1";
  const std::string page2 = "obj_memorial_note_2_2";
  const std::string back2 = "spr_memorial_note_2_photo_back";
  const std::string in_frame = "spr_memorial_memorialpicture";

  const PickupEvent& pencil = memorial.Pickup("pencil")
                                  .From("spr_memorial_note_pencil")
                                  .Before(KeepNoteOpenForHints(false))
                                  .End(Delete("spr_memorial_pencil", "spr_nearstation_pencil",
                                              "spr_memorial_note_pencil_sh"));
  // The note is disabled before it fades, so it takes no clicks on its way out. Its back sprite
  // runs as Meanwhile so that both fade together, from the same 0.6 that opening raised it to.
  memorial.Pickup("memorialpicture")
      .From("spr_memorial_note_2_photo_2")
      .Before(KeepNoteOpenForHints(false))
      .End(Delete(in_frame))
      .Then(Disable(note2), Meanwhile(Fade(back2, 0.6, 0, kPageFade)),
            Fade(note2, 1, 0, kPageFade));

  memorial.Handler(
      "open_memorial_note", If(!Done("get_pencil"), {KeepNoteOpenForHints(true)}),
      [note](Cmn& cmn) { cmn.level.texts.ShowNote(note); },
      HintAt("get_pencil", "spr_memorial_note_pencil"));
  // The first note cannot be closed with the pencil left behind: if it was not taken, closing the
  // note performs the pickup.
  memorial.Handler(
      "close_memorial_note", [](Cmn& cmn) { cmn.level.texts.HideNote(); },
      If(!Done("get_pencil"), {pencil.Perform()}));
  // Revealing page 1 and concealing page 2 undoes a page turn from an earlier opening. The note is
  // enabled only after the fade has ended, and the picture in the frame fades out meanwhile, since
  // it is now seen in the note.
  memorial.Handler(
      "open_memorial_note_2", If(!Done("get_memorialpicture"), {KeepNoteOpenForHints(true)}),
      HintAt("get_memorialpicture", "spr_memorial_note_2_photo"), Lock(), CommonSfx(kPaper),
      Reveal(page1), Conceal(page2), Meanwhile(Fade(in_frame, 1, 0, kPageFade)),
      Meanwhile(Fade(back2, 0, 0.6, kPageFade)), Fade(note2, 0, 1, kPageFade), Unlock(),
      Enable(note2), Remark("obj_memorial_note_2"));
  // The flag is set before the fades, so a close-up that shuts during the turn already counts the
  // page as turned. The hint moves along to the sprite on the new page.
  memorial.Handler(
      "turn_memorial_pic", Lock(), CommonSfx(kPaper), [this] { pic_to_get_ = true; },
      Meanwhile(Fade(page1, 1, 0, kPageFade)), Fade(page2, 0, 1, kPageFade), Unlock(),
      Disable(page1), Enable(page2), HintAt("get_memorialpicture", "spr_memorial_note_2_photo_2"),
      Remark("obj_memorial_note_3"));

  // Both conditions read their flags when they are tested. Taking plain values here would fix them
  // as they were at declaration, before any note was opened.
  const Condition note_held = [this] { return level_.hint_effects.hint_dont_close_note; };
  const Condition page_turned = [this] { return pic_to_get_; };
  // If the page was turned and the picture not yet taken, leaving counts as taking it: the event
  // is marked with the take sound, and both flags are lowered. pic_to_get_ may still be true after
  // an ordinary pickup, which does no harm because the picture's event is tested first.
  memorial.OnPreClose(If(!Done("get_pencil") && note_held, {pencil.Perform()},
                         {If(!Done("get_memorialpicture") && page_turned,
                             {[this] { pic_to_get_ = false; }, KeepNoteOpenForHints(false),
                              MarkAndFire("get_memorialpicture"), TakeSound(), Disable(note2)})}));
  // Opening the second note faded the picture in the frame to 0 and aimed the hint into the note.
  // If the picture was not taken, both go back to the frame, or the hint would point at something
  // no longer shown.
  memorial.OnClose(
      HideNoteAtOnce(), Conceal(note2), Hide(back2),
      If(!Done("get_memorialpicture"), {Show(in_frame), HintAt("get_memorialpicture", in_frame)}));
}

void NearStation::DeclareJeep() {
  Place& jeep = AddZone("jeep");
  jeep.TakesDropsOnGate();

  jeep.Pickup("antirust").Lights("rustysaw");
  jeep.Pickup("wire");

  // The inside of the box stays clear until 0.85 and is fully visible at 1.05, so halfway, at
  // 0.95, its alpha is 0.5. It runs as Meanwhile, alongside the opening of the lid.
  jeep.Use("boxbutton")
      .Requires(HasAllParts("boxbutton", 3))
      .Plays(Meanwhile(Animate("anm_jeep_inside_box", Prop::kAlpha,
                               {{0, kLinear, 0.0}, {0.85, kLinear, 0.0}, {1.05, kLinear, 1.0}})),
             Play("anm_jeep_box", "func_box_botton_use"))
      .End(
          Delete("spr_nearstation_jeep_box_close"), Rest("anm_jeep_box", "func_box_botton_use"),
          [](Cmn& cmn) { cmn.Obj("anm_jeep_box").SetLayer(1).SetInput(true); },
          Enable("obj_jeep_use_masteremblempart"),
          Show("anm_jeep_inside_box", "spr_nearstation_jeep_box_open"));

  jeep.Use("masteremblempart")
      .Requires(Done("use_boxbutton") && HasAllParts("masteremblempart", 2))
      .Plays(Play("anm_jeep_inside_box", "func_emblen_use"))
      .End(Rest("anm_jeep_inside_box", "func_emblen_use"), Enable("anm_jeep_inside_box"));
  jeep.Pickup("paint");
  // Clicking the wrench takes the paint too if it is still there, then leaves the jeep if that was
  // the last thing in it.
  jeep.Pickup("wrench").Script(TakeWhatIsLeft(Names("get_wrench", "get_paint")),
                               jeep.LeaveIfEmptiedBy("get_wrench"));

  // The flap, once opened, stays open over the filler: the can and the hose go there.
  const ClickEvent& flap =
      jeep.Click("emptycan")
          .Plays(Play("anm_jeep_gas"))
          .End(Rest("anm_jeep_gas", "func_benzine_arrow_click"), Enable("obj_jeep_use_emptycan"),
               Show("spr_nearstation_benzine_door_open"));
  jeep.Use("emptycan")
      .Before(If(!Done("clk_emptycan"), {flap.Perform(), Lock()}))
      .Plays(Meanwhile(Wait(1), Sfx("aud_zz_jeep_unscrew_cup_gas")), Play("anm_jeep_can"))
      .End(Rest("anm_jeep_can"), Enable("obj_jeep_use_hose"), Show("spr_nearstation_canister"));
  // The flap and its touch area go at the start, before the hose animation on the can. From here
  // the can is one step from being gasoline: End enables it for the pickup below.
  jeep.Use("hose")
      .Requires("use_emptycan")
      .Beg(Delete("anm_jeep_gas", "obj_jeep_gas_touch"))
      .Plays(Play("anm_jeep_can", "func_hose_use"))
      // The filled can stands by the jeep in the street as it does in the close-up.
      .End(Rest("anm_jeep_can", "func_hose_use"), Enable("anm_jeep_can"), [](Cmn& cmn) {
        cmn.Obj("spr_nearstation_canister").SetPicture("assets/items/gasoline");
      });
  // The stethoscope is tubing of a kind, but no hose: at the tank it hears what would do.
  for (const char* tank : {"obj_jeep_use_emptycan", "obj_jeep_use_hose"}) {
    // The refusal is declared for both targets because the tank's active target changes from the
    // can's to the hose's once the can is in place.
    jeep.Refuses("lvl2stethoscope", tank, CommonSfx("aud_game_use_stuff_wrong"),
                 Remark("jeep_stethoscope"));
  }
  jeep.Pickup("gasoline")
      .Before(Show("spr_jeep_gasoline_cap_2"))
      .End(Delete("spr_jeep_gasoline_cap", "spr_nearstation_canister"));

  DeclareWinch(jeep);
  // Everything the jeep gives goes before its gate; the gasoline comes last of all.
  jeep.EmptiedBy("get_gasoline", "get_antirust", "get_wire", "get_paint", "get_wrench");

  jeep.Touch("jeep_box_1", Sfx("aud_xx_zz_jeep_box"), Remark("obj_jeep_use_boxbutton"),
             Play("anm_jeep_box"));
  jeep.Touch("jeep_box_2", Sfx("aud_xx_zz_jeep_box2"), Remark("obj_jeep_use_masteremblempart"),
             Play("anm_jeep_inside_box"));
  // The first answer asks for the can, the second for the hose; sound and animation are the same.
  jeep.NumberedHandler(
      "touch_jeep_gas",
      {Locked(Sfx("aud_xx_zz_jeep_gastank"), Remark("obj_jeep_use_emptycan"), Play("anm_jeep_gas")),
       Locked(Sfx("aud_xx_zz_jeep_gastank"), Remark("obj_jeep_use_hose"), Play("anm_jeep_gas"))});
}

// The hook and the lever go on in either order; the second sets the winch going.
void NearStation::DeclareWinch(Place& jeep) {
  // Played by the second of the two items. The hook's own animation is deleted before the lever
  // moves, as the lever's animation carries on from there.
  const Steps mechanism = {Sfx("aud_zz_jeep_goes_mech"), Delete("anm_jeep_hook"),
                           Play("anm_jeep_lever", "func_lever_use")};
  // The result of a complete winch reaches beyond the jeep: it enables the chain's click at the
  // station doors and shows the hook there. Without this step the doors could not be opened.
  const Steps winch_ready = {
      Delete("anm_jeep_hook", "obj_jeep_winch_touch"), Enable("obj_stationdoors_clk_hookthechain"),
      Show("anm_stationdoors_hook"), Rest("anm_jeep_lever", "func_lever_use")};

  // With the lever already in, the hook plays the mechanism, sets winch_ready and closes the zone,
  // and that closing starts WinchSequence. With no lever yet, the hook is shown and its waiting
  // animation started, and the zone stays open.
  jeep.Use("hook")
      .Plays(Play("anm_jeep_hook", "func_hook_use"), If(Done("use_lever"), mechanism))
      .End(If(Done("use_lever"), {winch_ready, Show("spr_nearstation_jeep_hook")},
              {Show("spr_jeep_hook", "spr_nearstation_jeep_hook")}))
      .Then(If(Done("use_lever"), {CloseZone()}, {Start("anm_jeep_hook", "func_winch_part")}));
  jeep.Use("lever")
      .Plays(Play("anm_jeep_lever"), If(Done("use_hook"), mechanism))
      .End(If(Done("use_hook"), {winch_ready, Show("spr_nearstation_jeep_lever")},
              {Rewind("anm_jeep_lever", "func_lever_click"), Show("spr_nearstation_jeep_lever")}))
      .Then(If(Done("use_hook"), {CloseZone()}));

  // Closing the jeep by hand or through CloseZone leads here alike. Once use_leverhook is done the
  // condition fails, so later visits to the jeep close without the sequence.
  jeep.OnClose(If(Done("use_hook", "use_lever") && !Done("use_leverhook"), {WinchSequence(true)}));

  // The lever is restarted only if it is in place. The hook's waiting animation comes last,
  // because the click animation before it runs on the same object.
  const Steps winch_answer = {Play("anm_jeep_hook", "func_winch_part_click"),
                              If(Done("use_lever"), {Start("anm_jeep_lever")}),
                              Start("anm_jeep_hook", "func_winch_part")};
  // The winch names what it still lacks, the hook, the lever or both, rather than always the lever.
  const Step winch_lacks =
      If(Done("use_hook"), {Remark("obj_jeep_use_lever")},
         {If(Done("use_lever"), {Remark("obj_jeep_use_hook")}, {Remark("jeep_winch_bare")})});
  // The first answer asks for the emblem part, the second for what winch_lacks finds missing. The
  // case with both items in needs no remark, since winch_ready deletes the winch's touch area.
  jeep.NumberedHandler(
      "touch_jeep_winch",
      {Locked(Sfx("aud_xx_zz_jeep_winch"), Remark("obj_jeep_use_masteremblempart"), winch_answer),
       Locked(Sfx("aud_xx_zz_jeep_winch"), winch_lacks, winch_answer)});
}

}  // namespace wh::level2
