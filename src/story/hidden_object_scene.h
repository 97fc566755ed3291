#pragma once

#include <string>
#include <vector>

#include "game/interface/panels/panel_control.h"
#include "game/mechanics/hidden_objects.h"
#include "game/mechanics/ho_scene.h"
#include "story/place.h"
#include "story/scene_snapshot.h"

namespace wh {

// The frame of every hidden-object scene: the visit, the record, the stages, the achievements and
// the replay. A subclass gives the tasks of each stage and draws what its record holds.
class HiddenObjectScene : public HoScene {
 public:
  struct Setup {
    std::string chapter;   // "level1"
    std::string name;      // "ho_incave"
    std::string location;  // where it leads back to
    int stages = 0;        // none for a scene with one list
    // Tasks that need an action in the scene before they can be found.
    std::vector<std::string> marked = {};
    // Objects of the scene that do not hang under its room object.
    std::vector<std::string> loose = {};
    // The scene takes the finger's drags for itself, so a phone's drag mode is off during a visit.
    bool takes_drags = false;
    // The task panel's four doors cover its columns until objects of the scene open them.
    bool panel_doors = false;
    // What a replay puts back as it was loaded, each with what hangs under it, parents first, and
    // what it brings back only when it is gone. The whole scene when both are empty.
    std::vector<std::string> replayed = {};
    std::vector<std::string> replayed_if_gone = {};
  };

  HiddenObjectScene(Level& level, Setup setup);

  void Init() final;
  void Load() final;
  void PreOpen() override;
  void Open() override;
  void PreClose() override;
  void HoComplete() override;
  // Hands the panel the stage's tasks.
  void BeginStage(int stage) override;

 protected:
  // Events, handlers and the panel's options. "ItemFound(task)" is bound already.
  virtual void Declare() = 0;
  // Built anew each time. The stage is 1 in a scene without stages.
  virtual TaskList Tasks(int stage) = 0;
  // Shows what the record holds. It runs after the panel has given the tasks' objects their input.
  virtual void DrawScene() {}
  // Starts the record and shows the panel, or the win dialog when nothing is left to find.
  virtual void ShowPanel();
  // A click on "spr_<scene>_<task>", whose shadow goes with it.
  virtual void ItemFound(const std::string& task);
  // A replay begins, with the objects and the record as new: forget the rest.
  virtual void PrepareReplay() {}
  // Writes the scene's own fields of the record at their start values. `Load` calls it when a
  // scene with stages has none yet, or a scene without them has not started, as in a replay.
  virtual void StartRecord() {}
  virtual std::string Ambience() const { return Name("aud_{}_env", name()); }

  // One object each, "spr_<scene>_<task>".
  TaskList SimpleTasks(const std::vector<std::string>& tasks) const;
  // Nothing is left to find.
  bool IsComplete() const;
  int stage() const { return record().stage ? record().stage->current : 1; }

  Place place_;
  Cmn& cmn_;
  // Its `Inv` phase gives the reward. The gate goes by itself.
  WinEvent& win_event_;

 private:
  void BeginReplay();
  void ShowHintButton(bool shown) const;

  Setup setup_;
  SceneSnapshot snapshot_;
};

}  // namespace wh
