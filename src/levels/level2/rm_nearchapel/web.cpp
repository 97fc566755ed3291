#include "levels/level2/rm_nearchapel/web.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/input/pointer.h"
#include "engine/services/sound.h"
#include "game/interface/focus_fade.h"
#include "game/mechanics/cursor_kinds.h"
#include "game/port/port.h"

namespace wh::level2 {

using namespace steps;

namespace {

using Rules = CobwebRules;

constexpr char kBoard[] = "obj_cobweb_minigame";
constexpr char kFly[] = "obj_cobweb_fly";
constexpr char kSpider[] = "obj_cobweb_spider";
constexpr char kLoop[] = "assets/levels/level2/audio/sfx/aud_mmg_zz_cobweb_loop";
constexpr double kLoopFade = 0.5;
constexpr double kTurnTime = 0.3;
constexpr double kRearrangeTime = 0.5;
constexpr double kPi = 3.14159265358979;
constexpr double kReach = 166;
constexpr double kSquare = 90;

constexpr std::array<Vec2, Rules::kPlaces> kCentres = {
    {{-137, -137}, {-137, 137}, {137, 137}, {137, -137}}};

// One stretch of the spider's walk: where it goes, and the heading it turns to once there.
struct Leg {
  Vec2 to;
  double heading;
};
using Legs = std::vector<Leg>;

// The spider's walk is the same but for three places: place 1, which the strand crosses straight
// or bends through, place 2, crossed low or high, and place 4, which bends where place 1 did not.
const Legs kIntoWeb = {{{0, -72}, 1.77}, {{-28, -66}, 0.39}};
const Legs kPlace1Straight = {{{-56, -137}, 1.96}};
const Legs kPlace1Bent = {{{-56, -137}, 2.17}, {{-105, -106}, 1.64}, {{-169, -107}, 2.41}};
const Legs kRoundTheLeft = {{{-195, -81}, 2.74}, {{-221, -2}, 3.43}};
const Legs kPlace2Low = {{{-195, 79}, 3.14}, {{-195, 195}, 4.7}};
const Legs kPlace2High = {{{-195, 79}, 4.7}, {{-80, 80}, 3.14}};
const Legs kRoundTheBottom = {{{-83, 194}, 4.35}, {{0, 225}, 6.27}, {{0, 72}, 5.01},
                              {{53, 53}, 3.94},   {{79, 77}, 5.06}, {{134, 56}, 5.84},
                              {{155, 0}, 6.56}};
const Legs kPlace4Bent = {{{136, -59}, 6.28}, {{137, -97}, 5.43}, {{176, -136}, 5.97}};
const Legs kPlace4Straight = {{{136, -59}, 5.85}};
const Legs kOutOfWeb = {{{191, -194}, 5.47}};
// The last stop, where the spider leaves the web without turning again.
constexpr Vec2 kOutside = {287, -285};

Legs SpiderWalk(bool straight_first, bool high) {
  Legs walk;
  for (const Legs* part : {&kIntoWeb, straight_first ? &kPlace1Straight : &kPlace1Bent,
                           &kRoundTheLeft, high ? &kPlace2High : &kPlace2Low, &kRoundTheBottom,
                           straight_first ? &kPlace4Bent : &kPlace4Straight, &kOutOfWeb}) {
    walk.insert(walk.end(), part->begin(), part->end());
  }
  return walk;
}

std::string Wheel(int wheel) { return Name("obj_cobweb_minigame_poligon_{}", wheel); }
std::string Rotor(int wheel) { return Name("obj_cobweb_minigame_poligon_{}_rotate", wheel); }
std::string Way(int way) { return Name("obj_cobweb_minigame_{}_way", way); }
std::string Strand(int wheel) { return Name("obj_cobweb_minigame_poligon_{}_way", wheel); }
Vec2 Centre(int place) { return kCentres.at(place - 1); }
// Turn r is drawn at r eighths of a full turn, counter-clockwise as the player sees it.
double Angle(int turn) { return turn * kPi / 4; }

double Distance(Vec2 from, Vec2 to) { return std::hypot(to.x - from.x, to.y - from.y); }
// 500 pixels a second, and no flight longer than 0.6 s.
double FlightTime(Vec2 from, Vec2 to) { return std::min(Distance(from, to) * 0.002, 0.6); }

// The place whose square holds the point, or 0 in the band between the squares.
int PlaceAt(Vec2 point) {
  for (int place = 1; place <= Rules::kPlaces; ++place) {
    const Vec2 centre = Centre(place);
    if (std::abs(point.x - centre.x) < kSquare && std::abs(point.y - centre.y) < kSquare) {
      return place;
    }
  }
  return 0;
}

std::set<std::string> Highlights(const Rules::Path& path) {
  std::set<std::string> names;
  for (const int way : path.ways) names.insert(Way(way));
  for (const int wheel : path.wheels) names.insert(Strand(wheel));
  return names;
}

}  // namespace

void Web::Init() {
  Bind("StartDrag", [this](int wheel) { Lift(wheel); });
  Bind("DragWheel", [this] { Follow(); });
  Bind("DropWheel", [this] { Drop(); });
  Bind("OnButtonClick", [this](int wheel) { Turn(wheel); });
  Bind("OnWheelFocus", [this](int wheel, int on) {
    level_.cursors.ShowCursor(on ? CURSOR_GET : CURSOR_DEFAULT);
    FadeFocus(Obj(Name("spr_cobweb_minigame_poligon_{}_select", wheel)), on != 0, kAnimTime,
              kEaseOut);
  });
  Bind("OnButtonFocus", [this](int wheel, int on) {
    level_.cursors.ShowCursor(on ? CURSOR_HAND : CURSOR_DEFAULT);
    FadeFocus(Obj(Name("spr_cobweb_minigame_poligon_{}_rotate_button_select", wheel)), on != 0,
              kAnimTime, kEaseOut);
  });

  PlayableWhen(Done("use_spider"));
  place_.OnPreClose([this] {
    if (cmn_.IsEventDone("use_spider") && !IsWon()) {
      cmn_.level.engine.sound().Stop(kLoop, kLoopFade);
    }
  });

  // The web is gone with the spider that walked out of it, and the way to the swamp open.
  win()
      .End(Delete("anm_cobweb_web", kBoard, "gzz_nearchapel_cobweb", "obj_nearchapel_cobweb",
                  "spr_nearchapel_cobweb_spider"),
           Reveal("grm_nearchapel_swamp"),
           [](Cmn& cmn) { cmn.level.port.GrmEventLightOn("grm_nearchapel_swamp_focus"); })
      .Then(CloseZone());
}

void Web::Reset() {
  // On the start layout there is nothing to put back.
  if (IsSettled() || rules() == Rules()) return;
  PuzzleOf::Reset();
}

Step Web::Open() {
  return InOrder(Lock(), Fade(kBoard, 0, 1, 0.5), Unlock(), Begin(), Enable(kBoard));
}

void Web::Draw() {
  const Rules now = rules();
  for (int place = 1; place <= Rules::kPlaces; ++place) {
    Obj(Wheel(now.wheel_on(place))).AttachTo(kBoard).SetPos(Centre(place));
  }
  for (int wheel = 1; wheel <= Rules::kPlaces; ++wheel) {
    Obj(Rotor(wheel)).SetAngle(Angle(now.turn(wheel)));
  }
  held_ = 0;
  cmn_.Run(Relight(false));
}

Step Web::Relight(bool animate) {
  return [this, animate](Cmn& cmn) {
    std::set<std::string> now = Highlights(rules().LitPath(held_));
    bool lights_up = false;
    for (const std::string& name : lit_) {
      if (now.contains(name)) continue;
      if (animate)
        cmn.Run(Meanwhile(Fade(name, 1, 0, 0.3)));
      else
        Obj(name).SetAlpha(0);
    }
    for (const std::string& name : now) {
      if (lit_.contains(name)) continue;
      lights_up = true;
      if (animate)
        cmn.Run(Meanwhile(Fade(name, 0, 1, 0.3)));
      else
        Obj(name).SetAlpha(1);
    }
    if (!animate) {
      // A first drawing after a load finds every highlight dark, whatever is remembered.
      for (const std::string& name : now) Obj(name).SetAlpha(1);
    }
    lit_ = std::move(now);
    if (animate && lights_up) cmn.Run(Sfx("aud_mmg_zz_cobweb_right"));
  };
}

void Web::Turn(int wheel) {
  if (IsSettled()) return;
  Rules after = rules();
  const double from = Angle(after.turn(wheel));
  after.Turn(wheel);
  // From turn 0 the wheel goes on to -1, not back round to 7.
  const double to = from - kPi / 4;
  const std::string light = Name("spr_cobweb_minigame_poligon_{}_rotate_button_light", wheel);
  const int click = random().Between(1, 3);
  Move(
      after, Sfx(Name("aud_mmg_zz_cobweb_click_{}", click)),
      Meanwhile(
          Animate(Rotor(wheel), Prop::kAngle, {{0, kLinear, from}, {kTurnTime, kLinear, to}})),
      Animate(light, Prop::kAlpha, {{0, kLinear, 1.0}, {0.1, kLinear, 0.0}, {0.3, kLinear, 1.0}}),
      [this, wheel] { Obj(Rotor(wheel)).SetAngle(Angle(rules().turn(wheel))); }, Relight(true));
}

Vec2 Web::Cursor() const {
  const Vec2 pointer = cmn_.level.engine.pointer().pos();
  const Vec2 origin = Obj(kBoard).AbsolutePos();
  return {std::clamp(pointer.x - origin.x, -kReach, kReach),
          std::clamp(pointer.y - origin.y, -kReach, kReach)};
}

// The wheel is lifted as the drag begins and flies up to the hand, and its strand goes dark while
// it is in hand.
void Web::Lift(int wheel) {
  if (IsSettled() || held_ != 0) return;
  held_ = wheel;
  grip_ = Cursor();
  cmn_.Run(Sfx("aud_mmg_zz_cobweb_take_drop"));
  level_.cursors.Set(CURSOR_NULL);
  const Vec2 home = Centre(rules().place_of(wheel));
  Obj(Wheel(wheel)).AttachTo(kFly).SetPos(home);
  rising_ = true;
  rise_from_ = home;
  rise_start_ = cmn_.level.engine.time();
  rise_time_ = FlightTime(home, grip_);
  cmn_.Run(MoveTo(Wheel(wheel), grip_, rise_time_), [this, wheel] {
    if (!rising_ || held_ != wheel) return;
    rising_ = false;
    Obj(Wheel(wheel)).SetPos(Cursor());
  });
  cmn_.Run(Relight(true));
}

// The drag would put the wheel back under the pointer; while it flies up, the flight holds it.
void Web::Follow() {
  if (held_ == 0) return;
  if (!rising_) {
    Obj(Wheel(held_)).SetPos(Cursor());
    return;
  }
  const double done =
      rise_time_ > 0 ? std::clamp((cmn_.level.engine.time() - rise_start_) / rise_time_, 0.0, 1.0)
                     : 1.0;
  Obj(Wheel(held_))
      .SetPos({rise_from_.x + (grip_.x - rise_from_.x) * done,
               rise_from_.y + (grip_.y - rise_from_.y) * done});
}

// A wheel dropped on another's place changes places with it; dropped elsewhere it goes home.
void Web::Drop() {
  const int wheel = std::exchange(held_, 0);
  rising_ = false;
  if (wheel == 0 || IsSettled()) return;
  level_.cursors.Set(CURSOR_DEFAULT);
  const Rules before = rules();
  const int from = before.place_of(wheel);
  const Vec2 at = Cursor();
  const int onto = PlaceAt(at) != 0 ? PlaceAt(at) : from;
  const std::string moved = Wheel(wheel);
  Rules after = before;
  Steps show = {Sfx("aud_mmg_zz_cobweb_take_drop"), Attach(moved, kBoard), Put(moved, at),
                MoveTo(moved, Centre(onto), FlightTime(at, Centre(onto)))};
  if (onto != from) {
    const int other = before.wheel_on(onto);
    after.Exchange(wheel, other);
    const std::string displaced = Wheel(other);
    // The displaced wheel shows at once on the dropped one's old place, is lifted to where the
    // player gripped that one, and is set down again.
    const Vec2 home = Centre(from);
    const Vec2 grip = grip_;
    show.insert(show.end(), {Sfx("aud_mmg_zz_cobweb_take_drop"), Attach(displaced, kFly),
                             Put(displaced, home), MoveTo(displaced, grip, FlightTime(home, grip)),
                             Sfx("aud_mmg_zz_cobweb_take_drop"), Attach(displaced, kBoard),
                             MoveTo(displaced, home, FlightTime(grip, home))});
  }
  show.push_back(Relight(true));
  // One win test for the whole move, so that an exchange that completes the path walks once.
  Move(after, show);
}

Steps Web::Rearrange(const Rules& before, const Rules& after) {
  Steps steps;
  for (int wheel = 1; wheel <= Rules::kPlaces; ++wheel) {
    const Vec2 from = Centre(before.place_of(wheel));
    const Vec2 to = Centre(after.place_of(wheel));
    Obj(Wheel(wheel)).AttachTo(kBoard).SetPos(from);
    if (from.x != to.x || from.y != to.y) {
      steps.push_back(Meanwhile(MoveTo(Wheel(wheel), to, kRearrangeTime)));
    }
    if (before.turn(wheel) != after.turn(wheel)) {
      steps.push_back(Meanwhile(Animate(Rotor(wheel), Prop::kAngle,
                                        {{0, kLinear, Angle(before.turn(wheel))},
                                         {kRearrangeTime, kLinear, Angle(after.turn(wheel))}})));
    }
  }
  held_ = 0;
  steps.push_back(Wait(kRearrangeTime));
  steps.push_back(Relight(true));
  return steps;
}

Steps Web::ShowReset(const Rules& before) { return Rearrange(before, Rules()); }

Steps Web::ShowSkip(const Rules& before) { return Rearrange(before, Rules::Solved()); }

// The spider walks the lit path out of the web, and the web falls apart.
Steps Web::Finale() {
  return {[this](Cmn& cmn) {
            Obj(kSpider).SetLayer(20);
            cmn.Run(Start("anm_cobweb_spider"));
            cmn.level.engine.sound().Play(kLoop, SoundKind::kEffect, true);
          },
          Walk(),
          [](Cmn& cmn) { cmn.level.engine.sound().Stop(kLoop, kLoopFade); },
          Sfx("aud_mmg_zz_cobweb_win_dissapear"),
          Show("anm_cobweb_win_mmg"),
          Play("anm_cobweb_win_mmg", "func_win_mmg")};
}

Step Web::Walk() {
  const Rules now = rules();
  // The wheel on place 1 says which pair of walks its strand makes; wheel 2's turn says which
  // of its openings the spider crosses place 2 by.
  const bool straight_first = now.wheel_on(1) == 1;
  const bool high = now.turn(2) == 4;
  Steps steps;
  Vec2 from = {0, 0};
  double heading = 0;
  for (const auto& [to, turn_to] : SpiderWalk(straight_first, high)) {
    steps.push_back(MoveTo(kSpider, to, FlightTime(from, to)));
    from = to;
    steps.push_back(
        Animate(kSpider, Prop::kAngle,
                {{0, kLinear, heading}, {std::abs(turn_to - heading) / 10, kLinear, turn_to}}));
    heading = turn_to;
  }
  steps.push_back(MoveTo(kSpider, kOutside, FlightTime(from, kOutside)));
  return steps;
}

}  // namespace wh::level2
