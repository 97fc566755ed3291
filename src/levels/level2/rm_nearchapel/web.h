#pragma once

#include <set>
#include <string>

#include "levels/level2/rm_nearchapel/cobweb_rules.h"

namespace wh::level2 {

// The cobweb before the way to the swamp. Wheels are dragged from place to place and turned by
// their buttons, until the spider can walk from the centre of the web out of it.
class Web : public PuzzleOf<CobwebRules> {
 public:
  explicit Web(Place& cobweb) : PuzzleOf(cobweb, "cobweb") {}

  void Init() override;
  void Reset() override;
  // Waits. Fades the wheels in once the spider sits on the web.
  Step Open();

 private:
  void Draw() override;
  Steps Finale() override;
  Steps ShowReset(const CobwebRules& before) override;
  Steps ShowSkip(const CobwebRules& before) override;

  void Turn(int wheel);
  void Lift(int wheel);
  void Follow();
  void Drop();
  // The cursor in the web's own coordinates, kept within reach of the places.
  Vec2 Cursor() const;
  // Waits. The highlights follow the lit path: faded with `animate`, else at once.
  Step Relight(bool animate);
  // Waits. Every wheel goes from where `before` has it to where `after` has it.
  Steps Rearrange(const CobwebRules& before, const CobwebRules& after);
  Step Walk();

  std::set<std::string> lit_;
  int held_ = 0;
  // Where the wheel in hand was gripped, and its flight up to the hand while that lasts.
  Vec2 grip_;
  bool rising_ = false;
  Vec2 rise_from_;
  double rise_start_ = 0;
  double rise_time_ = 0;
};

}  // namespace wh::level2
