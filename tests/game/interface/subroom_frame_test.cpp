/*
 * Opens specially built zones in the subroom frame and checks the frame's size, scroll buttons,
 * closing and freezing. The fixture adds one room holding a zone of each kind and starts the
 * chapter; the tests then open a zone, act on it and close it by a click. An opened zone stays the
 * current one in status() until it is closed, so loops close each zone before the next is opened.
 */
#include "game/interface/screens/subroom_frame.h"

#include <tuple>

#include "game/core/zones.h"
#include "game/fixture_level.h"
#include "game/interface/interface.h"

namespace wh {
namespace {

constexpr char kClose[] = "obj_int_frame_subroom_button";
constexpr char kFrame[] = "grd_int_frame_subroom";
constexpr char kScrollRight[] = "obj_int_frame_subroom_frame_button_right";

class SubroomFrameTest : public FixtureLevelTest {
 protected:
  void SetUp() override {
    // Both scrolling backgrounds are 900 long in a 512 crop, which leaves 388 to scroll. The
    // offset of 194 is half of that, so each background starts at one end of its travel.
    AddRoom("rm_zones", R"(
      <obj name="rm_zones"/>
      <surface name="zz_plain"/>
      <surface name="zz_tiny" size="100 100"/>
      <surface name="zz_cropped" size="900 600" crop="700 500"/>
      <obj name="zz_long" crop="512 450">
        <obj name="obj_long_background"><surface name="spr_long_back" size="900 450" pos="194 0"/></obj>
      </obj>
      <obj name="zz_tall" crop="450 512">
        <obj name="obj_tall_background"><surface name="spr_tall_back" size="450 900" pos="0 -194"/></obj>
      </obj>)");
    StartChapter();
  }

  void Open(const std::string& zone, bool free_zz = false) {
    level().zones.GotoSubRoom(zone, {.free_zz = free_zz});
    Settle();
  }
  // The check that no zone is left open is made here, with the clicked place in the message, so
  // callers need no check of their own.
  void CloseByClicking(std::string_view place) {
    Click(place);
    Settle();
    EXPECT_EQ(status().zone, "") << place;
  }
};

TEST_F(SubroomFrameTest, FitsEachKindOfZone) {
  // The frame adds 25 to each side of the crop: 512 by 450 gives 537 by 475, and a crop of 700 by
  // 500 wins over the surface's own 900 by 600. The 100 by 100 zone gets 310 by 308 instead of 125
  // by 125, since the frame does not shrink that far.
  const std::pair<std::string, Vec2> cases[] = {{"zz_long", {537, 475}},
                                                {"zz_plain", {625, 475}},
                                                {"zz_tiny", {310, 308}},
                                                {"zz_cropped", {725, 525}}};
  for (const auto& [zone, size] : cases) {
    Open(zone);
    Shot("frame_" + zone);
    EXPECT_EQ(Obj(kFrame).input_rect()->size(), size) << zone;
    EXPECT_EQ(CanClick(kScrollRight), zone == "zz_long") << zone;
    CloseByClicking(kClose);
  }
}

TEST_F(SubroomFrameTest, ATallZoneScrollsByItsTopAndBottomButtons) {
  constexpr char kUp[] = "obj_int_frame_subroom_frame_button_top";
  constexpr char kDown[] = "obj_int_frame_subroom_frame_button_down";
  Open("zz_tall");
  EXPECT_EQ(Obj(kFrame).input_rect()->size(), Vec2(475, 537));
  // One click covers the whole way, 900 - 512 = 388, and the button behind is dead at each end.
  // The order matters: the zone opens at the end from which only the top button leads on.
  for (const auto& [ahead, behind, y] : {std::tuple{kUp, kDown, 388}, {kDown, kUp, 0}}) {
    Shot(ahead);
    EXPECT_FALSE(CanClick(behind));
    Click(ahead);
    Settle();
    EXPECT_EQ(Obj("obj_tall_background").y(), y);
  }
}

TEST_F(SubroomFrameTest, AClickOnAnySideClosesTheZoneButOneInsideDoesNot) {
  for (const char* outside : {"512 100", "512 610", "100 60", "1100 350"}) {
    Open("zz_plain");
    Click("230 560");
    EXPECT_EQ(status().zone, "zz_plain");
    CloseByClicking(outside);
  }
}

TEST_F(SubroomFrameTest, ABlockedCloseButtonOnlyClicks) {
  Open("zz_plain");
  level().interface.BlockSubroomClose(true);
  Click(kClose);
  Click("100 350");
  EXPECT_EQ(status().zone, "zz_plain");
  level().interface.BlockSubroomClose(false);
  CloseByClicking(kClose);
}

TEST_F(SubroomFrameTest, TheFreeFrameOutlivesTheZoneThatCarriedIt) {
  // The second pass needs the free frame again after the first zone, its parent at that time, has
  // been deleted. It fails if the frame is deleted along with the zone.
  for (const char* zone : {"zz_plain", "zz_tiny"}) {
    Open(zone, /*free_zz=*/true);
    EXPECT_EQ(Obj("grd_int_frame_subroom_impl").parent(), zone);
    EXPECT_FALSE(Obj(kFrame).visible());
    CloseByClicking(kClose);
    Obj(zone).Delete();
  }
  Open("zz_cropped");
  EXPECT_TRUE(Obj(kFrame).visible());
}

TEST_F(SubroomFrameTest, TheOptionsThawOnlyAFrameThatTheyFroze) {
  SubroomFrame& frame = *level().Find<SubroomFrame>();
  // With no zone open the frame is already inactive, so closing the options must not wake it.
  frame.DisableActivityWhenOpenGameOptions();
  frame.EnableActivityWhenCloseGameOptions();
  EXPECT_FALSE(Obj("int_frame_subroom").active());

  Open("zz_plain");
  frame.DisableActivityWhenOpenGameOptions();
  EXPECT_FALSE(CanClick(kClose));
  frame.EnableActivityWhenCloseGameOptions();
  CloseByClicking(kClose);
}

}  // namespace
}  // namespace wh
