/*
 * Plays four in a line between the player's deer and the computer's bears, with one scene object
 * for each token on the board. A click or the computer's choice ends in `Fall`, which hands the
 * changed board to `Move` along with the steps that show it. `Proceed` then reads the board to
 * show a bears' line, start over, let the bears move or give the turn to the player. Steps that
 * clear the screen work from a copy of the earlier board, because the record has already moved on
 * by the time they run.
 */
#include "levels/level4/mg_deerandbears.h"

#include "engine/base/random.h"
#include "game/mechanics/cursor_kinds.h"
#include "levels/level4/mg_deerandbears/deer_rules.h"
#include "story/copies.h"
#include "story/highlight.h"

namespace wh::level4 {

using namespace steps;

namespace {

using Rules = DeerRules;

constexpr char kLocation[] = "rm_oldbridge";
constexpr char kGame[] = "obj_deerandbears_game";
constexpr char kBlocks[] = "obj_deerandbears_blocks";
constexpr char kBlock[] = "obj_deerandbears_block";
constexpr char kWay[] = "obj_deerandbears_way";
constexpr char kArrow[] = "spr_deerandbears_arrow";
constexpr char kOpening[] = "anm_deerandbears_win_mg";
constexpr char kButt[] = "spr_deerandbears_crossbowbutt";
constexpr char kAmuletArea[] = "obj_deerandbears_amuletdove_get";
constexpr char kGate[] = "gmg_oldbridge_deerandbears";

// Tokens come in above the board and fall at a steady pace.
constexpr double kDropFrom = 36;
constexpr double kFallSpeed = 800;
constexpr double kOpenedFrame = 400;

std::string Token(int row, int column) { return Name("obj_deerandbears_block_{}_{}", row, column); }
std::string Picture(int kind, int row, int column) {
  return Name("spr_deerandbears_{}_block_{}_{}", kind, row, column);
}
std::string Highlight(int kind, int row, int column) {
  return Name("spr_deerandbears_{}_win_{}_{}", kind, row, column);
}
std::string Sparkle(int kind, int row, int column) {
  return Name("anm_deerandbears_{}_win_{}_{}", kind, row, column);
}
std::string Input(int column) { return Name("obj_deerandbears_input_{}", column); }

// The topmost row that holds a token; one past the board when none does.
int FirstRow(const Rules& rules) {
  for (int row = 1; row <= Rules::kRows; ++row) {
    for (int column = 1; column <= Rules::kColumns; ++column) {
      if (rules.at(row, column) != Rules::kEmpty) return row;
    }
  }
  return Rules::kRows + 1;
}

// Tokens are found by names built from row and column, so the objects on screen must match the
// board cell for cell. `Draw` restores that match from the record, while `Fall` and `Clear` keep
// it during play.
class DeerGame : public PuzzleOf<Rules> {
 public:
  explicit DeerGame(Place& place) : PuzzleOf(place, "deerandbears") {}

  void Init() override;
  void Reset() override;
  void Skip() override;
  // The tokens go with the screen; the next visit draws them again from the record.
  void DeleteTokens() {
    for (int row = 1; row <= Rules::kRows; ++row) {
      for (int column = 1; column <= Rules::kColumns; ++column) {
        Obj(Token(row, column)).IfPresent().Delete();
      }
    }
  }

 private:
  void Draw() override;
  void Proceed() override;
  Steps Finale() override;
  void PrepareReplay() override;

  // Lights the side whose move it is; 0 for none.
  void ShowTurn(int kind) const {
    for (int side : {Rules::kBear, Rules::kDeer}) {
      Obj(Name("spr_deerandbears_turn_{}", side)).SetAlpha(side == kind ? 1 : 0);
    }
  }
  void ClickWay(int column);
  void HoverWay(int column, bool on) const;
  // Copies a template, with the clips that move the template itself moving the copy.
  Object CopyOf(const std::string& original, const std::string& name,
                const std::string& parent) const;
  void MakeToken(int row, int column, int kind) const;
  // Drops a token of `kind` into the column, whose record is written at once.
  void Fall(int kind, int column);
  void ComputerTurn();
  // The board clears, and the computer opens a new game.
  void StartOver();
  Steps ShowFour(const Rules::Four& four) const;
  // The tokens of `before` fly up and fade, the top row first.
  Steps Clear(const Rules& before) const;
  // The number is drawn as soon as this is called. `RandomSound` puts the draw off until its step
  // runs, so the two use up the game's chance at different moments.
  std::string Sound(std::string_view what) const {
    return Name("aud_mmg_deerandbears_{}_{}", what, random().Between(1, 3));
  }
  Step RandomSound(std::string_view what) const {
    return [this, what = std::string(what)](Cmn& cmn) { cmn.Run(Sfx(Sound(what))); };
  }

