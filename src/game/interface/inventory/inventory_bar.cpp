/*
 * Runs the inventory bar, which slides in and out and takes in items that fly from the scene. An
 * item is kept twice, as a count with a callback in `entries_` and as a slot in `row_`. An
 * ordinary close goes through Hide, which waits on a shared timer before StartHide weighs the
 * reasons to stay open. `flights_` counts the items on their way, so each start needs its
 * EndFlight. A task header moves the bar by a path of its own and holds off ordinary closing
 * meanwhile.
 */
#include "game/interface/inventory/inventory_bar.h"

#include <algorithm>
#include <utility>

#include "engine/scene/flights.h"
#include "game/core/object_names.h"
#include "game/interface/extras/extras_facade.h"
#include "game/interface/inventory/task_header.h"
#include "game/interface/messages.h"
#include "game/interface/text/black_bar_text.h"
#include "game/mechanics/achievements.h"
#include "game/mechanics/audio.h"

namespace wh {
namespace {

constexpr char kBackground[] = "spr_int_inventory";
// Holds one action at a time: the close check, or the end of a re-layout.
constexpr char kMoveTimer[] = "tmr_int_inventory_items_move";
constexpr char kActivityTimer[] = "int_inventory_timer_active_portable";

// A larger y is lower: the hidden bar sits 73 below its open place.
constexpr double kShowPosY = 672;
constexpr double kHidePosY = 745;
constexpr double kWaitPosY = 596;  // unseen, while a hidden-object panel is up
constexpr double kShowAnimTime = 0.6;
constexpr double kSinkTime = TaskHeader::kMoveAnimTimeBeg;
// The rest of the header's time, so sinking and rising together end with it.
constexpr double kRiseTime = TaskHeader::kMoveAnimTimeEnd - TaskHeader::kMoveAnimTimeBeg;
constexpr double kCloseCheckDelay = 0.1;
constexpr double kIdleTime = 10;

constexpr double kItemScale = 0.7;
constexpr double kItemScaleFocus = 0.8;
constexpr double kItemScaleHide = 0;
constexpr double kItemFlyTime = 0.5;
constexpr double kIdleItemAlpha = 0.7;
// What a larger scene object shrinks to on its way into a slot.
constexpr double kLandingSize = 64;

std::string Arrow(ScrollSide side) { return Name("obj_int_inventory_btn_{}", ToString(side)); }

}  // namespace

InventoryBar::InventoryBar(Level& level)
    : Widget(level, "int_inventory"),
      row_(level, name(), {.scale = kItemScale, .focus_scale = kItemScaleFocus},
           {.unfocused = [this] { Hide(false); },
            .return_started = [this] { ++flights_; },
            .returned =
                [this] {
                  // Pairs with the increment in `return_started`; a count left above 0 would keep
                  // the bar open for good.
                  EndFlight();
                  Hide(false);
                },
            // A drop gets its own answer, so the remark on the one before must not outlast it.
            .dropping =
                [this] {
                  if (auto* caption = level_.Find<BlackBarText>()) caption->HideRemark();
                }}) {}

void InventoryBar::Add(double layer) {
  LoadImplementation();
  Mount(layer);
  level_.scene.Create(Kind::kTimer, kActivityTimer).AttachTo(name());
  BindControls();
  Subscribe<Command_Inventory_IncreaseZ>([this] { FollowTab(true); });
  Subscribe<Command_Inventory_DecreaseZ>([this] { FollowTab(false); });
}

void InventoryBar::BindControls() {
  const auto click = [this] { level_.audio.PlayCommon("aud_menu_clk"); };
  Bind("Show", [this] { Show(true); });
  Bind("ShowGlobalTask", [this, click] {
    level_.extras.ShowGlobalTask();
    click();
  });
  for (const ScrollSide side : kScrollSides) {
    Obj(Arrow(side)).On(Trigger::kRelease, [this, click, side] {
      ArrowClick(side);
      click();
    });
  }
}

// A further copy of an item raises its count and takes no new slot.
void InventoryBar::AddObject(const std::string& item, const std::string& from, Callback done) {
  const Object source = Obj(from);
  source.SetInput(false);
  // With its source gone, the item skips the flight below and arrives at once.
  if (engine().IsLevelLoading()) source.Delete();

  Entry& entry = entries_[item];
  entry.func = std::move(done);
  const bool is_new = ++entry.count == 1;
  if (is_new) row_.Append(item);
  row_.Reveal(item);
  if (is_new) {
    row_.Place(item);
    Obj(item).SetInput(true).ReleaseGraphics();
    // In a closed bar the new item starts at nothing and grows with the others when the bar opens.
    if (is_autohide_ && !is_inventory_opened_) row_.Holder(item).SetScale(kItemScaleHide);
  }

  if (source) {
    FlyIn(item, source);
  } else {
    Arrive(item);
  }
  // Comes after FlyIn, whose flight is the reason that lets an auto-hiding bar open.
  Show();
  MoveObjects();
}

void InventoryBar::FlyIn(const std::string& item, const Object& from) {
  // The count goes into the carrier's name, so two copies of one item can be in the air under
  // different names.
  const int count = entries_.at(item).count;
  const Object carrier = level_.scene.Create(
      Kind::kContainer, Name("fly_int_inventory_{}_{}", GetObjectName(item), count));
  carrier.SetInput(false).AttachTo(kFlightLayer).SetAbsolutePos(from.AbsolutePos());

  // Scale and angle are read before the object changes parent and set again after, so that it does
  // not jump on the screen.
  const Vec2 scale = from.AbsoluteScale();
  const double angle = from.AbsoluteAngle();
  from.AttachTo(carrier.name()).SetPos({}).SetScale(scale).SetAngle(angle);
  const Vec2 drawn = from.DrawnSize();
  // The longer side decides, and a mirrored, negative scale counts by its size. Drawn 200 by 100
  // at scale 0.5, the object measures 100, so its scale ends at 0.32 and its longer side at 64.
  const double size = std::max(drawn.x * std::abs(scale.x), drawn.y * std::abs(scale.y));
  if (size > kLandingSize) {
    from.Animate(Prop::kScale,
                 {{0, kLinear, scale}, {kItemFlyTime, kEaseInOut, scale * (kLandingSize / size)}});
  }

  ++flights_;
  const auto land = [this, item, from] {
    from.Delete();
    Arrive(item);
    EndFlight();
    Hide();
  };
  // Only the first copy uncovers the item in its slot; for later ones it is there already.
  engine().flights().Start({.object = carrier.name(),
                            .target = row_.Home(item).name(),
                            .done = land,
                            .reveals_target = count == 1});
}

void InventoryBar::Arrive(const std::string& item) {
  // An item deleted during its flight has no entry left, so its callback does not run, though the
  // flight is still counted off.
  if (const auto entry = entries_.find(item); entry != entries_.end()) Run(entry->second.func);
}

void InventoryBar::EndFlight() {
  OnMovementEnd();
  --flights_;
}

void InventoryBar::DeleteObject(const std::string& item) {
  // The whole entry goes, whatever its count: three copies leave in one call.
  if (entries_.erase(item) == 0) return;
  if (item == row_.dragged()) is_mouse_over_inventory_ = false;
  row_.Delete(item);
  MoveObjects();
  // Must follow MoveObjects, which starts the same timer and would replace the close check.
  Hide();
}

void InventoryBar::ShowObject(const std::string& item) {
  if (row_.Reveal(item)) MoveObjects();
}

std::vector<InventoryBar::InvObject> InventoryBar::GetInvObjects() const {
  std::vector<InvObject> objects;
  for (const std::string& item : row_.window().names()) {
    objects.push_back({item, row_.window().SlotOf(item)});
  }
  return objects;
}

std::string InventoryBar::ArrowTowards(std::string_view item) const {
  const SlotWindow& window = row_.window();
  if (!window.Contains(item) || window.IsInView(window.SlotOf(item))) return {};
  // Slots count from the left end of the view, so a negative one lies to the left.
  return Arrow(window.SlotOf(item) < 0 ? ScrollSide::kLeft : ScrollSide::kRight);
}

void InventoryBar::ArrowClick(ScrollSide side) {
  if (!is_objects_moving_ && row_.Scroll(side)) MoveObjects();
}

void InventoryBar::MoveObjects() {
  for (const ScrollSide side : kScrollSides) {
    const bool usable = row_.window().CanScroll(side);
    Obj(Arrow(side)).SetInput(usable);
    Obj("spr_int_inventory_btn_{}", ToString(side)).SetVisible(usable);
    Obj("spr_int_inventory_btn_{}_na", ToString(side)).SetVisible(!usable);
  }
  is_objects_moving_ = !row_.window().names().empty();  // an empty row reports no arrival
  row_.Slide([this] {
    OnMovementEnd();
    is_objects_moving_ = false;
  });
  // A second way to free the arrows. A Hide in the meantime takes over this timer, and then the
  // arrival above has to clear the flag.
  Obj(kMoveTimer).StartTimer(SlotRow::kMoveTime, [this] { is_objects_moving_ = false; });
}

void InventoryBar::Show(bool mouse_over) {
  is_mouse_over_inventory_ = mouse_over;
  const bool has_reason = flights_ > 0 || !is_autohide_ || mouse_over;
  // On an open bar Show turns into a request to close: it drops the pointer's hold, even when
  // called with true, and leaves the rest to StartHide.
  if (is_inventory_opened_ || !has_reason) return Hide(false);

  Obj(kBackground).SetInput(false);
  block_input_inventory_ = true;
  ArmActivityTimer();
  is_inventory_opened_ = true;
  ShowAnim();
}

// Without a value the pointer's hold stays as it was. A new call restarts the short wait.
void InventoryBar::Hide(std::optional<bool> mouse_over) {
  if (mouse_over) is_mouse_over_inventory_ = *mouse_over;
  Obj(kMoveTimer).StartTimer(kCloseCheckDelay, [this] { StartHide(); });
}

void InventoryBar::StartHide() {
  const bool held_open = is_opened_for_taskheader_ || is_mouse_over_inventory_ || flights_ > 0 ||
                         !is_autohide_ || !row_.dragged().empty();
  // The flag is cleared only once nothing holds the bar, so a refused close leaves it marked open
  // for the next try.
  if (held_open || !std::exchange(is_inventory_opened_, false)) return;
  Slide(kHidePosY, kItemScaleHide, {});
}

void InventoryBar::ArmActivityTimer() {
  Obj(kActivityTimer).StartTimer(kIdleTime, [this] { Hide(false); });
}

void InventoryBar::OnMovementEnd() {
  // Slides, flights and the row all report here, but only the first end after an opening acts.
  if (!std::exchange(block_input_inventory_, false)) return;
  ArmActivityTimer();
  Obj(kBackground).SetInput(true);
}

void InventoryBar::ShowAnim() {
  if (!impl().visible()) Reappear();
  Slide(kShowPosY, kItemScale, {});
}

void InventoryBar::Slide(double y, double item_scale, Callback done) {
  for (const std::string& item : row_.window().names()) {
    row_.Holder(item).ScaleTo(item_scale, kShowAnimTime, kEaseInOut);
  }
  SlideTo(y, kShowAnimTime, std::move(done));
}

void InventoryBar::SlideTo(double y, double seconds, Callback done) {
  // Starts from the present height, so a move turned round half-way does not jump.
  impl().Animate(Prop::kY, {{0, kLinear, impl().y()}, {seconds, kEaseInOut, y}},
                 [this, done = std::move(done)] {
                   OnMovementEnd();
                   Run(done);
                 });
}

// Those who lead the player to a side room keep the bar's input in their own hands.
void InventoryBar::Reappear() const {
  if (state().currentprogress == Track::kSecret) {
    impl().SetVisible(true);
  } else if (!level_.achievements.go_acievements) {
    impl().SetVisible(true).SetInput(true);
  }
}

void InventoryBar::ShowForTaskHeader() {
  SlideTo(TaskHeader::kMoveAnimPosYBot, kSinkTime, [this] {
    impl().SetVisible(false).SetInput(false);
    SlideTo(kWaitPosY, kRiseTime, {});
  });
  // Set at once and not after the slide, so that a close check during the sinking is already
  // refused.
  is_opened_for_taskheader_ = true;
  is_inventory_opened_ = true;
}

void InventoryBar::HideForTaskHeader() {
  SlideTo(TaskHeader::kMoveAnimPosYBot, kRiseTime, [this] {
    Reappear();
    // A bar that stays open rises in one move, never resting half off the edge on its way.
    if (!is_autohide_) return Show();
    Slide(kHidePosY, kItemScaleHide, {});
  });
  // Cleared before the first move ends, since the Show in its callback would take a bar marked
  // open for one to close.
  is_opened_for_taskheader_ = false;
  is_inventory_opened_ = false;
}

// A scene has no use for the items, so they are only there to be looked at.
void InventoryBar::FollowTab(bool in_front) const {
  // The step is relative, so the two messages must alternate; two raises in a row lift the bar by
  // 2.
  root().SetLayer(root().layer() + (in_front ? 1 : -1));
  Obj("spr_int_inventory_header").SetVisible(!in_front);
  Obj("obj_int_inventory").SetInput(!in_front).SetAlpha(in_front ? kIdleItemAlpha : 1);
  if (!is_opened_for_taskheader_) return;

  // A move still running would carry the bar on past the place set here.
  impl().StopAnimation(Prop::kY).SetY(in_front ? kShowPosY : kWaitPosY);
  impl().SetVisible(in_front).SetInput(in_front);
  // An earlier close may have shrunk the items to nothing.
  for (const std::string& item : row_.window().names()) row_.Holder(item).SetScale(kItemScale);
}

}  // namespace wh
