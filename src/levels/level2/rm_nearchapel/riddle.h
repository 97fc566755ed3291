#pragma once

#include "levels/level2/rm_nearchapel/riddle_rules.h"

namespace wh::level2 {

// The talking gate's five questions, asked once the light head is set into it. The scales tilt
// to the dark or the light side, a mask speaks, and the answers come up.
class Riddle : public PuzzleOf<RiddleRules> {
 public:
  // `head_set` is the light head's last phase, which the opening fires.
  Riddle(Place& gate, Step head_set)
      : PuzzleOf(gate, "talkinggate"), head_set_(std::move(head_set)) {}

  void Init() override;
  void Reset() override;
  // Waits. Zooms into the gate, raises the panel and asks the first question.
  Step Open();

 private:
  void Draw() override;
  Steps Finale() override;
  Steps ShowSkip(const RiddleRules& before) override;
  // While a question is heard, input stays locked.
  void Proceed() override;

  // Waits. Asks the present question, and shows its answers when it has been heard.
  Step Ask();
  void Choose(int stage, int number);

  Step head_set_;
  bool asking_ = false;
};

}  // namespace wh::level2
