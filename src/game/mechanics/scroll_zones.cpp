/*
 * Slides the background of the open zone between two ends along one axis and switches the frame's
 * buttons to match. No direction is stored: NextMove derives the coming move from where the
 * background stands. SubroomScrollButtSet sets the frame for that move at rest, while
 * ScrollSubroom locks the input, switches the sides, runs the animation and calls the zone's hooks
 * before and after it.
 */
#include "game/mechanics/scroll_zones.h"

#include <cmath>
#include <utility>

#include "game/core/object_names.h"
#include "game/core/zones.h"
#include "game/mechanics/audio.h"
#include "game/mechanics/input_lock.h"
#include "game/mechanics/texts.h"

namespace wh {
namespace {

constexpr double kWindow = 512;
constexpr double kSecondsPerUnit = 0.002;
constexpr double kPressTime = 0.3;
constexpr Vec2 kRest{1, 1};
constexpr Vec2 kPressed{0.7, 0.7};

// One side of the frame, and the move that its button starts.
struct Side {
  std::string_view move;
  std::string_view button_name;
  std::string_view gate_name;

  std::string button() const { return Name("obj_int_frame_subroom_frame_button_{}", button_name); }
  std::string gate() const { return Name("obj_int_frame_subroom_frame_gate_{}", gate_name); }
  std::array<std::string, 2> lights() const {
    return {Name("spr_int_frame_subroom_frame_button_{}", button_name),
            Name("fx_int_frame_subroom_frame_button_{}_light", button_name)};
  }
};

constexpr Side kLeft{"left", "left", "left"};
constexpr Side kRight{"right", "right", "right"};
// The names differ by use: hooks are told "up" where button and gate say "top", and "down" names
// both the move and the button where the gate says "bot".
constexpr Side kTop{"up", "top", "top"};
constexpr Side kBottom{"down", "down", "bot"};

}  // namespace

struct ScrollZones::Move {
  Prop axis;
  double from;
  double to;
  Side ahead;
  Side behind;

  // A background 1024 long has 512 units to travel, which takes 1.024 seconds. The distance may be
  // negative, hence the abs.
  double seconds() const { return std::abs(to - from) * kSecondsPerUnit; }
};

void ScrollZones::Init() {
  Bind("ScrollSubroom", [this] { ScrollSubroom(); });
}

bool ScrollZones::IsScrolling(std::string_view zone) const { return Plan(zone).Exists(); }

ScrollOrient ScrollZones::GetScrollSubroomOrient(std::string_view zone) const {
  const Vec2 size = BackSize(zone);
  // A square background counts as vertical.
  return size.x > size.y ? ScrollOrient::kHorizontal : ScrollOrient::kVertical;
}

void ScrollZones::SubroomScrollButtSet(std::string_view zone) const {
  const Move move = NextMove(zone);
  for (const auto& [side, lit] : {std::pair{move.ahead, true}, {move.behind, false}}) {
    Obj(side.button()).SetEnabled(true).SetInput(lit);
    Obj(side.gate()).SetEnabled(true).SetInput(lit);
    for (const std::string& light : side.lights()) Obj(light).SetAlpha(lit);
  }
}

void ScrollZones::ScrollSubroom(Callback func_after) const {
  if (!level_.zones.IsInSubRoom()) return;
  const std::string zone = level_.zones.GetCurrentSubRoom();
  // Must be planned before the background moves, since afterwards NextMove would give the way
  // back. The closure keeps this copy, so both hooks are told the same move.
  const Move move = NextMove(zone);
  level_.texts.HideNote();
  if (const auto hook = level_.zones.hooks(zone).PreScroll) hook(move.ahead.move);

  // A zone is open at this point, so Lock takes effect in a hidden-object scene as well.
  level_.lock.Lock();
  // Reads func_after before the default fills it in. A call without a callback counts as a button
  // press, with click and button animation, and unlocks at the end. A caller that passes one has
  // to release the lock itself.
  SwitchButtons(move, !func_after);
  if (!func_after) func_after = [this] { level_.lock.Unlock(); };
  Plan(zone).Animate(move.axis, {{0, kLinear, move.from}, {move.seconds(), kLinear, move.to}},
                     [this, zone, move, func_after] {
                       // Runs ahead of the Scroll hook, so the default unlock cannot undo a lock
                       // that the hook takes.
                       func_after();
                       if (const auto hook = level_.zones.hooks(zone).Scroll) hook(move.ahead.move);
                     });
}

void ScrollZones::SwitchButtons(const Move& move, bool pressed) const {
  for (const auto& [side, lit] : {std::pair{move.ahead, false}, {move.behind, true}}) {
    Obj(side.button()).SetInput(lit);
    Obj(side.gate()).SetInput(lit);
    for (const std::string& light : side.lights()) {
      // Starts from the opposite value and lasts as long as the slide, so that the lights change
      // over along with it.
      Obj(light).SetAlpha(!lit).FadeTo(lit, move.seconds());
    }
  }
  if (!pressed) return;
  level_.audio.PlayCommon("aud_game_click_scroll_zz");
  Obj(move.ahead.button())
      .Animate(
          Prop::kScale,
          {{0, kLinear, kRest}, {kPressTime / 2, kLinear, kPressed}, {kPressTime, kLinear, kRest}});
}

// Any place but 0 counts as the far end.
ScrollZones::Move ScrollZones::NextMove(std::string_view zone) const {
  const Vec2 size = BackSize(zone);
  const Vec2 pos = Plan(zone).pos();
  const bool horizontal = GetScrollSubroomOrient(zone) == ScrollOrient::kHorizontal;
  // At 1024 by 512, x goes from 0 to -512 and the right side is ahead. At 512 by 1024, y goes from
  // 0 to 512 and the top is ahead.
  const Move out = horizontal ? Move{Prop::kX, 0, kWindow - size.x, kRight, kLeft}
                              : Move{Prop::kY, 0, size.y - kWindow, kTop, kBottom};
  const bool at_start = (horizontal ? pos.x : pos.y) == 0;
  // The way back swaps both the ends and the sides. It starts from the planned far end, not from
  // the position just read.
  return at_start ? out : Move{out.axis, out.to, out.from, out.behind, out.ahead};
}

Object ScrollZones::Plan(std::string_view zone) const {
  return Obj("obj_{}_background", GetObjectName(zone));
}

Vec2 ScrollZones::BackSize(std::string_view zone) const {
  return Obj("spr_{}_back", GetObjectName(zone)).DrawnSize();
}

}  // namespace wh
