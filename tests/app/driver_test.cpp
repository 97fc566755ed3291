/*
 * Sends lines of a small command language to a Driver, which works on an engine and a stub game,
 * and checks the answers, the engine time they took and the callbacks they set off. A test first
 * puts boxes and timers under the level root, then passes lines through Do, which expects success,
 * or ErrorOf, which hands back the message. Handlers leave their words in notes_ in the order they
 * ran. Whole scripts go through string streams instead.
 */
#include "app/driver/driver.h"

#include <gmock/gmock.h>

#include <sstream>

#include "engine/input/pointer.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace wh {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Tests change `now` while a command is running, and the driver sees the change. The saved state
// holds " # " inside a string so that a check can tell it from the start of a comment.
struct FakeGame : GameView {
  GameStatus status() const override { return now; }
  std::string SavedStateJson() const override { return R"({"done":["a # b"],"coins":2})"; }
  std::string ArrowTowards(const std::string&) const override { return {}; }

  GameStatus now{.level = "level1", .room = "rm_cafe", .inventory = {"inv_key"}};
};

class DriverTest : public EngineTest {
 protected:
  Object AddBox(std::string name, Vec2 pos, Vec2 size) {
    const Object box = engine().scene().Create(Kind::kContainer, std::move(name));
    return box.AttachTo(kLevelRoot).SetPos(pos).SetInputRect(Rect::Centred(size));
  }

  void After(double seconds, Callback action) {
    // The name is made from the delay, so two timers with the same delay would carry the same
    // name.
    const Object timer = engine().scene().Create(Kind::kTimer, Name("tmr_{}", seconds));
    timer.AttachTo(kLevelRoot).StartTimer(seconds, std::move(action));
  }

  Callback Note(std::string what) {
    return [this, what] { notes_.push_back(what); };
  }

  std::string Do(std::string_view line) {
    const Driver::Answer answer = driver_.Execute(line);
    // A failed command marks the test as failed, names the line and lets the test run on.
    EXPECT_EQ(answer.error, "") << line;
    return answer.value;
  }

  std::string ErrorOf(std::string_view line) { return driver_.Execute(line).error; }

  double TimeFor(std::string_view line) {
    const double start = engine().time();
    Do(line);
    return engine().time() - start;
  }

