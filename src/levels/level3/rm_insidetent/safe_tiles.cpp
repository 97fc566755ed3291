/*
 * Puts the safe's tile lock on screen and turns clicks into moves of a SafeTilesRules board.
 * ChooseButton() holds the selection in chosen_; a second click on the same tile pushes on a copy
 * of the board and hands that copy to Move() with the animations. Draw() and ShowArrows() paint
 * from rules(), so the objects follow the board and not the other way round. Proceed() looks for a
 * stuck board and sends it to Reset().
 */
#include "levels/level3/rm_insidetent/safe_tiles.h"

#include "game/mechanics/cursor_kinds.h"

namespace wh::level3 {

using namespace steps;
using Cell = SafeTilesRules::Cell;

namespace {

constexpr char kPanel[] = "obj_lvl3safe_game";
constexpr char kPanel2[] = "obj_lvl3safe_game_2";
constexpr char kLayer[] = "obj_lvl3safe_layer_1";
constexpr char kTiles[] = "obj_lvl3safe_buttons";
constexpr char kMarker[] = "obj_lvl3safe_move";
constexpr char kGate[] = "gmg_lvl3safe_safe";
constexpr char kDoor[] = "anm_lvl3safe_door";
constexpr char kDoorClip[] = "func_open_safe_door";
constexpr double kFade = 0.3;
constexpr double kSlide = 0.6;
constexpr int kLayerUnder = 5;
constexpr int kLayerOver = 6;

std::string Tile(int tile) { return Name("spr_lvl3safe_button_{}", tile); }
std::string Lamp(int tile) { return Tile(tile) + "_win"; }
std::string Highlight(int tile) { return Tile(tile) + "_focus"; }
std::string Arrow(int direction) { return Name("spr_lvl3safe_move_{}", direction); }

// Columns give x and rows give y, counted from the centre cell: {3, 3} lands on {0, 0} and {1, 4}
// on {80, -160}.
Vec2 PosOf(Cell at) { return {80.0 * (at.column - 3), 80.0 * (at.row - 3)}; }

}  // namespace

void SafeTiles::Init() {
  win().HintsAt(kGate);
  Bind("ChooseButton", [this](int tile) { ChooseButton(tile); });
  Bind("FocusButton", [this](int tile, int inout) { FocusButton(tile, inout == 1); });
  Bind("OpenMg", [this] { cmn_.Run(OpenMg()); });

  const Condition code_on = Done("use_safecode");
  place_.OnPreOpen([this] { Prepare(); });
  // Clearing active_ before Leave() keeps a later close from leaving again until OpenMg() has run
  // once more.
  place_.OnPreClose([this, code_on] {
    if (!code_on.Holds(cmn_) || !active_ || IsSettled()) return;
    active_ = false;
    Leave();
  });
  place_.OnClose(If(code_on && !Done(win().name()), {Conceal(kPanel), Hide(kPanel2)}));
}

Step SafeTiles::OpenMg() {
  // active_ changes when this step runs, not when OpenMg() builds the sequence. The move runs
  // alongside the scaling, and both last 0.7.
  return InOrder(
      Lock(), [this] { active_ = true; }, Meanwhile(MoveTo(kLayer, {-27, 52}, 0.7)),
      Animate(kLayer, Prop::kScale, {{0, kLinear, Vec2{1, 1}}, {0.7, kLinear, Vec2{1.5, 1.5}}}),
      Meanwhile(FadeIn(kPanel2, 0.5)), FadeIn(kPanel, 0.5), Begin(), Reveal(kPanel),
      Put(kLayer, {0, 0}),
      [](Cmn& cmn) {
        // The zoom left the layer at 1.5, so it goes back to full size under the raised panel,
        // ready for the next opening.
        cmn.Obj(kLayer).SetScale({1, 1});
      });
}

void SafeTiles::Draw() {
  const SafeTilesRules board = rules();
  for (int tile = 1; tile <= SafeTilesRules::kTiles; ++tile) {
    Obj(Tile(tile)).SetPos(PosOf(board.cell(tile))).SetAlpha(1);
    Obj(Lamp(tile)).SetAlpha(board.IsLit(tile) ? 1 : 0);
  }
  if (chosen_ != 0) {
    Obj(kMarker).SetPos(PosOf(board.cell(chosen_))).SetAlpha(1);
    cmn_.Run(ShowArrows(chosen_));
  } else {
    Obj(kMarker).SetAlpha(0);
  }
}

Step SafeTiles::ShowArrows(int tile) {
  // The board is read when the step runs. At the starting layout tile 2 shows left and right:
  // tiles 1 and 3 have free cells beyond them, while up is forbidden and tile 8 stands beyond tile
  // 5.
  return [this, tile] {
    const SafeTilesRules::Flags arrows = rules().CountArrows(tile);
    for (int direction = 1; direction <= 4; ++direction)
      Obj(Arrow(direction)).SetAlpha(arrows.at(direction - 1) ? 1 : 0);
    Obj(kMarker).SetPos(PosOf(rules().cell(tile)));
  };
}

Steps SafeTiles::Deselect() {
  // The selection is cleared at the call, before the returned fades are run, so a second call
  // gives an empty list.
  const int was = std::exchange(chosen_, 0);
  if (was == 0) return {};
  return {Meanwhile(FadeOut(Highlight(was), kFade)), FadeOut(kMarker, kFade)};
}

void SafeTiles::ChooseButton(int tile) {
  if (IsSettled() || tile < 1 || tile > SafeTilesRules::kTiles) return;
  if (chosen_ == 0) {
    chosen_ = tile;
    cmn_.Run(Lock(), Sfx("aud_mmg_zz_lvl3safe_click"), ShowArrows(tile), FadeIn(kMarker, kFade),
             Unlock());
    return;
  }
  if (chosen_ != tile) {
    const int was = std::exchange(chosen_, tile);
    // The marker must be gone before ShowArrows() moves it, or it would be seen jumping between
    // tiles.
    cmn_.Run(Lock(), Sfx("aud_mmg_zz_lvl3safe_unclick"), Meanwhile(FadeOut(Highlight(was), kFade)),
             FadeOut(kMarker, kFade), ShowArrows(tile), FadeIn(kMarker, kFade), Unlock());
    return;
  }

  // A second click on the selected tile pushes its neighbours away.
  chosen_ = 0;
  SafeTilesRules board = rules();
  // Lights are compared over the whole board, since a push can also change a tile that stays put
  // by taking away or bringing a neighbour. Pushing tile 2 at the start lights tiles 1 and 3 on
  // {2, 1} and {2, 5}.
  const SafeTilesRules::Lights before = board.CheckButtons();
  const std::vector<SafeTilesRules::Push> pushes = board.PushFrom(tile);
  const SafeTilesRules::Lights after = board.CheckButtons();
  Steps slides;
  for (const SafeTilesRules::Push& push : pushes)
    slides.push_back(Meanwhile(MoveTo(Tile(push.tile), PosOf(push.to), kSlide)));
  Steps lamps;
  bool lit = false, unlit = false;
  for (int each = 1; each <= SafeTilesRules::kTiles; ++each) {
    const bool was = before.at(each - 1), is = after.at(each - 1);
    if (was == is) continue;
    lamps.push_back(Meanwhile(Fade(Lamp(each), was ? 1 : 0, is ? 1 : 0, kFade)));
    (is ? lit : unlit) = true;
  }
  if (lit) lamps.push_back(Sfx("aud_mmg_zz_lvl3safe_right"));
  if (unlit) lamps.push_back(Sfx("aud_mmg_zz_lvl3safe_wrong"));
  if (lit || unlit) lamps.push_back(Wait(kFade));
  // A tile without arrows can be clicked twice too: nothing slides, and the wait only covers the
  // marker's fade.
  const bool moved = !pushes.empty();
  Move(board, slides, Meanwhile(FadeOut(kMarker, kFade)),
       moved ? Sfx("aud_mmg_zz_lvl3safe_move") : Step(Steps()), Wait(moved ? kSlide : kFade),
       lamps);
}

void SafeTiles::FocusButton(int tile, bool on) {
  Obj(Tile(tile)).SetLayer(on ? kLayerOver : kLayerUnder);
  // The selected tile keeps its highlight until it is let go.
  if (tile == chosen_) {
    level_.cursors.ShowCursor(on ? CURSOR_HAND : CURSOR_DEFAULT);
    return;
  }
  Hover(Highlight(tile), on);
}

void SafeTiles::Proceed() {
  // While some tile can still push, the base class carries on.
  if (!rules().CheckForReset()) return PuzzleOf::Proceed();
  cmn_.Run(Sfx("aud_mmg_zz_lvl3safe_reset"),
           Animate(kTiles, Prop::kAlpha,
                   {{0, kEaseIn, 1.0},
                    {0.3, kEaseIn, 0.0},
                    {0.6, kEaseIn, 1.0},
                    {0.9, kEaseIn, 0.0},
                    {1.2, kEaseIn, 1.0}}),
           [this] { Reset(); });
}

void SafeTiles::Reset() {
  if (IsSettled()) return;
  const SafeTilesRules before = rules();
  const SafeTilesRules start;
  Steps out, in;
  for (int tile = 1; tile <= SafeTilesRules::kTiles; ++tile) {
    if (before.cell(tile) == start.cell(tile)) continue;
    out.push_back(Meanwhile(Fade(Tile(tile), 1, 0, kFade)));
    in.push_back(Meanwhile(Fade(Tile(tile), 0, 1, kFade)));
  }
  // Read before Deselect(), which sets chosen_ to 0.
  const bool was_chosen = chosen_ != 0;
  const Steps deselect = Deselect();
  if (out.empty()) {
    if (was_chosen) cmn_.Run(Lock(), deselect, Unlock());
    return;
  }
  record().skip = false;
  // The fades out do not hold the sequence, so either the marker's fade or a plain wait of equal
  // length must pass before Draw() moves the tiles.
  Move(
      start, out, deselect.empty() ? Wait(kFade) : Step(deselect), [this] { Draw(); }, in,
      Wait(kFade));
}

Steps SafeTiles::ShowSkip(const SafeTilesRules& before) {
  // The lit tiles stay; the others fill the free marked cells in order.
  std::vector<Cell> free_cells;
  for (const Cell& at : SafeTilesRules::kWinCells) {
    // A marked cell under an unlit tile counts as free, because that tile is moved as well. Lit
    // tiles stand on marked cells, so there are as many free cells as unlit tiles and at() below
    // stays in range.
    const int standing = before.FindTile(at);
    if (standing == 0 || !before.IsLit(standing)) free_cells.push_back(at);
  }
  Steps out, place, in;
  size_t next = 0;
  for (int tile = 1; tile <= SafeTilesRules::kTiles; ++tile) {
    if (before.IsLit(tile)) continue;
    const Cell to = free_cells.at(next++);
    out.push_back(Meanwhile(Fade(Tile(tile), 1, 0, kFade)));
    place.push_back([this, tile, to] {
      Obj(Tile(tile)).SetPos(PosOf(to));
      Obj(Lamp(tile)).SetAlpha(1);
    });
    in.push_back(Meanwhile(Fade(Tile(tile), 0, 1, kFade)));
  }
  const Steps deselect = Deselect();
  return InOrder(out, deselect.empty() ? Wait(kFade) : Step(deselect), place, in, Wait(kFade));
}

// The panel goes and the door swings open on what the safe holds.
Steps SafeTiles::Finale() {
  // Both panels stay opaque for 1 second and fade over the next 0.5; the first runs alongside the
  // second, so they go together before the door plays.
  const Keys linger = {{0, kLinear, 1.0}, {1, kLinear, 1.0}, {1.5, kLinear, 0.0}};
  return {Sfx("aud_mmg_zz_lvl3safe_win"),
          Delete(kGate),
          Rewind(kDoor, kDoorClip),
          Show("obj_lvl3safe_inside", "spr_lvl3safe_door_solved"),
          Meanwhile(Animate(kPanel2, Prop::kAlpha, linger)),
          Animate(kPanel, Prop::kAlpha, linger),
          Sfx("aud_zz_lvl3safe_open_safe"),
          Play(kDoor, kDoorClip)};
}

}  // namespace wh::level3
