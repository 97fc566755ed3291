/*
 * Keeps the two boards of the door lock as tables and answers from them which places a piece has,
 * which are correct and which are taken up by other pieces. CellsAt turns a place into grid cells,
 * and the blocking table compares those cells for the pieces of a stage. An object carries just
 * place numbers, with 1 for home, and IsFree looks them up in the blocking table. DropPlace finds
 * a place number for a point but stores nothing; Put does that. Both kinds of table are built on
 * first use and stay unchanged afterwards.
 */
#include "levels/level3/rm_outsideterminal/military_car_rules.h"

#include <algorithm>
#include <cmath>

namespace wh::level3 {

namespace {

using Rules = MilitaryCarRules;
using Piece = Rules::Piece;
using CellPart = Rules::CellPart;

// The middle of the grid's cell 0, 0 on each stage's board.
constexpr std::array<Vec2, Rules::kStages> kGridOrigin = {{{-137, 40}, {-4, -184}}};

// Each cell is cut by both diagonals into four triangles: top, right, bottom, left. A half holds
// two of them, so two halves overlap unless they are the two halves of one cut.
int Quarters(Rules::Part part) {
  // One bit per triangle: 1 is the top, 2 the right, 4 the bottom, 8 the left. Upper left (1001)
  // and lower right (0110) share no bit, so they fit in one cell; upper left and upper right
  // (0011) share the top and clash.
  switch (part) {
    case Rules::kUpperLeft: return 0b1001;
    case Rules::kUpperRight: return 0b0011;
    case Rules::kLowerRight: return 0b0110;
    case Rules::kLowerLeft: return 0b1100;
    default: return 0b1111;
  }
}

// Parts are counted from the upper left cell of the piece's box, with rows growing downwards, so
// one shape serves at any place.
const std::vector<CellPart> kSquare = {{0, 0, Rules::kFull}};
const std::vector<CellPart> kLowerRightOnly = {{0, 0, Rules::kLowerRight}};
// Two cells tall: the lower right half above the upper left one, a slanted bar.
const std::vector<CellPart> kSlantedBar = {{0, 0, Rules::kLowerRight}, {0, 1, Rules::kUpperLeft}};
// Two by two, the triangle whose right angle is at the lower right.
const std::vector<CellPart> kLowerRightTriangle = {
    {1, 1, Rules::kFull}, {1, 0, Rules::kLowerRight}, {0, 1, Rules::kLowerRight}};
// The cell at 1, 1 is left out although it is in the box, so another piece may lie there.
const std::vector<CellPart> kUpperLeftTriangle = {
    {0, 0, Rules::kFull}, {1, 0, Rules::kUpperLeft}, {0, 1, Rules::kUpperLeft}};

// The places of a one-cell piece of the first stage: the foot of the "1", then up its stem.
std::vector<Vec2> ColumnPlaces(Vec2 home, Vec2 first) {
  // Home becomes place 1, `first` place 2, and the shared spots 3 to 8. The correct numbers in
  // StageOne rest on this order, so a spot inserted here would shift them.
  return {home, first, {-137, 40}, {-91, 40}, {-137, -6}, {-137, -52}, {-137, -97}, {-137, -142}};
}

// An entry reads: places, correct place numbers, carrying offset, columns and rows of the box,
// parts covered.
const std::vector<Piece>& StageOne() {
  static const std::vector<Piece> pieces = [] {
    std::vector<Piece> stage(7);
    // Correct place 4 counts home as 1, so it is {-91, 40}, one cell to the right of the grid's
    // origin.
    stage[0] = {ColumnPlaces({-129, 124}, {-184, 40}), {4}, {0, 32}, 1, 1, kSquare};
    stage[1] = {
        {{-97, 145}, {-160, 18}, {-160, -164}}, {2, 3}, {-20, 20}, 2, 2, kLowerRightTriangle};
    stage[2] = {ColumnPlaces({-15, 122}, {-183, 41}), {2}, {10, 40}, 1, 1,
                {{0, 0, Rules::kUpperLeft}}};
    stage[3] = {{{0, 143}, {-137, 19}, {-137, -27}, {-137, -73}, {-137, -119}, {-137, -165}},
                {3},
                {0, 32},
                1,
                2,
                kSlantedBar};
    stage[4] = {{{55, 146}, {-137, 19}, {-137, -27}, {-137, -73}, {-137, -119}}, {4}, {5, 32}, 1, 2,
                {{0, 0, Rules::kLowerLeft}, {0, 1, Rules::kUpperLeft}}};
    stage[5] = {ColumnPlaces({66, 121}, {-184, 40}), {7}, {-10, 40}, 1, 1,
                {{0, 0, Rules::kUpperRight}}};
    // Place 7 sits one unit lower than in the shared list. It still rounds to the same cell, since
    // -136 / 46 and -137 / 46 both give -3.
    stage[5].places[6] = {-137, -96};
    // Same shape, board places and correct numbers as the second piece, so the two may stand in
    // for each other.
    stage[6] = {
        {{91, 148}, {-160, 18}, {-160, -164}}, {2, 3}, {-20, 20}, 2, 2, kLowerRightTriangle};
    return stage;
  }();
  return pieces;
}

const std::vector<Piece>& StageTwo() {
  static const std::vector<Piece> pieces = [] {
    const std::vector<Vec2> corner = {{20, -162}, {157, -162}, {157, -116}};
    const std::vector<Vec2> bar = {{-3, -161}, {133, -161}, {179, -161}, {133, -115},
                                   {88, -70},  {88, -24},   {88, 22}};
    const std::vector<Vec2> cell = {{-4, -184},  {42, -184},  {88, -184}, {134, -184},
                                    {180, -184}, {134, -138}, {88, -92},  {88, -46},
                                    {88, 0},     {88, 46},    {41, 46}};
    // Puts the piece's own home in front of a shared board list, so entry 0 of that list becomes
    // place 2.
    const auto from = [](Vec2 home, const std::vector<Vec2>& board) {
      std::vector<Vec2> places = {home};
      places.insert(places.end(), board.begin(), board.end());
      return places;
    };
    std::vector<Piece> stage(10);
    // Place 2 is {20, -162} and place 3 is {157, -162}. Place 4, {157, -116}, can hold the piece
    // but does not count as correct.
    stage[0] = {from({-149, 143}, corner), {2, 3}, {20, 50}, 2, 2, kUpperLeftTriangle};
    stage[1] = {from({-118, 146}, bar), {4, 5, 6, 7}, {0, 32}, 1, 2, kSlantedBar};
    stage[2] = {from({-103, 164}, cell), {3, 6, 7, 8, 9}, {-10, 28}, 1, 1, kLowerRightOnly};
    stage[3] = {from({-27, 143}, corner), {2, 3}, {20, 50}, 2, 2, kUpperLeftTriangle};
    stage[4] = {from({-39, 164}, cell), {3, 6, 7, 8, 9}, {-10, 28}, 1, 1, kLowerRightOnly};
    stage[5] = {from({12, 145}, bar), {4, 5, 6, 7}, {0, 32}, 1, 2, kSlantedBar};
    stage[6] = {{{64, 119},
                 {-4, -184},
                 {42, -184},
                 {88, -184},
                 {134, -184},
                 {180, -184},
                 {133, -138},
                 {88, -46},
                 {88, 0},
                 {88, 46}},
                {4},
                {0, 28},
                1,
                1,
                kSquare};
    stage[7] = {{{64, 171},
                 {-3, -138},
                 {-3, -184},
                 {43, -184},
                 {89, -184},
                 {135, -184},
                 {181, -184},
                 {134, -138},
                 {179, -138},
                 {134, -92},
                 {88, -46},
                 {88, 0},
                 {88, 46}},
                {9, 10, 11, 12},
                {10, 40},
                1,
                1,
                {{0, 0, Rules::kUpperLeft}}};
    stage[8] = {from({115, 143}, bar), {4, 5, 6, 7}, {0, 32}, 1, 2, kSlantedBar};
    stage[9] = {{{150, 143}, {65, 21}}, {2}, {-20, 20}, 2, 2, kLowerRightTriangle};
    return stage;
  }();
  return pieces;
}

bool Overlap(const std::vector<CellPart>& one, const std::vector<CellPart>& other) {
  for (const CellPart& a : one) {
    for (const CellPart& b : other) {
      // Sharing a cell is not yet a clash; the halves must also have a triangle in common.
      if (a.column == b.column && a.row == b.row && (Quarters(a.part) & Quarters(b.part)) != 0)
        return true;
    }
  }
  return false;
}

// blocked[stage][piece][place], worked out once from the shapes.
using Table = std::array<std::vector<std::vector<Rules::Row>>, Rules::kStages>;

// The builder may call CellsAt and Places but never Blocked, which would enter this static again
// while it is still being initialised.
const Table& BlockingTable() {
  static const Table table = [] {
    Table built;
    for (int stage = 1; stage <= Rules::kStages; ++stage) {
      const int pieces = Rules::Pieces(stage);
      auto& rows = built.at(stage - 1);
      rows.resize(pieces);
      for (int piece = 1; piece <= pieces; ++piece) {
        const int places = Rules::Places(stage, piece);
        rows.at(piece - 1).assign(places, Rules::Row(pieces));
        // Starting at 2 leaves the rows of home empty, and the loop over `at` does the same for
        // the other piece. Home is therefore never listed as blocked, and several pieces can be at
        // home together.
        for (int place = 2; place <= places; ++place) {
          const auto covered = Rules::CellsAt(stage, piece, place);
          Rules::Row& row = rows.at(piece - 1).at(place - 1);
          for (int other = 1; other <= pieces; ++other) {
            if (other == piece) continue;
            for (int at = 2; at <= Rules::Places(stage, other); ++at) {
              if (Overlap(covered, Rules::CellsAt(stage, other, at)))
                row.at(other - 1).push_back(at);
            }
          }
        }
      }
    }
    return built;
  }();
  return table;
}

}  // namespace

const Piece& MilitaryCarRules::PieceOf(int stage, int piece) {
  return (stage == 1 ? StageOne() : StageTwo()).at(piece - 1);
}

bool MilitaryCarRules::IsCorrect(int stage, int piece, int place) {
  const std::vector<int>& correct = PieceOf(stage, piece).correct;
  return std::ranges::find(correct, place) != correct.end();
}

const MilitaryCarRules::Row& MilitaryCarRules::Blocked(int stage, int piece, int place) {
  return BlockingTable().at(stage - 1).at(piece - 1).at(place - 1);
}

// For the second piece of stage one at place 2, {-160, 18}, the column is (-160 - 23 + 137) / 46 =
// -1 and the row (18 - 23 - 40) / 46, about -0.98, rounds to -1. Its full part at 1, 1 then covers
// cell 0, 0. Rounding absorbs places that lie a unit or so off the grid.
std::vector<CellPart> MilitaryCarRules::CellsAt(int stage, int piece, int place) {
  const Piece& shape = PieceOf(stage, piece);
  const Vec2 centre = shape.places.at(place - 1);
  const Vec2 origin = kGridOrigin.at(stage - 1);
  // The middle of the box's upper left cell, on the grid; the places are whole units.
  const int column = static_cast<int>(
      std::lround((centre.x - kCell / 2 * (shape.columns - 1) - origin.x) / kCell));
  const int row =
      static_cast<int>(std::lround((centre.y - kCell / 2 * (shape.rows - 1) - origin.y) / kCell));
  std::vector<CellPart> cells;
  for (const CellPart& part : shape.parts)
    cells.push_back({column + part.column, row + part.row, part.part});
  return cells;
}

std::optional<MilitaryCarRules> MilitaryCarRules::From(const Layout& layout) {
  MilitaryCarRules rules;
  for (int stage = 1; stage <= kStages; ++stage) {
    const Layout* list = layout.Entry(stage - 1, kStages);
    if (!list) return std::nullopt;
    const int pieces = Pieces(stage);
    const auto places = list->Numbers(pieces, 1, 99);
    if (!places) return std::nullopt;
    for (int piece = 1; piece <= pieces; ++piece) {
      const int place = (*places)[piece - 1];
      // The limit of 99 above is coarse; this one is exact for the piece. It must come before
      // IsFree, whose table lookup throws on a place that does not exist.
      if (place > Places(stage, piece)) return std::nullopt;
      rules.Put(stage, piece, place);
    }
    // Two pieces in one spot cannot come about by play.
    for (int piece = 1; piece <= pieces; ++piece) {
      // Runs after the whole stage is filled in, because IsFree compares a piece with where the
      // others stand.
      if (!rules.IsFree(stage, piece, rules.place(stage, piece))) return std::nullopt;
    }
  }
  return rules;
}

MilitaryCarRules MilitaryCarRules::Solved() {
  MilitaryCarRules rules;
  // One solution among several, as like pieces can be swapped. To test for a win use
  // IsStageSolved, not equality with this.
  rules.places_ = {std::vector<int>{4, 2, 2, 3, 4, 7, 3},
                   std::vector<int>{2, 5, 3, 3, 6, 6, 4, 9, 7, 2}};
  return rules;
}

Layout MilitaryCarRules::ToLayout() const { return Layout{places_[0], places_[1]}; }

void MilitaryCarRules::SendHome(int stage) { places_.at(stage - 1).assign(Pieces(stage), 1); }

bool MilitaryCarRules::IsStageSolved(int stage) const {
  for (int piece = 1; piece <= Pieces(stage); ++piece) {
    // Home is in no piece's correct list, so a stage with a piece still at home is unsolved.
    if (!IsCorrect(stage, piece, place(stage, piece))) return false;
  }
  return true;
}

bool MilitaryCarRules::IsFree(int stage, int piece, int at) const {
  for (int other = 1; other <= Pieces(stage); ++other) {
    const int standing = place(stage, other);
    if (standing == 1) continue;
    // Asks the standing piece's row which places it denies to `piece`. A piece's row for itself is
    // empty, so its own old place stays free to it.
    const std::vector<int>& blocked = Blocked(stage, other, standing).at(piece - 1);
    if (std::ranges::find(blocked, at) != blocked.end()) return false;
  }
  return true;
}

int MilitaryCarRules::DropPlace(int stage, int piece, Vec2 point) const {
  for (int at = 1; at <= Places(stage, piece); ++at) {
    const Vec2 spot = PlaceOf(stage, piece, at);
    // For the first piece of stage one, a drop at {-110, 40} is 27 from place 3 and 19 from place
    // 4, so it gets 4 if that is free. At {-114, 40} both are 23 away and the result is -1.
    if (std::abs(point.x - spot.x) < kReach && std::abs(point.y - spot.y) < kReach &&
        IsFree(stage, piece, at))
      return at;
  }
  return -1;
}

Vec2 MilitaryCarRules::Clamp(Vec2 point) {
  return {std::clamp(point.x, -kBound, kBound), std::clamp(point.y, -kBound, kBound)};
}

double MilitaryCarRules::FlightTime(Vec2 from, Vec2 to) {
  // A flight of 100 units takes 0.2 s; from 300 units on it takes 0.6 s.
  return std::min(0.002 * std::hypot(to.x - from.x, to.y - from.y), 0.6);
}

}  // namespace wh::level3
