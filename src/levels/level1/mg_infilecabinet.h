#pragma once

#include "levels/level1/mg_infilecabinet/hand_shadow_rules.h"
#include "story/mini_game.h"

namespace wh::level1 {

// Match each figure of the hands to its shadow; a wrong pick costs every match. The win opens a
// cell with three things to take.
class HandShadows : public PuzzleOf<HandShadowRules> {
 public:
  explicit HandShadows(Place& room) : PuzzleOf(room, "infilecabinet") {}

  void Init() override;
  void Reset() override;

 private:
  void Draw() override;
  Steps ShowReset(const HandShadowRules& before) override;
  Steps ShowSkip(const HandShadowRules& before) override;
  Steps Finale() override;

  void OnShadowClick(HandShadowRules::Cell cell);
  void DrawMatches(int matches) const;
  // Waits. The hands form the figure that is to be matched next.
  Step Arrive(const HandShadowRules& now);
};

class InFileCabinet : public MiniGame {
 public:
  explicit InFileCabinet(Level& level)
      : MiniGame(level, {.chapter = "level1",
                         .name = "mg_infilecabinet",
                         .location = "rm_memoryshard",
                         .make_puzzle = Make<HandShadows>}) {}
};

}  // namespace wh::level1
