/*
 * Keeps the mosaic's layout and decides what a drop does, without touching the scene. Pieces and
 * places are numbered from 1, piece n belongs on place n, and 0 stands for an empty place or no
 * piece. A layout holds the piece on each place, the turns of each piece and its position; for a
 * piece that lies on a place, the position must equal that place's. Drop keeps these in step, and
 * From restores them from a save or rejects it as a whole.
 */
#include "levels/level1/ho_getoutofcar/car_mosaic_rules.h"

#include <algorithm>
#include <utility>

#include "story/puzzle.h"

namespace wh::level1 {
namespace {

struct Piece {
  Vec2 place;
  Vec2 start;
  int turns;
};

constexpr std::array<Piece, CarMosaicRules::kPieces> kTable{{
    {{118, -153}, {363, -196}, 1},
    {{129, -70}, {-171, -305}, 5},
    {{151, 18}, {14, -302}, 6},
    {{46, 2}, {-366, 58}, 7},
    {{29, -82}, {183, -305}, 0},
    {{-12, -158}, {-365, -313}, 2},
    {{-37, -99}, {350, -82}, 7},
    {{-56, 12}, {-375, -80}, 4},
    {{-161, 32}, {327, 62}, 3},
    {{-119, -54}, {357, -318}, 1},
    {{-154, -116}, {-403, -209}, 5},
    {{-102, -160}, {453, 19}, 6},
}};

constexpr double kHitRadius = 60;
constexpr Vec2 kFreeAreaMin{-440, -325};
constexpr Vec2 kFreeAreaMax{440, 155};
// One piece starts to the right of the free area.
constexpr int kRightmostStart = 453;

// The piece's own place goes before all others.
int PlaceHit(int piece, Vec2 at) {
  const auto hits = [at](int place) {
    return (CarMosaicRules::PlacePos(place) - at).Length() <= kHitRadius;
  };
  // The circles overlap, as places 1 and 2 are about 84 apart. A drop at {123, -111} is within 60
  // of both: piece 2 goes to place 2, but piece 5 gets place 1, the lower number.
  if (hits(piece)) return piece;
  for (int place = 1; place <= CarMosaicRules::kPieces; ++place) {
    if (hits(place)) return place;
  }
  return 0;
}

}  // namespace

CarMosaicRules::CarMosaicRules() : places_(kPieces, 0) {
  for (int i = 0; i < kPieces; ++i) {
    turns_.push_back(kTable[i].turns);
    positions_[i] = kTable[i].start;
  }
}

std::optional<CarMosaicRules> CarMosaicRules::From(const Layout& state2, const Layout& state_pos) {
  const auto list = [&state2](size_t index, int low, int high) {
    const Layout* const entry = state2.Entry(index, 2);
    return entry ? entry->Numbers(kPieces, low, high) : std::nullopt;
  };
  const auto places = list(0, 0, kPieces);
  const auto turns = list(1, 0, kTurns - 1);
  if (!places || !turns) return std::nullopt;

  CarMosaicRules rules;
  rules.places_ = *places;
  rules.turns_ = *turns;
  for (size_t i = 0; i < kPieces; ++i) {
    const Layout* const pos = state_pos.Entry(i, kPieces);
    const Layout* const x = pos ? pos->Entry(0, 2) : nullptr;
    const Layout* const y = pos ? pos->Entry(1, 2) : nullptr;
    const auto within = [](const Layout* value, double low, double high) {
      const std::optional<double> real = value ? value->real() : std::nullopt;
      return real && *real >= low && *real <= high ? real : std::nullopt;
    };
    const auto px = within(x, kFreeAreaMin.x, kRightmostStart);
    const auto py = within(y, kFreeAreaMin.y, kFreeAreaMax.y);
    if (!px || !py) return std::nullopt;
    rules.positions_[i] = {*px, *py};
  }
  for (int place = 1; place <= kPieces; ++place) {
    const int piece = rules.PieceOn(place);
    if (piece == 0) continue;
    if (std::ranges::count(*places, piece) > 1) return std::nullopt;
    // Overrides the saved position, so a placed piece lies exactly on its place.
    rules.positions_[piece - 1] = PlacePos(place);
  }
  return rules;
}

Layout CarMosaicRules::State2() const { return {places_, turns_}; }

Layout CarMosaicRules::StatePos() const {
  std::vector<Layout> positions;
  for (const Vec2 position : positions_) {
    // The table and Drop give whole numbers, so the cast cuts nothing off them.
    positions.push_back({static_cast<int>(position.x), static_cast<int>(position.y)});
  }
  return positions;
}

Vec2 CarMosaicRules::PlacePos(int place) { return kTable[place - 1].place; }

int CarMosaicRules::FirstWrongPlace() const {
  for (int place = 1; place <= kPieces; ++place) {
    if (!IsFixed(place)) return place;
  }
  return 0;
}

CarMosaicRules::Landing CarMosaicRules::Drop(int piece, Vec2 at) {
  const int place = PlaceHit(piece, at);
  // A piece that is right cannot be pushed out; the dropped one keeps its old place and position.
  if (place != 0 && place != piece && IsFixed(place)) return {};

  const int displaced = place == 0 || PieceOn(place) == piece ? 0 : PieceOn(place);
  // Has to come before the new entry is written, or it would overwrite that too. If piece 5 goes
  // from place 3 to place 7, where piece 2 lies, place 3 gets piece 2; from the free area there is
  // no entry to replace, and piece 2 lands where piece 5 lay.
  std::ranges::replace(places_, piece, displaced);
  if (place == 0) {
    // A drop at {500.7, -10.5} becomes {440, -11}, inside the range that From accepts.
    positions_[piece - 1] = {std::clamp(std::floor(at.x), kFreeAreaMin.x, kFreeAreaMax.x),
                             std::clamp(std::floor(at.y), kFreeAreaMin.y, kFreeAreaMax.y)};
    return {};
  }
  places_[place - 1] = piece;
  const Vec2 old_pos = std::exchange(positions_[piece - 1], PlacePos(place));
  if (displaced != 0) positions_[displaced - 1] = old_pos;
  return {.takes_place = true, .displaced = displaced};
}

}  // namespace wh::level1
