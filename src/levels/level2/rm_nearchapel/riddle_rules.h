#pragma once

#include <optional>

#include "story/puzzle.h"

namespace wh::level2 {

// The talking gate's riddle: five questions in turn, each answered by its answer 1. Saved as
// {stage, voiced}: the question being asked (6 once all are answered), and whether it has begun.
class RiddleRules {
 public:
  static constexpr int kQuestions = 5;

  static std::optional<RiddleRules> From(const Layout& layout) {
    const Layout* stage = layout.Entry(0, 2);
    const Layout* voiced = layout.Entry(1, 2);
    if (!stage || !voiced) return std::nullopt;
    const auto s = stage->number();
    const auto v = voiced->number();
    if (!s || !v || *s < 1 || *s > kQuestions + 1 || *v < 0 || *v > 1) return std::nullopt;
    RiddleRules rules;
    rules.stage_ = *s;
    rules.voiced_ = *v == 1;
    return rules;
  }
  static RiddleRules Solved() {
    RiddleRules rules;
    rules.stage_ = kQuestions + 1;
    return rules;
  }
  Layout ToLayout() const { return {stage_, voiced_ ? 1 : 0}; }
  bool operator==(const RiddleRules&) const = default;

  int stage() const { return stage_; }
  bool voiced() const { return voiced_; }
  bool IsSolved() const { return stage_ > kQuestions; }
  // The dark side, left, for the odd questions; the light side for the even ones.
  static bool IsDark(int stage) { return stage % 2 == 1; }

  void Voice() { voiced_ = true; }
  // Answer 1 is right and leads to the next question; any other changes nothing.
  bool Answer(int number) {
    if (IsSolved() || number != 1) return false;
    ++stage_;
    voiced_ = false;
    return true;
  }
  // Back to question 1; whether a question has begun stays as it was.
  void Restart() { stage_ = 1; }

 private:
  int stage_ = 1;
  bool voiced_ = false;
};

}  // namespace wh::level2
