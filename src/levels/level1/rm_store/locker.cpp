/*
 * Shows the puzzle of the broken keys and turns clicks into moves of LockerRules. A click arrives
 * as a key number and a side, becomes an index into kPieces, and is tried on a copy of the rules;
 * the copy then goes to Move with the animation that fits the outcome. Draw sets the whole board
 * from the current rules without animation, while ShowReset and ShowSkip animate the way from an
 * earlier state.
 */
#include "levels/level1/rm_store/locker.h"

#include <algorithm>

namespace wh::level1 {

using namespace steps;

namespace {

constexpr char kPanel[] = "obj_locker_minigame";
constexpr char kBoard[] = "obj_locker_minigame_keys";
constexpr char kLiftedLayer[] = "obj_locker_minigame_keys_fly";
constexpr char kClick[] = "aud_mmg_zz_locker_click";
// Lift, Shrink and Draw share this scale, so a piece that Draw restores as lifted shrinks from the
// size it really has.
constexpr double kLiftedScale = 1.15;
constexpr double kLiftTime = 0.3;
constexpr double kFlightTime = 0.5;

struct Pose {
  Vec2 pos;
  double angle;
};

// Indexed by piece, so the order must follow LockerRules::kPieces: the first two poses are the
// right and left half of key 1, the last three are the whole keys.
constexpr std::array<Pose, LockerRules::kPieceCount> kOnRing{{
    {{-9, 127}, 0.6},
    {{-45, -133}, -2.5},
    {{54, -126}, 2.9},
    {{120, -52}, 2.7},
    {{64, 121}, 0.7},
    {{-130, 10}, -0.7},
    {{-107, -85}, -2},
    {{123, 30}, 2.1},
    {{-94, 93}, -0.2},
}};
constexpr Vec2 kRightHalfJoined{17, -39};
constexpr Vec2 kLeftHalfJoined{-12, -34};

LockerRules::Side SideOf(int piece) { return LockerRules::kPieces[piece].side; }

// Key 2 with side 2 gives piece 3. A pair that is not in the table gives kPieceCount, which is no
// valid piece, so callers must pass pairs from the table.
int PieceOf(int key, int side) {
  const auto& pieces = LockerRules::kPieces;
  const auto found = std::ranges::find(pieces, LockerRules::Piece{key, LockerRules::Side(side)});
  return static_cast<int>(found - pieces.begin());
}

// "2_1" for a half, "5" for a whole key.
std::string Token(int piece) {
  // The bounds-checked at() throws std::out_of_range for an index past the table.
  const auto [key, side] = LockerRules::kPieces.at(piece);
  return side == LockerRules::kWhole ? Name("{}", key) : Name("{}_{}", key, int{side});
}

std::string Key(int piece) { return "obj_locker_minigame_keys_" + Token(piece); }
std::string Glow(int piece) { return Name("spr_locker_minigame_keys_{}_glow", Token(piece)); }

Step Scale(int piece, double from, double to) {
  return Animate(Key(piece), Prop::kScale,
                 {{0, kLinear, Vec2{from, from}}, {kLiftTime, kLinear, Vec2{to, to}}});
}

Step Lift(int piece) {
  return InOrder(Sfx(kClick), Attach(Key(piece), kLiftedLayer), Scale(piece, 1, kLiftedScale));
}

Step Shrink(int piece) { return Scale(piece, kLiftedScale, 1); }

// The reverse order of Lift: the piece shrinks while still on the lifted layer and returns to the
// board at its normal size.
Step PutDown(int piece) {
  return InOrder(Sfx(SideOf(piece) == LockerRules::kWhole ? "aud_mmg_zz_locker_unclick" : kClick),
                 Shrink(piece), Attach(Key(piece), kBoard));
}

// Sets layer, position and angle at once but leaves scale and alpha alone, so callers handle those
// themselves.
Step HangOnRing(int piece) {
  return [piece](Cmn& cmn) {
    cmn.Obj(Key(piece)).AttachTo(kBoard).SetPos(kOnRing[piece].pos).SetAngle(kOnRing[piece].angle);
  };
}

// A half flies to meet the other, rests a moment and falls off the board.
Step FlyAndFall(int half) {
  const std::string key = Key(half);
  const Vec2 joined = SideOf(half) == LockerRules::kRight ? kRightHalfJoined : kLeftHalfJoined;
  const Keys turn = {{0, kEaseInOut, kOnRing[half].angle}, {kFlightTime, kEaseInOut, 0}};
  // The side picks the layer, 1 for a right half and 2 for a left one, so the two halves of a key
  // never share a layer in flight.
  return InOrder(Attach(key, Name("{}_{}", kLiftedLayer, int{SideOf(half)})),
                 Meanwhile(Animate(key, Prop::kAngle, turn)),
                 MoveTo(key, joined, kFlightTime, kEaseInOut), Wait(0.2),
                 Meanwhile(MoveTo(key, {joined.x, 600}, 0.5, kEaseIn)),
                 Fade(key, 1, 0, 0.5, kEaseIn), Disable(key));
}

// The held half flies inside Meanwhile and the chosen one does not, so both move together and the
// step lasts until the chosen half has fallen.
Step Join(int held, int chosen) {
  const auto dim = [held](Cmn& cmn) { cmn.Obj(Glow(held)).FadeTo(0, 0.2); };
  return InOrder(Sfx(kClick), Meanwhile(Shrink(held)), dim, Wait(0.2),
                 Sfx("aud_mmg_zz_locker_right_keys"), Meanwhile(FlyAndFall(held)),
                 FlyAndFall(chosen));
}

}  // namespace

void LockerPuzzle::Init() {
  Bind("ChooseKey", [this](int key, int side) { ChooseKey(PieceOf(key, side)); });
  Bind("FocusKey", [this](int key, int side, bool on) { Hover(Glow(PieceOf(key, side)), on); });
}

Step LockerPuzzle::OpenMg() { return InOrder(Lock(), FadeIn(kPanel, 0.5), Begin()); }

void LockerPuzzle::ChooseKey(int piece) {
  LockerRules after = rules();
  // Read before Choose, which clears or replaces the lifted piece.
  const std::optional<int> held = after.lifted();
  after.Choose(piece);

  // The old lifted piece and the new rules tell the cases apart. With piece 0 held, choosing 0
  // puts it down, choosing 2 swaps the two because piece 2 is still on the board, and choosing 1
  // joins key 1, which takes both halves off the board. The test for the same piece must come
  // before the board test, since a piece put down is on the board as well.
  if (!held) return Move(after, Lift(piece));
  if (*held == piece) return Move(after, PutDown(piece));
  if (after.IsOnBoard(piece)) return Move(after, Meanwhile(PutDown(*held)), Lift(piece));
  Move(after, Join(*held, piece));
}

void LockerPuzzle::Draw() {
  const LockerRules now = rules();
  for (int piece = 0; piece < LockerRules::kPieceCount; ++piece) {
    cmn_.Run(HangOnRing(piece));
    // The flag converts to 1 or 0, so joined halves are invisible and take no input.
    Obj(Key(piece)).SetScale(1).SetAlpha(now.IsOnBoard(piece)).SetInput(now.IsOnBoard(piece));
  }
  // Must follow the loop, because HangOnRing has just attached every piece to the board.
  if (now.lifted()) Obj(Key(*now.lifted())).AttachTo(kLiftedLayer).SetScale(kLiftedScale);
}

Steps LockerPuzzle::ShowReset(const LockerRules& before) {
  Steps undoing;
  if (before.lifted()) undoing.push_back(Meanwhile(Shrink(*before.lifted())));
  for (int piece = 0; piece < LockerRules::kPieceCount; ++piece) {
    if (before.IsOnBoard(piece)) continue;
    // Joined halves have fallen off the board, so they are hung back in place before they fade in.
    undoing.push_back(Meanwhile(HangOnRing(piece), FadeIn(Key(piece), kLiftTime)));
  }
  // The steps above run alongside, so this wait gives them time to finish; with nothing to undo
  // the list stays empty and there is no delay.
  if (!undoing.empty()) undoing.push_back(Wait(kLiftTime));
  return undoing;
}

Steps LockerPuzzle::ShowSkip(const LockerRules& before) {
  Steps leaving;
  if (before.lifted()) leaving.push_back(Meanwhile(Shrink(*before.lifted())));
  for (int piece = 0; piece < LockerRules::kPieceCount; ++piece) {
    // Whole keys never leave the ring, and joined halves are already gone.
    if (SideOf(piece) == LockerRules::kWhole || !before.IsOnBoard(piece)) continue;
    leaving.push_back(Meanwhile(Fade(Key(piece), 1, 0, 0.5, kEaseIn)));
  }
  return InOrder(leaving, Wait(1));
}

Steps LockerPuzzle::Finale() {
  return {FadeOut(kPanel, 0.5), Sfx("aud_zz_locker_win_open"), Show("obj_locker_inside"),
          Play("anm_locker_door_touch", "func_door_open")};
}

}  // namespace wh::level1
