/*
 * Plays three boards on which a click takes off a group of equal elements and lets those above
 * fall. A click computes the new layout on a copy of the rules and hands it to Move together with
 * the steps that show the change. Proceed then picks what follows: the next board, a forced
 * restart when no group is left, or the same board laid afresh. The sprites carry kind, row and
 * column in their names, so an animation must look them up by the layout they were laid from, not
 * by the new one.
 */
#include "levels/level1/mg_insidefridge.h"

#include <algorithm>

#include "engine/base/random.h"
#include "levels/level1/mg_insidefridge/inside_fridge_rules.h"

namespace wh::level1 {

using namespace steps;

namespace {

using Cell = FridgeRules::Cell;

constexpr char kElements[] = "obj_insidefridge_elements";
constexpr char kCover[] = "anm_insidefridge_clock_cover";
constexpr char kCoverArea[] = "obj_insidefridge_touch_cover";
constexpr char kNoMatches[] = "txt_insidefridge_nomatches";
constexpr char kRestart[] = "spr_insidefridge_buttons_restart";
constexpr char kRestartLight[] = "spr_insidefridge_buttons_restart_lights";
constexpr double kPitch = 66;
constexpr double kFade = 0.5;
constexpr double kFallTimePerRow = 0.1;
// Covers the longest exit of an element: kFade and the greatest jitter, 0.5 + 0.1.
constexpr double kEmptyingTime = 0.6;
constexpr int kRowsDropped = 6;

// Rows count from 1, so row 1 lies at 0 and row 8 at 462.
double RowY(int row) { return kPitch * (row - 1); }

// The cap that hides a board's lamp until that board is reached.
std::string BoardButton(int board) { return Name("spr_insidefridge_buttons_{}", board); }

class FridgePuzzle : public PuzzleOf<FridgeRules> {
 public:
  explicit FridgePuzzle(Place& place) : PuzzleOf(place, "insidefridge") {}

  void Init() override;
  // Restarts the current board only.
  void Reset() override;

 private:
  void OnElementClick(Cell cell);
  void OnRestartClick();
  bool CanRestart() const { return !IsSettled() && !rules().IsUntouched(); }

  void Draw() override;
  void Proceed() override;
  Steps ShowReset(const FridgeRules& before) override;
  Steps ShowSkip(const FridgeRules& before) override;
  Steps Finale() override;
  void PrepareReplay() override { Obj(kCoverArea).SetInput(false); }

