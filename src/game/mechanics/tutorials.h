#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/module.h"
#include "game/interface/text/tutorial_arrow.h"

namespace wh {

// Shows the tutorial steps; what follows one is the chapter's own (TutorialHooks). Scene data has
// Tutorial11_Click, Tutorial14_Click and Tutorial15_Click.
class Tutorials : public Module {
 public:
  explicit Tutorials(Level& level) : Module(level, "common_impl") {}

  void Init() override;

  // Shows the tutorial of `event` unless that is done. A mode without tutorials marks it done.
  void TutorialShow(const std::string& event, Vec2 pos = kFieldCentre,
                    const std::vector<TutorialArrow>& arrows = {});
  // Answers the current one: "yes", "no", "some", "ok", "skip" or "empty".
  void Tutorial_Click(std::string_view button_id);
  // It has a record, and is not done.
  bool IsPending(std::string_view event) const;

  // "tutor_enable" and "tutor_<number>": the events that this code marks and tests, in any chapter.
  static bool IsTutorial(std::string_view event);

  // The tutorial shown last.
  std::string current;

 private:
  // Passes over an event without a record.
  void MarkDone(std::string_view event) const;
  void MarkDone(const std::vector<std::string>& events) const;

  void SkipAll() const;
  void SkipBasics() const;
  void LetGo() const;
  void ReleaseToasts() const;
  // False when it is refused, which leaves the tutorial up.
  bool VisitSideRoom(const std::string& room);
};

}  // namespace wh
