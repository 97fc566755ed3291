#include "levels/level2/rm_nearchapel.h"

#include "levels/level2/rm_nearchapel/riddle.h"

namespace wh::level2 {

using namespace steps;

namespace {

constexpr char kEyes[] = "anm_talkinggate_eyes_voc";
constexpr char kDoor[] = "anm_talkinggate_door";
constexpr char kHead[] = "spr_talkinggate_head";
constexpr char kNecklace[] = "spr_talkinggate_necklace";

}  // namespace

void NearChapel::DeclareTalkingGate() {
  Place& gate = AddZone("talkinggate");
  gate.FreeStanding();

  // The gate speaks to the player the first time it is looked at.
  gate.Marks("opn_talkinggate");
  // The necklace glints into sight as the face falls silent: while it speaks, input is locked,
  // and a necklace in view drew clicks that the lock swallowed without a word.
  gate.OnPreOpen(If(!Done("opn_talkinggate"), {Lock(), Hide(kNecklace)}));
  gate.OnOpen(
      If(!Done("opn_talkinggate"),
         {Mark("opn_talkinggate"), Say("talkinggate_head_voc_1"), Voice("aud_mmg_gates_1_voc"),
          Show(kEyes), Start(kEyes), Wait(5.3), Remark("talkinggate_open"), Fade(kEyes, 1, 0, 0.2),
          Fade(kNecklace, 0, 1, 0.4), Unlock(), [](Cmn& cmn) { cmn.Obj(kEyes).Stop(); }}));

  gate.Pickup("necklace").Complex();

  // The light head set into the gate wakes the riddle; the panel shows with the riddle's opening.
  UseEvent& head = gate.Use("lighthead");
  head.End(Reveal("obj_talkinggate_game"),
           Show(kHead, "obj_talkinggate_game_2", "spr_nearchapel_talkinggate_head"));
  riddle_ = &level_.Adopt(std::make_unique<Riddle>(gate, head.FirePhase("end")));
  riddle_->Init();
  head.Script(head.FirePhase("inv"), head.FirePhase("beg"), Lock(), Sfx("aud_use_lighthead"),
              Rewind(kDoor, "func_alignment"), Fade(kHead, 0, 1, 0.3),
              Play(kDoor, "func_alignment"), Unlock(), Mark(head.name()),
              [this](Cmn& cmn, Callback next) { cmn.Run(riddle_->Open(), std::move(next)); });

  gate.Touch("talkinggate_lighthead", Sfx("aud_xx_zz_talkinggate_lighthead"),
             Remark("obj_talkinggate_use_lighthead"), Play(kDoor, "func_click_gate"));
}

}  // namespace wh::level2