  Object Element(const FridgeRules& layout, Cell cell) const;
  void LayElements();
  void FadeBoardIn();
  Step BringBoardIn();
  Step TakeOff(const FridgeRules& before, std::vector<Cell> cells);
  Step LetFall(const FridgeRules& before, std::vector<FridgeRules::Fall> falls);
  void ShowNoMatches();
  // A little extra time, so that things do not fall in step.
  double Jitter() const { return random().Between(1, 100) / 1000.0; }
};

void FridgePuzzle::Init() {
  Bind("OnRestartClick", [this] { OnRestartClick(); });
  Bind("OnRestartHover", [this](bool on) {
    // Switching the light off is let through even when no restart is possible, so that it can't
    // stay lit after the board has changed.
    if (!on || CanRestart()) Hover(kRestartLight, on);
  });
  place_.Touch("cover", Sfx("aud_mg_insidefridge_xx_cell"), Play(kCover));

  win()
      .End(Delete(kElements, kCoverArea, kNoMatches), Enable(kCover), Rest(kCover, "func_win"),
           Hide(BoardButton(1), BoardButton(2), BoardButton(3)))
      .PhaseIn("rm_store", "store", Delete("spr_store_fridge_game"),
               Show("spr_store_fridge_niche_open", "spr_store_fridge_packwithcornflakes"));

  place_.Pickup("packwithcornflakes")
      .Complex()
      .PhaseIn("rm_store", "store", Delete("spr_store_fridge_packwithcornflakes"));
  place_.EmptiedBy("get_packwithcornflakes");
}

void FridgePuzzle::Reset() {
  if (!CanRestart()) return;
  const FridgeRules before = rules();
  // Boards already cleared stay cleared, because the new rules begin at the current board.
  Move(FridgeRules(before.board()), ShowReset(before));
}

void FridgePuzzle::OnElementClick(Cell cell) {
  const FridgeRules before = rules();
  const std::vector<Cell> group = before.GroupAt(cell);
  // An element without an equal neighbour gives an empty group, and the click does nothing.
  if (group.empty()) return;

  FridgeRules after = before;
  const auto falls = after.Remove(group);
  // Both animations get `before`, since the sprites still bear the names of the old cells.
  Move(after, Sfx("aud_mg_insidefridge_click"), TakeOff(before, group), Wait(0.2),
       LetFall(before, falls));
}

void FridgePuzzle::OnRestartClick() {
  if (!CanRestart()) return;
  // Once the board is back at its start there is nothing to restart, so the light goes out first.
  Hover(kRestartLight, false);
  cmn_.Run(Lock(), Sfx("aud_mg_insidefridge_click_reset"), Fade(kRestart, 1, 0.5, 0.2),
           Fade(kRestart, 0.5, 1, 0.2), [this] { Reset(); });
}

void FridgePuzzle::Draw() {
  LayElements();
  const int current = rules().board();
  for (int board = 1; board <= FridgeRules::kBoards; ++board) {
    // On board 1 the caps of 2 and 3 are shown, and on board 3 none is.
    Obj(BoardButton(board)).SetAlpha(board > current);
  }
}

void FridgePuzzle::Proceed() {
  const FridgeRules now = rules();
  // Has to be asked before HasMoves, which is false for an empty board too. The last board must
  // not get here cleared, as there is no start layout for board 4.
  if (now.IsCleared()) return Move(FridgeRules(now.board() + 1), BringBoardIn());
  if (!now.HasMoves()) return ShowNoMatches();
  Draw();
  Puzzle::Proceed();
}

Steps FridgePuzzle::ShowReset(const FridgeRules& before) {
  return {Sfx("aud_mg_insidefridge_all_diss"), TakeOff(before, before.FilledCells()),
          Wait(kEmptyingTime), BringBoardIn()};
}

Steps FridgePuzzle::ShowSkip(const FridgeRules& before) {
  return {TakeOff(before, before.FilledCells()), Wait(kEmptyingTime)};
}

Steps FridgePuzzle::Finale() {
  return {Disable(kCoverArea), [this] { FadeBoardIn(); },
          If(InReplay(), {Wait(1)}, {Sfx("aud_mg_insidefridge_win"), Play(kCover, "func_win")})};
}

Object FridgePuzzle::Element(const FridgeRules& layout, Cell cell) const {
  return Obj("spr_insidefridge_element_{}_{}_{}", layout.KindAt(cell), cell.row, cell.column);
}

// An element is named for its cell, so the board is laid anew after every move.
void FridgePuzzle::LayElements() {
  // The old elements go first: a new one may need the name of an old one, when an equal element
  // has come to lie in the same cell.
  for (const std::string& old : Obj(kElements).children()) Obj(old).Delete();
  const FridgeRules now = rules();
  for (const Cell cell : now.FilledCells()) {
    Obj("spr_insidefridge_element_{}", now.KindAt(cell))
        .Clone(Element(now, cell).name())
        .AttachTo(kElements)
        .SetPos({kPitch * (cell.column - 1), RowY(cell.row)})
        .SetInput(true)
        .On(Trigger::kRelease, [this, cell] { OnElementClick(cell); });
  }
}

void FridgePuzzle::FadeBoardIn() {
  LayElements();
  for (const std::string& element : Obj(kElements).children()) {
    Obj(element).SetAlpha(0).FadeTo(1, kFade);
  }
  for (int board = 1; board <= rules().board(); ++board) {
    const Object cap = Obj(BoardButton(board));
    // A cap that is already gone makes no sound, so restarting a board is silent here, while
    // reaching a new one is heard.
    if (cap.alpha() > 0) cmn_.Run(Sfx("aud_mg_insidefridge_go"));
    cap.FadeTo(0, kFade);
  }
}

Step FridgePuzzle::BringBoardIn() {
  const auto fade_in = [this] { FadeBoardIn(); };
  // The function only starts the fades, and the wait lets them finish. It lays the board that
  // rules() holds when it runs, so the new board has to be stored by then.
  return InOrder(Sfx("aud_mg_insidefridge_all_appears"), fade_in, Wait(kFade));
}

Step FridgePuzzle::TakeOff(const FridgeRules& before, std::vector<Cell> cells) {
  // The layout and the cells are captured by value, because the step runs after the caller's own
  // variables may be gone. It starts the movements and does not wait for them; callers add their
  // own Wait.
  return [=, this] {
    for (const Cell cell : cells) {
      const Object element = Element(before, cell);
      element.SetLayer(10).FadeTo(0, kFade).ScaleTo(0.5, kFade);
      element.MoveTo({element.x(), RowY(cell.row + kRowsDropped)}, kFade + Jitter(), kEaseIn);
    }
  };
}

Step FridgePuzzle::LetFall(const FridgeRules& before, std::vector<FridgeRules::Fall> falls) {
  int longest = 0;
  for (const auto& [from, to_row] : falls) longest = std::max(longest, to_row - from.row);

  const auto start = [=, this] {
    std::array<double, FridgeRules::kColumns> extra;
    // One extra time for each column, shared by all that falls in it, so the columns drift apart
    // but a column falls together.
    std::ranges::generate(extra, [this] { return Jitter(); });
    for (const auto& [from, to_row] : falls) {
      const Object element = Element(before, from);
      element.MoveTo({element.x(), RowY(to_row)},
                     kFallTimePerRow * (to_row - from.row) + extra[from.column - 1], kEaseIn);
    }
  };
  // The additional row's time, 0.1 s, covers the greatest jitter. A longest fall of 2 rows takes
  // up to 0.3 s, and so does the wait. With no falls it is 0.1 s.
  return InOrder(start, Wait(kFallTimePerRow * (longest + 1)));
}

void FridgePuzzle::ShowNoMatches() {
  // Taken before the text moves, so that it can be put back for the next time.
  const Vec2 rest = Obj(kNoMatches).pos();
  const auto restart = [this] {
    // Proceed comes here without drawing, so the sprites still have their names from before the
    // fall. Reset takes them off by their present cells and needs them laid anew first.
    Draw();
    Reset();
  };
  cmn_.Run(Lock(), Fade(kNoMatches, 0, 1, kFade, kEaseInOut), Wait(kFade), restart,
           Meanwhile(Fade(kNoMatches, 1, 0, kFade, kEaseIn)),
           MoveTo(kNoMatches, {rest.x, 750}, kFade, kEaseIn), Put(kNoMatches, rest));
}

}  // namespace

InsideFridge::InsideFridge(Level& level)
    : MiniGame(level, {.chapter = "level1",
                       .name = "mg_insidefridge",
                       .location = "rm_store",
                       .make_puzzle = Make<FridgePuzzle>}) {}

}  // namespace wh::level1
