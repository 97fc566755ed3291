/*
 * Runs a two-stage search: twelve pairs of halves are matched across the suitcases, then the
 * gloves are picked up. Clicks come in through the bound events; slots_ and selection_ decide what
 * a click means, and the methods here turn that answer into input switches, sounds and clips. A
 * match sends both halves flying to their midpoint, and the pair's flag is written to the record
 * only when they land. DrawScene rebuilds the picture from those flags, so the record, not the
 * sprites, is what counts as progress.
 */
#include "levels/level3/ho_insidesuitcases.h"

#include <algorithm>
#include <memory>

#include "game/mechanics/texts.h"

namespace wh::level3 {

using namespace steps;
using namespace suitcases;

namespace {

constexpr char kFlyLayer[] = "obj_insidesuitcases_items_fly";
constexpr char kLastCase[] = "anm_insidesuitcases_last_case";
constexpr char kBagDrop[] = "anm_insidesuitcases_last_case_2";
constexpr char kGloves[] = "spr_insidesuitcases_gloves";
// The gloves hang under a holder at -171 and keep their place when they leave it for the flight.
constexpr double kWideShift = 171;

constexpr double kPulseTime = 0.8;
constexpr double kPulseStopTime = 0.15;
constexpr double kFlightTime = 0.5;
constexpr double kShadowFadeTime = 0.2;

std::string Half(std::string_view word, int half) {
  return Name("spr_insidesuitcases_{}_{}", word, half);
}
std::string Half(std::string_view half) { return Name("spr_insidesuitcases_{}", half); }
std::string Closed(int box) { return Name("obj_insidesuitcases_case_{}_closed", box); }
std::string Opened(int box) { return Name("obj_insidesuitcases_case_{}_open", box); }
std::string Case(int box) { return Name("anm_insidesuitcases_case_{}", box); }
std::string Finished(int box) { return Name("anm_insidesuitcases_case_{}_win", box); }
std::string OpenClip(int box) { return Name("func_case{}_opn", box); }
std::string CloseClip(int box) { return Name("func_case{}_closed", box); }
std::string PairObject(std::string_view word) { return Name("obj_insidesuitcases_fly_{}", word); }

}  // namespace

InsideSuitcases::InsideSuitcases(Level& level)
    : HiddenObjectScene(level, {.chapter = "level3",
                                .name = "ho_insidesuitcases",
                                .location = "rm_terminal",
                                .stages = 2}) {}

std::string InsideSuitcases::Ambience() const { return "aud_ho_insidesuitcase_env"; }

void InsideSuitcases::Declare() {
  // The front entry names the picked half and the back one its twin; blank means none.
  changed_name = {"", ""};
  slots_.Clear();
  selection_.Clear();
  for (int pair = 1; pair <= kPairs; ++pair) {
    const std::string_view word = kItemNames[pair - 1];
    // Each half is listed with the closed suitcase that holds it: for "pill", half 1 goes with
    // suitcase 3 and half 2 with suitcase 1.
    double_hint.push_back(
        {{{Half(word, 1), Closed(BoxOf(word, 1))}, {Half(word, 2), Closed(BoxOf(word, 2))}}});
  }
  Bind("ItemFound", [this](const std::string& word, int half) {
    // Real halves are numbered 1 and 2, so 0 is free to mark the gloves, which have no twin.
    if (half == 0) return GlovesFound();
    PickHalf(word, half);
  });
  Bind("OpenBox", [this](int box) { OpenBox(box); });

  win_event_.Inv(AddItem("rubbergloves", "spr_insidesuitcases_win"));
  // The pile in the terminal changes by alpha alone; only the gloves' sprite is deleted.
  win_event_.PhaseIn("rm_terminal", "suitcases", [](Cmn& cmn) {
    cmn.Obj("spr_terminal_piledsuitcases_ho_win_rubbergloves").IfPresent().Delete();
    for (const char* shown :
         {"spr_terminal_piledsuitcases_ho_cases_cl", "obj_terminal_piledsuitcases_ho_afteranim",
          "spr_terminal_piledsuitcases_ho_win_bag2"}) {
      cmn.Obj(shown).IfPresent().SetAlpha(1);
    }
    for (const char* hidden :
         {"anm_terminal_piledsuitcases", "spr_terminal_piledsuitcases_ho_cases_op",
          "spr_terminal_piledsuitcases_ho_obj", "spr_terminal_piledsuitcases_ho_win_bag1"}) {
      cmn.Obj(hidden).IfPresent().SetAlpha(0);
    }
  });
}

void InsideSuitcases::StartRecord() { record().complete = std::vector<int>(kPairs, 0); }

// The result has twelve entries even after damage, which lets ReportPair index it by pair without
// a size check.
Complete InsideSuitcases::Complete() {
  std::optional<std::vector<int>> flags = record().complete.Numbers(kPairs, 0, 1);
  if (!flags) {
    StartRecord();
    flags = std::vector<int>(kPairs, 0);
  }
  return *flags;
}

TaskList InsideSuitcases::Tasks(int stage) {
  if (stage == 1) {
    std::vector<std::vector<std::string>> hints;
    for (const std::string_view word : kItemNames) hints.push_back({Half(word, 1)});
    return {{"pairs", kPairs, false, hints}};
  }
  if (stage == 2) return {{"gloves", 1, false, {{kGloves}}}};
  return {};
}

void InsideSuitcases::PreOpen() {
  was_replay_ = cmn_.IsReplay();
  HiddenObjectScene::PreOpen();
}

// Runs after the panel, which has given every first half its input.
void InsideSuitcases::DrawScene() {
  // The reset has to come first. It makes all six suitcases look shut and unfinished and clears
  // slots_, which the loops below read before they apply the record.
  if (cmn_.IsReplay()) ResetReplay();
  const suitcases::Complete complete = Complete();
  for (int pair = 1; pair <= kPairs; ++pair) {
    if (!IsPairComplete(complete, pair)) continue;
    for (int half = 1; half <= 2; ++half) {
      const std::string sprite = Half(kItemNames[pair - 1], half);
      // A half and its shadow may already have gone in an earlier draw or at the end of a flight,
      // hence IfPresent.
      Obj(sprite).IfPresent().Delete();
      Obj(sprite + "_sh").IfPresent().Delete();
    }
  }
  for (int box = 1; box <= kBoxes; ++box) {
    // Takes back the input of halves that lie in a shut suitcase, so that they cannot be picked
    // through the lid.
    if (!slots_.IsOpen(box)) {
      for (const std::string_view half : kBoxesContent[box - 1]) {
        Obj(Half(half)).IfPresent().SetInput(false);
      }
    }
    // Suitcase 1 holds halves of toothbrush, toy, pill and book, so it is finished only when pairs
    // 1, 2, 7 and 12 are all flagged.
    if (CheckBoxForEmpty(box, complete)) {
      Obj(Closed(box)).SetInput(false);
      Obj(Opened(box)).SetInput(false);
      Obj(Case(box)).SetAlpha(0);
      Obj(Finished(box)).SetAlpha(1);
      cmn_.Run(Rest(Finished(box)));
    }
  }
  if (stage() >= 2) {
    double_hint.clear();
    Obj(kLastCase).SetAlpha(0).Stop();
    Obj(kBagDrop).SetAlpha(1);
    cmn_.Run(Rest(kBagDrop));
    Obj(kGloves).IfPresent().SetInput(true);
  }
}

// A replay starts with every suitcase shut and nothing picked, whatever the last one left.
void InsideSuitcases::ResetReplay() {
  double_hint.clear();
  Obj(kLastCase).SetAlpha(1);
  cmn_.Run(Start(kLastCase));
  Obj(kBagDrop).SetAlpha(0);
  cmn_.Run(Rewind(kBagDrop));
  Obj(kGloves).SetInput(false);
  for (int box = 1; box <= kBoxes; ++box) {
    Obj(Opened(box)).SetInput(false);
    Obj(Closed(box)).SetInput(true);
    Obj(Finished(box)).SetAlpha(0);
    cmn_.Run(Rewind(Finished(box)));
    Obj(Case(box)).SetAlpha(1);
    cmn_.Run(Rewind(Case(box), OpenClip(box)));
  }
  // Without this, a suitcase left open by the last visit would still hold its slot, and the first
  // click on it would count as shutting it.
  slots_.Clear();
  selection_.Clear();
  changed_name = {"", ""};
}

void InsideSuitcases::Close() {
  level_.texts.HideNote({.fade = false});
  // Outside a replay the pick is kept when the scene closes. A pick made in a replay is dropped
  // with its pulse, so that it does not carry over.
  if (!was_replay_ || selection_.empty()) return;
  Obj(Half(selection_.word(), selection_.half())).IfPresent().StopAnimations().SetScale(1);
  selection_.Clear();
  changed_name = {"", ""};
}

void InsideSuitcases::OpenBox(int box) {
  if (box < 1 || box > kBoxes) return;
  // The slots change here, before any clip runs. Input follows at once in ShutBox and ShowOpened,
  // and the clips below only show what is already decided.
  const Slots::Change change = slots_.Click(box);
  for (const int shut : change.closed) ShutBox(shut);
  Steps steps = {Lock()};
  // Nothing opened means that the click was on an open suitcase, which has just been shut.
  if (change.opened == 0) {
    steps.push_back(Play(Case(box), CloseClip(box)));
  } else {
    ShowOpened(box);
    for (const int shut : change.closed) steps.push_back(Start(Case(shut), CloseClip(shut)));
    // Two suitcases pushed shut by a third share one closing sound.
    if (change.both_closed) steps.push_back(Sfx("aud_ho_insidesuitcase_close"));
    steps.push_back(Sfx("aud_ho_insidesuitcase_click_open"));
    steps.push_back(Play(Case(box), OpenClip(box)));
  }
  steps.push_back(Unlock());
  cmn_.Run(InOrder(std::move(steps)));
}

void InsideSuitcases::ShowOpened(int box) {
  Obj(Closed(box)).SetInput(false);
  Obj(Opened(box)).SetInput(true);
  for (const std::string_view half : kBoxesContent[box - 1]) {
    // Matched halves have been deleted, so an open suitcase may hold fewer than four.
    Obj(Half(half)).IfPresent().SetInput(true);
  }
}

void InsideSuitcases::ShutBox(int box) {
  Obj(Closed(box)).SetInput(true);
  Obj(Opened(box)).SetInput(false);
  for (const std::string_view half : kBoxesContent[box - 1]) {
    Obj(Half(half)).IfPresent().SetInput(false);
    // A pick left inside a shut suitcase could still be matched by a click on its twin, with one
    // half out of sight. The drop empties selection_, so the remaining rounds stop at the first
    // test.
    if (!selection_.empty() && Half(selection_.word(), selection_.half()) == Half(half)) {
      DropSelection();
    }
  }
}

void InsideSuitcases::DropSelection() {
  // The name is built from selection_, so the pulse must be ended before the selection is cleared.
  if (!selection_.empty()) Pulse(Half(selection_.word(), selection_.half()), false);
  selection_.Clear();
  if (changed_name) changed_name->front().clear();
}

void InsideSuitcases::Pulse(const std::string& half, bool on) const {
  const Object sprite = Obj(half).IfPresent();
  if (!sprite) return;
  if (on) {
    sprite.AnimateLoop(Prop::kScale, {{0, kEaseOut, Vec2{1, 1}},
                                      {kPulseTime / 2, kEaseOut, Vec2{1.2, 1.2}},
                                      {kPulseTime, kEaseIn, Vec2{1, 1}}});
    return;
  }
  // The pulse may stop at any point of its loop. Starting from the current scale, say 1.1, lets
  // the half shrink to 1 without a jump.
  const Vec2 scale = sprite.scale();
  sprite.Animate(Prop::kScale, {{0, kLinear, scale}, {kPulseStopTime, kLinear, Vec2{1, 1}}});
}

void InsideSuitcases::PickHalf(const std::string& word, int half) {
  const int pair = FindPairInd(word);
  if (pair == 0 || IsPairComplete(Complete(), pair)) return;
  // Choose overwrites or clears the selection, so the old half's name is taken first; two of the
  // outcomes need it to end the pulse.
  const std::string before = selection_.empty() ? "" : Half(selection_.word(), selection_.half());
  switch (selection_.Choose(word, half)) {
    // With toy_1 picked, a click on nut_1 ends the pulse of toy_1, then falls through to name and
    // pulse nut_1.
    case Selection::Outcome::kMoved: Pulse(before, false); [[fallthrough]];
    case Selection::Outcome::kSelected:
      changed_name->front() = Half(word, half);
      Pulse(Half(word, half), true);
      cmn_.Run(Sfx("aud_ho_insidesuitcase_click"));
      return;
    case Selection::Outcome::kCancelled:
      changed_name->front().clear();
      Pulse(before, false);
      return;
    case Selection::Outcome::kMatched:
      changed_name->back() = Half(word, half);
      cmn_.Run(Sfx("aud_ho_insidesuitcase_right"));
      return FlyPair(pair);
  }
}

void InsideSuitcases::FlyPair(int pair) {
  const std::string_view word = kItemNames[pair - 1];
  const std::array<Object, 2> halves = {Obj(Half(word, 1)), Obj(Half(word, 2))};
  // The first half is still pulsing when its twin is clicked; both must fly at their plain size.
  for (const Object& half : halves) half.StopAnimation(Prop::kScale).SetScale(1);
  const Vec2 a = halves[0].AbsolutePos();
  const Vec2 b = halves[1].AbsolutePos();
  const Vec2 middle = {(a.x + b.x) / 2, (a.y + b.y) / 2};
  // No lock is held during the flight, so the player can click suitcases meanwhile. The copy keeps
  // the two that were open at the match.
  const std::array<int, 2> boxes = slots_.open();

  Obj(PairObject(word)).SetPos(middle).SetAlpha(1);
  changed_name = {"", ""};
  const std::string first = halves[0].name();
  const std::string second = halves[1].name();
  // The pair is reported when the first half arrives.
  const Callback arrived = [this, pair, boxes, first, second] {
    for (const std::string& half : {first, second}) {
      Obj(half + "_sh").IfPresent().Delete();
      Obj(half).IfPresent().Delete();
    }
    ReportPair(pair, boxes);
  };
  for (const Object& half : halves) {
    // Read before the change of parent, so that the half can be put back on the same spot in the
    // fly layer.
    const Vec2 at = half.AbsolutePos();
    // The flag is not set until landing, so PickHalf would still accept this pair; switching input
    // off prevents a second match in flight.
    half.AttachTo(kFlyLayer).SetPos(at).SetInput(false);
    half.Animate(Prop::kAlpha, {{0, kLinear, 1.0}, {0.4, kLinear, 1.0}, {0.6, kLinear, 0.0}});
    // Both halves take the same time, and only the first carries the callback, or the pair would
    // be reported twice.
    half.Animate(Prop::kPos, {{0, kEaseOut, at}, {kFlightTime, kEaseOut, middle}},
                 half.name() == first ? arrived : Callback{});
    Obj(half.name() + "_sh").IfPresent().FadeTo(0, kShadowFadeTime);
  }
}

void InsideSuitcases::ReportPair(int pair, std::array<int, 2> boxes) {
  const std::string_view word = kItemNames[pair - 1];
  level_.ho.HoTaskFind(PairObject(word), "pairs");
  suitcases::Complete complete = Complete();
  // The emptiness test below reads this local copy, so the new flag must be in it before the loop.
  complete[pair - 1] = 1;
  record().complete = complete;

  // A slot may have been empty; that is no suitcase.
  std::vector<int> closing;
  for (const int box : boxes) {
    if (box == 0 || !CheckBoxForEmpty(box, complete)) continue;
    Obj(Closed(box)).SetInput(false);
    Obj(Opened(box)).SetInput(false);
    if (!slots_.IsOpen(box)) continue;
    // Frees the slot for another suitcase: with 1 and 3 open and 1 emptied, the slots become 0 and
    // 3, and the next suitcase opens without pushing 3 shut.
    slots_.Release(box);
    closing.push_back(box);
  }
  // The step below goes on only when a closing ends, so with an empty list it would never call
  // next.
  if (closing.empty()) return;
  Steps steps = {Sfx("aud_ho_insidesuitcase_close_absolutely")};
  // The finished looks wait for every closing.
  steps.push_back([closing](Cmn& cmn, Callback next) {
    // The counter is shared because the callbacks outlive this step. With two suitcases it goes
    // from 2 to 1 to 0, and next is called once.
    auto left = std::make_shared<size_t>(closing.size());
    for (const int box : closing) {
      cmn.Run(Play(Case(box), CloseClip(box)), [left, next] {
        if (--*left == 0) next();
      });
    }
  });
  for (const int box : closing) {
    steps.push_back(Hide(Case(box)));
    steps.push_back(Show(Finished(box)));
    steps.push_back(Start(Finished(box)));
  }
  cmn_.Run(InOrder(std::move(steps)));
}

// The bag drops from the rack and the gloves are found in the second stage.
void InsideSuitcases::BeginStage(int stage) {
  if (stage != 2) return;
  double_hint.clear();
  // The gloves take input only after the bag has dropped, and the base class begins the stage
  // last, when the lock is off.
  cmn_.Run(
      Lock(), Sfx("aud_ho_insidesuitcase_bag_drops"), Hide(kLastCase),
      [](Cmn& cmn) { cmn.Obj(kLastCase).Stop(); }, Show(kBagDrop), Play(kBagDrop), Enable(kGloves),
      Unlock(), [this] { HiddenObjectScene::BeginStage(2); });
}

void InsideSuitcases::GlovesFound() {
  const Object gloves = Obj(kGloves).IfPresent();
  if (!gloves) return;
  const Vec2 at = gloves.AbsolutePos();
  // The shift makes up for the holder's offset: an x of 300 is set as 471. The caption below uses
  // the unshifted point.
  gloves.SetPos({at.x + kWideShift, at.y}).SetAngle(gloves.AbsoluteAngle());
  level_.ho.HoTaskFind(kGloves, "gloves", {.caption = FindCaption::kName, .name_pos = at});
  Obj("spr_insidesuitcases_gloves_sh").IfPresent().Delete();
}

}  // namespace wh::level3
