/*
 * Checks that the two ways of finding the object at a point agree: the map built for the whole
 * view and the search from the front for a single point. Build makes one crowded scene, a case
 * changes one thing in it, and AnswersOverTheScreen asks both ways at the points of a grid. The
 * set of names found is then compared with the expected one, so an error shared by both ways is
 * noticed too if it hides or adds an object.
 */
#include "engine/input/hit_map.h"

#include <gmock/gmock.h>

#include <functional>
#include <numbers>
#include <set>
#include <string>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/services/screen.h"
#include "support/engine_test.h"

namespace wh {
namespace {

using testing::UnorderedElementsAreArray;

class HitMapTest : public EngineTest {
 protected:
  Scene& scene() { return engine().scene(); }

  Object Add(Kind kind, const std::string& name, Properties props,
             std::string_view parent = kLevelRoot) {
    return scene().Create(kind, name, std::move(props)).AttachTo(parent);
  }
  Object Picture(const std::string& name, Properties props, std::string_view parent = kLevelRoot) {
    props.picture = "assets/card";
    return Add(Kind::kSprite, name, std::move(props), parent);
  }
  // An area has no picture; its input rectangle alone gives it a shape.
  Object Area(const std::string& name, Vec2 pos, Vec2 size, std::string_view parent = kLevelRoot) {
    return Add(Kind::kContainer, name, {.pos = pos}, parent).SetInputRect(Rect::Centred(size));
  }

  // Overlapping, turned, mirrored, cropped and transparent objects, in layers and attach order.
  void Build() {
    // Cards are 100 by 100, so this one covers 150 to 450 across and 200 to 400 down.
    Picture("back", {.pos = {300, 300}, .scale = {3, 2}});
    Picture("late", {.pos = {420, 300}});  // same layer, attached later: above "back"
    // Covers 130 to 230, mostly behind "back"; the strip from 130 to 150 is where it can be hit.
    Picture("low", {.pos = {180, 300}, .layer = -1});
    Add(Kind::kContainer, "shelf", {.pos = {350, 300}, .layer = 1});
    Picture("card", {.scale = {-1.2, 0.8}, .angle = std::numbers::pi / 5}, "shelf");
    Area("gate", {120, 0}, {60, 200}, "shelf");
    // A container without an input rectangle has no shape and gives no answer, whatever its layer.
    Add(Kind::kContainer, "bare", {.pos = {520, 450}, .layer = 2});
    Add(Kind::kContainer, "veil", {.pos = {600, 500}, .layer = 3, .alpha = 0});
    // The veil's alpha of 0 takes the picture "ghost" out of reach, but not "hatch", which is an
    // input rectangle.
    Picture("ghost", {}, "veil");
    Area("hatch", {40, 40}, {50, 50}, "veil");
    // The crop's left and top edges lie within a pixel of points of the grid, outside them.
    Add(Kind::kContainer, "window", {.pos = {700, 200}, .crop = Rect{-54.5, -46.5, 120, 80}});
    // 200 by 200 and turned, so it would reach well beyond the window's crop on every side.
    Picture("pane", {.scale = {2, 2}, .angle = 0.3}, "window");
    Add(Kind::kContainer, "off", {.pos = {900, 300}, .input = false});
    Picture("unreachable", {}, "off");
    // The corners are listed as the two upper ones and then the two lower ones, which gives a
    // shape 20 wide at the top and 200 at the bottom.
    Add(Kind::kFourCorner, "wedge",
        {.picture = "assets/card", .vertices = {{940, 500}, {960, 500}, {900, 700}, {1100, 700}}});
    Picture("dragged", {.pos = {330, 320}, .layer = 9});
    // Lies to the right of the field's 1024 units, so the view has to be wider than the field for
    // it to be found.
    Picture("shown", {.pos = {1150, 100}, .alpha = 0});  // transparent itself: a click area
  }

