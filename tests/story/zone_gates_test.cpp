#include "story/story_test.h"

namespace wh {
namespace {

using namespace steps;

// Two ways into the trunk, and a box that takes the trunk's place once the gem is taken.
constexpr char kGates[] = R"(
  <closed_zone_gate in="stage" to="trunk" pos="250 300"/>
  <closed_zone_gate in="stage" to="trunk_2" pos="550 300"/>
  <closed_zone_gate in="stage" to="box" pos="850 300"/>)";
constexpr char kZones[] = R"(
  <zone name="zz_trunk"><obj name="obj_trunk_use_key" pos="512 384" rect="200 200"/></zone>
  <zone name="zz_box"><obj name="obj_box_use_key" pos="512 384" rect="200 200"/></zone>)";

class ZoneGatesTest : public StoryTest {
 protected:
  void Start(const std::function<void(Place& trunk, Place& box)>& story) {
    StartZonedStage(kGates, kZones, [this, story](Place&, const AddZone& add_zone) {
      trunk_ = &add_zone("trunk");
      box_ = &add_zone("box");
      story(*trunk_, *box_);
    });
    cmn().Run(trunk_->BindGate(), box_->BindGate());
  }
  void LeaveZone() {
    cmn().Run(CloseZone());
    Settle();
  }

  Place* trunk_ = nullptr;
  Place* box_ = nullptr;
};

TEST_F(ZoneGatesTest, ASecondGateOpensTheZoneForClicksAndForDrops) {
  StartAfter({"get_key"});
  Start([](Place& trunk, Place&) {
    trunk.AlsoOpenedBy("gzz_stage_trunk_2");
    trunk.Use("key");
  });
  Click("gzz_stage_trunk_2");
  Settle();
  EXPECT_EQ(status().zone, "zz_trunk");
  LeaveZone();

  Drag("inv_key", "gzz_stage_trunk_2");
  Settle();
  EXPECT_EQ(status().zone, "zz_trunk");
  EXPECT_FALSE(IsDone("use_key"));
  Drag("inv_key", "obj_trunk_use_key");
  Settle();
  EXPECT_TRUE(IsDone("use_key"));
}

class SharedGatesTest : public ZoneGatesTest, public testing::WithParamInterface<bool> {};

// Before the gem is taken a drop on either gate opens the trunk, and the box afterwards.
TEST_P(SharedGatesTest, ADropOnEitherGateOpensTheZoneThatTheStoryHasReached) {
  const bool gem_taken = GetParam();
  StartAfter(gem_taken ? std::vector<std::string>{"get_key", "get_gem"}
                       : std::vector<std::string>{"get_key"});
  Start([](Place& trunk, Place& box) { box.Use("key").SharesGatesWith(trunk, Done("get_gem")); });
  for (const char* gate : {"gzz_stage_trunk", "gzz_stage_box"}) {
    SCOPED_TRACE(gate);
    Drag("inv_key", gate);
    Settle();
    EXPECT_EQ(status().zone, gem_taken ? "zz_box" : "zz_trunk");
    LeaveZone();
  }
}

INSTANTIATE_TEST_SUITE_P(Gem, SharedGatesTest, testing::Bool());

TEST_F(ZoneGatesTest, AnEmptiedZoneCanKeepItsGateSwitchedOff) {
  StartAfter({"get_key"});
  Start([](Place& trunk, Place&) {
    trunk.Use("key");
    trunk.SwitchedOffBy("use_key");
  });
  Click("gzz_stage_trunk");
  Settle();
  Drag("inv_key", "obj_trunk_use_key");
  Settle();
  EXPECT_EQ(status().zone, "");
  for (int visit = 0; visit < 2; ++visit) {
    const Object gate = Obj("gzz_stage_trunk");
    ASSERT_TRUE(gate);
    EXPECT_EQ(gate.alpha(), 0);
    EXPECT_FALSE(gate.active());
    EXPECT_FALSE(CanClick("gzz_stage_trunk"));
    Resume();
  }
}

// A zone that two places share keeps the hooks of the one that has them, though the other, with
// none, is finished after it.
TEST_F(ZoneGatesTest, TwoPlacesOfOneZoneKeepTheHooksOfTheOneThatHasThem) {
  int opens = 0;
  Place* trunk = nullptr;
  StartZonedStage(kGates, kZones, [&](Place&, const AddZone& add_zone) {
    trunk = &add_zone("trunk");
    trunk->OnOpen([&opens](Cmn&) { ++opens; });
    add_zone("trunk");
  });
  cmn().Run(trunk->BindGate());
  Click("gzz_stage_trunk");
  Settle();
  EXPECT_EQ(status().zone, "zz_trunk");
  EXPECT_EQ(opens, 1);
}

// A drop that a target refuses answers with its place's own line there, and nowhere else; the
// item stays held.
TEST_F(ZoneGatesTest, ARefusedDropAnswersWithThePlacesLineOnItsTargetAlone) {
  int answers = 0;
  StartAfter({"get_key"});
  Start([&answers](Place& trunk, Place& box) {
    box.Use("key");
    trunk.Refuses("key", "obj_trunk_use_key", [&answers](Cmn&) { ++answers; });
  });
  Click("gzz_stage_trunk");
  Settle();
  Drag("inv_key", "obj_trunk_use_key");
  Settle();
  EXPECT_EQ(answers, 1);
  EXPECT_FALSE(IsDone("use_key"));
  EXPECT_TRUE(Obj("inv_key"));
  LeaveZone();
  Drag("inv_key", "gzz_stage_trunk_2");
  Settle();
  EXPECT_EQ(answers, 1);
}

}  // namespace
}  // namespace wh
