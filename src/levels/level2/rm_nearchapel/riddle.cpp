/*
 * Runs a riddle of five spoken questions, moving from one to the next as the right answer is
 * clicked. The stored rules hold the question number and whether it has begun, and nearly every
 * name on screen is built from that number. Open raises the panel and hands over to Ask, which
 * locks input, plays the question and reveals its answers; Choose then judges a click and chains
 * to Ask again until the riddle is solved. The asking_ flag spans each spoken question and holds
 * back Proceed until the answers are due.
 */
#include "levels/level2/rm_nearchapel/riddle.h"

#include <array>

#include "game/port/port.h"

namespace wh::level2 {

using namespace steps;

namespace {

using Rules = RiddleRules;

constexpr char kPanel[] = "obj_talkinggate_game";
constexpr char kShade[] = "obj_talkinggate_game_2";
constexpr char kLayer[] = "obj_talkinggate_layer_1";
constexpr char kScales[] = "anm_talkinggate_libra";
constexpr char kDoor[] = "anm_talkinggate_door";
constexpr double kFade = 0.3;
// How long each question's voice takes, from the end of the tilt until the answers appear.
constexpr std::array<double, Rules::kQuestions> kVoiceTime = {5.2, 8.4, 8.7, 7.2, 7.9};

std::string Answers(int stage) { return Name("obj_talkinggate_answers_{}", stage); }
std::string RightMark(int stage) { return Name("spr_talkinggate_game_right_{}", stage); }
std::string Question(int stage) { return Name("talkinggate_game_voc_{}", stage); }
// The dark side's mask speaks the odd questions, the light side's the even ones.
std::string Mask(int stage) {
  return Name("anm_talkinggate_mask_{}", Rules::IsDark(stage) ? 2 : 1);
}
const char* Tilt(int stage) { return Rules::IsDark(stage) ? "func_to_left" : "func_to_right"; }
// Must be given the same stage as the Tilt before it: question 2 leans right, so only its own Back
// clip starts from there.
const char* Back(int stage) {
  return Rules::IsDark(stage) ? "func_left_to_center" : "func_right_to_center";
}

}  // namespace

void Riddle::Init() {
  win().HintsAt(kPanel);
  Bind("ChooseAnswer", [this](int stage, int number) { Choose(stage, number); });
  Bind("FocusAnswer", [](int, int, int) {});
  PlayableWhen(Done("use_lighthead"));

  // The gate stands open on the way to the dreams.
  win()
      .End(Delete(kPanel, kShade, "gzz_nearchapel_talkinggate", "spr_nearchapel_talkinggate_1",
                  "spr_nearchapel_talkinggate_head"),
           Reveal("grm_nearchapel_dreams"), Show("spr_nearchapel_talkinggate_2"),
           [](Cmn& cmn) { cmn.level.port.GrmEventLightOn("grm_nearchapel_dreams_focus"); })
      .Then(CloseZone());
}

Step Riddle::Open() {
  return InOrder(
      Lock(), Meanwhile(Animate(kLayer, Prop::kY, {{0, kLinear, 0.0}, {0.7, kLinear, -127.0}})),
      Animate(kLayer, Prop::kScale, {{0, kLinear, 1.0}, {0.7, kLinear, 1.5}}),
      Meanwhile(Fade(kShade, 0, 1, 0.5)), Fade(kPanel, 0, 1, 0.5), [this] { asking_ = true; },
      Begin(), head_set_, Reveal(kPanel),
      [this] {
        // The zoom to 1.5 and the shift to -127 are undone in one jump, after the panel has faded
        // in.
        Obj(kLayer).SetScale(1).SetPos({0, 0});
      },
      Ask());
}

// Ask unlocks input itself once the question is over, clearing asking_ just before, so a call in
// between is dropped.
void Riddle::Proceed() {
  if (!asking_) PuzzleOf::Proceed();
}

// Needs an unsolved riddle: at stage 6 the lookup kVoiceTime.at(5) would throw, hence the IsSolved
// checks in Choose and Draw. The stage is read when the step runs, not when it is built, so after
// a right answer it is already the next one.
Step Riddle::Ask() {
  return [this](Cmn& cmn, Callback next) {
    Rules now = rules();
    const int stage = now.stage();
    // Stored before a word is heard, so a later Draw finds the question begun and shows its
    // answers without asking again.
    now.Voice();
    Store(now);
    asking_ = true;
    const std::string mask = Mask(stage);
    cmn.Run(
        Lock(), Say(Question(stage)), Voice(Name("aud_mmg_gates_{}_voc", stage + 2)),
        Sfx(Rules::IsDark(stage) ? "aud_mmg_zz_talkinggate_dark" : "aud_mmg_zz_talkinggate_light"),
        Play(kScales, Tilt(stage)), Show(mask), Start(mask), Wait(kVoiceTime.at(stage - 1)),
        Sfx("aud_mmg_zz_talkinggate_appear"), Meanwhile(Fade(mask, 1, 0, 0.2)),
        Fade(Answers(stage), 0, 1, kFade), [this] { asking_ = false; }, Unlock(),
        [mask](Cmn& cmn) { cmn.Obj(mask).Stop(); }, Reveal(Answers(stage)), std::move(next));
  };
}

void Riddle::Choose(int stage, int number) {
  const Rules before = rules();
  // A click that belongs to another question, such as one on answers still fading out, is ignored.
  if (IsSettled() || stage != before.stage()) return;
  Rules after = before;
  if (!after.Answer(number)) {
    const std::string wrong = Name("spr_talkinggate_answer_{}_{}_wrong", stage, number);
    Keys blink;
    // Seven keys 0.2 apart give alpha 0, 1, 0, 1, 0, 1, 0: three flashes in 1.2 seconds, ending
    // hidden.
    for (int key = 0; key <= 6; ++key) blink.push_back({key * 0.2, kEaseIn, key % 2 ? 1.0 : 0.0});
    cmn_.Run(Locked(Sfx("aud_mmg_zz_talkinggate_wrong"), Animate(wrong, Prop::kAlpha, blink)));
    return;
  }
  // Answer has already advanced the copy, while stage still names the question just answered,
  // whose answers, mark and scales are cleared up here.
  Move(after, Sfx("aud_mmg_zz_talkinggate_right"), Disable(Answers(stage)),
       Meanwhile(Fade(Answers(stage), 1, 0, kFade)), Meanwhile(Fade(RightMark(stage), 0, 1, kFade)),
       Play(kScales, Back(stage)), If([this] { return !rules().IsSolved(); }, {Ask()}));
}

void Riddle::Draw() {
  const Rules now = rules();
  for (int stage = 1; stage <= Rules::kQuestions; ++stage) {
    // At stage 3 marks 1 and 2 show; at stage 6 all five do.
    Obj(RightMark(stage)).SetAlpha(stage < now.stage() ? 1 : 0);
  }
  if (!cmn_.IsEventDone("use_lighthead") || now.IsSolved()) return;
  const int stage = now.stage();
  // A question that has not begun is asked again; from one already heard, or the last, only its
  // text stays.
  if (stage < Rules::kQuestions && !now.voiced()) {
    // Set ahead of Ask, so that Proceed is held back from the Lock step on.
    asking_ = true;
    cmn_.Run(Lock(), Ask());
    return;
  }
  cmn_.Run(Rest(kScales, Tilt(stage)), Reveal(Answers(stage)), Say(Question(stage)));
}

void Riddle::Reset() {
  if (IsSettled()) return;
  Rules now = rules();
  // Read before Restart puts the stage back to 1. Only after an even question do the scales need
  // moving to the left side of question 1.
  const bool even = !Rules::IsDark(now.stage());
  now.Restart();
  Store(now);
  for (int stage = 1; stage <= Rules::kQuestions; ++stage) {
    Obj(RightMark(stage)).SetAlpha(0);
    Obj(Answers(stage)).SetAlpha(0).SetInput(false);
  }
  const std::string mask = Mask(1);
  asking_ = true;
  cmn_.Run(
      Lock(), If([even] { return even; }, {Rest(kScales, Tilt(1))}), Say(Question(1)),
      Voice("aud_mmg_gates_3_voc"), Show(mask), Start(mask), Wait(kVoiceTime.at(0)),
      Fade(mask, 1, 0, 0.2), [this] { asking_ = false; }, Unlock(),
      [mask](Cmn& cmn) { cmn.Obj(mask).Stop(); }, Reveal(Answers(1)));
}

Steps Riddle::ShowSkip(const Rules& before) {
  const int stage = before.stage();
  Steps steps;
  // Skipping at question 3 lights marks 3 to 5; at stage 6 the loop adds nothing and no answers
  // are left to fade.
  for (int mark = stage; mark <= Rules::kQuestions; ++mark) {
    steps.push_back(Meanwhile(Fade(RightMark(mark), 0, 1, kFade)));
  }
  if (stage <= Rules::kQuestions) {
    steps.push_back(Disable(Answers(stage)));
    steps.push_back(Fade(Answers(stage), 1, 0, kFade));
    steps.push_back(Play(kScales, Back(stage)));
  }
  return steps;
}

// The panel fades and the gate swings open; the last question, answered or skipped, goes with it
// rather than stay over the room.
Steps Riddle::Finale() {
  // Both panel and shade stay opaque for one second, then fade within half a second.
  const Keys fade = {{0, kLinear, 1.0}, {1, kLinear, 1.0}, {1.5, kLinear, 0.0}};
  return {[this] { asking_ = false; },
          HideRemark(),
          Meanwhile(Animate(kShade, Prop::kAlpha, fade)),
          Animate(kPanel, Prop::kAlpha, fade),
          Sfx("aud_zz_talkinggate_open_gates_after_mmg"),
          Show(kDoor),
          Play(kDoor, "func_open_gate")};
}

}  // namespace wh::level2
