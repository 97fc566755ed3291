/*
 * Decides which lesson follows when one is answered, and shows it if its subject still matters.
 * Answered is the hub: it picks the next step by button and by tutorial, and the After methods
 * check the player's progress before they show anything. Several paths end in
 * ShowCollectableTutorial, whose tutor_15 has no successor of its own. LetGo tidies the inventory
 * bar after the lessons that hold it open, and MapOpened starts the map's lesson apart from the
 * chain.
 */
#include "levels/level1/tutorials1.h"

#include "engine/services/screen.h"
#include "game/core/rooms.h"
#include "game/interface/extras/extras_facade.h"
#include "game/interface/extras/toasts.h"
#include "game/interface/interface.h"
#include "game/mechanics/achievements.h"
#include "game/mechanics/collectables.h"
#include "game/mechanics/event_flags.h"
#include "game/mechanics/tutorials.h"
#include "levels/level1/inventory1.h"
#include "story/cmn.h"

namespace wh::level1 {
namespace {

constexpr double kPointUp = 0;
constexpr double kPointLeft = 1.57;
constexpr double kPointRight = -1.57;
constexpr double kPointDown = 3.14;

// These lessons open the inventory bar to point into it.
bool HoldsBarOpen(std::string_view event) {
  return event == "tutor_4" || event == "tutor_8" || event == "tutor_9";
}

}  // namespace

void Tutorials1::LetGo(const std::string& tutorial) {
  if (!HoldsBarOpen(tutorial)) return;
  // The setting is loaded before it is asked for; the bar closes only if it is set to hide itself.
  level_.interface.InventoryAutoHideLoad();
  if (level_.interface.InventoryAutoHideGet()) level_.interface.InventoryClose();
}

void Tutorials1::Answered(const std::string& tutorial, std::string_view button_id) {
  Tutorials& tutorials = level_.tutorials;
  // This button wins over the tutorial's name, so the branches below see only the other answers. A
  // tutorial without a branch ends the chain.
  if (button_id == "yes") {
    tutorials.TutorialShow("tutor_6", {512, 450}, {{{0, 180}, kPointDown}});
  } else if (tutorial == "tutor_6") {
    tutorials.TutorialShow("tutor_7", {600, 420}, {{{280, 180}, -2.6}});
  } else if (tutorial == "tutor_8") {
    ShowFlowerOrCollectableTutorial();
  } else if (tutorial == "tutor_9") {
    AfterCloseUpTutorial();
  } else if (tutorial == "tutor_11") {
    AfterAchievementTutorial();
  } else if (tutorial == "tutor_13") {
    ShowTutor12();
  } else if (tutorial == "tutor_14") {
    AfterFlowerTutorial();
  }
}

void Tutorials1::MapOpened() {
  if (state().currentprogress != Track::kStd) return;
  if (!level_.flags.IsEventDone("tutor_10") || level_.flags.IsEventDone("opn_maptutor")) return;
  // Set before the lesson shows, so that opening the map again does not repeat it.
  level_.flags.SetEventDone("opn_maptutor");
  level_.tutorials.TutorialShow("tutor_16");
}

bool Tutorials1::IsPending(std::string_view event) const {
  return level_.tutorials.IsPending(event);
}

void Tutorials1::AfterCloseUpTutorial() const {
  auto* inventory = level_.Find<Inventory1>();
  // In hand means picked up but not yet used; without the locket there is nothing in the bar to
  // point at.
  const bool holds_locket = !IsPending("get_mayalocket") && IsPending("use_mayalocket");
  if (inventory && holds_locket && IsPending("tutor_4") &&
      state().IsOn(&CustomGameMode::tutorial) && !level_.achievements.go_acievements) {
    inventory->ShowTutor4();
  }
}

// The achievement tutorial holds back while the flower tutorial is up, and gets its turn now.
void Tutorials1::AfterFlowerTutorial() {
  const ProgressRecord* first = level_.flags.FindRecord("tutor_11");
  // There may be no record, which counts as not done. The flag is set below before the toast is
  // pointed out, so a second pass goes straight to the collectables.
  if (state().bonus_tutors_shown.ach || (first && first->done)) return ShowCollectableTutorial();

  state().bonus_tutors_shown.ach = true;
  const int number = level_.extras.AchievementTutorial();
  auto* toasts = level_.Find<Toasts>();
  if (toasts && IsPending(Name("tutor_{}", number))) toasts->PointOutAchievement(number);
}

void Tutorials1::AfterAchievementTutorial() {
  if (level_.achievements.go_acievements || level_.rooms.GetCurrent() != "rm_neartown") return;
  // Once the first click in this room is made, its lesson is pointless and the collectables get
  // their turn.
  if (IsPending("tutor_2") && IsPending("clk_neartownfirst")) {
    level_.tutorials.TutorialShow("tutor_2", {400, 380}, {{{320, 0}, kPointRight}});
  } else {
    ShowCollectableTutorial();
  }
}

void Tutorials1::ShowFlowerOrCollectableTutorial() {
  if (IsPending("tutor_14") && !state().bonus.front()) {
    level_.tutorials.TutorialShow("tutor_14", {512, 500}, {{{45, -150}, kPointUp}});
  } else {
    ShowCollectableTutorial();
  }
}

void Tutorials1::ShowCollectableTutorial() {
  if (!level_.collectables.IsCollectableAvailible(1)) return;
  level_.tutorials.TutorialShow("tutor_15", {512, 480}, {{{-340, 0}, kPointLeft}});
}

// The rules button stands at the same place on every screen.
void Tutorials1::ShowTutor12() {
  Obj("obj_tutorial_tutor_12").IfPresent().SetX(-512);
  Obj("obj_tutorial_tutor_12_1").IfPresent().SetX(936);
  level_.tutorials.TutorialShow("tutor_12", {512, 431}, {{{320, 0}, kPointRight}});
}

Step FlowerOrCollectableTutorial() {
  return [](Cmn& cmn) {
    // Looked up when the step runs, not when it is built; without the module the step does
    // nothing.
    if (auto* tutorials = cmn.level.Find<Tutorials1>())
      tutorials->ShowFlowerOrCollectableTutorial();
  };
}

}  // namespace wh::level1
