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
#include "game/mechanics/collectables.h"
#include "game/mechanics/event_flags.h"

namespace wh {
namespace {

constexpr double kPointUp = 0;
constexpr double kPointLeft = 1.57;
constexpr double kPointRight = -1.57;
constexpr double kPointDown = 3.14;

bool HoldsBarOpen(std::string_view event) {
  return event == "tutor_4" || event == "tutor_8" || event == "tutor_9";
}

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
  return error == std::errc() && end == digits.data() + digits.size() && digits.front() != '0' &&
         number >= 1 && number <= kLastTutorial;
}

void Tutorials::Init() {
  Bind("Tutorial11_Click", [this] {
    if (VisitSideRoom("rm_achievements")) current.clear();
  });
  Bind("Tutorial14_Click", [this] { Tutorial_Click("empty"); });
  Bind("Tutorial15_Click", [this] { VisitSideRoom("rm_collectable"); });
}

void Tutorials::TutorialShow(const std::string& event, Vec2 pos,
                             const std::vector<TutorialArrow>& arrows) {
  if (!IsPending(event)) return;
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
  } else if (button_id == "yes") {
    TutorialShow("tutor_6", {512, 450}, {{{0, 180}, kPointDown}});
  } else {
    FollowUp();
  }
}

bool Tutorials::IsPending(std::string_view event) const {
  const ProgressRecord* record = level_.flags.FindRecord(event);
  return record && !record->done;
}

void Tutorials::MarkDone(std::string_view event) const {
  if (ProgressRecord* record = level_.flags.FindRecord(event)) record->done = true;
}

void Tutorials::MarkDone(int first, int last) const {
  for (int n = first; n <= last; ++n) MarkDone(Name("tutor_{}", n));
}

void Tutorials::SkipAll() const {
  const std::string& chapter = state().played().common.chapter;
  if (chapter == "level2") {
    MarkDone(20, 21);
  } else if (chapter == "level3") {
    MarkDone(30, 31);
    MarkDone("tutor_25");
  } else if (chapter == "level4") {
    MarkDone("tutor_28");
  } else {
    MarkDone(1, 17);
    if (chapter == "level1") MarkDone("tutor_19");
  }
  state().lvl1_tutor_skip = true;
  state().bonus_tutors_shown = {.bonus = true, .ach = true, .coll = true};
}

// Leaves the tutorials of the flowers and the collectables, 14 and 15.
void Tutorials::SkipBasics() const {
  MarkDone(2, 13);
  MarkDone("tutor_16");
  state().bonus_tutors_shown.ach = true;

  const std::string& chapter = state().played().common.chapter;
  if (chapter == "level2") MarkDone("tutor_21");
  if (chapter == "level3") MarkDone("tutor_25");
  if (chapter == "level4") MarkDone("tutor_28");
}

void Tutorials::FollowUp() {
  if (current == "tutor_6") {
    TutorialShow("tutor_7", {600, 420}, {{{280, 180}, -2.6}});
  } else if (current == "tutor_8") {
    ShowFlowerOrCollectableTutorial();
  } else if (current == "tutor_9") {
    AfterCloseUpTutorial();
  } else if (current == "tutor_11") {
    AfterAchievementTutorial();
  } else if (current == "tutor_13") {
    ShowTutor12();
  } else if (current == "tutor_14") {
    AfterFlowerTutorial();
  }
}

void Tutorials::AfterCloseUpTutorial() const {
  auto* inventory = level_.Find<InventoryHooks>();
  const bool holds_locket = !IsPending("get_mayalocket") && IsPending("use_mayalocket");
  if (inventory && holds_locket && IsPending("tutor_4") &&
      state().IsOn(&CustomGameMode::tutorial) && !level_.achievements.go_acievements) {
    inventory->ShowTutor4();
  }
}

// The achievement tutorial holds back while the flower tutorial is up, and gets its turn now.
void Tutorials::AfterFlowerTutorial() {
  const ProgressRecord* first = level_.flags.FindRecord("tutor_11");
  if (state().bonus_tutors_shown.ach || (first && first->done)) return ShowCollectableTutorial();

  state().bonus_tutors_shown.ach = true;
  const int number = level_.extras.AchievementTutorial();
  auto* toasts = level_.Find<Toasts>();
  if (toasts && IsPending(Name("tutor_{}", number))) toasts->PointOutAchievement(number);
}

void Tutorials::AfterAchievementTutorial() {
  if (level_.achievements.go_acievements || level_.rooms.GetCurrent() != "rm_neartown") return;
  if (IsPending("tutor_2") && IsPending("clk_neartownfirst")) {
    TutorialShow("tutor_2", {400, 380}, {{{320, 0}, kPointRight}});
  } else {
    ShowCollectableTutorial();
  }
}

void Tutorials::ShowFlowerOrCollectableTutorial() {
  if (IsPending("tutor_14") && !state().bonus.front()) {
    TutorialShow("tutor_14", {512, 500}, {{{45, -150}, kPointUp}});
  } else {
    ShowCollectableTutorial();
  }
}

void Tutorials::ShowCollectableTutorial() {
  if (!level_.collectables.IsCollectableAvailible(1)) return;
  TutorialShow("tutor_15", {512, 480}, {{{-340, 0}, kPointLeft}});
}

void Tutorials::ShowTutor12() {
  const bool wide = engine().screen().is_wide();
  Obj("obj_tutorial_tutor_12").IfPresent().SetX(wide ? -700 : -512);
  Obj("obj_tutorial_tutor_12_1").IfPresent().SetX(wide ? 1107 : 936);
  TutorialShow("tutor_12", {wide ? 700.0 : 512.0, 431}, {{{320, 0}, kPointRight}});
}

// What the current tutorial holds on screen is released by any answer, the back key's included.
void Tutorials::LetGo() const {
  if (HoldsToastInView(current)) ReleaseToasts();
  if (!HoldsBarOpen(current)) return;
  level_.interface.InventoryAutoHideLoad();
  if (level_.interface.InventoryAutoHideGet()) level_.interface.InventoryClose();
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
  ReleaseToasts();
  return true;
}

}  // namespace wh
