#include "levels/level4/mg_deerandbears/deer_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "levels/level4/scenes_stand_in.h"

namespace wh {
namespace {

using level4::DeerRules;
using Rules = DeerRules;
using Board = std::vector<std::vector<int>>;

Rules Make(const Board& rows) {
  std::vector<Layout> layout;
  for (const auto& row : rows) layout.emplace_back(row);
  return Rules::From(layout).value();
}

// What a drop of the deer into `column` leads to within `moves` of their drops, whatever the
// bears' chance picks: 2 for a forced four, 0 for a four of the bears, 1 for neither.
int Outcome(const Rules& board, int column, int moves);

int Value(const Rules& board, int moves) {
  int best = 0;
  for (int column : board.OpenColumns()) best = std::max(best, Outcome(board, column, moves));
  return best;
}

int Outcome(const Rules& board, int column, int moves) {
  Rules mine = board;
  mine.Drop(Rules::kDeer, column);
  if (mine.IsSolved()) return 2;
  if (mine.IsFull()) return 1;
  const int answer = mine.ComputerChoice();
  const std::vector<int> answers = answer == -1 ? mine.OpenColumns() : std::vector<int>{answer};
  int worst = 2;
  for (int reply : answers) {
    Rules theirs = mine;
    theirs.Drop(Rules::kBear, reply);
    worst = std::min(worst, theirs.FindFour()               ? 0
                            : theirs.IsFull() || moves == 1 ? 1
                                                            : Value(theirs, moves - 1));
  }
  return worst;
}

// The deer's column that leads best, the leftmost of equals.
int BestMove(const Rules& board) {
  int best = -1;
  int value = -1;
  for (int column : board.OpenColumns()) {
    if (const int v = Outcome(board, column, 4); v > value) {
      best = column;
      value = v;
    }
  }
  return best;
}

TEST(DeerRulesTest, TheFirstFourMetDecidesTheSide) {
  const struct {
    Board board;
    int kind;
    Rules::Cell last;
  } kCases[] = {
      // A row, counted from the left.
      {{{0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0},
        {1, 2, 2, 2, 2, 1}},
       Rules::kDeer,
       {5, 5}},
      // A column, after the rows have none.
      {{{0, 0, 0, 0, 0, 0},
        {0, 0, 0, 1, 0, 0},
        {0, 0, 0, 1, 0, 0},
        {0, 0, 2, 1, 0, 0},
        {0, 0, 2, 1, 2, 0}},
       Rules::kBear,
       {5, 4}},
      // Down to the right.
      {{{0, 0, 0, 0, 0, 0},
        {0, 2, 0, 0, 0, 0},
        {0, 1, 2, 0, 0, 0},
        {0, 1, 1, 2, 0, 0},
        {0, 1, 1, 1, 2, 0}},
       Rules::kDeer,
       {5, 5}},
      // Down to the left.
      {{{0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 1, 0},
        {0, 0, 0, 1, 2, 0},
        {0, 0, 1, 2, 2, 0},
        {0, 1, 2, 2, 2, 0}},
       Rules::kBear,
       {5, 2}},
      // The bears' row is met before the deer's column.
      {{{0, 0, 0, 0, 0, 0},
        {2, 0, 0, 0, 0, 0},
        {2, 0, 0, 0, 0, 0},
        {2, 0, 0, 0, 0, 0},
        {2, 1, 1, 1, 1, 0}},
       Rules::kBear,
       {5, 5}},
  };
  for (const auto& c : kCases) {
    const auto four = Make(c.board).FindFour();
    ASSERT_TRUE(four) << c.last.row << c.last.column;
    EXPECT_EQ(four->kind, c.kind);
    EXPECT_EQ(four->cells[3], c.last);
    EXPECT_EQ(Make(c.board).IsSolved(), c.kind == Rules::kDeer);
  }
  // A break of kind or an empty cell ends a run.
  EXPECT_FALSE(Make({{0, 0, 0, 0, 0, 0},
                     {0, 0, 0, 0, 0, 0},
                     {0, 0, 0, 0, 0, 0},
                     {2, 2, 2, 1, 2, 0},
                     {1, 1, 1, 2, 1, 1}})
                   .FindFour());
  EXPECT_TRUE(Rules::Solved().IsSolved());
  EXPECT_EQ(Rules::Solved().FindFour()->cells[0], (Rules::Cell{1, 1}));
}

TEST(DeerRulesTest, TheComputerCompletesThenBlocksThenExtendsLeftmostFirst) {
  const struct {
    const char* what;
    Board board;
    int column;
  } kCases[] = {
      {"its four before blocking three deer",
       {{0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 1},
        {0, 0, 0, 0, 0, 1},
        {2, 2, 2, 0, 0, 1}},
       6},
      {"three deer before two",
       {{0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0},
        {2, 2, 0, 2, 2, 2}},
       3},
      {"the leftmost of two twos",
       {{0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0},
        {1, 2, 2, 1, 2, 2}},
       1},
      {"no four from five in a line, but its own two, leftmost",
       {{0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0},
        {1, 1, 0, 1, 1, 2}},
       1},
      {"a split three is seen as its side of two",
       {{0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0},
        {2, 2, 0, 2, 1, 1}},
       3},
      {"its own two when nothing threatens",
       {{0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0},
        {2, 0, 0, 0, 1, 0}},
       4},
      {"chance alone on an empty board", {}, -1},
  };
  for (const auto& c : kCases) {
    const Rules board = c.board.empty() ? Rules() : Make(c.board);
    EXPECT_EQ(board.ComputerChoice(), c.column) << c.what;
  }
  // Five in a line: the middle cell completes nothing; the split three is no three.
  const Rules five = Make({{0, 0, 0, 0, 0, 0},
                           {0, 0, 0, 0, 0, 0},
                           {0, 0, 0, 0, 0, 0},
                           {0, 0, 0, 0, 0, 0},
                           {1, 1, 0, 1, 1, 2}});
  EXPECT_EQ(five.FindBlocks(Rules::kBear, 4), -1);
  EXPECT_EQ(five.FindBlocks(Rules::kBear, 3), -1);
  const Rules split = Make({{0, 0, 0, 0, 0, 0},
                            {0, 0, 0, 0, 0, 0},
                            {0, 0, 0, 0, 0, 0},
                            {0, 0, 0, 0, 0, 0},
                            {2, 2, 0, 2, 1, 1}});
  EXPECT_EQ(split.FindBlocks(Rules::kDeer, 3), -1);
  EXPECT_EQ(split.FindBlocks(Rules::kDeer, 2), 3);
}

TEST(DeerRulesTest, TokensFallToTheLowestFreeCellAndAFullColumnIsPassedOver) {
  Rules board;
  EXPECT_EQ(board.Drop(Rules::kBear, 2), 5);
  EXPECT_EQ(board.Drop(Rules::kDeer, 2), 4);
  for (int row = 3; row >= 1; --row) EXPECT_EQ(board.Drop(Rules::kBear, 2), row);
  EXPECT_EQ(board.LandingRow(2), 0);
  EXPECT_EQ(board.Drop(Rules::kDeer, 2), 0);
  EXPECT_EQ(board.OpenColumns(), (std::vector<int>{1, 3, 4, 5, 6}));
  EXPECT_FALSE(board.ComputersTurn());
  EXPECT_EQ(Rules::CellPos(1, 1), (Vec2{236, 156}));
  EXPECT_EQ(Rules::CellPos(5, 6), (Vec2{806, 597}));
}

TEST(DeerRulesTest, OnlyFiveRowsOfSixTokensLoad) {
  const Layout start = Rules().ToLayout();
  ASSERT_TRUE(start.list());
  EXPECT_EQ(start.list()->size(), 5u);
  EXPECT_EQ(start.list()->front(), (Layout{0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(Rules::From(Rules::Solved().ToLayout()));
  for (const Layout& bad : {Layout{}, Layout{0, 0, 0, 0, 0}, Layout{{0, 0, 0, 0, 0, 0}},
                            Layout{{0, 0, 0, 0, 0, 0},
                                   {0, 0, 0, 0, 0, 0},
                                   {0, 0, 0, 0, 0, 0},
                                   {0, 0, 0, 0, 0, 0},
                                   {0, 0, 3, 0, 0, 0}},
                            Layout{{0, 0, 0, 0, 0, 0},
                                   {0, 0, 0, 0, 0, 0},
                                   {0, 0, 0, 0, 0, 0},
                                   {0, 0, 0, 0, 0, 0},
                                   {0, 0, 0, 0, 0}}}) {
    EXPECT_FALSE(Rules::From(bad));
  }
}

TEST(DeerRulesTest, EveryOpeningOfTheBearsCanBeBeaten) {
  for (int opening = 1; opening <= Rules::kColumns; ++opening) {
    SCOPED_TRACE(opening);
    Rules board;
    board.Drop(Rules::kBear, opening);
    int turns = 0;
    while (!board.IsSolved() && turns++ < 15) {
      board.Drop(Rules::kDeer, BestMove(board));
      if (board.IsSolved()) break;
      ASSERT_FALSE(board.FindFour());
      ASSERT_FALSE(board.IsFull());
      const int answer = board.ComputerChoice();
      board.Drop(Rules::kBear, answer == -1 ? board.OpenColumns().front() : answer);
      ASSERT_FALSE(board.FindFour());
    }
    EXPECT_TRUE(board.IsSolved());
  }
}

class DeerAndBearsTest : public ScenesStandInTest {
 protected:
  void Enter() { Do("click gmg_oldbridge_deerandbears\nsettle"); }
  void Start(std::string_view event = "win_deerandbears") {
    SkipTo(event);
    StartIn("rm_oldbridge");
    Enter();
  }
  // Whether the game's time still runs, as its entry among the visits shows.
  bool IsBeingTimed() {
    return std::ranges::any_of(state().start_room, [](const SavedState::Visit& visit) {
      return visit.room == "mg_deerandbears";
    });
  }
  // A saved game on the player's turn.
  void StartWith(const Board& board) {
    SkipTo("win_deerandbears");
    profile_.played().records["win_deerandbears"].state = Make(board).ToLayout();
    StartIn("rm_oldbridge");
    Enter();
  }
  ProgressRecord& record() { return state().played().records["win_deerandbears"]; }
  Rules Now() { return Rules::From(record().state).value(); }
  void Drop(int column) { Do(Name("click obj_deerandbears_input_{}\nsettle", column)); }
  // Plays the deer until they have four, as a player who looks ahead would.
  void Beat() {
    for (int turn = 0; turn < 40 && !IsDone("win_deerandbears"); ++turn) Drop(BestMove(Now()));
    ASSERT_TRUE(IsDone("win_deerandbears"));
  }
  // The tokens on screen, as a board.
  Rules Drawn() {
    Rules drawn;
    for (int row = 1; row <= Rules::kRows; ++row) {
      for (int column = 1; column <= Rules::kColumns; ++column) {
        for (int kind : {Rules::kBear, Rules::kDeer}) {
          if (Obj(Name("spr_deerandbears_{}_block_{}_{}", kind, row, column))) {
            drawn.Set(row, column, kind);
          }
        }
      }
    }
    return drawn;
  }
  int Heard(std::string_view sound) {
    return static_cast<int>(std::ranges::count_if(mixer_.played, [&](const auto& played) {
      return played.id.find(sound) != std::string::npos;
    }));
  }
};

// Three deer at the bottom and three bears above them: the fourth deer wins.
const Board kOneToWin = {{0, 0, 0, 0, 0, 0},
                         {0, 0, 0, 0, 0, 0},
                         {0, 0, 0, 0, 0, 0},
                         {1, 1, 1, 0, 0, 0},
                         {2, 2, 2, 0, 0, 1}};

TEST_F(DeerAndBearsTest, TheBearsOpenEveryGameAndAnswerEachDeer) {
  Start();
  // The frame is up, with its rules.
  EXPECT_TRUE(CanClick("obj_int_button_info"));
  EXPECT_EQ(Now().Count(Rules::kBear), 1);
  EXPECT_EQ(Now().Count(Rules::kDeer), 0);
  EXPECT_EQ(Drawn().ToLayout(), Now().ToLayout());
  EXPECT_EQ(Obj("spr_deerandbears_turn_2").alpha(), 1);
  EXPECT_EQ(Obj("spr_deerandbears_turn_1").alpha(), 0);
  EXPECT_EQ(record().skip, std::optional(false));
  Shot("deer_opening");
  Drop(1);
  EXPECT_EQ(Now().Count(Rules::kDeer), 1);
  EXPECT_EQ(Now().Count(Rules::kBear), 2);
  EXPECT_EQ(Drawn().ToLayout(), Now().ToLayout());
  EXPECT_GE(Heard("aud_mmg_deerandbears_down_"), 3);
  EXPECT_GE(Heard("aud_mmg_deerandbears_floor_"), 3);
}

TEST_F(DeerAndBearsTest, TheRulesAreShownAndTheHintsLeadThroughTheOldBridgesGate) {
  Start();
  // The rules are a click away.
  EXPECT_TRUE(CanClick("int_button_skip"));
  EXPECT_TRUE(CanClick("int_button_reset"));
  EXPECT_TRUE(CanClick("obj_int_button_info"));
  EXPECT_FALSE(CanClick("int_button_hint"));
  Do("click obj_int_button_info\nsettle\nwait 1");
  EXPECT_EQ(Obj("txt_int_dialog").text(), "info_deerandbears");
  EXPECT_NE(Obj("txt_int_dialog").ShownText(), "info_deerandbears");
  Shot("deerandbears_rules");
  Do("click int_dialog\nsettle");
  const struct {
    const char* event;
    HintRecord::Type type;
    const char* get_obj;
  } kHints[] = {
      {"get_crossbowbutt", HintRecord::Type::kGet, "spr_deerandbears_crossbowbutt"},
      {"get_amuletdove", HintRecord::Type::kGet, "obj_deerandbears_amuletdove_get"},
      {"win_deerandbears", HintRecord::Type::kWin, ""},
  };
  for (const auto& h : kHints) {
    const HintRecord& hint = level().game.hint.at(h.event);
    EXPECT_EQ(hint.type, h.type) << h.event;
    EXPECT_EQ(hint.get_obj, h.get_obj) << h.event;
    EXPECT_EQ(hint.room, "rm_oldbridge") << h.event;
    EXPECT_EQ(hint.zz, "mg_deerandbears") << h.event;
    EXPECT_EQ(hint.zz_gate, "gmg_oldbridge_deerandbears") << h.event;
  }
}

TEST_F(DeerAndBearsTest, TheHighlightFollowsTheColumnUnderThePointer) {
  Start();
  Do("move 578 300\nwait 0.5");
  EXPECT_EQ(Obj("obj_deerandbears_way").x(), 578);
  EXPECT_EQ(Obj("obj_deerandbears_way").alpha(), 1);
  Do("move 806 300\nwait 0.5");
  EXPECT_EQ(Obj("obj_deerandbears_way").x(), 806);
  Do("move 512 700\nwait 0.5");
  EXPECT_EQ(Obj("obj_deerandbears_way").alpha(), 0);
}

TEST_F(DeerAndBearsTest, AFullColumnTakesNoMoreClicks) {
  StartWith({{0, 0, 0, 0, 0, 0},
             {2, 0, 0, 0, 0, 0},
             {1, 0, 0, 0, 0, 0},
             {2, 0, 0, 0, 0, 1},
             {1, 0, 0, 0, 0, 1}});
  Drop(1);
  EXPECT_EQ(Now().at(1, 1), Rules::kDeer);
  EXPECT_FALSE(CanClick("obj_deerandbears_input_1"));
  Resume();
  EXPECT_FALSE(CanClick("obj_deerandbears_input_1"));
  EXPECT_TRUE(CanClick("obj_deerandbears_input_2"));
}

TEST_F(DeerAndBearsTest, FourDeerOpenTheFieldAndItsPrizesLeadBack) {
  StartWith(kOneToWin);
  Shot("deer_one_to_win");
  mixer_.played.clear();
  Do("click obj_deerandbears_input_4\nwait 1");
  // The four glows under the lock, and the board is not yet gone.
  EXPECT_TRUE(status().locked);
  EXPECT_EQ(Heard("aud_mmg_deerandbears_win"), 1);
  EXPECT_GT(Obj("spr_deerandbears_2_win_5_4").alpha(), 0);
  Shot("deer_four");
  Settle();
  EXPECT_TRUE(IsDone("win_deerandbears"));
  EXPECT_EQ(Heard("aud_mmg_deerandbears_up_"), 2);
  EXPECT_EQ(Heard("aud_mmg_deerandbears_open_after_win"), 1);
  EXPECT_FALSE(Obj("obj_deerandbears_game"));
  EXPECT_FALSE(Obj("obj_deerandbears_block_5_1"));
  EXPECT_TRUE(state().noskipgames.contains("win_deerandbears"));
  EXPECT_TRUE(state().playedgames.contains("win_deerandbears"));
  EXPECT_FALSE(CanClick("int_button_skip"));
  EXPECT_FALSE(CanClick("obj_int_button_info"));
  // The win is told over the field, clear of the prizes.
  EXPECT_EQ(Obj("obj_deerandbears_won").alpha(), 1);
  EXPECT_EQ(Obj("txt_deerandbears_won").text(), "str_deerandbears_won");
  Shot("deer_won");

  Do("click spr_deerandbears_crossbowbutt\nsettle");
  EXPECT_TRUE(Holds("inv_crossbowbutt"));
  EXPECT_EQ(Obj("inv_ancientcrossbow_star_light").alpha(), 1);
  EXPECT_FALSE(Obj("spr_deerandbears_crossbowbutt_shadow"));
  EXPECT_EQ(status().room, "mg_deerandbears");
  Do("click obj_deerandbears_amuletdove_get\nsettle");
  EXPECT_TRUE(Holds("inv_amuletdove"));
  EXPECT_FALSE(Obj("obj_deerandbears_amuletdove_get"));
  EXPECT_EQ(status().room, "rm_oldbridge");
  EXPECT_FALSE(Obj("gmg_oldbridge_deerandbears"));
  EXPECT_FALSE(Obj("spr_oldbridge_field"));
  EXPECT_EQ(Obj("spr_oldbridge_field_open").alpha(), 1);
  EXPECT_FALSE(Obj("spr_oldbridge_crossbowbutt"));
  EXPECT_FALSE(Obj("spr_oldbridge_amuletdove"));
  // A load rebuilds the bridge as play left it.
  Resume();
  EXPECT_FALSE(Obj("gmg_oldbridge_deerandbears"));
  EXPECT_FALSE(Obj("spr_oldbridge_field"));
  EXPECT_EQ(Obj("spr_oldbridge_field_open").alpha(), 1);
}

// The game is still being played while its four glows and its board clears: the buttons stay up
// and its time runs on until the field has opened.
TEST_F(DeerAndBearsTest, TheFrameAndTheTimeLastUntilTheFieldHasOpened) {
  StartWith(kOneToWin);
  Do("click obj_deerandbears_input_4");
  const double clicked = engine().time();
  const double landing = (Rules::CellPos(5, 4).y - 36) / 800;
  // The four's display, then the clearing of a board whose top token is in row 4.
  const double cleared = landing + 1.5 + 1.1 + 1 / 5.0;
  for (const double at : {landing + 0.1, cleared - 0.1, cleared + 0.1}) {
    SCOPED_TRACE(at);
    Wait(clicked + at - engine().time());
    EXPECT_TRUE(Obj("int_button_info").input());
    EXPECT_TRUE(IsBeingTimed());
    EXPECT_FALSE(IsDone("win_deerandbears"));
  }
  Settle();
  EXPECT_TRUE(IsDone("win_deerandbears"));
  EXPECT_FALSE(Obj("int_button_info").input());
  EXPECT_FALSE(IsBeingTimed());
}

TEST_F(DeerAndBearsTest, AWonGameEnteredAgainShowsOnlyWhatIsLeftToTake) {
  StartWith(kOneToWin);
  Drop(4);
  Do("click obj_deerandbears_amuletdove_get\nsettle\nclick grm_deerandbears_oldbridge\nsettle");
  EXPECT_EQ(status().room, "rm_oldbridge");
  EXPECT_TRUE(Obj("gmg_oldbridge_deerandbears"));
  EXPECT_EQ(Obj("spr_oldbridge_crossbowbutt").alpha(), 1);
  EXPECT_FALSE(Obj("spr_oldbridge_amuletdove"));
  Resume();
  Enter();
  // No frame, no board, no tokens drawn again from the winning layout.
  EXPECT_FALSE(CanClick("int_button_skip"));
  EXPECT_FALSE(Obj("obj_deerandbears_game"));
  EXPECT_FALSE(Obj("obj_deerandbears_block_5_1"));
  EXPECT_FALSE(Obj("obj_deerandbears_amuletdove_get"));
  EXPECT_TRUE(CanClick("spr_deerandbears_crossbowbutt"));
  Do("click spr_deerandbears_crossbowbutt\nsettle");
  EXPECT_EQ(status().room, "rm_oldbridge");
  EXPECT_FALSE(Obj("gmg_oldbridge_deerandbears"));
}

TEST_F(DeerAndBearsTest, RealMovesBeatTheBears) {
  Start();
  Beat();
  EXPECT_EQ(record().skip, std::optional(false));
  EXPECT_TRUE(state().noskipgames.contains("win_deerandbears"));
  EXPECT_TRUE(CanClick("spr_deerandbears_crossbowbutt"));
}

// The bears' chance is the game's own, drawn afresh as it opens: the same deer win the same game
// however much chance the chapter has spent before.
TEST_F(DeerAndBearsTest, TheSameMovesWinWhateverWasDrawnBeforeTheGameOpened) {
  SkipTo("win_deerandbears");
  std::vector<int> moves;
  Layout won;
  for (int drawn : {0, 1, 2, 5}) {
    SCOPED_TRACE(drawn);
    drawn == 0 ? StartIn("rm_oldbridge") : StartOverIn("rm_oldbridge");
    for (int draw = 0; draw < drawn; ++draw) engine().random().Between(1, 6);
    Enter();
    if (drawn == 0) {
      for (int turn = 0; turn < 40 && !IsDone("win_deerandbears"); ++turn) {
        moves.push_back(BestMove(Now()));
        Drop(moves.back());
      }
      won = record().state;
    } else {
      for (int column : moves) Drop(column);
    }
    EXPECT_TRUE(IsDone("win_deerandbears"));
    EXPECT_EQ(record().state, won);
  }
}

TEST_F(DeerAndBearsTest, TheBearsFourClearsTheBoardForANewGame) {
  // The bears complete their column before they block the three deer.
  StartWith({{0, 0, 0, 0, 0, 0},
             {0, 0, 0, 0, 0, 0},
             {0, 0, 0, 0, 0, 1},
             {0, 0, 0, 0, 0, 1},
             {2, 2, 0, 0, 0, 1}});
  mixer_.played.clear();
  Drop(3);
  EXPECT_EQ(Heard("aud_mmg_deerandbears_lose"), 1);
  EXPECT_EQ(Heard("aud_mmg_deerandbears_win"), 0);
  EXPECT_FALSE(IsDone("win_deerandbears"));
  EXPECT_EQ(Now().Count(Rules::kBear), 1);
  EXPECT_EQ(Now().Count(Rules::kDeer), 0);
  EXPECT_EQ(Drawn().ToLayout(), Now().ToLayout());
  EXPECT_EQ(record().skip, std::optional(false));
  EXPECT_FALSE(status().locked);
}

TEST_F(DeerAndBearsTest, ABearsFourLeftInTheSaveIsShownAgainAndANewGameBegins) {
  // Left during the bears' four display: the next visit plays it again.
  StartWith({{0, 0, 0, 0, 0, 0},
             {0, 0, 0, 0, 0, 1},
             {0, 0, 0, 0, 0, 1},
             {0, 0, 0, 0, 0, 1},
             {2, 2, 2, 0, 0, 1}});
  EXPECT_EQ(Heard("aud_mmg_deerandbears_lose"), 1);
  EXPECT_FALSE(IsDone("win_deerandbears"));
  EXPECT_EQ(Now().Count(Rules::kBear), 1);
  EXPECT_EQ(Now().Count(Rules::kDeer), 0);
  EXPECT_EQ(Drawn().ToLayout(), Now().ToLayout());
  EXPECT_FALSE(status().locked);
}

TEST_F(DeerAndBearsTest, AFullBoardWithoutFourStartsAgain) {
  const Board board = {{1, 0, 1, 2, 1, 1},
                       {2, 1, 1, 2, 2, 2},
                       {2, 1, 2, 1, 1, 2},
                       {1, 1, 2, 1, 2, 1},
                       {2, 2, 1, 1, 2, 2}};
  StartWith(board);
  Rules last = Make(board);
  last.Drop(Rules::kDeer, 2);
  ASSERT_TRUE(last.IsFull() && !last.FindFour());
  Drop(2);
  EXPECT_FALSE(IsDone("win_deerandbears"));
  EXPECT_EQ(Now().Count(Rules::kBear), 1);
  EXPECT_EQ(Now().Count(Rules::kDeer), 0);
  EXPECT_EQ(Drawn().ToLayout(), Now().ToLayout());
}

TEST_F(DeerAndBearsTest, TheResetClearsTheBoardAndTheBearsBeginAgain) {
  StartWith(kOneToWin);
  PressReset();
  Settle();
  EXPECT_EQ(Now().Count(Rules::kBear), 1);
  EXPECT_EQ(Now().Count(Rules::kDeer), 0);
  EXPECT_EQ(Drawn().ToLayout(), Now().ToLayout());
  EXPECT_EQ(record().skip, std::optional(false));
}

TEST_F(DeerAndBearsTest, AHalfGameIsResumedAsItWas) {
  screen_size_ = {1024, 768};
  StartWith({{0, 0, 0, 0, 0, 0},
             {0, 0, 0, 0, 0, 0},
             {0, 0, 0, 0, 0, 0},
             {0, 0, 0, 0, 0, 1},
             {2, 0, 0, 0, 0, 1}});
  Drop(2);
  // The bears block the two deer.
  EXPECT_EQ(Now().at(5, 3), Rules::kBear);
  const Layout played = record().state;
  Resume();
  EXPECT_EQ(status().room, "mg_deerandbears");
  EXPECT_EQ(record().state, played);
  EXPECT_EQ(Drawn().ToLayout(), played);
  EXPECT_EQ(Obj("obj_deerandbears_block_5_2").y(), 597);
  EXPECT_EQ(Obj("obj_deerandbears_block_5_2").x(), 350);
  EXPECT_FALSE(status().locked);
  EXPECT_EQ(Obj("spr_deerandbears_turn_2").alpha(), 1);
  Shot("deer_narrow");
  Drop(1);
  EXPECT_EQ(Now().at(4, 1), Rules::kDeer);
  EXPECT_EQ(Now().Count(Rules::kBear), 4);
}

TEST_F(DeerAndBearsTest, ASkipWinsWithoutNoSkipCredit) {
  Start();
  Drop(1);
  SkipPuzzle();
  Settle();
  EXPECT_TRUE(IsDone("win_deerandbears"));
  EXPECT_EQ(record().skip, std::optional(true));
  EXPECT_EQ(record().state, Rules::Solved().ToLayout());
  EXPECT_FALSE(state().noskipgames.contains("win_deerandbears"));
  EXPECT_FALSE(Obj("obj_deerandbears_block_5_1"));
  EXPECT_TRUE(CanClick("spr_deerandbears_crossbowbutt"));
  // Once won, the thirty deer of the skip are never drawn.
  Do("click grm_deerandbears_oldbridge\nsettle");
  Enter();
  EXPECT_FALSE(Obj("obj_deerandbears_block_1_1"));
  EXPECT_FALSE(Obj("obj_deerandbears_blocks"));
}

// The wind chime's base clicked in the bag while the screen goes black on the way in: no close-up
// stands over the game, whose skip and rules would then belong to the close-up and do nothing.
TEST_F(DeerAndBearsTest, ACloseUpClickedOnTheWayInStaysShut) {
  SkipTo("win_deerandbears");
  // The wind chime still waits for its four parts, as when the game is played first.
  MarkDone({"use_bonenecklace", "use_feathers", "use_redthreads", "use_littlebells",
            "get_windchime", "use_windchime", "get_fishingline"},
           false);
  StartIn("rm_oldbridge");
  ASSERT_TRUE(Holds("inv_windchimebase"));
  Do("click gmg_oldbridge_deerandbears\nwait 0.45\nclick inv_windchimebase\nsettle");
  ASSERT_EQ(status().room, "mg_deerandbears");
  EXPECT_EQ(level().interface.GetCurrentComplexInv(), "");
  EXPECT_FALSE(CanClick("btn_int_complex_inv_impl_close"));
  SkipPuzzle();
  Settle();
  EXPECT_TRUE(IsDone("win_deerandbears"));
  EXPECT_EQ(record().skip, std::optional(true));
}

TEST_F(DeerAndBearsTest, ASkipCutShortWinsAtTheNextVisit) {
  SkipTo("win_deerandbears");
  profile_.played().records["win_deerandbears"].state = Rules::Solved().ToLayout();
  profile_.played().records["win_deerandbears"].skip = true;
  profile_.played().records["win_deerandbears"].start = true;
  StartIn("rm_oldbridge");
  // A started win is not yet a won one: the field stays shut.
  EXPECT_TRUE(Obj("spr_oldbridge_field"));
  EXPECT_EQ(Obj("spr_oldbridge_field_open").alpha(), 0);
  EXPECT_EQ(Obj("spr_oldbridge_crossbowbutt").alpha(), 0);
  Enter();
  EXPECT_TRUE(IsDone("win_deerandbears"));
  EXPECT_FALSE(state().noskipgames.contains("win_deerandbears"));
  EXPECT_TRUE(CanClick("spr_deerandbears_crossbowbutt"));
}

TEST_F(DeerAndBearsTest, AMalformedSaveGivesAFreshGame) {
  SkipTo("win_deerandbears");
  profile_.played().records["win_deerandbears"].state = Layout{1, 2, 3};
  StartIn("rm_oldbridge");
  Enter();
  EXPECT_EQ(Now().Count(Rules::kBear), 1);
  EXPECT_EQ(Now().Count(Rules::kDeer), 0);
}

class DeerScreenTest : public DeerAndBearsTest, public testing::WithParamInterface<Vec2> {};

// Beside the board its goal, and as the board rises off the field the win's caption, never lie
// over it; and its bottom row never sinks below where it is played, just above the inventory bar.
TEST_P(DeerScreenTest, TheWinIsToldClearOfTheBoardThatRisesStraightUp) {
  screen_size_ = GetParam();
  StartWith(kOneToWin);
  const auto half = [](const Object& object) {
    const Vec2 size = object.DrawnSize();
    const Vec2 scale = object.AbsoluteScale();
    return Vec2{size.x * scale.x / 2, size.y * scale.y / 2};
  };
  const auto overlap = [&](const Object& a, const Object& b) {
    const Vec2 d = a.AbsolutePos() - b.AbsolutePos();
    return std::abs(d.x) < half(a).x + half(b).x && std::abs(d.y) < half(a).y + half(b).y;
  };
  // What wins is said beside the board, not over its frame.
  EXPECT_FALSE(overlap(Obj("txt_deerandbears_goal"), Obj("spr_deerandbears_board")));
  // The board's frame stands wholly above the inventory bar and its tab, and below the captions.
  const Object frame = Obj("spr_deerandbears_board");
  EXPECT_LE(frame.AbsolutePos().y + half(frame).y, 645);
  EXPECT_GE(frame.AbsolutePos().y - half(frame).y, 70);
  const Object blocks = Obj("obj_deerandbears_blocks");
  const auto bottom_row = [&] {
    return blocks.AbsolutePos().y + blocks.AbsoluteScale().y * Rules::CellPos(Rules::kRows, 1).y;
  };
  const double played_at = bottom_row();
  Do("click obj_deerandbears_input_4");
  bool rose = false;
  for (int step = 0; step < 600 && Obj("spr_deerandbears_board"); ++step) {
    Wait(1.0 / 30);
    const Object board = Obj("spr_deerandbears_board");
    if (!board) break;
    SCOPED_TRACE(step);
    EXPECT_LE(bottom_row(), played_at + 0.01);
    rose = rose || Obj("obj_deerandbears_cover").y() < 0;
    if (Obj("obj_deerandbears_won").alpha() > 0 && Obj("obj_deerandbears_cover").alpha() > 0) {
      EXPECT_FALSE(overlap(Obj("spr_deerandbears_won_plate"), board));
    }
  }
  EXPECT_TRUE(rose);
  Settle();
  EXPECT_FALSE(Obj("obj_deerandbears_game"));
  EXPECT_EQ(Obj("obj_deerandbears_won").alpha(), 1);
  Shot(Name("deer_won_{}", screen_size_.x));
}

INSTANTIATE_TEST_SUITE_P(Screens, DeerScreenTest,
                         testing::Values(Vec2{1366, 768}, Vec2{1024, 768}));

TEST_F(Level4ReplayTest, TheDeerAndBearsReplayBeginsAfreshEachTime) {
  StartOnPageOf("mg_deerandbears");
  const auto board = [this] {
    return Rules::From(state().played().records["win_deerandbears"].state).value();
  };
  ExpectReplays(
      "grm_deerandbears_oldbridge", [this] { Do("click obj_deerandbears_input_1\nsettle"); },
      [&] {
        EXPECT_FALSE(CanClick("int_button_skip"));
        EXPECT_EQ(board().Count(Rules::kBear), 1);
        EXPECT_EQ(board().Count(Rules::kDeer), 0);
        // The start conditions, written afresh in their own shape.
        EXPECT_EQ(state().played().records["win_deerandbears"].skip, std::optional(false));
        for (int turn = 0; turn < 40 && !CanClick("obj_int_dialog_secretroom_exit"); ++turn) {
          if (board().IsSolved()) {
            Do("settle\nwait 1\nsettle");
            continue;
          }
          Do(Name("click obj_deerandbears_input_{}\nsettle", BestMove(board())));
        }
        EXPECT_TRUE(Obj("obj_deerandbears_game"));
        EXPECT_FALSE(CanClick("obj_deerandbears_input_1"));
      });
  EXPECT_FALSE(state().track(Track::kExt).records["win_deerandbears"].done);
}

TEST_F(Level4ReplayTest, TheDeerAndBearsReplayStartsWithTheLastBoardsRowsGoingUp) {
  StartOnPageOf("mg_deerandbears");
  const auto board = [this] {
    return Rules::From(state().played().records["win_deerandbears"].state).value();
  };
  const auto ups = [this] {
    return std::ranges::count_if(mixer_.played, [](const auto& played) {
      return played.id.find("aud_mmg_deerandbears_up_") != std::string::npos;
    });
  };
  BeginReplay();
  // The first replay has no board before it.
  EXPECT_EQ(ups(), 0);
  Do("click obj_deerandbears_input_1\nsettle");
  // The topmost row that the abandoned board holds a token in.
  const Rules left = board();
  int first = Rules::kRows;
  for (int row = Rules::kRows - 1; row >= 1; --row) {
    for (int column = 1; column <= Rules::kColumns; ++column) {
      if (left.at(row, column) != Rules::kEmpty) first = row;
    }
  }
  GiveUpReplay("grm_deerandbears_oldbridge");
  mixer_.played.clear();
  BeginReplay();
  // One sound for each row from the last board's top row down, and a fresh board with only the
  // bears' opening on it.
  EXPECT_EQ(ups(), Rules::kRows - first + 1);
  EXPECT_EQ(board().Count(Rules::kBear), 1);
  EXPECT_EQ(board().Count(Rules::kDeer), 0);
  int drawn = 0;
  for (int row = 1; row <= Rules::kRows; ++row) {
    for (int column = 1; column <= Rules::kColumns; ++column) {
      drawn += Obj(Name("obj_deerandbears_block_{}_{}", row, column)) ? 1 : 0;
    }
  }
  EXPECT_EQ(drawn, 1);
}

// The rows that the last replay left still sound as the next begins, and leave its chance alone:
// the bears open on the same column however much the last replay's board held.
TEST_F(Level4ReplayTest, TheBearsOpenEveryReplayAlikeWhateverTheLastOneLeft) {
  StartOnPageOf("mg_deerandbears");
  const auto opening = [this] {
    const Rules board = Rules::From(state().played().records["win_deerandbears"].state).value();
    for (int column = 1; column <= Rules::kColumns; ++column) {
      if (board.at(Rules::kRows, column) == Rules::kBear) return column;
    }
    return 0;
  };
  BeginReplay();
  const int first = opening();
  ASSERT_NE(first, 0);
  // Boards of more and more rows.
  for (int moves = 1; moves <= 4; ++moves) {
    SCOPED_TRACE(moves);
    for (int column = 1; column <= moves; ++column) {
      Do(Name("click obj_deerandbears_input_{}\nsettle", column));
    }
    GiveUpReplay("grm_deerandbears_oldbridge");
    BeginReplay();
    EXPECT_EQ(opening(), first);
  }
}

}  // namespace
}  // namespace wh
