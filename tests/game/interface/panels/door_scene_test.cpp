/*
 * Plays a two-stage scene whose first word list is split among four doors, with the state of each
 * door kept in record().panel_doors. A door is opened by dragging its tool onto its silhouette,
 * then its words are found, then its gem goes into the socket. A test therefore calls Open,
 * FindColumn and UseGem in that order for each door.
 */
#include "game/interface/panels/attic.h"
#include "game/interface/panels/task_panel.h"

namespace wh {
namespace {

class DoorSceneTest : public AtticTest {
 protected:
  using Doors = std::array<int, 4>;

  DoorSceneTest() {
    plan_.word_stages = {Words(Things(12)), Words({"crown"})};
    plan_.has_doors = true;
  }

  static std::string Gem(int door) { return Name("spr_attic_panel_doors_itm_{}", door); }

  void Open(int door) {
    Drag(Name("spr_attic_tool_{}", door), Name("spr_attic_panel_doors_sil_{}", door));
    Settle();
  }
  // The twelve words form three rows of four, one column to a door: door 3 takes things[2],
  // things[6] and things[10].
  void FindColumn(int door) {
    const std::vector<std::string> things = Things(12);
    Find({things[door - 1], things[door + 3], things[door + 7]});
  }
  void UseGem(int door) {
    Drag(Gem(door), "obj_attic_socket");
    Settle();
  }
};

TEST_F(DoorSceneTest, IsWonDoorByDoorAcrossResumes) {
  Enter();
  EXPECT_FALSE(CanFind("key"));
  Drag("spr_attic_tool_1", "300 500");
  EXPECT_EQ(Obj("spr_attic_tool_1").parent(), "ho_attic");
  for (const int door : {1, 3, 4}) Open(door);
  FindColumn(3);
  FindColumn(4);
  UseGem(4);
  Shot("doors");

  screen_size_ = {1024, 768};
  ResumeInAttic();
  Shot("doors_narrow");
  // Door 1 is open (1), door 2 closed (0), door 3 has its words found (2) and door 4 has its gem
  // used (3).
  EXPECT_EQ(record().panel_doors, (Doors{1, 0, 2, 3}));
  EXPECT_FALSE(CanClick(Gem(1)));
  EXPECT_FALSE(CanFind("comb"));
  EXPECT_EQ(Word(7).alpha(), 0);
  EXPECT_FALSE(CanClick(Gem(4)));

  Open(2);
  FindColumn(2);
  FindColumn(1);
  UseGem(3);
  UseGem(1);
  EXPECT_EQ(record().stage->current, 1) << "the empty list alone must not end the stage";
  UseGem(2);
  EXPECT_EQ(Word(1).ShownText(), "Crown");
  EXPECT_EQ(Word(1).alpha(), 1);

  ResumeInAttic();
  Shot("doors_gone");
  EXPECT_EQ(Obj("obj_int_taskpanel_panel_doors_1").alpha(), 0);
  EXPECT_EQ(Obj("obj_int_taskpanel_panel_doors_2").alpha(), 0);
  Find({"crown"});
  TakeReward();
}

TEST_F(DoorSceneTest, TheSceneCannotPushADoorOutOfTurn) {
  Enter();
  Open(1);
  Open(2);
  FindColumn(2);
  UseGem(2);
  // Door 1 is already open and door 2 finished, so neither call may change a state.
  level().Find<TaskPanel>()->OpenPanelDoor(1);
  level().Find<TaskPanel>()->OpenPanelDoor(2);
  EXPECT_EQ(record().panel_doors, (Doors{1, 3, 0, 0}));
}

}  // namespace
}  // namespace wh
