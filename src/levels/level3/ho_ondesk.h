#pragma once

#include <string>

#include "story/hidden_object_scene.h"

namespace wh::level3 {

// Sarah's desk in the tent. Her voice asks for one thing at a time, twelve in all, each shown
// beside its portrait; the last of them gives the little box.
class OnDesk : public HiddenObjectScene {
 public:
  explicit OnDesk(Level& level);

  void Open() override;
  void PreClose() override;
  void HoComplete() override;
  void BeginStage(int stage) override;

 private:
  void Declare() override;
  TaskList Tasks(int stage) override;
  void ItemFound(const std::string& task) override;
  void StartRecord() override;

  // Twelve flags, one a stage; a damaged list counts as none played.
  std::vector<int> VoicePlayed() const;
  // Plays the stage's line unless it has been played for this record.
  void Voice(int stage, bool only_once);
};

}  // namespace wh::level3
