#include "game/interface/screens/subroom_frame.h"

#include <utility>

#include "engine/input/pointer.h"
#include "game/core/object_names.h"
#include "game/interface/frame_grid.h"
#include "game/interface/messages.h"
#include "game/mechanics/audio.h"
#include "game/mechanics/scroll_zones.h"

namespace wh {
namespace {

constexpr FrameStyle kFrame{.corner = {150, 149}, .mid = {10, 10}, .border = {25, 25}};
constexpr Vec2 kClearRim{4, 4};  // of the frame's picture
constexpr char kFreeFrame[] = "grd_int_frame_subroom_impl";
constexpr double kScrollWindow = 512;
constexpr double kFieldReach = 1500;  // past any screen's edge
constexpr const char* kScrollControls[] = {"button_top",   "button_down", "button_left",
                                           "button_right", "gate_top",    "gate_bot",
                                           "gate_left",    "gate_right"};

}  // namespace

void SubroomFrame::Add(double layer) {
  LoadImplementation();
  Mount(layer);
  root().SetEnabled(false);

  // A close is a press and a release on a close control, so that letting go of something carried
  // over the frame, or of a press that began in the zone, never closes it.
  Bind("ArmClose", [this] {
    close_armed_ = true;
    engine().pointer().WaitForRelease([this] { close_armed_ = false; });
  });
  Bind("FieldCloseClick", [this] {
    if (close_armed_) ButtonCloseClick();
  });
  Bind("ButtonCloseClick", [this] {
    if (!close_armed_) return;
    ButtonCloseClick();
    level_.audio.PlayCommon("aud_game_click_1");
  });
}

void SubroomFrame::Construct(const std::string& zone, Vec2 drawn_size, bool free_zz) const {
  for (const char* control : kScrollControls) {
    Obj("obj_int_frame_subroom_frame_{}", control).SetEnabled(false);
  }
  if (level_.scroll_zones.IsScrolling(zone)) level_.scroll_zones.SubroomScrollButtSet(zone);

  const Vec2 inner = InnerSize(zone, drawn_size);
  PlaceCloseFields(inner);
  // A zone's crop cuts a free-standing frame too, which must therefore fit inside it.
  const bool is_cropped = free_zz && Obj(zone).crop();
  ChooseFrame(zone, is_cropped ? inner + kClearRim * 2 : GetParamsForGrid(kFrame, inner), free_zz);
}

void SubroomFrame::Show(const Keys& alpha, const Keys& pos, const Keys& scale) const {
  root().SetVisible(true).SetActive(true);
  Fly(alpha, pos, scale, [this] { root().SetInput(true); });
}

void SubroomFrame::Hide(const Keys& alpha, const Keys& pos, const Keys& scale) const {
  Fly(alpha, pos, scale, [this] { root().SetEnabled(false); });
}

void SubroomFrame::DisableActivityWhenOpenGameOptions() {
  if (!root().active()) return;
  frozen_by_options_ = true;
  root().SetActive(false);
}

void SubroomFrame::EnableActivityWhenCloseGameOptions() {
  if (std::exchange(frozen_by_options_, false)) root().SetActive(true);
}

Vec2 SubroomFrame::InnerSize(const std::string& zone, Vec2 drawn_size) const {
  if (level_.scroll_zones.IsScrolling(zone)) {
    const Vec2 back = Obj("spr_{}_back", GetObjectName(zone)).DrawnSize();
    return level_.scroll_zones.GetScrollSubroomOrient(zone) == ScrollOrient::kHorizontal
               ? Vec2{kScrollWindow, back.y}
               : Vec2{back.x, kScrollWindow};
  }
  if (const auto crop = Obj(zone).crop()) return crop->size();
  if (const auto input_rect = Obj(zone).input_rect()) return input_rect->size();
  return drawn_size;
}

// The free-standing frame lies among the zone's own objects, so that they can reach out over it. It
// is a copy, because the story may delete the zone.
void SubroomFrame::ChooseFrame(const std::string& zone, Vec2 outer, bool free_zz) const {
  FrameGridSet(level_.scene, name(), outer, kFrame);
  const Object standard = Obj("grd_int_frame_subroom").SetVisible(!free_zz);
  Obj(kFreeFrame).IfPresent().Delete();
  if (free_zz) standard.Clone(kFreeFrame).SetVisible(true).AttachTo(zone);
}

void SubroomFrame::PlaceCloseFields(Vec2 inner) const {
  const Vec2 half = inner * 0.5;
  const auto field = [this](std::string_view side) {
    return Obj("obj_int_frame_subroom_{}", side);
  };
  field("top").SetY(-half.y).SetInputRect(Rect{-half.x, -kFieldReach, inner.x, kFieldReach});
  field("bot").SetY(half.y).SetInputRect(Rect{-half.x, 0, inner.x, kFieldReach});
  field("left").SetX(-half.x);
  field("right").SetX(half.x);
}

void SubroomFrame::Fly(const Keys& alpha, const Keys& pos, const Keys& scale, Callback done) const {
  root().SetInput(false).Animate(Prop::kPos, pos).Animate(Prop::kScale, scale);
  root().Animate(Prop::kAlpha, alpha, std::move(done));
}

void SubroomFrame::ButtonCloseClick() const {
  if (!close_blocked_) Send(Event_FrameSubroom_Click{});
}

}  // namespace wh
