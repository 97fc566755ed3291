/*
 * Grows a path of flower cells up a board, one cell a row, while coloured balls show the running
 * sum of the cells' worth. Draw builds the cells as copies of templates and restores the saved
 * path and its sum. ClickCell adds the chosen cell and opens the cells that can follow it, or,
 * when the rules refuse the sum, goes through Wrong to Undo, which clears the whole path. After
 * the win, Finale slides the background to the flower, where two items wait to be picked up.
 */
#include "levels/level3/mg_flowers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "game/mechanics/cursor_kinds.h"
#include "levels/level3/mg_flowers/flower_path_rules.h"
#include "story/copies.h"
#include "story/highlight.h"
#include "story/tracks.h"

namespace wh::level3 {

using namespace steps;

namespace {

using Rules = FlowerPathRules;

constexpr char kRoom[] = "mg_flowers";
constexpr char kBack[] = "obj_flowers_back";
constexpr char kCells[] = "obj_flowers_cells";
constexpr char kDummys[] = "obj_flowers_cells_dummys";
constexpr char kInterface[] = "obj_flowers_interface";
constexpr char kStem[] = "anm_flowers_stem";
constexpr char kFirstWay[] = "anm_flowers_stem_first_way";
constexpr char kHolder[] = "obj_flowers_cell";
constexpr char kRulerRight[] = "spr_flowers_ruler_right";
constexpr char kRulerWrong[] = "anm_flowers_ruler_wrong";
constexpr char kBloom[] = "anm_flowers_win";
constexpr char kBranch[] = "anm_flowers_branch";
constexpr char kTimer[] = "tmr_flowers_game_timer";
constexpr char kOpenedBy[] = "opn_flowers";

constexpr double kCellAngle = 0.75;
constexpr double kDimmed = 0.5;
// The frame given to stems, balls and the bloom when they are shown as already grown instead of
// played.
constexpr double kRestFrame = 400;
constexpr double kClearedFrame = 500;
// The whole board stands still in view while a path grows, every row of it between the ruler and
// the bar, so that the path can be planned and its chosen cells stay in sight; the background
// moves only when the board is done, up to the flower.
constexpr double kBoardInView = 0;
// Finale slides the background to this y, and the won room is set to it directly; the two must
// agree.
constexpr double kBloomed = 1535;
// How far the interface and the cells sink as they fade out at the end; kRise is the offset from
// which the interface comes in at the opening.
constexpr double kDrop = 100;
constexpr double kRise = 50;

std::string Cell(int row, int slot) { return Name("obj_flowers_cell_{}_{}", row, slot); }
std::string CellPicHolder(int row, int slot) {
  return Name("obj_flowers_cell_cell_{}_{}", row, slot);
}
// The hover highlight, lit by FocusCell. The Focus object below is another layer, which marks the
// cells that can be chosen now.
std::string Select(int row, int slot) { return Name("obj_flowers_cell_select_{}_{}", row, slot); }
std::string Focus(int row, int slot) { return Name("obj_flowers_cell_focus_{}_{}", row, slot); }
// A stem is named after the cell it grows from and leads to the row above, so the stem into row 5
// belongs to a cell of row 4.
std::string Stem(int row, int slot, bool right) {
  return Name("anm_flowers_cell_{}_{}_{}", right ? "right" : "left", row, slot);
}
std::string StemClip(bool right) { return Name("func_stem_to_{}", right ? "right" : "left"); }
// Blue balls stand for a sum above zero and yellow ones for a sum below it.
std::string Ball(bool blue, int n) {
  return Name("anm_flowers_{}_ball_{}", blue ? "blue" : "yellow", n);
}
std::string Sound(std::string_view name) { return Name("aud_mg_flowers_{}", name); }

// The record keeps just the choices. The sums are worked out again by Draw, and the cells are made
// anew each time, so neither is saved.
class FlowerPath : public PuzzleOf<Rules> {
 public:
  explicit FlowerPath(Place& place) : PuzzleOf(place, "flowers") {}

  void Init() override;
  void Reset() override;
  void Skip() override;
  // Public because Flowers::Close clears the copies from outside.
  void DeleteCells() const;

