/*
 * Request arms a timer that ends in Show, which builds the texts, sizes the frame around them and
 * grows the popup from the pointer to a place near it. Hide stops the timer, shrinks the popup and
 * then deletes the texts. Both animate the same root, and ishideanim_ keeps a repeated Hide from
 * starting the shrinking again.
 */
#include "game/interface/extras/achievement_popup.h"

#include <algorithm>
#include <utility>

#include "engine/input/pointer.h"
#include "engine/services/screen.h"
#include "game/interface/widgets.h"

namespace wh {
namespace {

constexpr char kFrame[] = "grd_int_popup_achievements";
constexpr char kHub[] = "obj_int_popup_achievements_hub";
constexpr char kDelay[] = "tmr_int_popup_achievements_show";

constexpr double kLayer = 240;
constexpr double kDelayTime = 0.35;
constexpr double kGrowTime = 0.2;
constexpr Vec2 kPadding{60, 30};
constexpr Vec2 kSmallestFrame{122, 50};
constexpr double kGap = 25;
constexpr double kCursorWidth = 32;

// Above the pointer and inside the view; near the top, below the pointer and beside it.
Vec2 PlaceFrame(Vec2 pointer, Vec2 size, Rect view) {
  // Half the size plus the gap: 200 by 100 gives a reach of 125 by 75, so a pointer at (500, 400)
  // in the middle of the view yields (500, 325).
  const Vec2 reach{size.x / 2 + kGap, size.y / 2 + kGap};
  if (pointer.y <= size.y) {
    const bool near_left = pointer.x <= view.x + size.x;
    return {pointer.x + (near_left ? reach.x + kCursorWidth : -reach.x), pointer.y + reach.y};
  }
  const double right = view.x + view.w;
  Vec2 place{pointer.x, pointer.y - reach.y};
  // With that size and a view that starts at 0, a pointer at x 50 yields x 125, so the frame stops
  // short of the edge instead of following the pointer.
  if (pointer.x <= view.x + size.x / 2) place.x = view.x + reach.x;
  if (pointer.x >= right - size.x / 2) place.x = right - reach.x;
  return place;
}

}  // namespace

void AchievementPopup::Add(double) {
  LoadImplementation();
  Mount(kLayer);
  root().SetEnabled(false);
  Obj(kDelay).AttachTo(kInterfaceTop);
}

void AchievementPopup::Request(std::vector<PopupEntry> entries) {
  // The timer's callback owns the entries, so they outlast the caller's vector during the delay.
  Obj(kDelay).StartTimer(kDelayTime, [this, entries = std::move(entries)] { Show(entries); });
}

void AchievementPopup::Hide() {
  Obj(kDelay).Stop();
  if (std::exchange(ishideanim_, true)) return;
  root()
      .Animate(Prop::kAlpha, {{0, kEaseOut, 1}, {kGrowTime, kEaseOut, 0}})
      .Animate(Prop::kScale, {{0, kEaseOut, Vec2{1, 1}}, {kGrowTime, kEaseOut, Vec2{}}}, [this] {
        // The texts stay until the shrinking has ended; LayOut creates a new hub for the next
        // show.
        Obj(kHub).IfPresent().Delete();
        root().SetEnabled(false);
      });
}

void AchievementPopup::Show(const std::vector<PopupEntry>& entries) {
  ishideanim_ = false;
  const Vec2 size = LayOut(entries) + kPadding;
  Obj(kFrame).SetSize(Vec2{std::max(size.x, kSmallestFrame.x), std::max(size.y, kSmallestFrame.y)});

  const Vec2 from = engine().pointer().pos();
  const Vec2 to = PlaceFrame(from, size, engine().screen().view());
  root()
      .SetActive(true)
      .SetVisible(true)
      .Animate(Prop::kAlpha, {{0, kEaseIn, 0}, {kGrowTime, kEaseIn, 1}})
      .Animate(Prop::kPos, {{0, kEaseIn, from}, {kGrowTime, kEaseIn, to}})
      .Animate(Prop::kScale, {{0, kEaseIn, Vec2{}}, {kGrowTime, kEaseIn, Vec2{1, 1}}});
}

Vec2 AchievementPopup::LayOut(const std::vector<PopupEntry>& entries) const {
  const Object hub = level_.scene.Create(Kind::kContainer, kHub).AttachTo(kFrame);
  const Object title_model = Obj("txt_{}_1_default", name());
  const Object description_model = Obj("txt_{}_2_default", name());

  Vec2 size;
  int number = 0;
  for (const PopupEntry& entry : entries) {
    ++number;
    const Object title = title_model.Clone(Name("txt_{}_header_{}", name(), number));
    title.AttachTo(kHub).SetText(entry.title).SetColor(entry.title_color);
    title.SetY(title_model.y() + size.y + 5);
    const Vec2 upper = title.DrawnSize();

    Vec2 lower;
    if (!entry.description.empty()) {
      const Object text = description_model.Clone(Name("txt_{}_description_{}", name(), number));
      text.AttachTo(kHub).SetText(entry.description).SetColor(entry.description_color);
      lower = text.DrawnSize();
      text.SetY(size.y + description_model.y() + (upper.y + lower.y) / 2 + 2);
    }
    // Moves the start of the next entry down. With the models 10 apart, a title 20 high and a
    // description 30 high add 60; without a description, lower adds nothing and the step is 30.
    size.y += description_model.y() - title_model.y() + upper.y + lower.y;
    size.x = std::max({size.x, upper.x, lower.x});
  }
  // Shifts the hub up by half the height beyond the padding: a height of 60 gives -15.
  hub.SetY((kPadding.y - size.y) / 2);
  return size;
}

}  // namespace wh
