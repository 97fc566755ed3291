#include "desktop/underlay.h"

#include <gtest/gtest.h>

#include "desktop/pixels.h"

namespace wh {
namespace {

constexpr SDL_Rect kScreen{0, 0, 800, 600};

DrawnPiece PieceAt(uint64_t raster, SDL_Rect reach, SDL_BlendMode mode = SDL_BLENDMODE_BLEND) {
  const auto [x, y, w, h] = reach;
  return {.raster = raster,
          .to = Quad{Vec2{x, y}, Vec2{x + w, y}, Vec2{x, y + h}, Vec2{x + w, y + h}},
          .tint = {255, 255, 255, 255},
          .mode = mode,
          .clip = kScreen,
          .reach = reach};
}

// A room of many pieces, with a veil over all of it and a little above the veil.
std::vector<DrawnPiece> Room(Uint8 veil_alpha, int shift = 0) {
  std::vector<DrawnPiece> pieces{PieceAt(1, kScreen, SDL_BLENDMODE_NONE)};
  for (int i = 0; i < 8; ++i) {
    pieces.push_back(PieceAt(10 + i, {i * 90 + (i == 2 ? shift : 0), 100, 200, 300}));
  }
  pieces.push_back(PieceAt(2, {10, 10, 20, 20}));
  DrawnPiece veil = PieceAt(3, kScreen);
  veil.tint.a = veil_alpha;
  pieces.push_back(veil);
  pieces.push_back(PieceAt(4, {300, 200, 200, 150}));
  return pieces;
}

constexpr size_t kVeil = 10;

// Plays frames from nothing, as the screen would, and gives the split that each frame draws from.
class Frames {
 public:
  // At most `most_renewed` pixels a frame are drawn into the underlay.
  explicit Frames(int64_t most_renewed = int64_t{kScreen.w} * kScreen.h)
      : most_renewed_(most_renewed) {}

  size_t Show(const std::vector<DrawnPiece>& now) {
    const FrameChanges changes = ChangesBetween(last_, now);
    Damage damage = changes.damage;
    if (last_.empty()) damage.Add(kScreen);
    const size_t split = underlay_.Choose(now, changes.changed, damage, kScreen);
    last_ = now;
    renewed_ = 0;
    if (split == 0) {
      underlay_.Forget();
      return 0;
    }
    const std::span lowest(now.data(), split);
    const Underlay::Renewal renewal = underlay_.RenewalFor(lowest, kScreen, most_renewed_);
    renewed_ = renewal.damage.Pixels();
    underlay_.Keep(lowest, *screen_, renewal.damage.rectangles(), renewal.bands);
    return underlay_.holds_whole() ? split : 0;
  }
  // Drawn into the underlay in the last frame.
  int64_t renewed() const { return renewed_; }

 private:
  int64_t most_renewed_;
  Underlay underlay_;
  OwnedSurface screen_ = NewSurface(kScreen.w, kScreen.h);
  std::vector<DrawnPiece> last_;
  int64_t renewed_ = 0;
};

TEST(UnderlayTest, AVeilThatFadesOverAStillRoomLeavesTheRoomInTheUnderlay) {
  Frames frames;
  EXPECT_EQ(frames.Show(Room(0)), 0) << "a first frame";
  std::vector<size_t> splits;
  for (int alpha = 10; alpha < 200; alpha += 10) splits.push_back(frames.Show(Room(alpha)));
  EXPECT_EQ(splits.front(), kVeil);
  EXPECT_TRUE(std::ranges::all_of(splits, [](size_t split) { return split == kVeil; }));
}

TEST(UnderlayTest, WhatChangesBelowTheVeilStaysInTheUnderlay) {
  Frames frames;
  frames.Show(Room(0));
  for (int frame = 1; frame < 20; ++frame) {
    EXPECT_EQ(frames.Show(Room(frame * 10, frame)), kVeil) << frame;
  }
}

TEST(UnderlayTest, NoneIsKeptWhereOnlyALittleChangesAtTheTop) {
  Frames frames;
  frames.Show(Room(100));
  for (int frame = 1; frame < 20; ++frame) {
    std::vector<DrawnPiece> pieces = Room(100);
    pieces.back().reach.x += frame;
    EXPECT_EQ(frames.Show(pieces), 0) << frame;
  }
}

TEST(UnderlayTest, IsLetGoOfWhenAllChanges) {
  Frames frames;
  for (int alpha = 0; alpha < 100; alpha += 10) frames.Show(Room(alpha));
  std::vector<DrawnPiece> other = Room(100);
  for (DrawnPiece& piece : other) piece.raster += 100;
  EXPECT_EQ(frames.Show(other), 0);
}

TEST(UnderlayTest, FollowsItsPiecesWhenOthersComeAndGoBelowThem) {
  Frames frames;
  for (int alpha = 0; alpha < 100; alpha += 10) frames.Show(Room(alpha));
  std::vector<DrawnPiece> more = Room(100);
  more.insert(more.begin() + 3, PieceAt(5, {500, 500, 10, 10}));
  EXPECT_EQ(frames.Show(more), kVeil + 1);
  more = Room(110);
  EXPECT_EQ(frames.Show(more), kVeil);
}

// Holding nothing, it comes to hold the room over several frames, each drawing a share of it.
TEST(UnderlayTest, NoFrameDrawsMoreThanItsShareIntoIt) {
  constexpr int64_t kShare = int64_t{kScreen.w} * kScreen.h / 3;
  Frames frames(kShare);
  frames.Show(Room(0));
  std::vector<size_t> splits;
  for (int alpha = 10; alpha < 200; alpha += 10) {
    splits.push_back(frames.Show(Room(alpha)));
    EXPECT_LE(frames.renewed(), kShare) << alpha;
  }
  EXPECT_EQ(splits.front(), 0) << "a third of the screen is not all of it";
  const auto held = std::ranges::find(splits, kVeil);
  ASSERT_NE(held, splits.end());
  EXPECT_LE(held - splits.begin(), 4) << "eight bands, two or more a frame";
  EXPECT_TRUE(std::all_of(held, splits.end(), [](size_t split) { return split == kVeil; }));
}

// Once it holds the room, a second veil that fades over the first does not have it take in the
// first, which lies over all of the screen.
TEST(UnderlayTest, HoldingPiecesItDoesNotMoveWhereMostOfTheScreenWouldBeDrawnAgain) {
  Frames frames;
  for (int alpha = 0; alpha < 100; alpha += 10) frames.Show(Room(alpha));
  ASSERT_EQ(frames.Show(Room(100)), kVeil);
  for (int alpha = 10; alpha < 200; alpha += 10) {
    std::vector<DrawnPiece> pieces = Room(100);
    DrawnPiece veil = PieceAt(5, kScreen);
    veil.tint.a = alpha;
    pieces.push_back(veil);
    EXPECT_EQ(frames.Show(pieces), kVeil) << alpha;
    EXPECT_EQ(frames.renewed(), 0) << alpha;
  }
}

}  // namespace
}  // namespace wh
