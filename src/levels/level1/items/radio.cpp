#include "levels/level1/items/items.h"
#include "story/conversation.h"

namespace wh::level1 {

using namespace steps;

namespace {

constexpr char kRadio[] = "anm_complex_brokenradio_radio";
constexpr char kLooseParts[] = "obj_complex_brokenradio_uses";
constexpr char kTakeArea[] = "obj_complex_brokenradio_radio_get";
constexpr char kContinue[] = "obj_complex_brokenradio_continue";
constexpr char kLineTimer[] = "tmr_complex_brokenradio_timer";

// The continue area lies above the input lock, which holds throughout.
Step Talk() {
  return RadioCall(kContinue, kLineTimer,
                   {{"dlg_brockenradio_phrase_1", "aud_maya_2_voc", 3},
                    {"dlg_brockenradio_answer_1", "aud_jennifer_voc_2", 5.2},
                    {"dlg_brockenradio_phrase_2", "aud_maya_3_voc", 3.2},
                    {"dlg_brockenradio_answer_2", "aud_jennifer_voc_3", 5.2},
                    {"dlg_brockenradio_phrase_3", "aud_maya_4_voc", 10},
                    {"dlg_brockenradio_answer_3", "aud_jennifer_voc_4", 2.5}});
}

// It falls apart as it is first opened. The end of the fade-in lifts the lock, so that is set again
// just afterwards: clicks would otherwise pass through the shut frame into the room.
void DeclareBreak(ComplexItem& radio) {
  const std::string breaking = "anm_complex_brokenradio_radio_break";
  const std::string frame = "int_complex_inv_impl";
  constexpr double kAfterFadeIn = 0.52;
  const Condition still_breaks = [pieces = radio.cmn().Obj(breaking)] { return bool{pieces}; };
  const PlainEvent& falls_apart =
      radio.Event("opn_brokenradio")
          .Plays(Sfx("aud_inv_brokenradio_crack_radio"), Disable(frame),
                 Meanwhile(Wait(kAfterFadeIn), If(still_breaks, {Lock()})), Show(breaking),
                 Play(breaking), Enable(frame))
          .End(Delete(breaking));
  radio.OpenedBy(falls_apart.name(), If(!Done(falls_apart.name()), {falls_apart.Perform()}));
}

// The screwdriver fitted early only waits on the cover, which looks like a drop that did nothing:
// it says what must go in before the cover can close.
Step CoverWaits() {
  Step waits = Remark("complex_brokenradio_cover_waits_loudspeaker");
  for (const char* part : {"batteries", "radioantenna"}) {
    waits = If(!Done(Name("use_{}", part)),
               {Remark(Name("complex_brokenradio_cover_waits_{}", part))}, {waits});
  }
  return waits;
}

// The four parts go in in any order, and the last one closes the case.
void DeclareRepair(ComplexItem& radio) {
  const Names uses("use_radioantenna", "use_batteries", "use_loudspeaker", "use_smallscrewdriver");
  for (const auto& [part, shown_as] : {std::pair{"radioantenna", "antenna"},
                                       {"batteries", "batteries"},
                                       {"loudspeaker", "speaker"},
                                       {"smallscrewdriver", "screwdriver"}}) {
    const std::string fitting = Name("anm_complex_brokenradio_use_{}", shown_as);
    const Condition is_last = OthersDone(uses, Name("use_{}", part));
    UseEvent& use = radio.Use(part);
    use.Plays(Show(fitting), Play(fitting),
              If(is_last, {Sfx("aud_inv_brokenradio_fix"), Delete(kLooseParts),
                           Play(kRadio, "func_anm_repair")}))
        .End(If(is_last,
                {Delete(kLooseParts), Enable("obj_complex_brokenradio_clk_radioturn"),
                 Rewind(kRadio, "func_clk_radioset")},
                {Show(fitting), Rest(fitting)}));
    if (std::string_view{part} == "smallscrewdriver") use.Then(If(!is_last, {CoverWaits()}));
  }
  radio.MarkerFollows({"radioantenna", "batteries", "loudspeaker", "smallscrewdriver"});

  const Step rattle = Locked(Sfx("aud_inv_xx_phone_broken"), Play(kRadio));
  radio.NumberedHandler("touch_brokenradio", {InOrder(radio.AskFor("loudspeaker"), rattle),
                                              InOrder(radio.AskFor("batteries"), rattle),
                                              InOrder(radio.AskFor("smallscrewdriver"), rattle),
                                              InOrder(radio.AskFor("radioantenna"), rattle)});
}

}  // namespace

void DeclareRadio(ComplexItem& radio) {
  DeclareBreak(radio);
  DeclareRepair(radio);

  radio.Click("radioturn")
      .Sound("aud_inv_brokenradio_turn")
      .Plays(Play(kRadio), Start(kRadio, "func_radioset_wave"), Talk(),
             Play(kRadio, "func_radioset_code"))
      .End(Delete(kContinue), Enable(kTakeArea),
           SwitchOn("gfx_complex_brokenradio_radiowithcodeword"),
           Rest(kRadio, "func_radioset_code"))
      .Then(Remark("complex_brokenradio_after_talk"));

  radio.Becomes("radiowithcodeword", kTakeArea, Done("clk_radioturn")).End(Hide(kRadio));
}

}  // namespace wh::level1
