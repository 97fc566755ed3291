/*
 * Checks the order and the timing of moves between rooms and of zones opening over them. Rooms and
 * zone hooks write their calls into one shared list, notes_, which the tests compare after
 * stepping the clock. A move is recorded at once, but the room changes later, behind a black
 * screen. Until a move or a zone's growing or shrinking has ended, the objects involved take no
 * input. Several tests start a second action in that gap, where it has to be refused or must not
 * hand input back too early.
 */
#include <gmock/gmock.h>

#include "game/core/event_queue.h"
#include "game/core/rooms.h"
#include "game/core/zones.h"
#include "game/fixture_level.h"

namespace wh {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Notes = std::vector<std::string>;

// Writes to a list that belongs to the test, through a reference, so the list has to outlive the
// room's last call.
class NotingRoom : public Room {
 public:
  NotingRoom(Level& level, std::string name, Notes* notes) : Room(level, name), notes_(*notes) {}

  void PreOpen() override { notes_.push_back(name() + " PreOpen"); }
  void Open() override {
    notes_.push_back(name() + " Open");
    Run(on_open);
  }
  void PreClose() override { notes_.push_back(name() + " PreClose"); }
  void Close() override { notes_.push_back(name() + " Close"); }

  // Lets a test act in the middle of the opening. It stays empty in the other tests.
  Callback on_open;

 private:
  Notes& notes_;
};

// Starts in rm_a, with rm_b beside it.
class NavigationTest : public FixtureLevelTest {
 protected:
  // Rooms have to be added before StartChapter builds the level, and the zone's hooks after it,
  // because zones() belongs to the running level.
  void SetUp() override {
    AddRoom<NotingRoom>("rm_a", R"(<obj name="rm_a"/><surface name="zz_box"/>)", "rm_a", &notes_);
    AddRoom<NotingRoom>("rm_b", R"(<obj name="rm_b"/>)", "rm_b", &notes_);
    profile_.played().common.currentroom = "rm_a";
    StartChapter();
    ASSERT_THAT(TakeNotes(), ElementsAre("rm_a PreOpen", "rm_a Open"));

    ZoneHooks& box = zones().Define("zz_box");
    box.PreOpen = Note("PreOpen");
    box.Open = Note("Open");
    box.PreClose = Note("PreClose");
    box.Close = Note("Close");
  }

  Rooms& rooms() { return level().rooms; }
  Zones& zones() { return level().zones; }
  EventQueue& queue() { return level().queue; }
  Callback Note(std::string text) {
    return [this, text] { notes_.push_back(text); };
  }
  // Hands the notes over and empties the list, so the next check sees only what came after this
  // one.
  Notes TakeNotes() { return std::exchange(notes_, {}); }

