#include "levels/level3/mg_flowers/flower_path_rules.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/input/pointer.h"

#include "levels/level1/replay_test.h"
#include "levels/level3/level3_test.h"

namespace wh {
namespace {

using level3::FlowerPathRules;
using Rules = FlowerPathRules;

// Every complete path that stays within the limits, as slots from row 1 up.
void Paths(Rules rules, std::vector<std::vector<int>>& found, std::vector<int>& path) {
  // The finished path is copied into the results, because the caller goes on to pop slots off the
  // shared vector.
  if (rules.IsSolved()) return found.push_back(path);
  for (int slot : rules.OpenSlots()) {
    // The sum is tried before the slot is chosen, so a branch that breaks a limit is dropped at
    // once. With 3 chosen in row 1 the sum is 2, and slot 3 of row 2, worth 4, would make 6.
    if (Rules::Refused(rules.Sum() + Rules::Worth(rules.open_row(), slot))) continue;
    // Each branch works on its own copy, so the next slot in the loop starts from the same sum and
    // open row. Only the path vector is shared, and the pop after the call restores it.
    Rules next = rules;
    next.Choose(slot);
    path.push_back(slot);
    Paths(next, found, path);
    path.pop_back();
  }
}

TEST(FlowerPathRulesTest, TheBoardHasItsCellsWhereTheyStand) {
  int cells = 0;
  for (int row = 1; row <= Rules::kRows; ++row) {
    // HasCell counts as 0 or 1 here, so the gaps inside a row add nothing. The check after the
    // loop asks for the slot just past the row's end, which must be no cell either.
    for (int slot = 1; slot <= Rules::Slots(row); ++slot) cells += Rules::HasCell(row, slot);
    EXPECT_FALSE(Rules::HasCell(row, Rules::Slots(row) + 1));
  }
  EXPECT_EQ(cells, 69);
  EXPECT_EQ(Rules::Worth(1, 3), 2);
  EXPECT_EQ(Rules::Worth(1, 4), -3);
  EXPECT_EQ(Rules::CellAt(11, 1).kind, Rules::kNeutral);
  EXPECT_EQ(Rules::Worth(14, 1), -6);
  // The three positions fix the grid: a row is 85 higher than the one below and the second row
  // starts 75 further right. Row 14 is thus at 225 - 13 * 85 = -880, and its slot 5 at 230 + 4 *
  // 150 = 830.
  EXPECT_EQ(Rules::CellPos(1, 1), (Vec2{155, 225}));
  EXPECT_EQ(Rules::CellPos(2, 1), (Vec2{230, 140}));
  EXPECT_EQ(Rules::CellPos(14, 5), (Vec2{830, -880}));
}

TEST(FlowerPathRulesTest, EachRowOffersTheCellsThatTouchTheChoiceBelow) {
  // The first argument is the row being offered and the second the slot chosen below it. Row 1 has
  // nothing below, hence the 0, and its two ways up from the stem are fixed.
  EXPECT_EQ(Rules::NextSlots(1, 0), (std::vector<int>{3, 4}));
  // Above a six-slot row the cell to the upper left has the slot before.
  EXPECT_EQ(Rules::NextSlots(4, 3), (std::vector<int>{2, 3}));
  // At the edges one of the two neighbours falls off the board: slot 1 would also give slot 0, and
  // slot 6 would also give slot 6 in a row of five.
  EXPECT_EQ(Rules::NextSlots(6, 1), (std::vector<int>{1}));
  EXPECT_EQ(Rules::NextSlots(6, 6), (std::vector<int>{5}));
  // Above a five-slot row, the same slot and the next.
  EXPECT_EQ(Rules::NextSlots(5, 5), (std::vector<int>{5, 6}));
  // The same slot number means a step to the right into row 2 but to the left into row 3, since
  // neighbouring rows are offset by half a cell.
  EXPECT_FALSE(Rules::GoesRight(2, 3, 2));
  EXPECT_TRUE(Rules::GoesRight(2, 3, 3));
  EXPECT_FALSE(Rules::GoesRight(3, 3, 3));
  EXPECT_TRUE(Rules::GoesRight(3, 3, 4));
}

TEST(FlowerPathRulesTest, TwelvePathsStayWithinTheLimits) {
  std::vector<std::vector<int>> found;
  std::vector<int> path;
  Paths(Rules(), found, path);
  // The count is taken over the whole search, so a change to any cell's worth, to the limits or to
  // the neighbour rule can alter it.
  EXPECT_EQ(found.size(), 12u);
  const std::vector<int> known = {3, 2, 2, 1, 2, 1, 2, 2, 3, 2, 2, 2, 2, 2};
  EXPECT_NE(std::ranges::find(found, known), found.end());
  Rules rules;
  // Choose takes no row: each call fills the open row and opens the next, so the slots must come
  // in order from row 1.
  for (int slot : known) rules.Choose(slot);
  EXPECT_TRUE(rules.IsSolved());
  EXPECT_EQ(rules.Sum(), 1);
}

TEST(FlowerPathRulesTest, BallsChangeOnlyWhereTheSumMoves) {
  using Run = Rules::Run;
  // A run whose start lies past its end is empty, and all empty runs count as equal whatever their
  // colour: {true, 1, 0} matches {false, 1, 0}. Other runs must agree in colour and in both ends.
  const auto same = [](Run a, Run b) {
    return a.from > a.to ? b.from > b.to : a.blue == b.blue && a.from == b.from && a.to == b.to;
  };
  // The sums are signed, blue above 0 and yellow below. From 1 to 3 only blue 2 and 3 light up, as
  // ball 1 already burns; from -1 to 2 the sign changes, so yellow 1 goes out and blue 1 and 2
  // light.
  const struct {
    int before, after;
    Run light, out;
  } kCases[] = {
      {0, 2, {true, 1, 2}, {true, 1, 0}},     {1, 3, {true, 2, 3}, {true, 1, 0}},
      {-1, 2, {true, 1, 2}, {false, 1, 1}},   {3, 1, {true, 1, 0}, {true, 2, 3}},
      {0, -2, {false, 1, 2}, {true, 1, 0}},   {2, -1, {false, 1, 1}, {true, 1, 2}},
      {-4, -1, {false, 1, 0}, {false, 2, 4}}, {-1, 0, {true, 1, 0}, {false, 1, 1}},
      {2, 2, {true, 1, 0}, {true, 1, 0}},
  };
  for (const auto& c : kCases) {
    const Rules::BallChange change = Rules::ChangeOf(c.before, c.after);
    EXPECT_TRUE(same(change.light, c.light)) << c.before << " to " << c.after;
    EXPECT_TRUE(same(change.put_out, c.out)) << c.before << " to " << c.after;
  }
}

TEST(FlowerPathRulesTest, ALayoutMustBeFourteenRowsOfAPlayablePath) {
  Rules begun;
  begun.Choose(3);
  begun.Choose(2);
  // Rows not yet chosen are written as 0, so a layout has fourteen entries however short the path
  // is.
  EXPECT_EQ(begun.ToLayout(), (Layout{3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(Rules::From(begun.ToLayout()));
  // A skip's fourteen ones stand on slots without cells and sum to -10, yet load.
  const auto skipped = Rules::From(Rules::Solved().ToLayout());
  // This has to be an ASSERT, as the lines below dereference the result.
  ASSERT_TRUE(skipped);
  EXPECT_TRUE(skipped->IsSolved());
  EXPECT_EQ(skipped->Sum(), -10);
  // Among the refused layouts are one with only thirteen entries, one that starts where no cell
  // is, one with a gap before a later choice, one that jumps to a slot not touching the last, and
  // the empty one.
  for (const Layout& bad : {Layout{3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                            Layout{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                            Layout{3, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                            Layout{3, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                            // +2 and then +4.
                            Layout{3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                            Layout{3, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                            Layout{3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, -1},
                            Layout{3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 6}, Layout{}}) {
    EXPECT_FALSE(Rules::From(bad));
  }
}

// A path that stays within the limits: slots from row 1 up.
const std::vector<int> kPath = {3, 2, 2, 1, 2, 1, 2, 2, 3, 2, 2, 2, 2, 2};

// The layout of a path not yet begun, fourteen zeros, which the record must hold at the start and
// after each undoing.
Layout Zeros() { return Rules().ToLayout(); }

// Runs the mini-game in a scene and reads it back through what a player would see: which balls are
// lit and which cells take a click.
class FlowersTest : public Level3Test {
 protected:
  FlowersTest() {
    // The terminal is not built yet: its stand-in has none of the things that the game changes
    // there, nor the gates that light up in it.
    for (const char* name :
         {"gmg_terminal_flowers", "spr_terminal_flowers_liana", "spr_terminal_flowers_flower",
          "spr_terminal_flowers_branch", "spr_terminal_flowers_cassette",
          "grm_terminal_outsideterminal_focus"}) {
      AllowUnknown(name);
    }
  }
  // The order matters: the story is set first, then the room that the game returns to, and the
  // game starts last. The event named is still to come, so the default leaves the opening to be
  // played.
  void Start(std::string_view event = "opn_flowers") {
    SkipTo(event);
    StandIn("rm_terminal");
    StartIn("mg_flowers");
  }
  // Settling after the click lets the animations end, so that the next row is open when the caller
  // goes on.
  void Choose(int row, int slot) { Do(Name("click obj_flowers_cell_{}_{}\nsettle", row, slot)); }
  // Rows `from` to `to` of a path.
  void Walk(const std::vector<int>& slots, int from, int to) {
    // Rows count from 1 and the vector from 0. Both ends are included, and `to` must not exceed
    // the path's length.
    for (int row = from; row <= to; ++row) Choose(row, slots[row - 1]);
  }
  ProgressRecord& record() { return state().played().records["win_flowers"]; }
  // The balls that are lit, as a signed count: blue above 0, yellow below.
  int Ruler() {
    int lit = 0;
    for (int n = 1; n <= Rules::kBalls; ++n) {
      // Only a fully opaque ball counts as lit, so this should be read once the scene has settled;
      // one still fading counts as dark.
      const bool blue = Obj(Name("anm_flowers_blue_ball_{}", n)).alpha() == 1;
      const bool yellow = Obj(Name("anm_flowers_yellow_ball_{}", n)).alpha() == 1;
      EXPECT_FALSE(blue && yellow) << n;
      // Yellow balls 1 to 4 alone give -4. A number lit in both colours would cancel out to 0,
      // which is why the check above reports it.
      lit += blue - yellow;
    }
    return lit;
  }
  std::vector<int> Open() {
    std::vector<int> open;
    for (int row = 1; row <= Rules::kRows; ++row) {
      for (int slot = 1; slot <= Rules::Slots(row); ++slot) {
        if (Rules::HasCell(row, slot) && CanClick(Name("obj_flowers_cell_{}_{}", row, slot))) {
          // Row and slot are packed in one number, so 13 is row 1, slot 3, and 142 is row 14, slot
          // 2. This stays unambiguous while slots have a single digit.
          open.push_back(row * 10 + slot);
        }
      }
    }
    return open;
  }
};

TEST_F(FlowersTest, TheFirstVisitGrowsTheStemUnderTheLockAndOpensTheFirstRow) {
  SkipTo("opn_flowers");
  StandIn("rm_terminal");
  // Starts by hand rather than through Start, because the extra wait stops in the middle of the
  // opening, while input is still locked.
  StartIn("mg_flowers", "wait 1.2");
  EXPECT_TRUE(status().locked);
  EXPECT_FALSE(CanClick("obj_flowers_cell_1_3"));
  Settle();
  EXPECT_TRUE(IsDone("opn_flowers"));
  EXPECT_TRUE(Heard("aud_mg_flowers_appear"));
  EXPECT_EQ(Obj("txt_int_blackbartext").text(), "bbt_terminal_after_anim_flowers");
  EXPECT_EQ(Open(), (std::vector<int>{13, 14}));
  EXPECT_EQ(record().state, Zeros());
  // The value must be present and false; an empty optional would not compare equal.
  EXPECT_EQ(record().skip, std::optional(false));
  Shot("flowers_start");
}

TEST_F(FlowersTest, RealChoicesGrowThePathAndItsWinLeavesTheFlowerAndTheTape) {
  Start();
  Choose(1, 3);
  EXPECT_EQ(Ruler(), 2);
  EXPECT_EQ(Open(), (std::vector<int>{22, 23}));
  Choose(2, 2);
  // The cell in row 2 is worth -6, so 2 becomes -4, the lowest sum still allowed. All the blue
  // balls go out and four yellow ones light.
  EXPECT_EQ(Ruler(), -4);
  EXPECT_EQ(Obj("anm_flowers_cell_left_1_3").alpha(), 1);
  EXPECT_EQ(Obj("obj_flowers_cell_cell_1_3").color(), (Color{0.5, 0.5, 0.5}));
  EXPECT_EQ(Obj("obj_flowers_cell_2_3").alpha(), 0);
  EXPECT_EQ(record().state, (Layout{3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  Shot("flowers_two_rows");
  // Stops one row short, to show that the win comes with the fourteenth choice and not before.
  Walk(kPath, 3, 13);
  Shot("flowers_last_row");
  EXPECT_FALSE(IsDone("win_flowers"));
  Choose(14, kPath.back());
  EXPECT_TRUE(IsDone("win_flowers"));
  EXPECT_TRUE(Heard("aud_mg_flowers_click_win"));
  // The board is removed on the win, so any test that looks at the cells has to do so before the
  // last choice.
  EXPECT_FALSE(Obj("obj_flowers_cells"));
  EXPECT_EQ(Obj("obj_flowers_back").y(), 1535);
  EXPECT_TRUE(state().noskipgames.contains("win_flowers"));
  EXPECT_TRUE(state().playedgames.contains("win_flowers"));
  EXPECT_EQ(status().room, "mg_flowers");
  Shot("flowers_won");

  // The finds come in steps: the tape cannot be clicked until the branch has been. Taking the
  // flower leaves the player in the game, while taking the tape leads back to the terminal.
  EXPECT_FALSE(CanClick("spr_flowers_spoiledtape"));
  Do("click obj_flowers_clk_branch\nsettle");
  EXPECT_TRUE(IsDone("clk_branch"));
  Do("click spr_flowers_memoryflower\nsettle");
  EXPECT_TRUE(Holds("inv_memoryflower"));
  EXPECT_EQ(status().room, "mg_flowers");
  Do("click spr_flowers_spoiledtape\nsettle");
  EXPECT_TRUE(Holds("inv_spoiledtape"));
  EXPECT_EQ(status().room, "rm_terminal");
  EXPECT_EQ(state().global_task_first, 19);
}

// The whole board stands in view, from the ruler down to the bar, on a narrow screen as on a wide
// one.
class FlowersScreenTest : public FlowersTest, public testing::WithParamInterface<Vec2> {
 protected:
  // Whatever lies at a point of the screen belongs to the board, or is nothing at all: not a
  // button, the ruler or the way back.
  bool OnTheBoard(Vec2 point) {
    // Climbs from the topmost object at the point through its parents, as a hit is often a picture
    // inside a cell. The first ancestor that is known decides, and an empty name, for no hit or no
    // further parent, ends the climb.
    for (std::string name = engine().pointer().ObjectAt(point); !name.empty();
         name = Obj(name).parent()) {
      if (name == "obj_flowers_cells") return true;
      if (name.starts_with("int_") || name.starts_with("grm_") || name == "obj_flowers_interface") {
        return false;
      }
    }
    return true;
  }
};

TEST_P(FlowersScreenTest, EveryRowOfAPathIsReachedByItsClick) {
  // The size is set before Start, so that the scene is laid out for it from the beginning.
  screen_size_ = GetParam();
  Start();
  Shot(Name("flowers_{}", screen_size_.x));
  for (int row = 1; row <= Rules::kRows; ++row) {
    const Vec2 at = Obj(Name("obj_flowers_cell_{}_{}", row, kPath[row - 1])).AbsolutePos();
    EXPECT_GT(at.y, 70) << row;
    EXPECT_LT(at.y, 640) << row;
    Choose(row, kPath[row - 1]);
  }
  EXPECT_TRUE(IsDone("win_flowers"));
}

// Each cell, in the row in play, lies whole on the screen's field of play, clear of the ruler, of
// the way back and of the buttons beside the board, and its middle takes the click.
TEST_P(FlowersScreenTest, EveryCellLiesClearOfTheButtons) {
  screen_size_ = GetParam();
  Start();
  // Comes to 22 on each side of the cell's middle.
  const double reach = 0.4 * 110 / 2;  // half a cell's drawn picture
  // The field is 1024 wide and centred, so a screen of 1366 shows (1366 - 1024) / 2 = 171 more to
  // the left of its zero. The cells may use that room on the left, but the right limit stays the
  // same.
  const double left = screen_size_.x > 1024 ? -171 : 0;
  for (int row = 1; row <= Rules::kRows; ++row) {
    for (int slot = 1; slot <= Rules::Slots(row); ++slot) {
      if (!Rules::HasCell(row, slot)) continue;
      const std::string cell = Name("obj_flowers_cell_{}_{}", row, slot);
      SCOPED_TRACE(cell);
      const Vec2 at = Obj(cell).AbsolutePos();
      EXPECT_GT(at.x - reach, left + 40);
      EXPECT_LT(at.x + reach, 984);
      EXPECT_GT(at.y - reach, 140);
      EXPECT_LT(at.y + reach, 640);
      for (const Vec2 tip : {Vec2{0, 0}, Vec2{reach, 0}, Vec2{-reach, 0}, Vec2{0, reach},
                             Vec2{0, -reach}, Vec2{reach, reach}, Vec2{reach, -reach}}) {
        EXPECT_TRUE(OnTheBoard(at + tip)) << tip.x << " " << tip.y;
      }
      // Cells that take no input at this moment are only checked for position. For the others the
      // hit may be the cell itself or a picture directly inside it.
      if (Obj(cell).input()) {
        const std::string hit = engine().pointer().ObjectAt(at);
        EXPECT_TRUE(hit == cell || Obj(hit).parent() == cell) << hit;
      }
    }
    // Choosing only after the whole row is checked opens the next row, so each row is examined
    // while it is in play.
    Choose(row, kPath[row - 1]);
  }
}

// A pick moves nothing on the board: every cell stays where it stood when the game opened, and
// each chosen cell stays whole in sight, below the ruler and above the bar.
TEST_P(FlowersScreenTest, TheBoardStandsStillAndWholeWhileThePathGrows) {
  screen_size_ = GetParam();
  Start();
  const double reach = 0.4 * 110 / 2;
  const double bar_top = Obj("int_inventory_impl").AbsolutePos().y;
  // Keeps only slots that have a cell, since the others have no position to compare.
  std::map<std::string, Vec2> at_start;
  for (int row = 1; row <= Rules::kRows; ++row) {
    for (int slot = 1; slot <= Rules::Slots(row); ++slot) {
      const std::string cell = Name("obj_flowers_cell_{}_{}", row, slot);
      if (Rules::HasCell(row, slot)) at_start[cell] = Obj(cell).AbsolutePos();
    }
  }
  // Leaves out the last row: its choice wins the game and takes away the cells that the loop
  // compares.
  for (int row = 1; row < Rules::kRows; ++row) {
    Choose(row, kPath[row - 1]);
    for (const auto& [cell, at] : at_start) EXPECT_EQ(Obj(cell).AbsolutePos(), at) << cell;
    // Earlier choices are checked again after each new one, not just the latest.
    for (int chosen = 1; chosen <= row; ++chosen) {
      const Vec2 at = Obj(Name("obj_flowers_cell_{}_{}", chosen, kPath[chosen - 1])).AbsolutePos();
      EXPECT_GT(at.y - reach, 140) << chosen;
      EXPECT_LT(at.y + reach, bar_top) << chosen;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, FlowersScreenTest,
                         testing::Values(Vec2{1366, 768}, Vec2{1024, 768}));

TEST_F(FlowersTest, TheTapeTakenFirstTakesTheFlowerAlong) {
  Start("get_memoryflower");
  // A won game shows no board and no frame.
  EXPECT_EQ(Obj("obj_flowers_back").y(), 1535);
  EXPECT_FALSE(Obj("obj_flowers_cell_1_3"));
  EXPECT_FALSE(CanClick("int_button_skip"));
  EXPECT_FALSE(CanClick("obj_flowers_clk_branch"));
  // Forgets the sounds played so far, so the count below covers this click alone: two items are
  // taken with one sound.
  mixer_.played.clear();
  Do("click spr_flowers_spoiledtape\nsettle");
  EXPECT_TRUE(Holds("inv_spoiledtape"));
  EXPECT_TRUE(Holds("inv_memoryflower"));
  EXPECT_EQ(std::ranges::count_if(
                mixer_.played,
                [](const auto& sound) { return sound.id.find("take_stuff") != std::string::npos; }),
            1);
  EXPECT_EQ(status().room, "rm_terminal");
}

TEST_F(FlowersTest, ASumBeyondFourIsRefusedAndUndoesThePath) {
  Start();
  Choose(1, 4);
  Choose(2, 3);
  EXPECT_EQ(Ruler(), 1);
  // Waits briefly instead of settling, to catch the moment after the refusal and before the path
  // is undone.
  Do("click obj_flowers_cell_3_4\nwait 0.2");
  // The refused cell never enters the record.
  EXPECT_EQ(record().state, (Layout{4, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(Heard("aud_mg_flowers_click_wrong"));
  Do("settle\nwait 1");
  EXPECT_EQ(record().state, Zeros());
  EXPECT_TRUE(Heard("aud_mg_flowers_click_down"));
  EXPECT_EQ(Ruler(), 0);
  EXPECT_EQ(Obj("obj_flowers_back").y(), 0);
  EXPECT_EQ(Open(), (std::vector<int>{13, 14}));
  EXPECT_EQ(Obj("obj_flowers_cell_1_3").alpha(), 1);
  EXPECT_EQ(Obj("anm_flowers_stem_first_way").alpha(), 0);
  // A fresh choice gives 2 again, which shows that the old sum of 1 went with the path.
  Choose(1, 3);
  EXPECT_EQ(Ruler(), 2);
}

TEST_F(FlowersTest, AHalfPathIsResumedAsItWasAndTheResetUndoesIt) {
  Start();
  Walk(kPath, 1, 2);
  // Noted before the reload, because the place where the opening leaves the ruler is what the
  // loaded scene has to match.
  const double ruler_at = Obj("obj_flowers_interface").y();
  Resume();
  EXPECT_EQ(Ruler(), -4);
  // The ruler stands where the first visit brought it.
  EXPECT_EQ(Obj("obj_flowers_interface").y(), ruler_at);
  EXPECT_EQ(Obj("obj_flowers_interface").alpha(), 1);
  EXPECT_EQ(Obj("obj_flowers_back").y(), 0);
  EXPECT_EQ(Open(), (std::vector<int>{32, 33}));
  EXPECT_EQ(Obj("anm_flowers_cell_left_1_3").alpha(), 1);
  EXPECT_EQ(Obj("obj_flowers_cell_1_4").alpha(), 0);
  PressReset();
  Wait(1);
  EXPECT_EQ(record().state, Zeros());
  EXPECT_EQ(Ruler(), 0);
  EXPECT_EQ(Open(), (std::vector<int>{13, 14}));
}

TEST_F(FlowersTest, ASkipFinishesTheBoardAndEarnsNoNoSkipCredit) {
  Start();
  // One real choice comes first, so the skip has to replace a path already begun with the solved
  // layout.
  Choose(1, 3);
  SkipPuzzle();
  EXPECT_TRUE(IsDone("win_flowers"));
  EXPECT_EQ(record().skip, std::optional(true));
  EXPECT_EQ(record().state, Rules::Solved().ToLayout());
  EXPECT_FALSE(state().noskipgames.contains("win_flowers"));
  EXPECT_TRUE(state().playedgames.contains("win_flowers"));
  EXPECT_TRUE(CanClick("obj_flowers_clk_branch"));
}

TEST_F(FlowersTest, AMalformedSaveGivesTheStart) {
  SkipTo("win_flowers");
  // Slot 1 of the first row has no cell, and is no way up from the stem.
  profile_.played().records["win_flowers"].state = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  StandIn("rm_terminal");
  StartIn("mg_flowers");
  EXPECT_EQ(record().state, Zeros());
  EXPECT_EQ(Open(), (std::vector<int>{13, 14}));
}

TEST_F(FlowersTest, ASkipsFourteenOnesLoadAndFinishTheGame) {
  SkipTo("win_flowers");
  profile_.played().records["win_flowers"].state = Rules::Solved().ToLayout();
  StandIn("rm_terminal");
  StartIn("mg_flowers");
  // No click is made: loading a solved layout is enough to finish the game.
  EXPECT_TRUE(IsDone("win_flowers"));
  EXPECT_EQ(Obj("obj_flowers_back").y(), 1535);
}

// Stands on the replay fixture and not on FlowersTest, so its tests write their clicks out in
// full.
class FlowersReplayTest : public ExtrasReplayTest<Level3Test> {
 protected:
  FlowersReplayTest() : ExtrasReplayTest("rm_evacuationcamp") {}
};

TEST_F(FlowersReplayTest, EveryReplayOpensAfreshAndTheWinOpensTheResult) {
  StartOnPageOf("mg_flowers");
  BeginReplay();
  Do("click obj_flowers_cell_1_3\nsettle");
  // Gives up after one choice, so the first round below must open clean after a broken-off replay,
  // and the second after a won one.
  GiveUpReplay("grm_flowers_terminal");
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    BeginReplay();
    EXPECT_FALSE(CanClick("int_button_skip"));
    EXPECT_EQ(Obj("obj_flowers_back").y(), 0);
    EXPECT_EQ(Obj("anm_flowers_blue_ball_1").alpha(), 0);
    EXPECT_EQ(Obj("anm_flowers_stem_first_way").alpha(), 0);
    for (size_t row = 1; row <= kPath.size(); ++row) {
      Do(Name("click obj_flowers_cell_{}_{}\nsettle", row, kPath[row - 1]));
    }
    EXPECT_EQ(Obj("obj_flowers_back").y(), 1535);
    // A replay gives no finds: the flower stays hidden even after the win.
    EXPECT_EQ(Obj("spr_flowers_memoryflower").alpha(), 0);
    CloseResult();
  }
  ExpectStoryUntouched();
  // The win in the extras must not mark the game as done on the standard track.
  EXPECT_FALSE(state().track(Track::kStd).records["win_flowers"].done);
}

}  // namespace
}  // namespace wh
