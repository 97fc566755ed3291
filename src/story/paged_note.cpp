/*
 * Builds the step that stacks a note's pages and the numbered handler that turns them.
 */
#include "story/paged_note.h"

namespace wh {

using namespace steps;

namespace {

constexpr char kTurnSound[] = "assets/levels/level1/audio/sfx/aud_inv_click_change_paper";
constexpr double kTurnTime = 0.3;

}  // namespace

// Two turns make three pages: page 1 is revealed, 2 and 3 are shown but disabled, and turn 1 fades
// out page 1 and enables page 2.
Step DeclarePagedNote(Place& place, const std::vector<PageTurn>& turns) {
  const auto page = [&](size_t index) { return Name("obj_{}_note_{}", place.name(), index + 1); };
  Steps stack = {Reveal(page(0))};
  Steps turnings;
  for (size_t i = 0; i < turns.size(); ++i) {
    stack.push_back(InOrder(Show(page(i + 1)), Disable(page(i + 1))));
    Steps turning =
        InOrder(Locked(Sfx(kTurnSound), Fork(turns[i].during), FadeOut(page(i), kTurnTime)),
                Disable(page(i)), Enable(page(i + 1)));
    // Added after the locked part, so the remark follows the fade.
    if (!turns[i].remark.empty()) turning.push_back(Remark(turns[i].remark));
    turnings.push_back(turning);
  }
  place.NumberedHandler(Name("change_{}_note", place.name()), turnings);
  return stack;
}

}  // namespace wh
