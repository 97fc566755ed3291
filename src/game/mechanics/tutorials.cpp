/*
 * Shows a tutorial box for an event once and records that it was seen. TutorialShow passes over an
 * event that is done or has no record, and otherwise makes it `current`; Tutorial_Click then marks
 * that one done, hides the box, releases what it held and only afterwards skips others or tells
 * the chapter. The bound clicks go through Tutorial_Click too, two of them by way of
 * VisitSideRoom.
 */
#include "game/mechanics/tutorials.h"

#include <charconv>

#include "engine/services/screen.h"
#include "game/core/hooks.h"
#include "game/core/rooms.h"
#include "game/interface/extras/extras_facade.h"
#include "game/interface/extras/toasts.h"
#include "game/interface/interface.h"
#include "game/interface/screens/chapter_map.h"
#include "game/interface/text/tutorial_box.h"
#include "game/mechanics/achievements.h"
#include "game/mechanics/event_flags.h"

namespace wh {
namespace {

bool HoldsToastInView(std::string_view event) {
  return event == "tutor_11" || event == "tutor_22" || event == "tutor_25" || event == "tutor_28";
}

}  // namespace

// The highest number that a skip of the tutorials marks.
constexpr int kLastTutorial = 31;

bool Tutorials::IsTutorial(std::string_view event) {
  if (event == "tutor_enable") return true;
  constexpr std::string_view kPrefix = "tutor_";
  if (!event.starts_with(kPrefix)) return false;
  const std::string_view digits = event.substr(kPrefix.size());
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The whole rest must be a plain number from 1 to 31: "tutor_7" passes, while "tutor_07",
  // "tutor_7a", "tutor_-7" and "tutor_32" fail. With nothing after the prefix from_chars reports
  // an error, so front() is never reached on empty digits.
  return error == std::errc() && end == digits.data() + digits.size() && digits.front() != '0' &&
         number >= 1 && number <= kLastTutorial;
}

void Tutorials::Init() {
  Bind("Tutorial11_Click", [this] {
    // A refused visit keeps `current`, because its box is still up and needs an answer.
    if (VisitSideRoom("rm_achievements")) current.clear();
  });
  Bind("Tutorial14_Click", [this] { Tutorial_Click("empty"); });
  Bind("Tutorial15_Click", [this] { VisitSideRoom("rm_collectable"); });
}

void Tutorials::TutorialShow(const std::string& event, Vec2 pos,
                             const std::vector<TutorialArrow>& arrows) {
  if (!IsPending(event)) return;
  // Marked without touching `current` or the box, so the event is not pending if the mode later
  // has tutorials.
  if (!state().IsOn(&CustomGameMode::tutorial)) return MarkDone(event);

  if (auto* map = level_.Find<ChapterMap>()) map->Close();
  current = event;
  auto* box = level_.Find<TutorialBox>();
  if (box && event != "tutor_enable") box->UseOkAndSkip();
  Obj("obj_tutorial_{}", event).IfPresent().SetInput(true);
  level_.interface.TutorialShow("str_" + event, true, pos, arrows);
}

// The box always closes first, so that a follow-up which cannot be shown never leaves it up.
void Tutorials::Tutorial_Click(std::string_view button_id) {
  Obj("obj_tutorial_{}", current).IfPresent().SetInput(false);
  MarkDone(current);
  level_.interface.TutorialHide();
  LetGo();

  if (button_id == "no" || button_id == "skip") {
    SkipAll();
  } else if (button_id == "some") {
    SkipBasics();
  } else if (auto* chapter = level_.Find<TutorialHooks>()) {
    // An answer that skips tutorials does not reach the chapter; others do, such as "yes", "ok" or
    // "empty". This method does not clear `current`, which tells the chapter what was answered.
    chapter->Answered(current, button_id);
  }
}

bool Tutorials::IsPending(std::string_view event) const {
  const ProgressRecord* record = level_.flags.FindRecord(event);
  return record && !record->done;
}

void Tutorials::MarkDone(std::string_view event) const {
  if (ProgressRecord* record = level_.flags.FindRecord(event)) record->done = true;
}

void Tutorials::MarkDone(const std::vector<std::string>& events) const {
  for (const std::string& event : events) MarkDone(event);
}

void Tutorials::SkipAll() const {
  MarkDone(level_.chapter().skipped_tutorials);
  state().lvl1_tutor_skip = true;
  state().bonus_tutors_shown = {.bonus = true, .ach = true, .coll = true};
}

void Tutorials::SkipBasics() const {
  state().bonus_tutors_shown.ach = true;
  MarkDone(level_.chapter().partly_skipped_tutorials);
}

// What the current tutorial holds on screen is released by any answer, the back key's included.
void Tutorials::LetGo() const {
  if (HoldsToastInView(current)) ReleaseToasts();
  if (auto* chapter = level_.Find<TutorialHooks>()) chapter->LetGo(current);
}

void Tutorials::ReleaseToasts() const {
  if (auto* toasts = level_.Find<Toasts>()) toasts->ReleasePanels();
}

// A running switch would refuse the move, and nobody would give the widgets their input back.
bool Tutorials::VisitSideRoom(const std::string& room) {
  if (level_.rooms.change_inprogress()) return false;
  level_.achievements.go_acievements = true;
  Tutorial_Click("empty");
  level_.extras.GotoSideRoom(room);
  // LetGo frees the toasts for just four events, and "tutor_15" is not among them, so the visit
  // frees them itself.
  ReleaseToasts();
  return true;
}

}  // namespace wh