  FakeGame game_;
  Driver driver_{engine(), game_};
  std::vector<std::string> notes_;
};

TEST_F(DriverTest, TimePassesOnlyThroughCommands) {
  // One frame has already passed before the test body starts, so tests compare against a start
  // time and not against zero.
  EXPECT_NEAR(engine().time(), kFrameSeconds, 1e-9);
  EXPECT_NEAR(TimeFor("wait 1.5"), 1.5, 1e-9);
  EXPECT_NEAR(TimeFor("move 1 2  # a comment"), kFrameSeconds, 1e-9);
  // Compared exactly: a command that only reads must not step the engine at all.
  EXPECT_EQ(TimeFor("state"), 0);
}

TEST_F(DriverTest, AMalformedCommandFailsAndDoesNothing) {
  const double start = engine().time();
  for (const char* line :
       {"dance",         "wait",         "wait -1",     "wait nan",     "wait 1e300",
        "wait 1 2",      "move 1",       "move a b",    "press 1",      "click",
        "click 1 2 3",   "drag 1 2 3 4", "drag 1 2 to", "key 1.5",      "type",
        "get",           "settle now",   "until a b",   "expect /room", "expect /room rm_cafe",
        "expect room 1", "shot"}) {
    EXPECT_NE(ErrorOf(line), "") << line;
  }
  // Exact again, so even a line with a sound beginning, such as "drag 1 2 to", must be refused
  // before a single frame runs.
  EXPECT_EQ(engine().time(), start);
}

TEST_F(DriverTest, ClickByNameHoversFirstAndFindsTheUncoveredPart) {
  AddBox("door", {300, 300}, {200, 200})
      .On(Trigger::kEnter, Note("enter"))
      .On(Trigger::kPress, Note("press"))
      .On(Trigger::kRelease, Note("release"));
  // The door spans x 200 to 400 and the cover x 195 to 365 over its full height. The door's centre
  // is covered, and just the strip from 365 to 400 is left to click.
  const Object cover = AddBox("cover", {280, 300}, {170, 220}).On(Trigger::kPress, Note("cover"));
  Do("click door");
  EXPECT_THAT(notes_, ElementsAre("enter", "press", "release"));

  // Three times 170 by 220 is 510 by 660 about the same centre, which hides the whole door.
  cover.SetScale(3);
  EXPECT_THAT(ErrorOf("click door"), HasSubstr("meets cover"));
  EXPECT_THAT(ErrorOf("click window"), HasSubstr("no object window"));
  // A click by coordinates names no object, so it goes to whatever lies on top there.
  Do("click 300 300");
  EXPECT_EQ(notes_.back(), "cover");
}

TEST_F(DriverTest, DragLandsTheObjectOnACoveredTargetWhereverItWasGrasped) {
  Vec2 dropped_at;
  AddBox("plank", {200, 600}, {300, 20}).SetDraggable(true).On(Trigger::kDrop, [&] {
    // Read inside the handler, so it is the position at the moment of the drop.
    dropped_at = Obj("plank").pos();
  });
  AddBox("gap", {700, 200}, {10, 10});
  AddBox("cover", {700, 200}, {100, 100});

  // The plank is grasped 130 to the right of its centre, yet its own position must end on the gap.
  // The gap lies wholly under the cover, which matters for a click but not for the end of a drag.
  Do("drag 330 600 to gap");
  EXPECT_LT((dropped_at - Vec2{700, 200}).Length(), 1);

  Do("drag plank to 500 400");
  EXPECT_EQ(engine().pointer().pos(), (Vec2{500, 400}));
  EXPECT_LT((dropped_at - Vec2{500, 400}).Length(), 1);
}

TEST_F(DriverTest, DragFindsATargetThatTheDragBringsAbout) {
  bool landed = false;
  AddBox("key", {200, 600}, {40, 40})
      .SetDraggable(true)
      .On(Trigger::kDragStart,
          [this] {
            // The lock does not exist when the command is read, so the target has to be looked up
            // after the drag has begun.
            AddBox("lock", {800, 100}, {40, 40});
          })
      .On(Trigger::kDrop, [&] { landed = Obj("key").Overlaps("lock"); });
  Do("drag key to lock");
  EXPECT_TRUE(landed);

  EXPECT_THAT(ErrorOf("drag key to nowhere"), HasSubstr("no object nowhere"));
  // A drag that fails halfway must still let the button go, or the next command would start with
  // it held down.
  EXPECT_FALSE(engine().pointer().is_down());
}

TEST_F(DriverTest, SettleOutlastsAGapOfOneFrameAndGivesUpOnAStuckLock) {
  game_.now.locked = true;
  After(1, [this] {
    game_.now.locked = false;
    // The busy flag comes from a second timer, so for a moment the game is neither locked nor
    // busy. A settle that trusted the first quiet frame would end at 1 second instead of 2.
    After(0, [this] { game_.now.busy = true; });
  });
  After(2, [this] { game_.now.busy = false; });
  EXPECT_NEAR(TimeFor("settle"), 2, 0.1);

  game_.now.locked = true;
  EXPECT_THAT(ErrorOf("settle"), HasSubstr("locked"));
  // 2 seconds from the first settle and 120 until the second one gives up.
  EXPECT_NEAR(engine().time(), 122, 0.2);
}

TEST_F(DriverTest, UntilWaitsForTheObjectUpToItsLimit) {
  After(3, [this] { AddBox("button", {100, 100}, {50, 50}); });
  // This uses up 1 of the 3 seconds before the button appears, which leaves 2 for the next
  // command.
  EXPECT_THAT(ErrorOf("until button 1"), HasSubstr("no object button"));
  EXPECT_NEAR(TimeFor("until button"), 2, 0.05);
}

TEST_F(DriverTest, ATapWaitsForEachOfItsPlacesInTurn) {
  AddBox("key_1", {100, 100}, {50, 50}).On(Trigger::kPress, Note("1"));
  const Object late = AddBox("key_b", {300, 100}, {50, 50}).On(Trigger::kPress, Note("b"));
  // Input stays off for 2 seconds, so the second place of the tap can be pressed only if the
  // command waits for it.
  late.SetInput(false);
  After(2, [late] { late.SetInput(true); });
  // The list stands for key_1, key_b and key_1 again, and the point 300 100 is the centre of
  // key_b, hence "1", "b", "1", "b".
  Do("tap key_{1,b,1} 300 100  # a comment");
  EXPECT_THAT(notes_, ElementsAre("1", "b", "1", "b"));
  EXPECT_THAT(ErrorOf("tap key_{1,b"), HasSubstr("ends with its list"));
}

TEST_F(DriverTest, TypesTheRestOfTheLineAsItStands) {
  engine().scene().Create(Kind::kTextEdit, "field").AttachTo(kLevelRoot);
  Do("wait 0.1");
  // Here # is text and not a comment. The x is there for key 8 to delete.
  Do("type Zoë #1x");
  Do("key 8");
  EXPECT_THAT(Do("get field"), HasSubstr(R"("text":"Zoë #1")"));
}

TEST_F(DriverTest, ReadsObjectsTargetsAndTheState) {
  AddBox("shelf", {100, 50}, {10, 10});
  AddBox("cup", {200, 20}, {30, 30}).AttachTo("shelf").On(Trigger::kPress, [] {});
  EXPECT_EQ(Do("get ghost"), "null");
  EXPECT_THAT(Do("get cup"), AllOf(HasSubstr(R"("parent":"shelf")"), HasSubstr(R"("x":200.0)"),
                                   HasSubstr(R"("abs_x":300.0)")));
  // The shelf has no handler and is not listed. The cup's place is the sum of both positions: 100
  // + 200 and 50 + 20.
  EXPECT_EQ(Do("targets"), R"([{"name":"cup","x":300.0,"y":70.0}])");

  Do("expect /unknown []");
  // Asking Obj for a missing name is what puts it under /unknown; the `get ghost` above left
  // nothing there.
  Obj("misspelt").SetAlpha(0);
  Do(R"(expect /unknown ["misspelt"])");
  // The spaces inside the brackets show that values are compared, not their spelling.
  Do(R"(expect /inventory [ "inv_key" ])");
  Do(R"(expect /saved_state/done/0 "a # b"  # a comment)");
  EXPECT_EQ(ErrorOf("expect /saved_state/coins 3"), "/saved_state/coins is 2, not 3");
  EXPECT_THAT(ErrorOf("expect /rooom null"), HasSubstr("nothing at /rooom"));
}

TEST_F(DriverTest, AFileStopsAtItsFirstFailureAndStandardInputGoesOn) {
  const std::string script = "# a comment\n\nwait 1\r\n\xff\nget a";
  const std::string ok = "{\"ok\":true,\"value\":null}\n";
  const std::string failed = "{\"ok\":false,\"error\":\"no command \\\"\uFFFD\\\"\"}\n";

  std::istringstream file(script), input(script);
  std::ostringstream from_file, from_input;
  EXPECT_FALSE(driver_.RunScript(file, from_file, Driver::OnFailure::kStop));
  EXPECT_EQ(from_file.str(), ok + failed);
  EXPECT_EQ(CountLogged("line 4"), 1);
  EXPECT_TRUE(driver_.RunScript(input, from_input, Driver::OnFailure::kGoOn));
  EXPECT_EQ(from_input.str(), ok + failed + ok);
}

TEST_F(DriverTest, AGameThatHasQuitTakesNoMoreInput) {
  AddBox("quit", {100, 100}, {50, 50}).On(Trigger::kPress, [this] { engine().Quit(); });
  Do("click quit");
  // Waiting after the end is no error and takes no time, while a click is refused.
  EXPECT_EQ(TimeFor("wait 5"), 0);
  EXPECT_EQ(ErrorOf("click quit"), "the game has quit");
}

}  // namespace
}  // namespace wh