  Notes notes_;
};

TEST_F(NavigationTest, ASwitchDrainsClosesSavesAndOpensInThatOrder) {
  // A subscriber tied to rm_b waits until the player moves there. One without a room runs as soon
  // as the event is called.
  queue().AddSubscriber("ring", Note("waiting"), "rm_b");
  queue().AddSubscriber("ring", Note("instant"));
  queue().CallEventHandler("ring");
  EXPECT_THAT(TakeNotes(), ElementsAre("instant"));

  rooms().GotoRoom("rm_b");
  // The record changes at once, while status().room and the stored file still say rm_a until the
  // screen is dark.
  EXPECT_EQ(rooms().GetCurrentRoom(), "rm_b");
  EXPECT_EQ(rooms().GetPrevRoom(), "rm_a");
  Wait(0.4);
  EXPECT_THAT(TakeNotes(), ElementsAre("waiting", "rm_a PreClose"));
  EXPECT_EQ(status().room, "rm_a");
  EXPECT_EQ(Stored().played().common.currentroom, "rm_a");
  // After 0.4 s the black screen is at about 0.8, as fits an even fade of half a second.
  EXPECT_NEAR(Obj("spr_room_black_screen").alpha(), 0.8, 0.05);

  // Now at 0.9 s: the rooms have changed places and the move is saved, but rm_b opens to input
  // only once the picture is back, here by 1.1 s.
  Wait(0.5);
  EXPECT_THAT(TakeNotes(), ElementsAre("rm_a Close", "rm_b PreOpen"));
  EXPECT_EQ(status().room, "rm_b");
  EXPECT_EQ(Stored().played().common.currentroom, "rm_b");
  EXPECT_FALSE(Obj("rm_b").TakesInput());

  Wait(0.2);
  EXPECT_THAT(TakeNotes(), ElementsAre("rm_b Open"));
  EXPECT_TRUE(Obj("rm_b").TakesInput());
  EXPECT_EQ(Obj("rm_a").parent(), kRoomHub);
}

TEST_F(NavigationTest, AMoveOutsideTheStoryRecordsAndDrainsNothing) {
  queue().AddSubscriber("ring", Note("waiting"), "rm_b");
  queue().CallEventHandler("ring");
  rooms().GotoRoom("rm_b", /*dontsave=*/true);
  Settle();
  // The waiting note is missing, and both the record and the file still name rm_a, although rm_b
  // is on screen.
  EXPECT_THAT(notes_, ElementsAre("rm_a PreClose", "rm_a Close", "rm_b PreOpen", "rm_b Open"));
  EXPECT_EQ(rooms().GetCurrentRoom(), "rm_a");
  EXPECT_EQ(Stored().played().common.currentroom, "rm_a");
}

TEST_F(NavigationTest, ASecondSwitchIsRefusedBeforeAnythingIsRecorded) {
  rooms().GotoRoom("rm_b");
  // One try at 0.2 s, while the screen darkens, and one at 0.7 s, while it clears. Had either been
  // recorded, the previous room would no longer be rm_a.
  for (const double pause : {0.2, 0.5}) {
    Wait(pause);
    rooms().GotoRoom("rm_shed");
    rooms().Switch("rm_shed");
  }
  Settle();
  EXPECT_THAT(notes_, ElementsAre("rm_a PreClose", "rm_a Close", "rm_b PreOpen", "rm_b Open"));
  EXPECT_EQ(state().played().common.currentroom, "rm_b");
  EXPECT_EQ(rooms().GetPrevRoom(), "rm_a");
}

TEST_F(NavigationTest, ARoomMayMoveOnAsItOpens) {
  level().Find<NotingRoom>("rm_b")->on_open = [this] { rooms().GotoRoom("rm_shed"); };
  rooms().GotoRoom("rm_b");
  // By 1.2 s rm_b has opened and asked for the next move. The end of its own opening must not give
  // it input in the middle of that move.
  Wait(1.2);
  EXPECT_FALSE(Obj("rm_b").TakesInput());
  Settle();
  EXPECT_EQ(status().room, "rm_shed");
  EXPECT_TRUE(CanClick("gzz_shed_chest"));
}

TEST_F(NavigationTest, ANestedDrainMayPassOverARecord) {
  queue().AddSubscriber("outer", Note("P"), "rm_a");
  queue().AddSubscriber(
      "outer", [this] { queue().CallEventHandler("inner"); }, "rm_b");
  queue().AddSubscriber("outer", Note("R"), "rm_b");
  queue().AddSubscriber("inner", Note("S"), "rm_a");
  // P runs first, then the subscriber of rm_b that calls "inner", which runs S. After this nested
  // call the outer drain passes over R. R is not lost, but waits for the next drain of rm_b.
  queue().CallEventHandler("outer", "rm_b");
  EXPECT_THAT(TakeNotes(), ElementsAre("P", "S"));
  queue().CallRoomEventHandlers("rm_b");
  EXPECT_THAT(TakeNotes(), ElementsAre("R"));
}

TEST_F(NavigationTest, AZoneGrowsFromThePointerAndShrinksBack) {
  Do("move 100 200");
  zones().GotoSubRoom("zz_box");
  EXPECT_THAT(TakeNotes(), ElementsAre("PreOpen"));
  // The zone starts at the pointer, and the same point is where it shrinks back to at the end.
  EXPECT_EQ(Obj("zz_box").pos(), (Vec2{100, 200}));
  EXPECT_FALSE(Obj("zz_box").TakesInput() || Obj("rm_a").TakesInput());
  Settle();
  EXPECT_THAT(TakeNotes(), ElementsAre("Open"));
  EXPECT_EQ(Obj("zz_box").pos(), (Vec2{512, 350}));
  EXPECT_TRUE(Obj("zz_box").TakesInput());

  zones().CloseSubRoom();
  EXPECT_THAT(TakeNotes(), ElementsAre("PreClose"));
  // From the first moment of closing the player no longer counts as in the zone, yet the room
  // waits for its input until the zone is gone.
  EXPECT_FALSE(zones().IsInSubRoom() || Obj("rm_a").TakesInput());
  Settle();
  EXPECT_THAT(TakeNotes(), ElementsAre("Close"));
  EXPECT_EQ(Obj("zz_box").pos(), (Vec2{100, 200}));
  EXPECT_TRUE(Obj("rm_a").TakesInput());
}

TEST_F(NavigationTest, TheChaptersEndPointWinsOverTheCallers) {
  // Both name an end point, {400, 300} and {600, 320}, and the chapter's own is the one used.
  level().game.zz_end_pos["zz_box"] = {400, 300};
  ZoneOpening opening;
  opening.pos_end = {600, 320};
  zones().GotoSubRoom("zz_box", opening);
  Settle();
  EXPECT_EQ(Obj("zz_box").pos(), (Vec2{400, 300}));
}

TEST_F(NavigationTest, AZoneRefusesASecondOpeningAndASecondClose) {
  zones().GotoSubRoom("zz_box");
  zones().GotoSubRoom("zz_chest");
  Settle();
  EXPECT_EQ(status().zone, "zz_box");

  zones().CloseSubRoom();
  // The zone is still shrinking here. The second close must not start it afresh, as Close is due
  // within the next 0.3 s, and no other zone may open meanwhile.
  Wait(0.3);
  zones().CloseSubRoom();
  zones().GotoSubRoom("zz_chest");
  Wait(0.3);
  EXPECT_THAT(notes_, ElementsAre("PreOpen", "Open", "PreClose", "Close"));
  EXPECT_THAT(status().zone, IsEmpty());
}

TEST_F(NavigationTest, ClosingAZoneAndLeavingInOneStepWorksInEitherOrder) {
  for (const bool close_first : {true, false}) {
    zones().GotoSubRoom("zz_box");
    Settle();
    if (close_first) zones().CloseSubRoom();
    rooms().GotoRoom("rm_shed");
    if (!close_first) zones().CloseSubRoom();
    // The zone has finished closing, but the move has not. The zone's end must not give input to a
    // room that is still appearing.
    Wait(0.7);
    EXPECT_FALSE(Obj("rm_shed").TakesInput());
    Settle();
    EXPECT_TRUE(CanClick("gzz_shed_chest"));
    // The zone belongs to rm_a, so the second round has to begin there.
    rooms().GotoRoom("rm_a");
    Settle();
  }
}

TEST_F(NavigationTest, AZoneThatIsDeletedAsItClosesGivesTheRoomBack) {
  zones().GotoSubRoom("zz_box");
  Settle();
  zones().CloseSubRoom();
  // The room's input must come back without the zone's object, which no longer exists when the
  // shrinking would have ended.
  Obj("zz_box").Delete();
  Settle();
  EXPECT_TRUE(Obj("rm_a").TakesInput());
}

}  // namespace
}  // namespace wh
