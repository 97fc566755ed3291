#include "game/core/zones.h"

#include <utility>

#include "engine/content/scene_files.h"
#include "engine/input/pointer.h"
#include "engine/input/zoom.h"
#include "game/core/rooms.h"
#include "game/interface/interface.h"
#include "game/port/port.h"

namespace wh {
namespace {

constexpr char kVeil[] = "spr_subroom_black_screen";
constexpr double kVeilAlpha = 0.8;
constexpr double kMoveTime = 0.5;
constexpr Vec2 kDefaultEnd{512, 350};

// The way of a zone, which its frame shares.
struct Motion {
  Keys alpha;
  Keys pos;
  Keys scale;

  // `from` and `to` are how far the zone has grown, 0 or 1.
  Motion(double from, double to, Vec2 from_pos, Vec2 to_pos, Ease ease)
      : alpha{{0, kLinear, from}, {kMoveTime, ease, to}},
        pos{{0, kLinear, from_pos}, {kMoveTime, ease, to_pos}},
        scale{{0, kLinear, Vec2{from, from}}, {kMoveTime, ease, Vec2{to, to}}} {}

  void Move(const Object& zone) const {
    zone.Animate(Prop::kAlpha, alpha).Animate(Prop::kPos, pos).Animate(Prop::kScale, scale);
  }
};

// The veil reports the end of a move, since the story may delete a zone that is under way.
void FadeVeil(const Object& veil, double from, double to, Callback done) {
  veil.Animate(Prop::kAlpha, {{0, kLinear, from}, {kMoveTime, kLinear, to}}, std::move(done));
}

// A zone that is a bare container is as large as its largest child.
Vec2 SizeOf(Scene& scene, const Object& zone) {
  Vec2 size = zone.DrawnSize();
  if (size.x > 0 && size.y > 0) return size;
  for (const std::string& child : zone.children()) {
    const Vec2 child_size = scene[child].DrawnSize();
    if (child_size.x * child_size.y > size.x * size.y) size = child_size;
  }
  return size;
}

}  // namespace

void Zones::Init() {
  engine().scene_files().Load("assets/levels/common/mod_subroom_impl");
  root().AttachTo(kLevelRoot);
}

void Zones::GotoSubRoom(std::string zone, ZoneOpening opening) {
  if (IsShown()) return;
  const auto fixed_end = level_.game.zz_end_pos.find(zone);
  pos_end_ = fixed_end != level_.game.zz_end_pos.end() ? fixed_end->second
                                                       : opening.pos_end.value_or(kDefaultEnd);
  pos_beg_ = opening.pos_beg.value_or(engine().pointer().pos());
  shown_ = current_zz_ = std::move(zone);
  // A remark on the room does not stand over the close-up; the zone's own come after this.
  level_.interface.BBTHideRemark();

  level_.interface.CheaterUpdateSubroom(shown_);
  engine().zoom().Reset();
  PrepareForTouch(/*allow_zoom=*/false);
  Show(opening.free_zz);
}

void Zones::CloseSubRoom() {
  if (IsShown() && !IsInSubRoom()) return;
  PrepareForTouch(/*allow_zoom=*/true);
  current_zz_.clear();
  // A remark made in the close-up goes with it; the closing hooks' own come after this.
  if (IsShown()) {
    level_.interface.BBTHideRemark();
    Hide();
  }
}

bool Zones::ApplyObj(std::string_view item, std::string_view target) const {
  return engine().pointer().IsDroppedOn(item, target,
                                        IsInSubRoom() ? current_zz_ : level_.rooms.GetCurrent());
}

void Zones::PrepareForTouch(bool allow_zoom) const {
  level_.port.TapDown(kMoveTime);
  level_.port.Scale(allow_zoom);
  level_.port.EndPopUp();
}

void Zones::Show(bool free_zz) {
  is_animating_ = true;
  level_.rooms.SetCurrentRoomEnabled(false);
  root().SetEnabled(true);
  const Object zone = Obj(shown_).SetLayer(1).SetInput(false).AttachTo(name());

  const Motion growth(0, 1, pos_beg_, pos_end_, kEaseIn);
  growth.Move(zone);
  FadeVeil(Obj(kVeil), 0, kVeilAlpha, [this] { ShowEnd(); });
  level_.interface.ConstructFrameSubroom(SizeOf(level_.scene, zone), free_zz);
  level_.interface.ShowFrameSubroom(growth.alpha, growth.pos, growth.scale);
  Run(hooks(shown_).PreOpen);
}

void Zones::ShowEnd() {
  is_animating_ = false;
  Obj(shown_).SetInput(true);
  Run(hooks(shown_).Open);
}

void Zones::Hide() {
  is_animating_ = true;
  const Object zone = Obj(shown_).SetInput(false);
  Run(hooks(shown_).PreClose);

  const Motion shrinking(1, 0, pos_end_, pos_beg_, kLinear);
  shrinking.Move(zone);
  FadeVeil(Obj(kVeil), kVeilAlpha, 0, [this] { HideEnd(); });
  level_.interface.HideFrameSubroom(shrinking.alpha, shrinking.pos, shrinking.scale);
}

void Zones::HideEnd() {
  Run(hooks(shown_).Close);
  const Object zone = Obj(std::exchange(shown_, {})).Detach();
  if (engine().IsPhone()) zone.ReleaseGraphics();
  root().SetEnabled(false);
  is_animating_ = false;
  level_.rooms.SetCurrentRoomEnabled(true);
}

}  // namespace wh
