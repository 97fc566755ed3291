#pragma once

#include "game/core/module.h"
#include "game/interface/panels/task_board.h"

namespace wh {

class HoScene;

// Draws the twelve slots of the word panel: words, strike lines, portraits and pictures.
class TaskLines : public Module {
 public:
  explicit TaskLines(Level& level) : Module(level, "int_taskpanel") {}

  Object Slot(int slot) const { return Obj("obj_int_taskpanel_task_{}", slot); }

  // Every slot anew, with the rows centred.
  void WriteAll(const HoScene& scene, const TaskBoard& board);
  void Write(const HoScene& scene, int slot, const Task& task);
  // The number alone, for a task that is not finished yet.
  void WriteCount(const HoScene& scene, int slot, const Task& task) const;
  void ShowUnmarked(int slot) const;
  // Sparkles, and draws the line through the word.
  void Strike(int slot, Callback done) const;
  void ClearColumn(int column, double seconds) const;
  // A task is being struck or replaced.
  bool IsAnimating() const;

  static bool IsTaskImg(const HoScene& scene, const Task& task);

 private:
  Object Word(int slot) const { return Obj("txt_int_taskpanel_task_{}", slot); }
  Object Line(int slot) const { return Obj("obj_int_taskpanel_task_{}_line", slot); }

  void Clear(int slot) const;
  void SetTask(const HoScene& scene, int slot, const Task& task);
  void SetTaskImg(const HoScene& scene, int slot, const Task& task);
  void SetTaskPos(int filled_slots) const;
  void SetWords(const HoScene& scene, int slot, const Task& task, bool with_count) const;
  void Fit(int slot) const;
  Object LayLine(int slot) const;
  void PlacePortrait(const HoScene& scene, const Task& task);
  void Borrow(const Object& object, int slot);

  bool is_single_ = false;  // one task has the whole panel to itself
  NameSet borrowed_;        // the scene's portraits and pictures that hang in a slot
};

}  // namespace wh