  // Every answer over a grid of the screen, as a full map of the screen gives it and as the
  // search from the front gives it, which must agree point for point.
  std::set<std::string> AnswersOverTheScreen(const Node* ignored) {
    const Rect view = engine().screen().view();
    const HitMap map(scene(), view, ignored);
    std::set<std::string> answers;
    constexpr double kStep = 8.5;
    for (double y = view.y + 0.25; y < view.y + view.h; y += kStep) {
      for (double x = view.x + 0.25; x < view.x + view.w; x += kStep) {
        const Node* full = map.NodeAt({x, y});
        const Node* searched = HitMap::TopmostAt(scene(), {x, y}, ignored);
        if (full != searched) {
          ADD_FAILURE() << "at " << x << ", " << y << " the search finds "
                        << (searched ? searched->name : "nothing") << " and the map "
                        << (full ? full->name : "nothing");
          // Stops at the first disagreement; a single wrong shape could otherwise report a failure
          // for a great many points.
          return answers;
        }
        // Empty ground is an answer as well, recorded as the empty name.
        answers.insert(full ? full->name : "");
      }
    }
    return answers;
  }
};

TEST_F(HitMapTest, TheSearchFromTheFrontAnswersAsTheFullMapDoesEverywhere) {
  WritePicture("assets/card", {100, 100});
  // What can be hit before any change. "ghost" and "unreachable" are left out because of their
  // holders, "bare" and the other containers because they have no shape.
  const std::set<std::string> built = {"",     "back",  "late",  "low",     "card", "gate",
                                       "pane", "hatch", "wedge", "dragged", "shown"};
  const auto with = [&](std::initializer_list<const char*> more) {
    std::set<std::string> names = built;
    names.insert(more.begin(), more.end());
    return names;
  };
  const auto without = [&](std::initializer_list<const char*> less) {
    std::set<std::string> names = built;
    for (const char* name : less) names.erase(name);
    return names;
  };
  struct Case {
    const char* change;
    std::function<void()> make;
    const char* ignored;
    std::set<std::string> answers;
  };
  // Where a case removes a name, its object is covered completely. Under the back, at layer -2,
  // the turned card lies wholly inside the back's rectangle, while "gate" still sticks out beyond
  // it. With the back over "late", the strip of "late" from 450 to 470 would remain, but "gate"
  // covers that.
  const Case cases[] = {
      {"as built", [] {}, "", built},
      {"the dragged object is ignored", [] {}, "dragged", without({"dragged"})},
      {"the shelf goes under the back", [this] { Obj("shelf").SetLayer(-2); }, "",
       without({"card"})},
      {"the back is attached again, over the late one",
       [this] { Obj("back").Detach().AttachTo(kLevelRoot); }, "", without({"late"})},
      {"the veil shows what it holds", [this] { Obj("veil").SetAlpha(0.5); }, "", with({"ghost"})},
      {"the crop moves off the pane",
       [this] {
         // In the window's units, so the crop now lies at 1200 to 1210, far from the pane.
         Obj("window").SetCrop(Rect{500, 0, 10, 10});
       },
       "", without({"pane"})},
      {"the wedge's corners are its shape but an input rectangle wins",
       [this] {
         Obj("wedge").SetInputRect(Rect{900, 600, 40, 40});
       },
       "", built},
      {"input comes back on", [this] { Obj("off").SetInput(true); }, "", with({"unreachable"})},
      {"the bare container gets a shape",
       [this] {
         // A square of 10 is wider than the grid's step of 8.5, so at least one point must fall
         // into it.
         Obj("bare").SetInputRect(Rect{-5, -5, 10, 10});
       },
       "", with({"bare"})},
      {"a dialog covers all but a button",
       [this] {
         // Larger than the view on all sides and in front of everything built, so it and its own
         // button remain the only answers.
         Area("dialog", {512, 384}, {3000, 3000}).SetLayer(10);
         Area("button", {100, 100}, {80, 40}, "dialog");
       },
       "",
       {"dialog", "button"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    // A case starts from a fresh scene, so changes do not add up.
    scene().Clear();
    Build();
    c.make();
    // Looked up after Build, because Clear has removed the objects of the case before.
    const Node* ignored = scene().Find(c.ignored);
    EXPECT_THAT(AnswersOverTheScreen(ignored), UnorderedElementsAreArray(c.answers));
  }
}

}  // namespace
}  // namespace wh
