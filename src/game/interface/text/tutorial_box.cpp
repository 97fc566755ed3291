/*
 * Runs one box through four states: closed, showing, shown and closing. Show measures the text,
 * places the box clear of the objective card and hangs the arrows under it; the end of each fade
 * sets the next state. Answers go out only while the box is shown, so a click during a fade sends
 * nothing. A request that meets an open box is repeated by a timer until the old one has closed.
 */
#include "game/interface/text/tutorial_box.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/interface/frame_grid.h"
#include "game/interface/inventory/objective_panel.h"
#include "game/interface/messages.h"
#include "game/interface/widgets.h"
#include "game/mechanics/audio.h"
#include "game/port/port.h"

namespace wh {
namespace {

constexpr char kRetryTimer[] = "tmr_int_tutorial";
constexpr double kRetryTime = 0.1;
constexpr double kFadeTime = 0.3;
constexpr FrameStyle kFrame{
    .corner = {87, 60}, .border = {0, 20}, .fixed = {500, 0}, .least = {0, 100}};
constexpr double kTwoButtonsX = 137;
constexpr double kSmallFont = 11;  // for the languages with long words
constexpr double kBobDistance = 20;
constexpr double kBobTime = 0.7;
// How far the frame and the buttons reach beyond the box's size, and the gap kept from the card.
constexpr double kFrameReach = 20;
constexpr double kButtonsReach = 80;
constexpr double kGapToCard = 14;
constexpr double kLeftmostX = 40;

}  // namespace

void TutorialBox::Add(double layer) {
  LoadImplementation();
  Mount(layer);
  root().SetEnabled(false);
  // The timer hangs outside the root, which is disabled while the box is closed.
  Obj(kRetryTimer).AttachTo(kInterfaceTop);

  Bind("MouseDown", [this](const std::string& button_id) { MouseDown(button_id); });
  SetButton("left", "yes");
  SetButton("center", "some");
  SetButton("right", "no");
}

void TutorialBox::Show(const std::string& key, bool block_input, Vec2 pos,
                       const std::vector<TutorialArrow>& arrows) {
  // Hide acts only on a fully shown box. During a fade it does nothing, and the timer calls Show
  // again every 0.1 seconds until the state is closed.
  if (IsActive()) {
    Hide();
    Obj(kRetryTimer).StartTimer(kRetryTime, [=, this] { Show(key, block_input, pos, arrows); });
    return;
  }
  // Drops the retry of an older request, which would otherwise close this box and replace it.
  Obj(kRetryTimer).Stop();
  Open(key, block_input, pos, arrows);
}

void TutorialBox::Hide() {
  if (state_ != State::kShown) return;
  state_ = State::kClosing;
  arrow_places_.clear();
  // The list is emptied at once, while each sprite lives on in its own callback until it has
  // faded.
  for (const Object& arrow : std::exchange(arrows_, {})) {
    arrow.FadeTo(0, kFadeTime, kEaseOut, [arrow] { arrow.Delete(); });
  }
  impl().SetInput(false);
  // Clicks beside the box are swallowed during the fade, even if it let them through before.
  BlockInput(true);
  root().FadeTo(0, kFadeTime, kEaseOut, [this] {
    state_ = State::kClosed;
    root().SetEnabled(false);
  });
}

bool TutorialBox::IsAnimating() const {
  return root().IsAnimating(Prop::kAlpha) || Obj(kRetryTimer).playing();
}

void TutorialBox::MouseDown(const std::string& button_id) const {
  if (state_ == State::kShown) Send(Event_Tutorial_Click{button_id});
}

bool TutorialBox::GetTutorialActive() const {
  if (state_ != State::kShown) return false;
  MouseDown("yes");
  return true;
}

void TutorialBox::StandClearOfObjective(double seconds) {
  // A box that is still fading in moves too.
  if (state_ == State::kClosed || state_ == State::kClosing) return;
  const Vec2 pos = ClearOfObjective(asked_pos_);
  if (pos == impl().pos()) return;
  impl().MoveTo(pos, seconds, kEaseInOut);
  PlaceArrows(pos - asked_pos_);
}

// The card's slide and time are its own, so the box is the one that makes room.
Vec2 TutorialBox::ClearOfObjective(Vec2 pos) const {
  const auto* panel = level_.Find<ObjectivePanel>();
  const std::optional<Rect> card = panel ? panel->ShownRect() : std::nullopt;
  if (!card) return pos;
  // Example: for a size 500 wide, half_width is 270. With the card's left edge at 700, the centre
  // goes to 700 - 14 - 270 = 416, so the frame ends 14 short of the card. The centre never goes
  // below 40 + 270 = 310, which keeps the frame's left edge at 40 even if the card is then partly
  // covered.
  const double half_width = size_.x / 2 + kFrameReach;
  const bool meets_across =
      pos.x + half_width + kGapToCard > card->x && pos.x - half_width < card->x + card->w;
  // The box reaches further down than up, because the buttons hang below it.
  const bool meets_down = pos.y - size_.y / 2 - kFrameReach < card->y + card->h &&
                          pos.y + size_.y / 2 + kButtonsReach > card->y;
  if (!meets_across || !meets_down) return pos;
  return {std::max(card->x - kGapToCard - half_width, kLeftmostX + half_width), pos.y};
}

// Arrows hang under the box; when it stands aside they are set back by as much.
void TutorialBox::PlaceArrows(Vec2 shift) const {
  // Both lists share their indices, so they must be filled and cleared together.
  for (std::size_t i = 0; i < arrows_.size(); ++i) {
    const TutorialArrow& arrow = arrow_places_[i];
    // If the box moves 100 to the left, shift.x is -100, and an arrow at 200 goes to 300, the same
    // point on the screen.
    const Vec2 at = arrow.pos - shift;
    // At angle 0 this is 20 straight down, away from where the arrow points.
    const Vec2 nudged = at + Vec2{std::sin(arrow.ang), std::cos(arrow.ang)} * kBobDistance;
    arrows_[i].SetPos(at).AnimateLoop(
        Prop::kPos,
        {{0, kEaseInOut, at}, {kBobTime, kEaseInOut, nudged}, {2 * kBobTime, kEaseInOut, at}});
  }
}

void TutorialBox::Open(const std::string& key, bool block_input, Vec2 pos,
                       const std::vector<TutorialArrow>& arrows) {
  state_ = State::kShowing;
  if (ok_and_skip_) SetUpTwoButtons();
  const Vec2 size = GetParamsForGrid(kFrame, Obj("txt_int_tutorial").SetText(key).DrawnSize());
  // ClearOfObjective reads size_, so it must be set before the call below.
  size_ = size;
  asked_pos_ = pos;
  FramedSheetSet(level_.scene, name(), size, kFrame);
  const Vec2 clear = ClearOfObjective(pos);
  // Input stays off until the fade in is over.
  impl().SetInput(false).SetInputRect(Rect::Centred(size)).SetPos(clear);
  arrow_places_ = arrows;
  for (const TutorialArrow& arrow : arrows) ArrowShow(arrow);
  // Replaces the loops that ArrowShow started, which take no account of the shift.
  PlaceArrows(clear - pos);

  Obj("obj_int_tutorial_input").SetInput(block_input);
  Obj("obj_int_tutorial_transpanent").SetInput(false);
  root().SetEnabled(true).SetAlpha(0).FadeTo(1, kFadeTime, kEaseOut, [this, block_input] {
    state_ = State::kShown;
    impl().SetInput(true);
    BlockInput(block_input);
  });
}

void TutorialBox::SetUpTwoButtons() const {
  SetButton("left", "ok").SetX(-kTwoButtonsX);
  SetButton("right", "skip").SetX(kTwoButtonsX);
  Obj("obj_int_tutorial_buttons_center").SetEnabled(false);
}

Object TutorialBox::SetButton(std::string_view side, const std::string& answer) const {
  const Object caption = Obj("txt_int_tutorial_buttons_{}", side);
  caption.SetText(Name("str_int_tutorial_{}", answer));
  const std::string language = level_.port.ios_lang();
  if (language == "de" || language == "fr") caption.SetFontSize(kSmallFont);

  // The click sounds even during a fade, when MouseDown sends nothing. The button is returned so
  // that the caller can place it.
  return Obj("obj_int_tutorial_buttons_{}", side).On(Trigger::kPress, [this, answer] {
    MouseDown(answer);
    level_.audio.PlayCommon("aud_menu_clk");
  });
}

void TutorialBox::ArrowShow(const TutorialArrow& arrow) {
  const Vec2 nudged = arrow.pos + Vec2{std::sin(arrow.ang), std::cos(arrow.ang)} * kBobDistance;
  // Numbers start at 1 and follow the list's length, so the sprite must be added to it before the
  // next one is made.
  const Object sprite =
      level_.scene.Create(Kind::kSprite, Name("spr_int_tutorial_arrow_{}", arrows_.size() + 1));
  sprite.SetPicture("assets/interface/resources/tutorial_arrow")
      .SetInput(false)
      .SetAngle(arrow.ang)
      .AttachTo(impl().name())
      .SetAlpha(0)
      .FadeTo(1, kFadeTime, kEaseInOut)
      .AnimateLoop(Prop::kPos, {{0, kEaseInOut, arrow.pos},
                                {kBobTime, kEaseInOut, nudged},
                                {2 * kBobTime, kEaseInOut, arrow.pos}});
  arrows_.push_back(sprite);
}

// Either the blocker swallows the clicks beside the box, or the catcher reports them.
void TutorialBox::BlockInput(bool block) const {
  Obj("obj_int_tutorial_input").SetInput(block);
  Obj("obj_int_tutorial_transpanent").SetInput(!block);
}

}  // namespace wh
