#include <string>
#include <vector>

#include "game/core/level.h"
#include "game/core/saved_state.h"
#include "levels/level3/tent_test.h"

namespace wh {
namespace {

class InsideTentTest : public TentTest {};

TEST_F(InsideTentTest, Look) {
  StartAt("opn_insidetent");
  Shot("tent");
  Give({"lvl3lamp", "safecode", "lvl3radio", "amuletvelin", "vhstape", "bentwire"});
  OpenZone("contactpoint");
  Shot("tent_contactpoint");
  CloseZone();
  OpenZone("stand");
  Shot("tent_stand");
  CloseZone();
  OpenZone("lvl3safe");
  Shot("tent_safe");
  Apply("inv_safecode", "obj_lvl3safe_use_safecode");
  Shot("tent_safe_game");
}

}  // namespace
}  // namespace wh
