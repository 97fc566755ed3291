/*
 * Exercises the static geometry and the mutable state of a two-stage piece puzzle without an
 * engine. A hand-written table is parsed into the shape that Blocked returns and compared with it,
 * then symmetry checks and a backtracking search test the overlaps beyond that table. The
 * remaining tests drive a Rules object through Put, SendHome and DropPlace, and pass its layout
 * out through ToLayout and in through From. Pieces, places and stages count from 1, and place 1 is
 * home; rows are indexed from 0, hence the "- 1" on lookups.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "levels/level3/rm_outsideterminal/military_car_rules.h"

namespace wh {
namespace {

using level3::MilitaryCarRules;
using Rules = MilitaryCarRules;

// "piece place: cell | cell | ...", one cell a piece of the stage, "-" for none.
struct GivenRow {
  int stage;
  // Cells stand in piece order. "1 5: - | 2 | 5 | 2,3 | ..." says that piece 1 on place 5 keeps
  // piece 2 off place 2, piece 3 off 5 and piece 4 off 2 and 3.
  const char* row;
};

// The rows that the design of the lock lays down; the rest follow from the same shapes.
const GivenRow kGivenRows[] = {
    {1, "1 2: - | 2 | 2 | - | - | 2 | 2"},
    {1, "1 3: - | 2 | 3 | 2 | 2 | 3 | 2"},
    {1, "1 4: - | - | 4 | - | - | 4 | -"},
    {1, "1 5: - | 2 | 5 | 2,3 | 2,3 | 5 | 2"},
    {1, "1 6: - | - | 6 | 3,4 | 3,4 | 6 | -"},
    {1, "1 7: - | - | 7 | 4,5 | 4,5 | 7 | -"},
    {1, "1 8: - | 3 | 8 | 5,6 | 5 | 8 | 3"},
    {1, "2 2: 2,3,5 | - | 3 | 2 | 2 | 2,3,5 | 2"},
    {1, "2 3: 8 | - | 8 | 5,6 | 5 | 8 | 3"},
    {1, "3 2: 2 | - | - | - | - | 2 | -"},
    {1, "3 3: 3 | 2 | - | 2 | 2 | 3 | 2"},
    {1, "3 4: 4 | - | - | - | - | 4 | -"},
    {1, "3 5: 5 | - | - | 3 | 2,3 | 5 | -"},
    {1, "3 6: 6 | - | - | 4 | 3,4 | 6 | -"},
    {1, "3 7: 7 | - | - | 5 | 4,5 | 7 | -"},
    {1, "3 8: 8 | 3 | - | 6 | 5 | 8 | 3"},
    {1, "4 2: 3,5 | 2 | 3 | - | 2 | 3,5 | 2"},
    {1, "4 3: 5,6 | - | 5 | - | 2,3 | 5,6 | -"},
    {1, "4 4: 6,7 | - | 6 | - | 3,4 | 6,7 | -"},
    {1, "4 5: 7,8 | 3 | 7 | - | 4,5 | 7,8 | 3"},
    {1, "4 6: 8 | 3 | 8 | - | 5 | 8 | 3"},
    {1, "5 2: 3,5 | 2 | 3,5 | 2,3 | - | 3 | 2"},
    {1, "5 3: 5,6 | - | 5,6 | 3,4 | - | 5 | -"},
    {1, "5 4: 6,7 | - | 6,7 | 4,5 | - | 6 | -"},
    {1, "5 5: 7,8 | 3 | 7,8 | 5,6 | - | 7 | 3"},
    {1, "6 2: 2 | 2 | 2 | - | - | - | 2"},
    {1, "6 3: 3 | 2 | 3 | 2 | 2 | - | 2"},
    {1, "6 4: 4 | - | 4 | - | - | - | -"},
    {1, "6 5: 5 | 2 | 5 | 2,3 | 3 | - | 2"},
    {1, "6 6: 6 | - | 6 | 3,4 | 4 | - | -"},
    {1, "6 7: 7 | - | 7 | 4,5 | 5 | - | -"},
    {1, "6 8: 8 | 3 | 8 | 5,6 | - | - | 3"},
    {1, "7 2: 2,3,5 | 2 | 3 | 2 | 2 | 2,3,5 | -"},
    {1, "7 3: 8 | 3 | 8 | 5,6 | 5 | 8 | -"},
    {2, "1 2: - | 2 | 2 | 2 | 2 | 2 | 2,3 | 2,3,4 | 2 | -"},
    {2, "1 3: - | 3 | 5 | 3,4 | 5 | 3 | 5,6,7 | 6,7,8 | 3 | -"},
    {2, "1 4: - | 3,4,5 | 7 | 3,4 | 7 | 3,4,5 | 7 | 8,9,10 | 3,4,5 | -"},
    {2, "10 2: - | 8 | 10,11,12 | - | 10,11,12 | 8 | 9,10 | 13 | 8 | -"},
};

// Splits on whitespace, so a bar or dash needs spaces around it while "2,3,5" must have none. "3
// 2: 2 | - | ..." gives {3, 2} and a row that starts {2}, {}.
std::pair<std::pair<int, int>, Rules::Row> Parse(const char* text) {
  std::istringstream in(text);
  int piece = 0, place = 0;
  char colon = 0;
  in >> piece >> place >> colon;
  // Bars separate cells and do not end them, so the row starts with one cell: six bars make seven.
  Rules::Row row(1);
  std::string word;
  while (in >> word) {
    if (word == "|") {
      row.emplace_back();
      continue;
    }
    // A dash leaves the current cell empty; std::stoi would throw on it.
    if (word == "-") continue;
    std::istringstream numbers(word);
    for (std::string number; std::getline(numbers, number, ',');)
      row.back().push_back(std::stoi(number));
  }
  return {{piece, place}, row};
}

TEST(MilitaryCarRulesTest, TheShapesGiveTheLaidDownBlockingRows) {
  for (const GivenRow& given : kGivenRows) {
    const auto [at, row] = Parse(given.row);
    // A row with a bar too many or too few stops the test here, before it could show up as a wrong
    // overlap.
    ASSERT_EQ(row.size(), static_cast<size_t>(Rules::Pieces(given.stage))) << given.row;
    // Vector equality also compares the order inside a cell, so the table must list places in the
    // order Blocked gives them.
    EXPECT_EQ(Rules::Blocked(given.stage, at.first, at.second), row)
        << "stage " << given.stage << ", " << given.row;
  }
}

// Overlap goes both ways, a home blocks nothing and is never blocked, nothing blocks itself.
TEST(MilitaryCarRulesTest, BlockingIsMutualAndLeavesHomesAlone) {
  for (int stage = 1; stage <= 2; ++stage) {
    for (int piece = 1; piece <= Rules::Pieces(stage); ++piece) {
      for (const auto& cell : Rules::Blocked(stage, piece, 1)) EXPECT_TRUE(cell.empty());
      for (int place = 1; place <= Rules::Places(stage, piece); ++place) {
        const Rules::Row& row = Rules::Blocked(stage, piece, place);
        EXPECT_TRUE(row.at(piece - 1).empty()) << stage << " " << piece << " " << place;
        for (int other = 1; other <= Rules::Pieces(stage); ++other) {
          for (const int at : row.at(other - 1)) {
            EXPECT_NE(at, 1);
            // Looks the overlap up from the other side. Piece 1 on place 3 lists 3 for piece 3, so
            // piece 3 on place 3 must list 3 for piece 1.
            const auto& back = Rules::Blocked(stage, other, at).at(piece - 1);
            EXPECT_NE(std::ranges::find(back, place), back.end())
                << stage << ": " << piece << "@" << place << " and " << other << "@" << at;
          }
        }
      }
    }
  }
}

// Every way of putting each piece on a correct place without overlap fills one outline, the
// skip's among them: the pictures of the "1" and the "7" can show it.
TEST(MilitaryCarRulesTest, EveryCorrectLayoutWithoutOverlapFillsTheSameOutline) {
  for (int stage = 1; stage <= 2; ++stage) {
    using Cells = std::map<std::pair<int, int>, int>;
    const auto cover = [stage](const Rules& rules) {
      Cells cells;
      for (int piece = 1; piece <= Rules::Pieces(stage); ++piece) {
        for (const auto& part : Rules::CellsAt(stage, piece, rules.place(stage, piece))) {
          // Counted in half cells, a full square weighs as much as two halves that share its cell,
          // so layouts that build the same cell from different pieces compare equal.
          const int half = part.part == Rules::kFull ? 2 : 1;
          cells[{part.column, part.row}] += half;
        }
      }
      return cells;
    };
    const Cells outline = cover(Rules::Solved());
    Rules rules = Rules::Solved();
    int layouts = 0;
    // Depth-first search: tries the correct places of one piece, then recurses to the next. It is
    // a std::function because a lambda held in auto cannot name itself.
    const std::function<void(int)> place_from = [&](int piece) {
      if (piece > Rules::Pieces(stage)) {
        ++layouts;
        EXPECT_TRUE(rules.IsStageSolved(stage));
        EXPECT_EQ(cover(rules), outline) << "stage " << stage;
        return;
      }
      for (const int at : Rules::PieceOf(stage, piece).correct) {
        rules.Put(stage, piece, 1);
        if (!rules.IsFree(stage, piece, at)) continue;
        rules.Put(stage, piece, at);
        place_from(piece + 1);
      }
      // Undoes the last try before going back. Left on the board, this piece could block the next
      // place tried for an earlier one.
      rules.Put(stage, piece, 1);
    };
    // The search starts from an empty board; pieces still on their solved places would rule out
    // alternatives for the earlier ones.
    for (int piece = 1; piece <= Rules::Pieces(stage); ++piece) rules.Put(stage, piece, 1);
    place_from(1);
    // The checks in the search run only on a complete layout, so without this a search that found
    // none would pass.
    EXPECT_GE(layouts, 1) << "stage " << stage;
    for (const auto& [cell, halves] : outline) EXPECT_LE(halves, 2);
  }
}

TEST(MilitaryCarRulesTest, TheStageFollowsTheFirstList) {
  Rules rules;
  EXPECT_EQ(rules.ToLayout(), (Layout{std::vector<int>(7, 1), std::vector<int>(10, 1)}));
  EXPECT_EQ(rules.stage(), 1);
  EXPECT_FALSE(rules.IsSolved());
  const Rules solved = Rules::Solved();
  EXPECT_EQ(solved.ToLayout(), (Layout{std::vector<int>{4, 2, 2, 3, 4, 7, 3},
                                       std::vector<int>{2, 5, 3, 3, 6, 6, 4, 9, 7, 2}}));
  EXPECT_TRUE(solved.IsSolved());
  for (int piece = 1; piece <= 7; ++piece) rules.Put(1, piece, solved.place(1, piece));
  EXPECT_EQ(rules.stage(), 2);
  EXPECT_FALSE(rules.IsSolved());
  // Pieces 2 and 7 share their places, either way round.
  rules.Put(1, 2, 3);
  rules.Put(1, 7, 2);
  // Checked only after both moves, since between them pieces 2 and 7 both stand on place 3.
  EXPECT_EQ(rules.stage(), 2);
  // Sending the second stage home leaves the first solved.
  for (int piece = 1; piece <= 10; ++piece) rules.Put(2, piece, solved.place(2, piece));
  EXPECT_TRUE(rules.IsSolved());
  rules.SendHome(2);
  EXPECT_EQ(rules.stage(), 2);
  EXPECT_EQ(rules.place(1, 7), 2);
  EXPECT_EQ(rules.place(2, 10), 1);
  // The stage follows the current places and does not latch: piece 4 leaving its solved place 3
  // brings stage 1 back.
  rules.Put(1, 4, 2);
  EXPECT_EQ(rules.stage(), 1);
}

TEST(MilitaryCarRulesTest, ADropSnapsStrictlyWithinTwentyToTheFirstFreePlace) {
  Rules rules;
  // Stage 1, piece 1: place 3 is at -137, 40.
  EXPECT_EQ(rules.DropPlace(1, 1, {-137 + 19.9, 40 - 19.9}), 3);
  // The reach is measured on each axis apart. The drop above, 19.9 off on both, is about 28 away
  // in a straight line and still snaps, while 20 on one axis alone fails.
  EXPECT_EQ(rules.DropPlace(1, 1, {-137 + 20, 40}), -1);
  EXPECT_EQ(rules.DropPlace(1, 1, {-137, 40 - 20}), -1);
  // Piece 3's foot lies a unit lower than piece 1's.
  EXPECT_EQ(rules.DropPlace(1, 3, {-183, 41 + 19.9}), 2);
  // Against a foot at 40, a drop at 60.9 is 20.9 off and misses; piece 3's foot at 41 is only 19.9
  // off.
  EXPECT_EQ(rules.DropPlace(1, 1, {-184, 41 + 19.9}), -1);
  // Home takes part like any place.
  EXPECT_EQ(rules.DropPlace(1, 1, {-129, 124}), 1);
  // Piece 3 on the same cell leaves piece 1 no room there; piece 6's upper right half
  // leaves it none either, but fits with piece 3's upper left one.
  rules.Put(1, 3, 3);
  EXPECT_EQ(rules.DropPlace(1, 1, {-137, 40}), -1);
  EXPECT_EQ(rules.DropPlace(1, 6, {-137, 40}), -1);
  // On place 2 piece 3 bars piece 6 from place 2 only, as the row "3 2" says, so place 3 opens.
  rules.Put(1, 3, 2);
  EXPECT_EQ(rules.DropPlace(1, 6, {-137, 40}), 3);
  // The piece that stands on 2 takes place 2 from the other of the pair.
  rules.Put(1, 2, 2);
  EXPECT_EQ(rules.DropPlace(1, 7, {-160, 18}), -1);
  EXPECT_EQ(rules.DropPlace(1, 7, {-160, -164}), 3);
  // A piece never stands in its own way.
  EXPECT_EQ(rules.DropPlace(1, 2, {-160, -164}), 3);
}

TEST(MilitaryCarRulesTest, PointsStayNearTheDoorAndFlightsAreShort) {
  EXPECT_EQ(Rules::Clamp({-300, 240}), (Vec2{-235, 235}));
  EXPECT_EQ(Rules::Clamp({12, -34}), (Vec2{12, -34}));
  EXPECT_DOUBLE_EQ(Rules::FlightTime({0, 0}, {30, 40}), 0.1);
  // Time does not grow in proportion to distance: 50 units take 0.1, but 400, eight times as far,
  // take 0.6 and not 0.8.
  EXPECT_DOUBLE_EQ(Rules::FlightTime({-200, 0}, {200, 0}), 0.6);
}

// A layout that cannot be gives none; a sound one loads however unlikely.
TEST(MilitaryCarRulesTest, OnlyAWellFormedLayoutLoads) {
  const std::vector<int> ones7(7, 1), ones10(10, 1);
  struct Case {
    const char* what;
    Layout layout;
    bool loads;
  };
  // The refused layouts have one thing wrong apiece, so a failure points at a single check. Piece
  // 2 has no place 4, pieces 1 and 3 overlap when both are on 3, and pieces 2 and 7 cannot both
  // take 2.
  const Case cases[] = {
      {"the start", Layout{ones7, ones10}, true},
      {"the solution", Rules::Solved().ToLayout(), true},
      {"half the first stage", Layout{std::vector<int>{4, 2, 1, 1, 1, 7, 1}, ones10}, true},
      {"the second stage begun early",
       Layout{ones7, std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 2}}, true},
      {"a flat list", Layout{ones7}, false},
      {"a short first list", Layout{std::vector<int>(6, 1), ones10}, false},
      {"a long second list", Layout{ones7, std::vector<int>(11, 1)}, false},
      {"a third list", Layout{ones7, ones10, ones7}, false},
      {"place 0", Layout{std::vector<int>{0, 1, 1, 1, 1, 1, 1}, ones10}, false},
      {"beyond the piece's places", Layout{std::vector<int>{1, 4, 1, 1, 1, 1, 1}, ones10}, false},
      {"two pieces on one cell", Layout{std::vector<int>{3, 1, 3, 1, 1, 1, 1}, ones10}, false},
      {"the pair on one place", Layout{std::vector<int>{1, 2, 1, 1, 1, 1, 2}, ones10}, false},
      {"a word", Layout{Layout(true), ones10}, false},
  };
  for (const Case& each : cases) {
    const auto rules = Rules::From(each.layout);
    EXPECT_EQ(rules.has_value(), each.loads) << each.what;
    // EXPECT_EQ does not stop the test, so a layout wrongly refused must not be dereferenced.
    if (rules) {
      // A loaded layout has to come back unchanged, not merely be accepted.
      EXPECT_EQ(rules->ToLayout(), each.layout) << each.what;
    }
  }
}

}  // namespace
}  // namespace wh