 private:
  void Draw() override;
  void Proceed() override;
  Steps Finale() override;
  void PrepareReplay() override {
    cell_count_ = 0;
    previous_cell_count_ = 0;
  }

  void ClickCell(int row, int slot);
  void FocusCell(int row, int slot, bool on) const;
  void Wrong(int before, int after);
  void Undo(bool ruler);

  // Copies a template, with the clips that move the template itself moving the copy.
  Object CopyOf(const std::string& original, const std::string& name,
                const std::string& parent) const;
  void MakeCell(int row, int slot);
  void OpenCells(int row, const std::vector<int>& slots) const;
  void CloseRow(int row) const;
  void LightAtRest(int sum) const;
  // Balls `from` to `to` of a colour, that exist.
  void EachBall(Rules::Run run, auto&& change) const;

  // The sum of the chosen cells' worth. After a refused click it holds the refused sum until Undo
  // has used it.
  int cell_count_ = 0;
  // The sum before the last click. Undo compares it with the current one to find out whether both
  // colours are showing.
  int previous_cell_count_ = 0;
};

void FlowerPath::Init() {
  Bind("ClickCell", [this](int row, int slot) { ClickCell(row, slot); });
  Bind("FocusCell", [this](int row, int slot, int on) { FocusCell(row, slot, on != 0); });

  // The state that the opening in Proceed arrives at, set directly: board and interface visible,
  // stem fully grown.
  place_.Event(kOpenedBy).End([this] {
    Obj(kCells).SetAlpha(1).SetInput(true);
    Obj(kInterface).SetAlpha(1);
    Obj(kStem).SetAlpha(1).SetFrame(kRestFrame);
  });

  // Matches where Finale ends, with the interface and cells gone and the background up at the
  // flower, so the won room looks the same without the animation.
  win()
      .End(
          Delete(kInterface, kCells),
          [this] {
            Obj(kBloom).SetFrame(kRestFrame);
            Obj(kBack).StopAnimations().SetY(kBloomed);
          },
          Enable("spr_flowers_memoryflower", "obj_flowers_clk_branch"))
      .PhaseIn("rm_terminal", "loc",
               Show("spr_terminal_flowers_liana", "spr_terminal_flowers_flower"));

  place_.Click("branch")
      .Sound("")
      .Plays(Sfx(Sound("click_clear")),
             Show("spr_flowers_spoiledtape", "spr_flowers_spoiledtape_shadow"),
             Hide("spr_flowers_spoiledtape_back", "spr_flowers_spoiledtape_shadow_back"),
             Play(kBranch, "func_branch_out"))
      .End(Delete("spr_flowers_spoiledtape_shadow_back", "spr_flowers_spoiledtape_back"),
           Reveal("spr_flowers_spoiledtape"), Show("spr_flowers_spoiledtape_shadow"),
           [this] { Obj(kBranch).SetClip("func_branch_out").SetFrame(kClearedFrame); })
      .PhaseIn("rm_terminal", "loc", Delete("spr_terminal_flowers_branch"));

  // The two items can be taken in either order. Each pickup asks whether the other is done, so the
  // new objective and the removal of the way in from the terminal come with the second one.
  const Names rewards{"get_spoiledtape", "get_memoryflower"};
  const Step back_to_terminal = InOrder(GotoRoom("rm_terminal"), ShowObjective());
  place_.Pickup("memoryflower")
      .Inv(If(Done("get_spoiledtape"), {SetObjective(19)}))
      .End(Delete("gfx_flowers_memoryflower"))
      .PhaseIn("rm_terminal", "loc", Delete("spr_terminal_flowers_flower"),
               If(Done("get_spoiledtape"), {Delete("gmg_terminal_flowers")}))
      .Then(If(Done("get_spoiledtape"), {back_to_terminal}));
  place_.Pickup("spoiledtape")
      .Complex()
      .Inv(If(Done("get_memoryflower"), {SetObjective(19)}))
      .End(Delete("gfx_flowers_spoiledtape", "spr_flowers_spoiledtape_shadow"))
      .PhaseIn("rm_terminal", "loc", Delete("spr_terminal_flowers_cassette"),
               If(Done("get_memoryflower"), {Delete("gmg_terminal_flowers")}))
      .Script(TakeWhatIsLeft(rewards), back_to_terminal);
}

Object FlowerPath::CopyOf(const std::string& original, const std::string& name,
                          const std::string& parent) const {
  return CopyWithClips(level_.scene, original, name, parent);
}

// Builds one cell as a small tree: a holder with two stems, the picture, the hover highlight and
// the mark of an open cell. Parents are copied before their parts, because each copy is hung on
// its parent by name. The row and slot in each name keep the copies apart, so Cell, Stem, Select
// and Focus can find them again.
void FlowerPath::MakeCell(int row, int slot) {
  const Rules::Cell cell = Rules::CellAt(row, slot);
  const std::string suffix = Name("_{}_{}", row, slot);
  const std::string picture = Name("spr_flowers_cell_{}_{}", cell.kind, cell.value);
  const std::string holder = Cell(row, slot);
  CopyOf(kHolder, holder, kDummys);
  CopyOf("anm_flowers_cell_right", Stem(row, slot, true), holder);
  CopyOf("anm_flowers_cell_left", Stem(row, slot, false), holder);
  CopyOf(kHolder, CellPicHolder(row, slot), holder);
  CopyOf(picture, picture + suffix, CellPicHolder(row, slot)).SetBlend(Blend::kAdditive);
  CopyOf(kHolder, Select(row, slot), holder).SetAlpha(0);
  CopyOf(Name("spr_flowers_cell_select_{}", cell.kind),
         Name("spr_flowers_cell_select_{}{}", cell.kind, suffix), Select(row, slot));
  CopyOf(kHolder, Focus(row, slot), holder).SetAlpha(0);
  CopyOf(picture, picture + "_focus" + suffix, Focus(row, slot));
  CopyOf("spr_flowers_cell_mark", Name("spr_flowers_cell_mark{}", suffix), Focus(row, slot));
  // The cell joins the board once it is complete. It starts without input, and OpenCells gives
  // input to those that can be chosen.
  Obj(holder)
      .AttachTo(kCells)
      .SetPos(Rules::CellPos(row, slot))
      .SetAngle(kCellAngle)
      .SetInput(false)
      .On(Trigger::kRelease, [this, row, slot] { ClickCell(row, slot); })
      .On(Trigger::kEnter, [this, row, slot] { FocusCell(row, slot, true); })
      .On(Trigger::kLeave, [this, row, slot] { FocusCell(row, slot, false); });
}

void FlowerPath::DeleteCells() const {
  for (int row = 1; row <= Rules::kRows; ++row) {
    // Some slots have no cell, and before the first draw there are none at all, so absent ones are
    // passed over.
    for (int slot = 1; slot <= Rules::Slots(row); ++slot) Obj(Cell(row, slot)).IfPresent().Delete();
  }
}

// Cuts the run to the balls that exist, so callers may pass bounds taken straight from a sum. A
// run from 0 to 2 changes balls 1 and 2, and a run whose start is past its end changes none.
void FlowerPath::EachBall(Rules::Run run, auto&& change) const {
  for (int n = std::max(run.from, 1); n <= std::min(run.to, Rules::kBalls); ++n) {
    change(Obj(Ball(run.blue, n)));
  }
}

// Puts out both colours first, as balls of an earlier sum or a half-played fade may still be
// showing.
void FlowerPath::LightAtRest(int sum) const {
  for (int n = 1; n <= Rules::kBalls; ++n) {
    for (bool blue : {true, false}) Obj(Ball(blue, n)).StopAnimations().SetAlpha(0);
  }
  const Rules::Balls lit = Rules::LitFor(sum);
  EachBall({lit.blue, 1, lit.count},
           [](const Object& ball) { ball.SetAlpha(1).SetFrame(kRestFrame); });
}

// Input and the mark go together, so the marked cells are the ones that answer a click.
void FlowerPath::OpenCells(int row, const std::vector<int>& slots) const {
  for (int slot : slots) {
    Obj(Cell(row, slot)).SetInput(true);
    Obj(Focus(row, slot)).StopAnimations().SetAlpha(1);
  }
}

void FlowerPath::CloseRow(int row) const {
  // Undo asks for the row above the path, which does not exist when the path has reached the top.
  if (row > Rules::kRows) return;
  for (int slot = 1; slot <= Rules::Slots(row); ++slot) {
    if (!Rules::HasCell(row, slot)) continue;
    Obj(Cell(row, slot)).SetInput(false);
    Obj(Focus(row, slot)).StopAnimations().SetAlpha(0);
  }
}

void FlowerPath::Draw() {
  const Rules now = rules();
  // The copies of an earlier draw would clash by name with the new ones, so they go first.
  DeleteCells();
  for (int row = 1; row <= Rules::kRows; ++row) {
    for (int slot = 1; slot <= Rules::Slots(row); ++slot) {
      if (Rules::HasCell(row, slot)) MakeCell(row, slot);
    }
  }
  Obj(kRulerWrong).StopAnimations().SetAlpha(0);
  Obj(kFirstWay).StopAnimations().SetAlpha(0).SetFrame(0);
  cell_count_ = 0;
  for (int row = 1; row <= now.chosen(); ++row) {
    const int chosen = now.choice(row);
    // Adds up the sum again along the saved path, the same way ClickCell built it.
    cell_count_ += Rules::Worth(row, chosen);
    CloseRow(row);
    for (int slot = 1; slot <= Rules::Slots(row); ++slot) {
      if (slot != chosen) Obj(Cell(row, slot)).IfPresent().SetAlpha(0);
    }
    // The stem into this row belongs to the cell chosen one row lower. Row 1 has none below it and
    // uses kFirstWay instead.
    const int below = row > 1 ? now.choice(row - 1) : 0;
    if (row > 1 && Rules::HasCell(row - 1, below) && Rules::HasCell(row, chosen)) {
      const bool right = Rules::GoesRight(row, below, chosen);
      Obj(Stem(row - 1, below, right)).SetClip(StemClip(right)).SetAlpha(1).SetFrame(kRestFrame);
      Obj(CellPicHolder(row - 1, below)).SetColor({kDimmed, kDimmed, kDimmed});
    }
  }
  const int open = now.open_row();
  Obj(kBack).StopAnimations().SetY(kBoardInView);
  // A finished path has no open row, so nothing is opened.
  if (open <= Rules::kRows) OpenCells(open, now.OpenSlots());
  if (now.chosen() >= 1) Obj(kFirstWay).SetAlpha(1).SetFrame(kRestFrame);
  LightAtRest(cell_count_);
  // LightAtRest leaves one colour lit at most, so the two sums are made equal and Undo finds no
  // second colour to fade.
  previous_cell_count_ = cell_count_;
  // The first visit keeps the room still until the board has come up.
  if (!cmn_.IsEventDone(kOpenedBy)) cmn_.Run(Lock());
}

// The first visit brings the board up once and ends the lock that Draw took; Fire comes last, when
// everything is in view. Later visits go straight to the usual course.
void FlowerPath::Proceed() {
  if (cmn_.IsEventDone(kOpenedBy)) return Puzzle::Proceed();
  cmn_.Run(Lock(), Mark(kOpenedBy), Sfx(Sound("appear")), Show(kStem),
           Play(kStem, "func_stem_start"), Meanwhile(Fade(kInterface, 0, 1, 0.5)),
           Meanwhile(Animate(kInterface, Prop::kY, Over(0.5, kRise, 0, kEaseOut))),
           Fade(kCells, 0, 1, 0.5), Unlock(), Fire(kOpenedBy),
           If(!InReplay(), {Remark("terminal_after_anim_flowers")}));
}

// Lights the hover highlight alone. The mark of an open cell is left to OpenCells and CloseRow.
void FlowerPath::FocusCell(int row, int slot, bool on) const {
  level_.cursors.ShowCursor(on ? CURSOR_HAND : CURSOR_DEFAULT);
  FadeHighlight(Obj(Select(row, slot)), on, 0.3);
}

void FlowerPath::ClickCell(int row, int slot) {
  Rules after = rules();
  // Clicks on rows already passed or not yet reached do nothing. Within the open row, OpenCells
  // decides which cells take input.
  if (IsSettled() || row != after.open_row()) return;
  const int before = cell_count_;
  previous_cell_count_ = before;
  cell_count_ = before + Rules::Worth(row, slot);
  // The refused choice never enters the rules, so the record still ends at the row below. The sum
  // does keep the refused value, which Undo needs to put out the right balls.
  if (Rules::Refused(cell_count_)) return Wrong(before, cell_count_);
  after.Choose(slot);

  Steps steps;
  // The sum is captured by value, because the step runs later, when the member may have changed.
  steps.push_back([this, row, slot, before, now = cell_count_] {
    CloseRow(row);
    for (int other = 1; other <= Rules::Slots(row); ++other) {
      if (other != slot && Rules::HasCell(row, other)) {
        Obj(Cell(row, other)).Animate(Prop::kAlpha, Over(0.5, 1, 0, kEaseIn));
      }
    }
    // Compares the sums before and after, so just the balls that differ are played or faded and
    // the rest stay lit.
    const Rules::BallChange change = Rules::ChangeOf(before, now);
    EachBall(change.light, [](const Object& ball) { ball.SetAlpha(1).SetFrame(0).Play(); });
    EachBall(change.put_out,
             [](const Object& ball) { ball.Animate(Prop::kAlpha, Over(0.3, 1, 0)); });
  });
  if (row == 1) {
    steps.push_back(Show(kFirstWay));
    steps.push_back(Start(kFirstWay, "func_stem_first_way"));
  } else {
    // From the second row on, the cell below dims and grows its stem to the left or right, toward
    // the cell just chosen.
    const int below = after.choice(row - 1);
    const bool right = Rules::GoesRight(row, below, slot);
    steps.push_back(Meanwhile(
        Animate(CellPicHolder(row - 1, below), Prop::kColor,
                Over(0.3, Color{1, 1, 1}, Color{kDimmed, kDimmed, kDimmed}, kEaseInOut))));
    steps.push_back(Show(Stem(row - 1, below, right)));
    steps.push_back(Start(Stem(row - 1, below, right), StemClip(right)));
  }
  steps.push_back(Sfx(Sound("click_right")));
  // The ruler flashes: up to full at 0.3 and gone again at 0.6.
  steps.push_back(Animate(kRulerRight, Prop::kAlpha,
                          {{0, kLinear, 0}, {0.3, kEaseOut, 1}, {0.6, kEaseOut, 0}}));
  // Opened at the end of the steps, so the next row is not offered while this one is still being
  // shown. The top row has none after it.
  steps.push_back([this, row, slot] {
    if (row < Rules::kRows) OpenCells(row + 1, Rules::NextSlots(row + 1, slot));
  });
  Move(after, InOrder(steps));
}

// Shows the overflow by lighting the refused sum's colour from the last lit ball to the end of the
// scale, then takes the path back. With 3 before and a larger sum refused, blue balls 3 and up are
// played; from 0 the run starts at ball 1.
void FlowerPath::Wrong(int before, int after) {
  const bool blue = after > 0;
  cmn_.Run(
      Lock(),
      [this, blue, before] {
        EachBall({blue, std::max(std::abs(before), 1), Rules::kBalls},
                 [](const Object& ball) { ball.SetAlpha(1).SetFrame(0).Play(); });
      },
      Sfx(Sound("click_wrong")), Wait(0.3), Show(kRulerWrong),
      Play(kRulerWrong, "func_wrong_ruler"), [this] { Undo(true); });
}

// Takes back the whole path, not just the last cell. The record is emptied at once, and the old
// rules are kept to know what to animate. The flag tells whether the wrong ruler is showing and
// has to fade too.
void FlowerPath::Undo(bool ruler) {
  const Rules old = rules();
  const int n = old.chosen();
  Store(Rules());
  if (n == 0) return cmn_.Run(Lock(), Unlock());
  const int now = cell_count_;
  const int before = previous_cell_count_;
  const Rules::Balls lit = Rules::LitFor(now);
  EachBall({lit.blue, 1, lit.count}, [](const Object& ball) { ball.FadeTo(0, 0.3); });
  // Both colours may show: after a refused sum, or when the last choice crossed zero.
  if ((before < 0 && now > 0) || (before > 0 && now < 0)) {
    // With 1 before and -2 now, before > 0 picks blue ball 1, as the run above covers the current
    // sum's colour.
    Obj(Ball(before > 0, 1)).FadeTo(0, 0.3);
  }
  // Rows up to n were closed when they were chosen, so just the open one above them is left.
  CloseRow(n + 1);

  // Both steps run after this method has returned, so they hold their own copies of the row count
  // and the old choices.
  const auto back = [this, n, ruler, old] {
    cell_count_ = 0;
    previous_cell_count_ = 0;
    cmn_.Run(Sfx(Sound("click_down")));
    if (ruler) Obj(kRulerWrong).Animate(Prop::kAlpha, Over(0.5, 1, 0, kEaseIn));
    Obj(kFirstWay).Animate(Prop::kAlpha, Over(0.5, 1, 0, kEaseInOut));
    for (int row = 1; row <= n; ++row) {
      const int chosen = old.choice(row);
      for (int slot = 1; slot <= Rules::Slots(row); ++slot) {
        if (!Rules::HasCell(row, slot)) continue;
        // Cells passed over were faded out when their row was chosen and come back now; the chosen
        // one is visible already and needs its colour and stem undone.
        if (slot != chosen) {
          Obj(Cell(row, slot)).Animate(Prop::kAlpha, Over(0.5, 0, 1));
          continue;
        }
        Obj(CellPicHolder(row, slot)).SetColor({1, 1, 1});
        for (bool right : {true, false}) {
          const Object stem = Obj(Stem(row, slot, right));
          // The fade starts from full, so a stem that was not showing would flash if it were faded
          // as well.
          if (stem.alpha() > 0) stem.Animate(Prop::kAlpha, Over(0.5, 1, 0, kEaseInOut));
        }
      }
    }
  };
  const auto freed = [this, n] {
    for (int row = 1; row <= n; ++row) {
      for (int slot = 1; slot <= Rules::Slots(row); ++slot) {
        // Winds the stems back to their first frame, so that the next path does not find them
        // grown.
        for (bool right : {true, false}) Obj(Stem(row, slot, right)).IfPresent().SetFrame(0);
      }
    }
    // No cell lies below the first row, hence 0 for the slot beneath.
    OpenCells(1, Rules::NextSlots(1, 0));
  };
  cmn_.Run(Lock(), Wait(0.3), back, Wait(0.3), Unlock(), freed);
}

void FlowerPath::Reset() {
  if (IsSettled()) return;
  Undo(false);
}

void FlowerPath::Skip() {
  if (IsSettled()) return;
  const int open = rules().open_row();
  record().skip = true;
  // A moment for each row left, as a climb to the top would take, with the board standing still.
  Move(Rules::Solved(), Wait(0.2 * (Rules::kRows - std::min(open, Rules::kRows))));
}

// The parts marked Meanwhile run beside the slide of the background, which takes 1 second and sets
// the pace. A replay leaves out the win sound and the bloom and just waits a moment.
Steps FlowerPath::Finale() {
  return InOrder(Meanwhile(Fade(kInterface, 1, 0, 0.5)),
                 Meanwhile(Animate(kInterface, Prop::kY, Over(0.5, 0, kDrop, kEaseOut))),
                 Meanwhile(Fade(kCells, 1, 0, 0.5)),
                 Meanwhile(Animate(kCells, Prop::kY, Over(0.5, 0, kDrop, kEaseOut))),
                 Animate(kBack, Prop::kY, Over(1, kBoardInView, kBloomed, kEaseOut)),
                 If(InReplay(), {Wait(0.5)}, {Sfx(Sound("click_win")), Play(kBloom, "")}));
}

}  // namespace

Flowers::Flowers(Level& level)
    : MiniGame(level, {.chapter = "level3",
                       .name = "mg_flowers",
                       .location = "rm_terminal",
                       .make_puzzle = Make<FlowerPath>}) {}

// The cells are copies made by Draw, so they are deleted on closing. The puzzle may not be found,
// in which case there is nothing to clear.
void Flowers::Close() {
  MiniGame::Close();
  if (auto* path = level_.Find<FlowerPath>()) path->DeleteCells();
}

}  // namespace wh::level3
