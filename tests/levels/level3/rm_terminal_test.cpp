#include <string>
#include <vector>

#include "game/core/level.h"
#include "game/core/saved_state.h"
#include "game/mechanics/character_buttons.h"
#include "levels/level3/terminal_test.h"

namespace wh {
namespace {

class TerminalHallTest : public TerminalTest {};

TEST_F(TerminalHallTest, TheFirstVisitPlaysTheExaminationAndOpensTheHallOnTheMap) {
  StartAt("opn_terminal");
  Shot("terminal_first");
  EXPECT_TRUE(IsDone("opn_terminal"));
  EXPECT_EQ(Caption(), "bbt_terminal_open");
  EXPECT_TRUE(HallOnMap().opened);
}

}  // namespace
}  // namespace wh
