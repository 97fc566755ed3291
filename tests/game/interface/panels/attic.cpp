/*
 * Builds a hidden-object room from a test's plan and gives tests the steps to play it. The inner
 * room turns the plan into picture or word stages, shows the panel that fits the current stage,
 * and passes clicks and drops on to the game's hidden-object code. The fixture's methods enter the
 * room, leave it, resume in it, find things and collect the reward. The plan has to be filled in
 * before the room is first opened, since that is when the stages, marks and doors are recorded.
 */
#include "game/interface/panels/attic.h"

#include <algorithm>

#include "game/core/event_queue.h"
#include "game/interface/interface.h"
#include "game/interface/panels/panel_control.h"
#include "game/interface/panels/task_panel.h"
#include "game/mechanics/hidden_objects.h"
#include "game/mechanics/input_lock.h"

namespace wh {

// Holds references to the test and its plan, so both must outlive the room; the plan is not
// copied.
class AtticTest::Attic : public HoScene {
 public:
  Attic(Level& level, AtticTest* test)
      : HoScene(level, "ho_attic"), test_(*test), plan_(test->plan_) {}

  void Init() override {
    level_.game.relations[name()].exitroom = "rm_yard";
    if (plan_.configure) plan_.configure(*this);
    level_.queue.AddSubscriber("win_attic", [this] {
      // The bell is given once the record says that the room is done, and it flies from the room's
      // win object.
      if (record().done) level_.interface.InventoryItemAdd("inv_bell", "spr_attic_win");
    });
    level_.queue.AddSubscriber(
        "win_attic", [this] { level_.ho.ProcessHoStart("attic", true); }, name());

    Bind("Find", [this](const std::string& thing, const std::string& task) { Find(thing, task); });
    Bind("Use", [this](const std::string& item) {
      // A drop beside the socket is ignored here and uses nothing.
      if (Obj("itm_attic_" + item).Overlaps("obj_attic_socket")) level_.ho.HoItemUse(item);
    });
    Bind("Lift", [this](const std::string& object) { panel().PanelDoorsObjStartDrag(object); });
    Bind("DropTool", [this](int door) {
      DropForDoor(door, Obj("spr_attic_tool_{}", door), Name("spr_attic_panel_doors_sil_{}", door));
    });
    Bind("DropGem", [this](int door) {
      DropForDoor(door, Obj("spr_attic_panel_doors_itm_{}", door), "obj_attic_socket");
    });
  }

  void PreOpen() override {
    // On the first visit alone; a later visit or a resume goes on from the record.
    if (!record().start) {
      level_.ho.InitHo("attic");
      for (const std::string& task : plan_.marked) level_.ho.SetMarkedTask("attic", task);
      // All pictures make one stage and each word list another: pictures with two word lists give
      // 3. A plan with a single stage records none.
      const int stages = PictureStages() + plan_.word_stages.size();
      if (stages > 1) record().stage = Stage{1, stages};
      if (plan_.has_doors) record().panel_doors.emplace();
    }
    // Everything is found but the reward may still be waiting, so coming back shows the dialog in
    // place of a panel.
    if (record().done || record().stage.value_or(Stage{}).IsPastLast()) {
      level_.ho.DialogHo_Show();
    } else if (stage() <= PictureStages()) {
      std::vector<HoItem> items;
      for (const std::string& item : plan_.pictures) {
        level_.panels.ItemPanelItemAdd(items, item, IsMarked(item), "spr_attic_" + item);
      }
      level_.panels.ItemPanelShow(items);
    } else {
      level_.panels.TaskPanelShow(Tasks());
    }
  }

  void PreClose() override {
    // Either panel may be up, depending on the stage, so both are told to hide.
    level_.panels.TaskPanelHide();
    level_.panels.ItemPanelHide();
  }

  void BeginStage(int stage) override {
    // PreOpen has already shown the first stage.
    if (stage == 1) return;
    // After the pictures the panel itself has to change kind; later word stages keep the task
    // panel and get new words, once their objects have been made findable.
    if (stage == 2 && PictureStages()) return level_.panels.ChangeItemPanelToTaskPanel(Tasks());
    for (const Task& task : Tasks()) SetFindable(level_.scene, task, true);
    level_.panels.TaskPanelSetNewTask(Tasks());
  }

  // Counted so that a test can tell one completion from two.
  void HoComplete() override { ++test_.completions_; }