  // The skip has cleared the board already.
  bool cleared_ = false;
  // The layout that the screen showed as it closed.
  Rules left_;
};

void DeerGame::Init() {
  KeepsFrameThroughFinale();
  Bind("ClickWay", [this](int column) { ClickWay(column); });
  Bind("HoverWay", [this](int column, int on) { HoverWay(column, on != 0); });
  // Taken while the replay's track is still the current one: leaving a replay switches back to
  // the story's before the screen closes.
  place_.OnPreClose([this] { left_ = rules(); });

  // The butt and the amulet's area are enabled only here, so neither can be taken before the field
  // has opened.
  win()
      .End(
          Delete(kGame), [this] { Obj(kOpening).SetFrame(kOpenedFrame); },
          Enable(kButt, kAmuletArea))
      .PhaseIn(kLocation, "loc", Delete("spr_oldbridge_field"),
               Show("spr_oldbridge_field_open", "spr_oldbridge_crossbowbutt",
                    "spr_oldbridge_amuletdove"));

  const Step back = GotoRoom(kLocation);
  // Both pickups run this step, and the test lets only the first of them set the mark.
  const Step won = If(!Done("win_deerandbears"), {Mark("win_deerandbears")});
  // The two items can be taken in either order. Each looks for the other's mark, so the second one
  // taken deletes the gate and leads back to the bridge.
  place_.Pickup("crossbowbutt")
      .Lights("ancientcrossbow")
      .End(Delete("gfx_deerandbears_crossbowbutt", "spr_deerandbears_crossbowbutt_shadow"))
      .PhaseIn(kLocation, "loc", Delete("spr_oldbridge_crossbowbutt"),
               If(Done("get_amuletdove"), {Delete(kGate)}))
      .Then(won, If(Done("get_amuletdove"), {back}));
  place_.Pickup("amuletdove")
      .At(kAmuletArea)
      .From("spr_deerandbears_amuletdove")
      .End(Delete("gfx_deerandbears_amuletdove", "spr_deerandbears_amuletdove_shadow", kAmuletArea))
      .PhaseIn(kLocation, "loc", Delete("spr_oldbridge_amuletdove"),
               If(Done("get_crossbowbutt"), {Delete(kGate)}))
      .Then(won, If(Done("get_crossbowbutt"), {back}));
}

Object DeerGame::CopyOf(const std::string& original, const std::string& name,
                        const std::string& parent) const {
  return CopyWithClips(level_.scene, original, name, parent);
}

void DeerGame::MakeToken(int row, int column, int kind) const {
  const std::string token = Token(row, column);
  // A token left under this name goes first, so that later look-ups by name find the new one.
  Obj(token).IfPresent().Delete();
  // The token starts above the board. `Draw` then puts it straight on its cell, while `Fall`
  // animates it down; its picture, highlight and sparkle hang from it and travel along.
  CopyOf(kBlock, token, kBlocks).SetAlpha(1).SetX(Rules::CellPos(row, column).x).SetY(kDropFrom);
  CopyOf(Name("spr_deerandbears_{}_block", kind), Picture(kind, row, column), token);
  CopyOf(Name("spr_deerandbears_{}_win", kind), Highlight(kind, row, column), token).SetAlpha(0);
  CopyOf(Name("anm_deerandbears_{}_win", kind), Sparkle(kind, row, column), token);
}

void DeerGame::Draw() {
  const Rules now = rules();
  for (int row = 1; row <= Rules::kRows; ++row) {
    for (int column = 1; column <= Rules::kColumns; ++column) {
      Obj(Token(row, column)).IfPresent().Delete();
    }
  }
  for (int column = 1; column <= Rules::kColumns; ++column) Obj(Input(column)).SetInput(true);
  for (int row = 1; row <= Rules::kRows; ++row) {
    for (int column = 1; column <= Rules::kColumns; ++column) {
      const int kind = now.at(row, column);
      if (kind == Rules::kEmpty) continue;
      MakeToken(row, column, kind);
      Obj(Token(row, column)).SetPos(Rules::CellPos(row, column));
      // A token in the top row means a full column, which takes no more clicks.
      if (row == 1) Obj(Input(column)).SetInput(false);
    }
  }
  Obj(kWay).StopAnimations().SetAlpha(0);
  Obj(kArrow).AnimateLoop(Prop::kY,
                          {{0, kEaseInOut, 18}, {0.7, kEaseInOut, 0}, {1.4, kEaseInOut, 18}});
  Obj(kGame).SetInput(true);
  ShowTurn(Rules::kEmpty);
  // The tokens are back on screen, so the next finale has something to clear again.
  cleared_ = false;
}

void DeerGame::PrepareReplay() {
  cleared_ = false;
  // The rows that the last replay left still sound as they go, though nothing is left to fly.
  // Their sounds are drawn now, before the opening draws the game's chance afresh, so that they
  // leave the bears' opening alone.
  const int first = FirstRow(std::exchange(left_, Rules()));
  // An empty board gives a first row of 6 and no sound. With the topmost token in row 3 the waits
  // are 0.3, 0.5 and 0.7 seconds, the same times that `Clear` uses.
  for (int row = first; row <= Rules::kRows; ++row) {
    cmn_.Run(Wait((row - first) / 5.0 + 0.3), Sfx(Sound("up")));
  }
}

void DeerGame::HoverWay(int column, bool on) const {
  const Object way = Obj(kWay);
  level_.cursors.ShowCursor(on ? CURSOR_HAND : CURSOR_DEFAULT);
  // The marker is set over the column before it fades, so one object serves all six columns.
  way.SetX(Rules::CellPos(1, column).x);
  FadeHighlight(way, on, 0.3);
}

void DeerGame::ClickWay(int column) {
  if (IsSettled()) return;
  ShowTurn(Rules::kEmpty);
  Fall(Rules::kDeer, column);
}

void DeerGame::Fall(int kind, int column) {
  Rules after = rules();
  const int row = after.Drop(kind, column);
  // A full column gives row 0: nothing is recorded and no token is made.
  if (row < 1) return;
  const Vec2 cell = Rules::CellPos(row, column);
  // The fall's length follows its distance, so all tokens keep one speed: to row 5 it is (597 -
  // 36) / 800, about 0.7 seconds, and to row 1 only 0.15.
  Move(
      after, RandomSound("down"),
      [this, row, column, kind] {
        if (row == 1) Obj(Input(column)).SetInput(false);
        MakeToken(row, column, kind);
      },
      Animate(Token(row, column), Prop::kY,
              {{0, kEaseIn, kDropFrom}, {(cell.y - kDropFrom) / kFallSpeed, kEaseIn, cell.y}}),
      RandomSound("floor"));
}

void DeerGame::ComputerTurn() {
  ShowTurn(Rules::kBear);
  const Rules now = rules();
  int column = now.ComputerChoice();
  // No rule applies on an empty board, for one, so the bears' opening column is left to chance.
  if (column == -1) {
    const std::vector<int> open = now.OpenColumns();
    if (open.empty()) return cmn_.Run(Unlock());
    column = open[random().Between(0, static_cast<int>(open.size()) - 1)];
  }
  Fall(Rules::kBear, column);
}

void DeerGame::Proceed() {
  const Rules now = rules();
  // The order of these tests matters. A line must end the game before anyone moves again, and a
  // full board holds 15 bears and 15 deer, which would also pass as the computer's turn though no
  // column is open. An empty board has none of either, so the bears open each game.
  if (const std::optional<Rules::Four> four = now.FindFour()) {
    return cmn_.Run(Lock(), ShowFour(*four), [this] { StartOver(); });
  }
  if (now.IsFull()) return StartOver();
  if (now.ComputersTurn()) return ComputerTurn();
  ShowTurn(Rules::kDeer);
  cmn_.Run(Unlock());
}

void DeerGame::StartOver() {
  // Copied before `Move` replaces the record, since `Clear` needs to know which tokens are still
  // on screen.
  const Rules before = rules();
  record().skip = false;
  Move(Rules(), Clear(before));
}

void DeerGame::Reset() {
  // An empty board has nothing to clear, so a reset leaves it alone.
  if (IsSettled() || rules().IsEmpty()) return;
  StartOver();
}

void DeerGame::Skip() {
  if (IsSettled()) return;
  const Rules before = rules();
  record().skip = true;
  // The solved board is full of deer that were never drawn. Without this flag `Finale` would find
  // a four in its top row and try to light tokens that may not exist.
  cleared_ = true;
  Move(Rules::Solved(), Clear(before));
}

Steps DeerGame::ShowFour(const Rules::Four& four) const {
  Steps fade_in;
  Steps sparkle;
  Steps fade_out;
  for (const Rules::Cell& cell : four.cells) {
    const std::string highlight = Highlight(four.kind, cell.row, cell.column);
    // The fades run side by side, so the four cells light together; the half-second waits below
    // give each group of fades time to finish.
    fade_in.push_back(Meanwhile(Fade(highlight, 0, 1, 0.5)));
    sparkle.push_back(Start(Sparkle(four.kind, cell.row, cell.column), ""));
    fade_out.push_back(Meanwhile(Fade(highlight, 1, 0, 0.5)));
  }
  return InOrder(
      Lock(), InOrder(fade_in),
      Sfx(four.kind == Rules::kDeer ? "aud_mmg_deerandbears_win" : "aud_mmg_deerandbears_lose"),
      Wait(0.5), InOrder(sparkle), Wait(0.5), InOrder(fade_out), Wait(0.5));
}

Steps DeerGame::Clear(const Rules& before) const {
  const int first = FirstRow(before);
  Steps steps;
  steps.push_back(Lock());
  steps.push_back([this, before, first] {
    for (int row = first; row <= Rules::kRows; ++row) {
      for (int column = 1; column <= Rules::kColumns; ++column) {
        if (before.at(row, column) == Rules::kEmpty) continue;
        const Object token = Obj(Token(row, column));
        // Each lower row leaves 0.2 seconds after the one above it, plus up to 0.1 by chance so
        // that a row does not lift as one block.
        const double d = (row - first) / 5.0 + random().Between(1, 100) / 1000.0;
        const double y = Rules::CellPos(row, column).y;
        token.Animate(Prop::kAlpha, {{0, kLinear, 1}, {0.5 + d, kLinear, 1}, {1 + d, kLinear, 0}});
        token.Animate(Prop::kY, {{0, kEaseIn, y}, {d, kEaseIn, y}, {1 + d, kEaseIn, y - 1000}});
      }
    }
    // The board is empty now, so columns that had filled up take clicks again.
    for (int column = 1; column <= Rules::kColumns; ++column) Obj(Input(column)).SetInput(true);
  });
  for (int row = first; row <= Rules::kRows; ++row) {
    steps.push_back(Meanwhile(Wait((row - first) / 5.0 + 0.3), RandomSound("up")));
  }
  // Lasts until the latest token can be gone. With the first row at 3, a token in row 5 starts at
  // most 0.5 seconds in and fades out by 1.5, which is 1.1 + 0.4.
  steps.push_back(Wait(1.1 + (Rules::kRows - first) / 5.0));
  // Deleting comes after the wait, or the tokens would vanish in mid-flight. The copy tells which
  // cells to visit, as the record no longer does.
  steps.push_back([this, before] {
    for (int row = 1; row <= Rules::kRows; ++row) {
      for (int column = 1; column <= Rules::kColumns; ++column) {
        if (before.at(row, column) != Rules::kEmpty) Obj(Token(row, column)).IfPresent().Delete();
      }
    }
  });
  return InOrder(steps);
}

Steps DeerGame::Finale() {
  ShowTurn(Rules::kEmpty);
  Steps steps;
  // Reading the flag also resets it, so a skip affects only its own finale. After a win by play
  // the four is shown first and the board cleared next.
  if (!std::exchange(cleared_, false)) {
    const Rules now = rules();
    if (const std::optional<Rules::Four> four = now.FindFour())
      steps.push_back(InOrder(ShowFour(*four)));
    steps.push_back(InOrder(Clear(now)));
  }
  // A replay stops at the cleared board: the field does not open again.
  steps.push_back(If(InReplay(), {Disable(kGame), Wait(0.5)},
                     {Sfx("aud_mmg_deerandbears_open_after_win"), Play(kOpening, "")}));
  return InOrder(steps);
}

}  // namespace

DeerAndBears::DeerAndBears(Level& level)
    : MiniGame(level, {.chapter = "level4",
                       .name = "mg_deerandbears",
                       .location = kLocation,
                       .make_puzzle = Make<DeerGame>}) {}

void DeerAndBears::Close() {
  MiniGame::Close();
  // The puzzle may not be there, so it is looked up and tested before its tokens are deleted.
  if (auto* game = level_.Find<DeerGame>()) game->DeleteTokens();
}

}  // namespace wh::level4
