#pragma once

#include <string>
#include <string_view>

#include "game/core/hooks.h"
#include "game/core/module.h"
#include "story/steps.h"

namespace wh::level1 {

// The first chapter's lessons, each of which leads on to the next: the close-ups, the inventory,
// the flowers, the achievements, the collectables and the map.
class Tutorials1 : public Module, public TutorialHooks {
 public:
  explicit Tutorials1(Level& level) : Module(level, "tutorials1") {}

  void LetGo(const std::string& tutorial) override;
  void Answered(const std::string& tutorial, std::string_view button_id) override;
  void MapOpened() override;

  // The one on flowers, or else the one on collectables, while the first of its kind is unfound.
  void ShowFlowerOrCollectableTutorial();

 private:
  bool IsPending(std::string_view event) const;
  void AfterCloseUpTutorial() const;
  void AfterFlowerTutorial();
  void AfterAchievementTutorial();
  void ShowCollectableTutorial();
  void ShowTutor12();
};

// The one on flowers, or else the one on collectables, while the first of its kind is unfound.
Step FlowerOrCollectableTutorial();

}  // namespace wh::level1
