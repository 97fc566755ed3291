#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/module.h"
#include "game/interface/text/tutorial_arrow.h"

namespace wh {

// Shows the tutorial steps and chains them. Scene data has Tutorial11_Click, Tutorial14_Click and
// Tutorial15_Click.
class Tutorials : public Module {
 public:
  explicit Tutorials(Level& level) : Module(level, "common_impl") {}

  void Init() override;

  // Shows the tutorial of `event` unless that is done. A mode without tutorials marks it done.
  void TutorialShow(const std::string& event, Vec2 pos = {512, 384},
                    std::vector<TutorialArrow> arrows = {});
  // Answers the current one: "yes", "no", "some", "ok", "skip" or "empty".
  void Tutorial_Click(std::string_view button_id);

  // The tutorial shown last.
  std::string current;
};

}  // namespace wh