 private:
  TaskPanel& panel() const { return *level_.Find<TaskPanel>(); }
  int stage() const { return record().stage.value_or(Stage{}).current; }
  int PictureStages() const { return plan_.pictures.empty() ? 0 : 1; }
  bool IsMarked(const std::string& task) const { return std::ranges::count(plan_.marked, task); }

  TaskList Tasks() const {
    // Stages count from 1 and the pictures take the first, if there are any: with pictures, stage
    // 3 reads word list 3 - 1 - 1 = 1, the second. It is a copy, so the marks set below stay out
    // of the plan.
    TaskList tasks = plan_.word_stages.at(stage() - PictureStages() - 1);
    for (Task& task : tasks) task.marked = IsMarked(task.name);
    return tasks;
  }

  void Find(const std::string& thing, const std::string& task) const {
    const std::string object = "spr_attic_" + thing;
    // Not every thing has a shadow.
    Obj(object + "_shadow").IfPresent().Delete();
    if (stage() <= PictureStages()) {
      // Pictures are found by their object alone, while words also need the task, since one task
      // can cover several objects.
      level_.ho.HoItemFind(object);
    } else {
      level_.ho.HoTaskFind(object, task);
    }
  }

  void DropForDoor(int door, const Object& object, const std::string& target) const {
    // Told of every drop, hit or miss, because the drag is over in both cases.
    panel().PanelDoorsObjDragDrop();
    if (!object.Overlaps(target)) return;
    object.Delete();
    // Doors count from 1 and the record from 0, so door 2 reads entry 1. The state is read before
    // the door is opened, and the record must hold doors, which takes a plan with has_doors.
    if (record().panel_doors->at(door - 1) == kDoorClosed) level_.lock.LockRoom();
    panel().OpenPanelDoor(door, [this] { level_.lock.Unlock(); });
  }

  AtticTest& test_;
  const Plan& plan_;
};

AtticTest::AtticTest() {
  // The catalogue builds the room later and passes it this fixture, from which it takes the plan.
  catalogue_->Add<Attic>(RoomPath(kFixtureLevel, "ho_attic"), this);
  EditTables([](ChapterTables& game) { game.room_names.push_back("ho_attic"); });
  AddEvents({"win_attic"});
  profile_.played().common.currentroom = "ho_attic";
}

// Gives the first names of a fixed list of fourteen; a larger count would add empty names.
std::vector<std::string> AtticTest::Things(size_t count) {
  std::vector<std::string> things{"key",       "comb",     "umbrella", "stethoscope", "feather",
                                  "hourglass", "scissors", "teapot",   "compass",     "anchor",
                                  "ring",      "lantern",  "crown",    "horseshoe"};
  things.resize(count);
  return things;
}

TaskList AtticTest::Words(const std::vector<std::string>& things) {
  TaskList tasks;
  // One object for each word, unmarked; the room sets the marks from the plan.
  for (const std::string& thing : things)
    tasks.push_back({thing, 1, false, {{"spr_attic_" + thing}}});
  return tasks;
}

Task AtticTest::Coins() {
  // One task that asks for three objects.
  return {"coin", 3, false, {{"spr_attic_coin1"}, {"spr_attic_coin2"}, {"spr_attic_coin3"}}};
}

void AtticTest::Enter() {
  StartChapter();
  WaitForPanel();
}

void AtticTest::WaitForPanel() {
  Settle();
  // The time the panel gets to slide in after the room has settled.
  Wait(1.3);
  ASSERT_EQ(status().room, "ho_attic");
}

void AtticTest::ResumeInAttic() {
  Resume();
  WaitForPanel();
}

void AtticTest::LeaveAndReturn() {
  // Goes out to the yard and back by clicks, so the room really closes and opens again.
  Click("grm_attic_yard");
  Settle();
  Click("gho_yard_attic");
  WaitForPanel();
}

void AtticTest::Find(const std::vector<std::string>& things) {
  // Clicks without waiting in between, so finds may overlap; the wait comes after the last one.
  for (const std::string& thing : things) Click("spr_attic_" + thing);
  Settle();
}

void AtticTest::TakeReward() {
  EXPECT_EQ(completions_, 1);
  // The bell must not be there before the dialog's button is clicked; the click also leads out to
  // the yard.
  EXPECT_TRUE(status().inventory.empty());
  Click("obj_int_dialog_ho_button");
  Settle();
  EXPECT_EQ(status().room, "rm_yard");
  EXPECT_EQ(status().inventory, std::vector<std::string>{"inv_bell"});
  Until("inv_bell");
}

}  // namespace wh
