#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/core/chapter_tables.h"
#include "levels/level3/rm_outsideinstitute/undertent_rules.h"

namespace wh::level3 {

// The small search in the boxes under the tent, once the three lab signs have opened them: seven
// things fly onto their silhouettes. It has no buttons, and the hint shows the next thing to
// find. The win shows the explosive reagent in a window, to be taken by its button or by leaving.
class Undertent : public PuzzleOf<UndertentRules> {
 public:
  explicit Undertent(Place& tent) : PuzzleOf(tent, "undertent", Frame::kNone) {}

  void Init() override;

  // From the win until the reagent is taken.
  bool reagent_waits() const { return reagent_waits_; }
  // The reagent is taken: the hint records that pointed at it go back to what they were.
  Step ReagentTaken();

 private:
  void Draw() override;
  Steps Finale() override;
  void PrepareReplay() override;
  void ChooseItem(int object);
  void FocusButtonOk(bool on) const;
  Step PointHint();
  // While the reagent waits, the hint that would lead on points at it instead.
  Step PointHintsAtReagent();

  const Condition ready_ = steps::Done("use_labsign1", "use_labsign2", "use_labsign3");
  bool reagent_waits_ = false;
  // The records as they were before the win changed them; none for one that did not exist.
  std::map<std::string, std::optional<HintRecord>> saved_hints_;
};

}  // namespace wh::level3
