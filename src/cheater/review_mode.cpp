#include "cheater/review_mode.h"

#include <cmath>

#include "engine/input/pointer.h"

namespace wh::cheater {
namespace {

constexpr char kField[] = "obj_cheater_review_field";
constexpr char kCaption[] = "txt_cheater_review_field";

constexpr Color kRed{1, 0, 0};
constexpr double kBlinkTime = 0.3;
constexpr double kPulseTime = 1.5;
constexpr double kFitPeriod = 0.01;

// Of the mark's and the plate's picture, before scaling.
constexpr double kPictureSize = 64;
constexpr double kPlateHalfWidth = 150;
constexpr double kPlateDistance = kPlateHalfWidth + 36;
constexpr double kLinkHalfWidth = 9;

constexpr double kEighthTurn = 0.785;
constexpr double kQuarterTurn = 1.57;
constexpr double kThreeEighthsTurn = 2.355;

double AngleOf(Vec2 way) { return std::atan2(way.y, way.x); }

// Right, up, down or left: the nearest to `way`.
Vec2 SideOf(Vec2 way) {
  const double angle = AngleOf(way);
  if (angle < -kThreeEighthsTurn || angle >= kThreeEighthsTurn) return {-1, 0};
  if (angle < -kEighthTurn) return {0, -1};
  return angle < kEighthTurn ? Vec2{1, 0} : Vec2{0, 1};
}

Vec2 Times(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace

void ReviewMode::Init() {
  Bind("ReviewMark", [this] { ReviewMark(); });
  Bind("ReviewTextEditingDone", [this] { ReviewTextEditingDone(); });
  Subscribe<ScreenshotSaved>([this](const ScreenshotSaved& screenshot) {
    if (state_ == State::kAwaitingScreenshot) ReleaseReview(screenshot);
  });
}

void ReviewMode::Toggle() {
  if (!enabled()) return Begin();
  ReviewTextEditingDone();
  state_ = State::kAwaitingScreenshot;
  engine().RequestScreenshot();
}

void ReviewMode::Begin() {
  state_ = State::kOn;
  was_paused_ = level_.scene.level_paused();
  level_.scene.SetLevelPaused(true);
  Obj(kLevelRoot).SetActive(false);
  Obj("obj_cheater_default_review_field").Clone(kField).AttachTo(kApplicationRoot);
  Obj(kCaption).AttachTo(kField).AnimateLoop(
      Prop::kAlpha,
      {{0, kEaseInOut, 0.5}, {kPulseTime, kEaseInOut, 1}, {2 * kPulseTime, kEaseInOut, 0.5}});
}

void ReviewMode::ReleaseReview(const ScreenshotSaved& screenshot) {
  engine().log().Write("the review {} {}", screenshot.ok ? "is saved as" : "could not be saved as",
                       screenshot.file);
  state_ = State::kOff;
  review_text_editing_ = false;
  review_mark_dragged_.reset();
  Obj(kCaption).StopAnimations().Detach();
  Obj(kField).Delete();
  Obj(kLevelRoot).SetActive(true);
  level_.scene.SetLevelPaused(was_paused_);
}

Object ReviewMode::Make(std::string_view kind, std::string_view role) const {
  return Obj("{}_cheater_default_review_field_{}", kind, role)
      .Clone(Part(kind, role, review_mark_count_).name())
      .AttachTo(kField);
}

void ReviewMode::ReviewMark() {
  if (review_text_editing_) return;
  review_text_editing_ = true;
  const int number = ++review_mark_count_;
  const Vec2 at = engine().pointer().pos();
  const Vec2 beside = at + Vec2{at.x > kFieldCentre.x ? -kPlateDistance : kPlateDistance, 0};

  Make("spr", "mark")
      .SetPos(at)
      .AnimateLoop(Prop::kColor, {{0, kEaseInOut, kRed},
                                  {kBlinkTime, kEaseInOut, Color{}},
                                  {2 * kBlinkTime, kEaseInOut, kRed}});
  Make("spr", "back").SetPos(beside);
  Make("ted", "text").SetPos(beside);
  Make("grd", "link");
  Make("tmr", "text").StartTimer(kFitPeriod, [this] { ReviewBackUpdate(); });
  BindDragging(number);
  ReviewLinkUpdatePos(number);
}

void ReviewMode::ReviewBackUpdate() const {
  const Object plate = Plate(review_mark_count_);
  const double height = Part("ted", "text", review_mark_count_).DrawnSize().y;
  plate.SetScale({plate.scale().x, height / kPictureSize});
  Part("tmr", "text", review_mark_count_).StartTimer(kFitPeriod, [this] { ReviewBackUpdate(); });
}

void ReviewMode::ReviewTextEditingDone() {
  if (!std::exchange(review_text_editing_, false)) return;
  ReviewBackUpdate();
  const int number = review_mark_count_;
  const Object mark = Mark(number);
  const Object edit = Part("ted", "text", number);
  const Properties note = *edit.Snapshot();
  edit.Delete();
  Part("tmr", "text", number).Delete();

  if (note.text.value.empty()) {
    for (const Object& part : {mark, Plate(number), Link(number)}) part.Delete();
    return;
  }
  mark.SetInput(true).Animate(Prop::kColor,
                              {{0, kEaseInOut, mark.color()}, {kBlinkTime, kEaseInOut, kRed}});
  Plate(number).SetInput(true);
  level_.scene.Create(Kind::kText, Part("txt", "text", number).name(), note)
      .SetInput(false)
      .AttachTo(kField);
}

void ReviewMode::BindDragging(int number) {
  for (const bool is_mark : {true, false}) {
    const Object object = is_mark ? Mark(number) : Plate(number);
    object.On(Trigger::kDragStart, [=, this] {
      level_.cursors.Set(CURSOR_NULL);
      if (is_mark) review_mark_dragged_ = number;
    });
    object.On(Trigger::kDrag, [=, this] {
      object.SetPos(engine().pointer().pos());
      Part("txt", "text", number).SetPos(Plate(number).pos());
      ReviewLinkUpdatePos(number);
    });
    object.On(Trigger::kDrop, [this] {
      level_.cursors.Set(CURSOR_DEFAULT);
      review_mark_dragged_.reset();
    });
  }
}

void ReviewMode::ResizeMark(double step) const {
  if (!review_mark_dragged_) return;
  const Object mark = Mark(*review_mark_dragged_);
  mark.SetScale(mark.scale().x + step);
}

// A band between the edges that the mark and its plate turn to each other.
void ReviewMode::ReviewLinkUpdatePos(int number) const {
  const Object mark = Mark(number);
  const Object plate = Plate(number);
  const Vec2 side = SideOf(plate.pos() - mark.pos());
  const Vec2 from = mark.pos() + Times(side, mark.scale() * (kPictureSize / 2));
  const Vec2 to = plate.pos() - Times(side, {kPlateHalfWidth, plate.scale().y * kPictureSize / 2});

  const auto aside = [angle = AngleOf(to - from)](double turn) {
    return Vec2{std::cos(angle + turn), std::sin(angle + turn)} * kLinkHalfWidth;
  };
  const Vec2 left = aside(-kQuarterTurn);
  const Vec2 right = aside(kQuarterTurn);
  Link(number).SetVertices({from + left, to + left, from + right, to + right});
}

}  // namespace wh::cheater
