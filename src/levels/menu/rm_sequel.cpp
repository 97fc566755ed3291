/*
 * Lets the player enlarge one of three stacked pictures, page through them in a ring and shrink
 * the current one back into its slot. Both kinds of slide begin with BeginSlide, which raises
 * is_sliding_ and refuses new input until the callback of the last animation lowers it.
 * screen_curr_ names the picture that current() and the slot lookups work on, so it must be set
 * before they are used.
 */
#include "levels/menu/rm_sequel.h"

#include <array>

#include "engine/content/strings.h"
#include "engine/services/phone_bridge.h"
#include "game/core/rooms.h"
#include "game/dialogs/dialogs.h"
#include "game/port/port.h"

namespace wh::menu {
namespace {

// Where a picture lies in the stack, and where its dot is.
struct Slot {
  Vec2 pos;
  double layer;
  double dot_x;
};
constexpr std::array<Slot, 3> kSlots{
    {{{230, 640}, 3, -48}, {{230, 400}, 2, 0}, {{230, 160}, 1, 47}}};
constexpr int kScreens = kSlots.size();

constexpr char kVeil[] = "spr_sequel_screen_black";
constexpr char kButtons[] = "obj_sequel_btn_screen_hub";
constexpr char kDots[] = "spr_sequel_circles";
constexpr char kMarker[] = "spr_sequel_circle";

constexpr double kStackedScale = 0.3;
constexpr double kEnlargedLayer = 11;
constexpr double kVeilAlpha = 0.6;
constexpr double kVeilTime = 0.2;
constexpr double kMoveTime = 0.3;
constexpr double kLeaveTime = 1;
constexpr double kPagingTime = 1.3;
constexpr double kLeaveDistance = 1100;

// Numbers count from 1. The starting value 0 of screen_curr_ has no slot, and at() would throw for
// it.
const Slot& SlotOf(int number) { return kSlots.at(number - 1); }

}  // namespace

void SneakPeek::Init() {
  const Strings& strings = engine().strings();
  Obj("txt_sequel_text")
      .SetLiteral(
          Name("{}\"{}\"?", strings.Get("str_sequel_text_1"), strings.Get("window_title_ce")));
  Obj("txt_sequel_sneakpeak").SetAlpha(0);

  const auto leave_for = [this](PhoneBridge::Page page) {
    // The page is copied into the returned callback, which runs long after Init has ended.
    return [this, page] {
      engine().phone().OpenPage(page);
      Leave();
    };
  };
  Bind("ScreenDown", [this](int number) { ScreenDown(number); });
  Bind("ArrowDown", [this](int way) { ArrowDown(way); });
  Bind("BackDown", [this] { Leave(); });
  Bind("SequelDown", leave_for(PhoneBridge::Page::kRating));
  Bind("SequelFeedbackDown", leave_for(PhoneBridge::Page::kFeedback));
}

void SneakPeek::ScreenDown(int number) {
  if (!BeginSlide(Port::kTapGuardTime)) return;
  is_enlarged_ = !is_enlarged_;
  // The number matters only for enlarging. When shrinking, the picture that is already enlarged
  // goes back, whichever number came in.
  if (is_enlarged_) {
    screen_curr_ = number;
    Enlarge();
  } else {
    Shrink();
  }
  Obj(kVeil).SetInput(is_enlarged_).FadeTo(is_enlarged_ ? kVeilAlpha : 0, kVeilTime);
  Obj(kButtons).SetEnabled(is_enlarged_);
  // The dots fade for as long as the picture moves, 0.3 seconds, so their callback can end the
  // slide for both.
  Obj(kDots).FadeTo(is_enlarged_ ? 1 : 0, kMoveTime, kLinear, [this] { is_sliding_ = false; });
}

void SneakPeek::Enlarge() {
  current().SetLayer(kEnlargedLayer).MoveTo(kFieldCentre, kMoveTime, kEaseInOut);
  current().ScaleTo(1, kMoveTime, kEaseInOut);
  // Each key is a time, an easing and a value: the buttons stay invisible for 0.1 seconds and are
  // full at 0.4, just after the picture has arrived.
  Obj(kButtons).Animate(Prop::kAlpha, {{0, kLinear, 0}, {0.1, kLinear, 0}, {0.4, kLinear, 1}});
  Obj(kMarker).SetX(SlotOf(screen_curr_).dot_x);
}

void SneakPeek::Shrink() {
  current().MoveTo(SlotOf(screen_curr_).pos, kMoveTime, kEaseInOut);
  current().ScaleTo(kStackedScale, kMoveTime, kEaseInOut);
  RestackAfter(0.1);
}

void SneakPeek::ArrowDown(int way) {
  if (!BeginSlide(kPagingTime)) return;
  const Object old = current();
  const Slot old_slot = SlotOf(screen_curr_);
  // The old picture leaves 1100 units to the side that the sign of way gives. Once there it jumps
  // back to its place in the stack, already at the stacked scale.
  old.MoveTo(kFieldCentre + Vec2{kLeaveDistance * way, 0}, kLeaveTime, kEaseInOut,
             [old, old_slot] { old.SetPos(old_slot.pos); });
  old.ScaleTo(kStackedScale, kLeaveTime, kEaseInOut);
  // Must come before screen_curr_ changes, since it reads the current picture and its layer.
  RestackAfter(0.9);

  // From 3 with way 1: (2 + 1 + 3) % 3 + 1 = 1. From 1 with way -1: (0 - 1 + 3) % 3 + 1 = 3.
  screen_curr_ = (screen_curr_ - 1 + way + kScreens) % kScreens + 1;
  const Object marker = Obj(kMarker);
  marker.FadeTo(0, kMoveTime, kEaseInOut, [marker, x = SlotOf(screen_curr_).dot_x] {
    // Fading out takes 0.3 seconds and fading in 0.7, so the marker is back when the old picture
    // has left, at 1 second.
    marker.SetX(x).FadeTo(1, kLeaveTime - kMoveTime, kEaseInOut);
  });
  Obj(kButtons).Animate(Prop::kAlpha, {{0, kLinear, 1},
                                       {kMoveTime, kLinear, 0},
                                       {kLeaveTime, kLinear, 0},
                                       {kPagingTime, kLinear, 1}});
  current().SetLayer(kEnlargedLayer).MoveTo(kFieldCentre, kMoveTime, kEaseInOut);
  // This is the longest part of the turn, 1.3 seconds, equal to the guard time given to
  // BeginSlide. Ending the slide earlier would let a new one start on a picture still growing.
  current().SetScale(0.4).ScaleTo(1, kPagingTime, kEaseInOut, [this] { is_sliding_ = false; });
}

void SneakPeek::Leave() const {
  level_.dialogs.button_click_sound();
  level_.rooms.GotoRoom("rm_menu");
}

bool SneakPeek::BeginSlide(double guard_seconds) {
  // Testing and setting are one step. A refused call leaves the flag up for the slide that owns
  // it, and makes no sound.
  if (std::exchange(is_sliding_, true)) return false;
  level_.dialogs.button_click_sound();
  level_.port.TapDown(guard_seconds);
  return true;
}

void SneakPeek::RestackAfter(double seconds) const {
  // The picture and layer are captured by value, because paging may have moved screen_curr_ on
  // before the timer fires.
  level_.port.callFuncTimer(seconds, [screen = current(), layer = SlotOf(screen_curr_).layer] {
    screen.SetLayer(layer);
  });
}

}  // namespace wh::menu
