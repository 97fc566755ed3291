/*
 * Runs a two-stage scene played partly in the field and partly on the doors of the task panel. A
 * tool dropped on its door's silhouette opens that door, and an amulet dropped on the belts frees
 * one of them and shifts the crowbar. Progress is kept as eight events, one for each tool and each
 * amulet; their begin and end phases remove or swap the objects, and the crowbar's pose follows
 * from the count of amulets done. The second stage has the crowbar as its one task.
 */
#include "levels/level2/ho_intrunk.h"

#include <algorithm>
#include <array>

#include "game/core/event_queue.h"
#include "game/interface/panels/task_panel.h"
#include "game/mechanics/event_flags.h"
#include "game/mechanics/input_lock.h"
#include "game/mechanics/items.h"
#include "game/mechanics/texts.h"

namespace wh::level2 {

using namespace steps;

namespace {

constexpr int kDoors = 4;

struct Door {
  std::string_view tool;  // "spr_intrunk_<tool>", and the event "use_holvl2<tool>"
  bool has_shadow;
};

// The place in this table is the door's number less one. StartDrag names doors 2 and 3 for their
// shadows and DropTool names door 4 for its angle, so a new order here has to be carried into
// both.
constexpr std::array<Door, kDoors> kDoorTools{{
    {"cube", false},
    {"phone", true},
    {"glove", true},
    {"pliers", false},
}};

// In the panel's slot order: door ((slot - 1) mod 4) + 1 covers each.
const std::vector<std::string> kFirstTasks = {"rabbit", "column",     "sock", "hammer",
                                              "horse",  "mic",        "cap",  "screwdriver",
                                              "train",  "headphones", "tie",  "wrench"};

constexpr char kBelts[] = "obj_intrunk_use_amulets";
constexpr char kCrowbar[] = "spr_intrunk_crowbar";
constexpr double kShadowFadeTime = 0.15;
constexpr double kBeltsTouchTime = 0.3;
constexpr double kOpenBeltLayer = 6;
constexpr double kRestingBeltLayer = 0;

// Doors count from 1 in these names: ToolEvent(2) is "use_holvl2phone" and Tool(2) is
// "spr_intrunk_phone".
std::string ToolEvent(int door) { return Name("use_holvl2{}", kDoorTools[door - 1].tool); }
std::string AmuletEvent(int door) { return Name("use_holvl2amulet{}", door); }
std::string Tool(int door) { return Name("spr_intrunk_{}", kDoorTools[door - 1].tool); }
std::string Silhouette(int door) { return Name("spr_intrunk_panel_doors_sil_{}", door); }
std::string Amulet(int door) { return Name("spr_intrunk_panel_doors_itm_{}", door); }
std::string BeltTarget(int door) { return Name("obj_intrunk_use_amulet_{}", door); }
std::string Belt(int door) { return Name("anm_intrunk_belt_{}", door); }
std::string OpeningBelt(int door) { return Name("anm_intrunk_belt_{}_2", door); }
std::string HeldCrowbar(int number) { return Name("anm_intrunk_crowbar_{}", number); }

}  // namespace

InTrunk::InTrunk(Level& level)
    : HiddenObjectScene(
          level, {.chapter = "level2",
                  .name = "ho_intrunk",
                  .location = "rm_nearbridge",
                  .stages = 2,
                  .loose = {Silhouette(1), Silhouette(2), Silhouette(3), Silhouette(4), Amulet(1),
                            Amulet(2), Amulet(3), Amulet(4)},
                  .takes_drags = true,
                  .panel_doors = true}) {}

void InTrunk::Declare() {
  for (int door = 1; door <= kDoors; ++door) DeclareDoor(door);
  for (int door = 1; door <= kDoors; ++door) DeclareAmulet(door);
  // The tools' events go in before the amulets', so the list runs through the four doors first and
  // the four belts after them.
  for (int door = 1; door <= kDoors; ++door) ho_hint_progress_names.push_back(ToolEvent(door));
  for (int door = 1; door <= kDoors; ++door) ho_hint_progress_names.push_back(AmuletEvent(door));

  Bind("start_drag", [this](const std::string& object) { StartDrag(object); });
  Bind("use_holvl2amulet", [this](int door) { DropAmulet(door); });
  Bind("touch_belts", [this] { TouchBelts(); });
  win_event_.Inv(AddItem("crowbar", "spr_intrunk_win"));
  win_event_.PhaseIn("rm_nearbridge", "trunk", [](Cmn& cmn) {
    cmn.Obj("spr_nearbridge_abandonedcar_objects").IfPresent().Delete();
  });
}

void InTrunk::DeclareDoor(int door) {
  const std::string tool = Tool(door);
  Steps gone = {Delete(tool)};
  if (kDoorTools[door - 1].has_shadow) gone.push_back(Delete(tool + "_shadow"));
  // The pointer is kept so that DropTool can fire the two phases at different moments: the tool
  // goes at the drop, the silhouette when the door has opened.
  tool_events_.at(door - 1) = &place_.Event(ToolEvent(door));
  tool_events_.at(door - 1)->Beg(gone).End(Delete(Silhouette(door))).Script([this, door] {
    DropTool(door);
  });

  HintRecord hint = place_.Hint(HintRecord::Type::kUse);
  hint.inv_obj = tool;
  hint.use_place = Silhouette(door);
  level_.game.hint[ToolEvent(door)] = hint;
}

void InTrunk::DeclareAmulet(int door) {
  amulet_events_.at(door - 1) = &place_.Event(AmuletEvent(door));
  // The end phase leaves what the live animation ends on, the closed belt hidden and the opening
  // one shown at rest. The begin phase takes away the amulet together with the target that its
  // hint points at.
  amulet_events_.at(door - 1)
      ->Beg(Delete(Amulet(door), BeltTarget(door)))
      .End(Hide(Belt(door)), Show(OpeningBelt(door)), Rest(OpeningBelt(door)))
      .Script([this, door] { DropAmulet(door); });

  HintRecord hint = place_.Hint(HintRecord::Type::kUse);
  hint.inv_obj = Amulet(door);
  hint.use_place = BeltTarget(door);
  level_.game.hint[AmuletEvent(door)] = hint;
}

void InTrunk::PreOpen() {
  HiddenObjectScene::PreOpen();
  // A replay begins with the doors closed, whatever the last visit of the panel left.
  if (cmn_.IsReplay()) {
    // A door is a pair of sprites told apart by the first digit: door 3 is "..._13" and "..._23".
    for (int door = 1; door <= kDoors; ++door) {
      Obj("spr_int_taskpanel_panel_doors_1{}", door).SetY(89);
      Obj("spr_int_taskpanel_panel_doors_2{}", door).SetY(89);
    }
  }
}

void InTrunk::Open() {
  HiddenObjectScene::Open();
  // A player who has skipped the tutorials once is not shown this one either.
  if (cmn_.IsReplay() || state().lvl1_tutor_skip) return;
  cmn_.Run(Tutorial("tutor_20", {512, 450}, {{{0, 180}, 3.14}}));
}

// The panel is shared by every scene: it must not carry this one's pieces elsewhere. A replay that
// is given up has already dropped its records, and then nothing of it is used.
void InTrunk::Close() {
  // A missing record counts as not used, so the piece is detached.
  const auto is_used = [this](const std::string& event) {
    const ProgressRecord* record = level_.flags.FindRecord(event);
    return record && record->done;
  };
  for (int door = 1; door <= kDoors; ++door) {
    // A piece can be gone before its event is marked, as an amulet is while its belt opens, hence
    // IfPresent.
    if (!is_used(ToolEvent(door))) Obj(Silhouette(door)).IfPresent().Detach();
    if (!is_used(AmuletEvent(door))) Obj(Amulet(door)).IfPresent().Detach();
  }
}

TaskList InTrunk::Tasks(int stage) {
  if (stage == 1) return SimpleTasks(kFirstTasks);
  if (stage == 2) return SimpleTasks({"crowbar"});
  return {};
}

// The first stage waits for its amulets however its list stands; the fourth one moves it on.
void InTrunk::BeginStage(int stage) {
  if (stage != 2) return;
  Obj(HeldCrowbar(4)).SetInput(true);
  Obj(kCrowbar).SetInput(true);
  Obj(kBelts).SetInput(false);
  // The base runs for the second stage alone; for the first it is skipped, so that an emptied list
  // cannot end the stage while amulets are still to be placed.
  HiddenObjectScene::BeginStage(stage);
}

void InTrunk::DrawScene() {
  const int placed = CountAmulets();
  for (int number = 1; number <= kDoors; ++number) {
    const Object held = Obj(HeldCrowbar(number));
    // One pose of the crowbar is visible at a time: with two amulets placed it is number 3,
    // rewound to its start and ready for the next shift.
    held.SetAlpha(number == placed + 1).SetInput(false);
    if (number == placed + 1) cmn_.Run(Rewind(held.name()));
  }
  // With four placed the loop has looked for a fifth pose and hidden all of them, so the fourth is
  // shown again, resting at the end of its last shift.
  if (placed == kDoors) {
    cmn_.Run(Rest(HeldCrowbar(kDoors)));
    Obj(HeldCrowbar(kDoors)).SetAlpha(1).SetInput(true);
  }
  Obj(kBelts).SetInput(stage() != 2);
  Obj(kCrowbar).SetInput(stage() == 2);
}

int InTrunk::CountAmulets() const {
  int placed = 0;
  for (int door = 1; door <= kDoors; ++door) placed += cmn_.IsEventDone(AmuletEvent(door));
  return placed;
}

// The panel must exist whenever this is called, because the result of the search is dereferenced
// unchecked.
TaskPanel& InTrunk::panel() const { return *level_.Find<TaskPanel>(); }

void InTrunk::StartDrag(const std::string& object) {
  cmn_.Run(Sfx("aud_ho_hointrunk_take"));
  panel().PanelDoorsObjStartDrag(object);
  // The same two doors that have has_shadow set in kDoorTools; DropTool fades the shadow back in
  // after a miss.
  if (object == Tool(2) || object == Tool(3))
    cmn_.Run(FadeOut(object + "_shadow", kShadowFadeTime));
}

void InTrunk::DropTool(int door) {
  panel().PanelDoorsObjDragDrop();
  const Object tool = Obj(Tool(door));
  if (!tool.Overlaps(Silhouette(door))) {
    // Each tool lies on 0 0 of its place in the trunk.
    const bool on_other_door = std::ranges::any_of(std::array{1, 2, 3, 4}, [&](int other) {
      // The silhouette of a door already opened has been deleted, so a drop there counts as a
      // plain miss and not as the wrong door.
      return other != door && Obj(Silhouette(other)) && tool.Overlaps(Silhouette(other));
    });
    // Moved back after the overlaps are taken, since they depend on where the tool was let go.
    tool.SetPos({});
    if (on_other_door) {
      cmn_.Run(CommonSfx("aud_game_use_stuff_wrong"), Remark("intrunk_other_door"));
    } else {
      level_.texts.WrongApply();
    }
    if (kDoorTools[door - 1].has_shadow) cmn_.Run(FadeIn(tool.name() + "_shadow", kShadowFadeTime));
    if (door == 4) tool.SetAngle(0);
    return;
  }
  const PlainEvent& event = *tool_events_.at(door - 1);
  // Marked before the door moves, so the tool counts as used even if the scene is left meanwhile.
  // The lock holds until the panel reports the door open, and then the silhouette goes.
  cmn_.Run(Mark(event.name()), event.FirePhase("beg"), Lock(), Sfx("aud_ho_hointrunk_insert"));
  panel().OpenPanelDoor(door, [this, &event] { cmn_.Run(Unlock(), event.FirePhase("end")); });
}

void InTrunk::DropAmulet(int door) {
  panel().PanelDoorsObjDragDrop();
  const Object amulet = Obj(Amulet(door));
  // Tested against the area of all the belts, not against the target of this one, so an amulet may
  // be dropped on any of them and still opens its own.
  if (!level_.items.ApplyObj(amulet.name(), kBelts)) {
    amulet.SetPos({});
    return level_.texts.WrongApply();
  }
  // Counted before this amulet is marked, so it runs from 0 to 3, and placed + 1 is the pose of
  // the crowbar now on screen.
  const int placed = CountAmulets();
  cmn_.Run(amulet_events_.at(door - 1)->FirePhase("beg"), Lock(),
           Sfx("aud_ho_hointrunk_insert_open"));
  // The opening belt is shown and raised above its resting layer before the closed one is hidden,
  // so no gap appears between them.
  Obj(OpeningBelt(door)).SetLayer(kOpenBeltLayer).SetAlpha(1);
  Obj(Belt(door)).SetAlpha(0);
  cmn_.Run(Play(OpeningBelt(door)), [this, door, placed] { FreeBelt(door, placed); });
}

// The belt is open: the crowbar shifts as far as the belts left now let it.
void InTrunk::FreeBelt(int door, int placed) {
  Obj(OpeningBelt(door)).SetLayer(kRestingBeltLayer);
  const PlainEvent& event = *amulet_events_.at(door - 1);
  cmn_.Run(Play(HeldCrowbar(placed + 1)), Unlock(), Mark(event.name()), event.FirePhase("end"),
           [this, door, placed] {
             // After the second amulet placed is 1, so pose 2 gives way to pose 3. After the
             // fourth it is 3, and pose 4 stays because there is no fifth.
             if (placed < kDoors - 1) {
               Obj(HeldCrowbar(placed + 1)).SetAlpha(0);
               Obj(HeldCrowbar(placed + 2)).SetAlpha(1);
             }
             panel().OpenPanelDoor(door);
           });
}

void InTrunk::TouchBelts() {
  cmn_.Run(Lock(), Sfx("aud_xx_ho_hointrunk_lock"), Remark(kBelts));
  // Belts already freed are left out, since their closed pictures are hidden and the open ones
  // should stay at rest.
  for (int door = 1; door <= kDoors; ++door) {
    if (!cmn_.IsEventDone(AmuletEvent(door))) cmn_.Run(Start(Belt(door)));
  }
  Obj("tmr_intrunk_timer").StartTimer(kBeltsTouchTime, [this] { cmn_.Run(Unlock()); });
}

// The crowbar leaves its belts for the field before it flies, so that it flies from where it is.
void InTrunk::ItemFound(const std::string& task) {
  if (task != "crowbar") return HiddenObjectScene::ItemFound(task);
  Obj(std::string(kCrowbar) + "_shadow").IfPresent().Delete();
  const Object crowbar = Obj(kCrowbar);
  // Position and angle are read while the crowbar still hangs on its belts; after AttachTo they
  // would be measured from the new parent.
  const Vec2 at = crowbar.AbsolutePos();
  const double angle = crowbar.AbsoluteAngle();
  // SetAngle counts from the parent, so the root's own angle is taken off: 30 on screen under a
  // root at 10 is set as 20.
  crowbar.AttachTo(name()).SetAbsolutePos(at).SetAngle(angle - root().AbsoluteAngle());
  level_.ho.HoTaskFind(crowbar.name(), task, {.name_pos = at});
}

}  // namespace wh::level2
