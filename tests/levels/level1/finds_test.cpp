// Each location holds the flowers and collectables that its map record counts, so that the map's
// mark goes once all of them are picked.

#include <optional>

#include "engine/engine.h"
#include "engine/input/pointer.h"
#include "levels/level1/level1_test.h"

namespace wh {
namespace {

// Long enough for the achievement toasts that a find earns, which may cover another find.
constexpr double kToastTime = 10;

struct Location {
  const char* room;
  const char* entered_before;  // an event by which everything in it can be reached
};

constexpr Location kLocations[] = {
    {"rm_neartown", "get_mayalocket"},
    {"rm_townsquare", "get_ironfragment"},
    {"rm_store", "clk_removebedcover"},
    {"rm_cafe", "get_bunchofkeys"},
    {"rm_monsterhouse", "get_brokenscissors"},
    {"rm_memoryshard", "get_stethoscope"},
    {"rm_talesofthepast", "get_patientfigurine"},
};

class FindsTest : public Level1Test, public testing::WithParamInterface<Location> {
 protected:
  bool IsFind(const std::string& name) const {
    return name.starts_with("spr_bonus_") || name.starts_with("obj_col_");
  }
  // The first find in reach, or none.
  std::optional<std::string> FindInReach() {
    for (const Pointer::Target& target : engine().pointer().Targets()) {
      if (IsFind(target.name)) return target.name;
    }
    return std::nullopt;
  }
};

TEST_P(FindsTest, PickingAllItsFindsClearsTheMapRecord) {
  const Location& location = GetParam();
  SkipTo(location.entered_before);
  StartIn(location.room, "settle\nwait 1");
  ASSERT_EQ(status().room, location.room);

  const int expected = level().game.map_rooms.at(location.room).collectables;
  for (int picked = 0; picked <= expected; ++picked) {
    std::optional<std::string> find = FindInReach();
    if (!find) {
      Wait(kToastTime);
      find = FindInReach();
    }
    if (!find) break;
    Do(Name("click {}\nsettle\nwait 1", *find));
  }
  EXPECT_FALSE(FindInReach());
  EXPECT_EQ(state().collect_found[location.room], expected);
}

INSTANTIATE_TEST_SUITE_P(Chapter1, FindsTest, testing::ValuesIn(kLocations),
                         [](const auto& info) { return std::string(info.param.room); });

// On a 4:3 screen the flower counter that a pick-up brings out stands clear of the close buttons of
// a wide zone and of the map, so that a click on one of them closes it rather than leave for the
// secret room.
struct CloseButton {
  const char* opens;
  const char* button;
};

constexpr CloseButton kCloseButtons[] = {
    {"gzz_monsterhouse_housedoors", "obj_int_frame_subroom_button"},
    {"gzz_monsterhouse_stonehead", "obj_int_frame_subroom_button"},
    {"int_button_map", "obj_int_map_impl_close"},
};

class CounterBesideCloseButtonTest : public Level1Test,
                                     public testing::WithParamInterface<CloseButton> {};

TEST_P(CounterBesideCloseButtonTest, TheButtonStaysInReach) {
  const CloseButton& close = GetParam();
  screen_size_ = {1024, 768};
  SkipTo("use_flowerearring");
  StartIn("rm_monsterhouse");
  Do(Name("click spr_bonus_9\nwait 0.3\nclick {}\nwait 1.2", close.opens));
  ASSERT_TRUE(CanClick("spr_int_bonus")) << "the counter is out";
  Shot(Name("counter_beside_{}", close.opens));

  const Vec2 centre = Obj(close.button).AbsolutePos();
  for (const Vec2 offset : {Vec2{0, 0}, Vec2{20, 0}, Vec2{0, -12}, Vec2{20, -12}, Vec2{20, 20}}) {
    const std::string reached = engine().pointer().ObjectAt(centre + offset);
    EXPECT_TRUE(Obj(reached).IsInside(close.button))
        << offset.x << "," << offset.y << ": " << reached;
  }
  Do(Name("click {} {}\nsettle", centre.x + 20, centre.y));
  EXPECT_EQ(status().room, "rm_monsterhouse");
  EXPECT_EQ(state().currentprogress, Track::kStd);
  EXPECT_TRUE(CanClick(close.opens));
}

INSTANTIATE_TEST_SUITE_P(Chapter1, CounterBesideCloseButtonTest, testing::ValuesIn(kCloseButtons),
                         [](const auto& info) { return std::string(info.param.opens); });

}  // namespace
}  // namespace wh
