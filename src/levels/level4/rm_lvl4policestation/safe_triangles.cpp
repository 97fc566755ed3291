/*
 * Runs the triangle puzzle on the box: the rules keep a flag for each triangle still to find, and
 * the row of numbers shown is derived from those flags. `OpenMg` starts play; each click either
 * flashes a triangle as wrong or passes a changed board to `Move`. Reset and skip compare the
 * earlier board with the full or empty one to fade just the triangles that change, then call
 * `Draw` to settle the rest.
 */
#include "levels/level4/rm_lvl4policestation/safe_triangles.h"

#include "engine/engine.h"
#include "levels/level4/rm_lvl4policestation/safe_dial.h"

namespace wh::level4 {

using namespace steps;

namespace {

constexpr char kPanel[] = "obj_lvl4safe_triangles_mmg";
constexpr char kRow[] = "txt_lvl4safe_combinations";
constexpr char kBox[] = "anm_firecabinet_box";
constexpr char kPieces[] = "spr_lvl4safe_triangle";
constexpr double kFade = 0.3;
constexpr double kSlide = 40;

std::string Triangle(int triangle) { return Name("obj_lvl4safe_triangles_{}", triangle); }
std::string Wrong(int triangle) { return Name("spr_lvl4safe_triangles_{}_wrong", triangle); }

// The current row's numbers, one blank apart; nothing once every triangle is found.
std::string RowText(const SafeTrianglesRules& rules) {
  // The first row shows "9 1 11" and asks for triangle 6; once that is gone, the text becomes "5
  // 13 11".
  const int row = rules.CurrentRow();
  if (row == 0) return {};
  const auto& shown = SafeTrianglesRules::kRows.at(row - 1).shown;
  return Name("{} {} {}", shown[0], shown[1], shown[2]);
}

}  // namespace

void SafeTriangles::Init() {
  win().HintsAt(kPanel);
  cmn_.level.engine.handlers().Bind("rm_lvl4policestation.zz_lvl4safe.OnTriangleClick",
                                    [this](int triangle) { OnTriangleClick(triangle); });
  PlayableWhen(Done("use_triangle"));
}

Step SafeTriangles::OpenMg() {
  return InOrder(Lock(), Fade(kPanel, 0, 1, 0.5), Begin(), Reveal(kPanel));
}

Step SafeTriangles::WriteRow() {
  return [this] { Obj(kRow).SetLiteral(RowText(rules())); };
}

void SafeTriangles::Draw() {
  const SafeTrianglesRules board = rules();
  for (int triangle = 1; triangle <= SafeTrianglesRules::kTriangles; ++triangle) {
    const bool left = board.IsLeft(triangle);
    // A found triangle is merely transparent, so its input must go off too.
    Obj(Triangle(triangle)).SetAlpha(left ? 1 : 0).SetInput(left);
    Obj(Wrong(triangle)).SetAlpha(0);
  }
  cmn_.Run(WriteRow());
}

void SafeTriangles::OnTriangleClick(int triangle) {
  if (IsSettled() || triangle < 1 || triangle > SafeTrianglesRules::kTriangles) return;
  SafeTrianglesRules board = rules();
  // A triangle that fits a later row is wrong as well: at the start 11 is refused, since row 1
  // wants 6. The board is then unchanged, so there is no `Move`.
  if (!board.Pick(triangle)) {
    cmn_.Run(Lock(), Sfx("aud_zz_lvl4safe_triangle_wrong"),
             Animate(Wrong(triangle), Prop::kAlpha,
                     {{0, kLinear, 0.0}, {0.15, kLinear, 1.0}, {0.6, kLinear, 0.0}}),
             Unlock());
    return;
  }
  // The row's numbers slide out to the left and the next ones in from the right.
  const Vec2 at = Obj(kRow).pos();
  // `WriteRow` must come between the two slides, while the row is invisible. From x = 100 the old
  // numbers leave to 60, the new ones start at 140 and come back to 100.
  Move(board, Sfx("aud_zz_lvl4safe_triangle_right"), Disable(Triangle(triangle)),
       Meanwhile(FadeOut(Triangle(triangle), kFade)), Meanwhile(Fade(kRow, 1, 0, kFade)),
       MoveTo(kRow, {at.x - kSlide, at.y}, kFade), WriteRow(), Put(kRow, {at.x + kSlide, at.y}),
       Meanwhile(Fade(kRow, 0, 1, kFade)), MoveTo(kRow, at, kFade));
}

void SafeTriangles::Reset() {
  // Tested before `Zero()`, or a settled box would still wipe the dial's record.
  if (IsSettled()) return;
  dial_.Zero();
  PuzzleOf::Reset();
}

Steps SafeTriangles::ShowReset(const SafeTrianglesRules& before) {
  Steps back;
  for (int triangle = 1; triangle <= SafeTrianglesRules::kTriangles; ++triangle) {
    // Triangles not yet found are already visible; fading them from 0 would make them blink.
    if (!before.IsLeft(triangle)) back.push_back(Meanwhile(Fade(Triangle(triangle), 0, 1, kFade)));
  }
  if (back.empty()) return {};
  // The fades run side by side, so the wait lets them end before `Draw` gives the returned
  // triangles their input back.
  return InOrder(Meanwhile(Fade(kRow, 1, 0, kFade)), back, Wait(kFade), [this] { Draw(); });
}

Steps SafeTriangles::ShowSkip(const SafeTrianglesRules& before) {
  Steps out;
  for (int triangle = 1; triangle <= SafeTrianglesRules::kTriangles; ++triangle) {
    if (before.IsLeft(triangle)) {
      // Input goes first, so that a fading triangle takes no click.
      out.push_back(Disable(Triangle(triangle)));
      out.push_back(Meanwhile(FadeOut(Triangle(triangle), kFade)));
    }
  }
  return InOrder(out, Meanwhile(Fade(kRow, 1, 0, kFade)), Wait(kFade), [this] { Draw(); });
}

// The panel lingers, and then the box's lid and its triangles fade away.
Steps SafeTriangles::Finale() {
  // The box and the pieces fade over the same half second; the `win()` event then deletes them
  // with the panel.
  return {
      Animate(kPanel, Prop::kAlpha, {{0, kLinear, 1.0}, {0.5, kLinear, 1.0}, {1, kLinear, 0.0}}),
      Sfx("aud_zz_lvl4safe_open_after_mmg_small"), Meanwhile(FadeOut(kBox, 0.5)),
      FadeOut(kPieces, 0.5)};
}

}  // namespace wh::level4
