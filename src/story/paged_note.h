#pragma once

#include <string>
#include <vector>

#include "story/place.h"

namespace wh {

// The turning of one page: what happens as it fades, and the remark afterwards, if any.
struct PageTurn {
  std::string remark;
  Steps during = {};
};

// A place's note, whose pages "obj_<place>_note_<n>" lie on one another with the first on top. A
// page's handler is "change_<place>_note(n)"; the last page has no turn. Answers the step that
// stacks the pages for a new reading.
Step DeclarePagedNote(Place& place, const std::vector<PageTurn>& turns);

}  // namespace wh
