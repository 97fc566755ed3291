/*
 * Runs a two-stage scene in which compasses dragged onto the task panel open its doors, and
 * amulets dragged onto the big door open the way to the saw. Declare sets up one compass event and
 * one amulet event for each door, and the drop handlers fire their phases by hand. A compass may
 * go into any door, so the saved list of uses links the two numbers, and both the event's
 * beginning and the hints read it. On opening, the recorded door states are raised to agree with
 * the events already done; on closing, the unused pieces are taken off the shared panel.
 */
#include "levels/level4/ho_checkpoint.h"

#include <algorithm>
#include <vector>

#include "game/interface/panels/panel_doors.h"
#include "game/interface/panels/task_panel.h"
#include "game/mechanics/items.h"
#include "game/mechanics/texts.h"

namespace wh::level4 {

using namespace steps;

namespace {

constexpr int kDoors = 4;

// In the panel's slot order: door ((slot - 1) mod 4) + 1 covers each.
const std::vector<std::string> kFirstTasks = {"rope",    "cauldron",     "vest",    "watch",
                                              "grenade", "extinguisher", "shovel",  "headphones",
                                              "spoon",   "mask",         "compass", "binoculars"};

constexpr char kBinoculars[] = "obj_checkpoint_binoculars";
constexpr char kBinocularsAnimation[] = "anm_checkpoint_binoculars";
constexpr char kBinocularsShadow[] = "obj_checkpoint_binoculars_shadow";
constexpr char kAmuletPlace[] = "obj_checkpoint_use_amulets";
constexpr char kClosedDoor[] = "spr_checkpoint_door_1";
constexpr char kOpenDoor[] = "spr_checkpoint_door_2";
constexpr char kSaw[] = "spr_checkpoint_saw";

constexpr char kTake[] = "assets/levels/level2/audio/sfx/aud_ho_hointrunk_take";
constexpr char kInsert[] = "assets/levels/level2/audio/sfx/aud_ho_hointrunk_insert";

constexpr double kShadowFadeTime = 0.15;
constexpr double kAmuletFadeTime = 0.3;
constexpr double kDoorFadeTime = 0.5;
// Each compass turns as it is lifted, to lie as a door's drawing does; the third stays upright.
constexpr std::array<double, kDoors> kDragAngles = {-1.08, -1.71, 0, -1.55};
// A replay begins with the doors closed, whatever the last visit of the panel left.
constexpr double kClosedDoorY = 89;

std::string CompassEvent(int door) { return Name("use_holvl4compass{}", door); }
std::string AmuletEvent(int door) { return Name("use_holvl4amulet{}", door); }
std::string Compass(int number) { return Name("spr_checkpoint_compasses_{}", number); }
std::string Silhouette(int door) { return Name("spr_checkpoint_panel_doors_sil_{}", door); }
std::string Amulet(int door) { return Name("spr_checkpoint_panel_doors_itm_{}", door); }
std::string DoorAmulet(int door) { return Name("spr_checkpoint_door_amulet_{}", door); }

// Silhouettes and amulets hang on the panel, so they are listed here as loose pieces of the scene,
// and Close later detaches those still unused.
std::vector<std::string> PanelPieces() {
  std::vector<std::string> pieces;
  for (int door = 1; door <= kDoors; ++door) pieces.push_back(Silhouette(door));
  for (int door = 1; door <= kDoors; ++door) pieces.push_back(Amulet(door));
  return pieces;
}

}  // namespace

Checkpoint::Checkpoint(Level& level)
    : HiddenObjectScene(level, {.chapter = "level4",
                                .name = "ho_checkpoint",
                                .location = "rm_lvl4neartown",
                                .stages = 2,
                                .loose = PanelPieces(),
                                .takes_drags = true,
                                .panel_doors = true}) {}

// Hints are offered in the order of this list, compasses before amulets. It is cleared first, so
// that declaring again does not double the names.
void Checkpoint::Declare() {
  cur_progress_ = Track::kExt;
  ho_hint_progress_names.clear();
  for (int door = 1; door <= kDoors; ++door) ho_hint_progress_names.push_back(CompassEvent(door));
  for (int door = 1; door <= kDoors; ++door) ho_hint_progress_names.push_back(AmuletEvent(door));
  for (int door = 1; door <= kDoors; ++door) DeclareCompassUse(door);
  for (int door = 1; door <= kDoors; ++door) DeclareAmuletUse(door);

  Bind("start_drag", [this](const std::string& object) { StartDrag(object); });
  Bind("touch_compass", [this](int compass) { TouchCompass(compass); });
  Bind("use_compass", [this](int compass) { DropCompass(compass); });
  Bind("use_holvl4amulet", [this](int amulet) { DropAmulet(amulet); });
  win_event_.Inv(AddItem("chainsaw", "spr_checkpoint_win"));
}

// The door, not the compass, names the use: the record says which compass went into it.
void Checkpoint::DeclareCompassUse(int door) {
  // The pointer is kept because DropCompass fires the phases itself, and it finds the event by
  // door rather than by compass.
  PlainEvent& event = place_.Event(CompassEvent(door));
  compass_events_.at(door - 1) = &event;
  event
      .Beg([this, door] {
        // Read when the phase runs, not when it is declared, so the use must already be in the
        // record. With uses of 0 3 0 0, the event of door 2 deletes compass 3 and its shadow; a 0
        // deletes nothing.
        const int compass = Uses().at(door - 1);
        if (compass < 1 || compass > kDoors) return;
        Obj(Compass(compass)).IfPresent().Delete();
        Obj(Compass(compass) + "_shadow").IfPresent().Delete();
      })
      .End(Delete(Silhouette(door)));

  // Pairs door and compass by equal number only as a start; GenHint replaces the compass once the
  // uses are known.
  HintRecord hint = place_.Hint(HintRecord::Type::kUse);
  hint.inv_obj = Compass(door);
  hint.use_place = Silhouette(door);
  level_.game.hint[event.name()] = hint;
}

// All four amulets share one drop place, so it is deleted only with the last of them. DropAmulet
// fires this beginning before it marks the event, which is why the check is given the event's own
// name along with the full list.
void Checkpoint::DeclareAmuletUse(int door) {
  std::vector<std::string> amulet_uses;
  for (int other = 1; other <= kDoors; ++other) amulet_uses.push_back(AmuletEvent(other));
  PlainEvent& event = place_.Event(AmuletEvent(door));
  amulet_events_.at(door - 1) = &event;
  event.Beg(Delete(Amulet(door)), If(OthersDone(amulet_uses, event.name()), {Delete(kAmuletPlace)}))
      .End(Show(DoorAmulet(door)));

  HintRecord hint = place_.Hint(HintRecord::Type::kUse);
  hint.inv_obj = Amulet(door);
  hint.use_place = kAmuletPlace;
  level_.game.hint[event.name()] = hint;
}

void Checkpoint::StartRecord() {
  record().panel_doors.emplace();
  record().state_use = std::vector<int>(kDoors, 0);
}

// Gives the list by door, with values from 0 to 4. A list that fails the check is replaced by four
// zeros in the record too, so later reads agree with this one.
std::array<int, 4> Checkpoint::Uses() {
  std::optional<std::vector<int>> uses = record().state_use.Numbers(kDoors, 0, kDoors);
  if (!uses) {
    uses = std::vector<int>(kDoors, 0);
    record().state_use = *uses;
  }
  std::array<int, 4> placed{};
  std::ranges::copy(*uses, placed.begin());
  return placed;
}

// The track is remembered here for Close. The door states are corrected before the base class
// opens the scene, and a replay skips that correction and has both sprites of every door set to
// the closed height afterwards.
void Checkpoint::PreOpen() {
  cur_progress_ = state().currentprogress;
  if (!cmn_.IsReplay()) MatchDoorsToUses();
  HiddenObjectScene::PreOpen();
  if (!cmn_.IsReplay()) return;
  for (int door = 1; door <= kDoors; ++door) {
    Obj("spr_int_taskpanel_panel_doors_1{}", door).SetY(kClosedDoorY);
    Obj("spr_int_taskpanel_panel_doors_2{}", door).SetY(kClosedDoorY);
  }
}

// A damaged list of doors is read as all closed, while the uses have taken their silhouettes and
// amulets for good: such a door could never open or close its state again.
void Checkpoint::MatchDoorsToUses() {
  std::optional<std::array<int, 4>>& doors = record().panel_doors;
  if (!doors) return;
  for (int door = 1; door <= kDoors; ++door) {
    // The state is only ever raised, which relies on the door constants growing as a door
    // advances. A door recorded as closed whose compass is used becomes outer open, or inner open
    // if its three things are found; one already further on stays as it is.
    int least = kDoorClosed;
    if (cmn_.IsEventDone(AmuletEvent(door))) {
      least = kDoorItemUsed;
    } else if (cmn_.IsEventDone(CompassEvent(door))) {
      least = IsColumnFound(door) ? kDoorInnerOpen : kDoorOuterOpen;
    }
    doors->at(door - 1) = std::max(doors->at(door - 1), least);
  }
}

// Steps through the task list by four, as the panel lays out its slots. Door 2 checks slots 1, 5
// and 9 counted from 0: cauldron, extinguisher and mask. One missing find is enough to fail.
bool Checkpoint::IsColumnFound(int door) const {
  for (size_t slot = door - 1; slot < kFirstTasks.size(); slot += kDoors) {
    if (std::ranges::count(record().found, kFirstTasks[slot], &FoundObject::task) == 0) {
      return false;
    }
  }
  return true;
}

// The panel is shared by every scene: it must not carry this one's pieces elsewhere.
void Checkpoint::Close() {
  // Looks in the track saved by PreOpen rather than in the current one, which may have changed by
  // now. An event with no record counts as not done.
  const auto is_used = [this](const std::string& event) {
    const NameMap<ProgressRecord>& records = state().track(cur_progress_).records;
    const auto found = records.find(event);
    return found != records.end() && found->second.done;
  };
  for (int door = 1; door <= kDoors; ++door) {
    if (!is_used(CompassEvent(door))) Obj(Silhouette(door)).IfPresent().Detach();
    if (!is_used(AmuletEvent(door))) Obj(Amulet(door)).IfPresent().Detach();
  }
}

TaskList Checkpoint::Tasks(int stage) {
  if (stage == 2) return SimpleTasks({"saw"});
  if (stage != 1) return {};
  TaskList tasks = SimpleTasks(kFirstTasks);
  // Relies on the binoculars standing last in kFirstTasks; adding a task after them would give
  // this hint to the wrong one.
  tasks.back().hint = {{kBinoculars}};
  return tasks;
}

// The amulet place and the saw never take input together: the first belongs to stage 1 and the
// second to stage 2. Hints are refreshed as well, since the saved uses may differ from the
// declared pairs.
void Checkpoint::DrawScene() {
  GenHint();
  const bool is_open = stage() == 2;
  Obj(kAmuletPlace).SetInput(!is_open);
  Obj(kSaw).SetInput(is_open);
  Obj(kOpenDoor).SetAlpha(is_open);
  Obj(kClosedDoor).SetAlpha(!is_open);
}

// The four amulets have opened the big door: the saw behind it is the last task.
void Checkpoint::BeginStage(int stage) {
  if (stage != 2) return;
  // The open door fades in while the closed one fades out, and the base class begins the stage
  // last, so the saw's task waits until the door has changed.
  cmn_.Run(Lock(), Sfx("aud_ho_checkpoint_open_win"),
           Meanwhile(Fade(kOpenDoor, 0, 1, kDoorFadeTime)), Fade(kClosedDoor, 1, 0, kDoorFadeTime),
           Enable(kSaw), [this] { HiddenObjectScene::BeginStage(2); });
}

void Checkpoint::ItemFound(const std::string& task) {
  if (task != "binoculars") return HiddenObjectScene::ItemFound(task);
  // The shadow is hung on the animation before the find starts, so that it goes along with the
  // binoculars.
  Obj(kBinocularsShadow).AttachTo(kBinocularsAnimation);
  level_.ho.HoTaskFind(kBinoculars, task);
}

TaskPanel& Checkpoint::panel() const { return *level_.Find<TaskPanel>(); }

void Checkpoint::StartDrag(const std::string& object) {
  cmn_.Run(Sfx(kTake));
  panel().PanelDoorsObjStartDrag(object);
  // An object that is no compass passes through this loop untouched. Only the first compass has
  // its shadow faded here, and DropCompass fades it back after a miss.
  for (int compass = 1; compass <= kDoors; ++compass) {
    if (object != Compass(compass)) continue;
    if (compass == 1) cmn_.Run(Fade(object + "_shadow", 1, 0, kShadowFadeTime));
    if (kDragAngles.at(compass - 1) != 0) Obj(object).SetAngle(kDragAngles.at(compass - 1));
  }
}

// A click gives no drag: the player is told to carry the compass to a door of the panel.
void Checkpoint::TouchCompass(int compass) {
  if (compass < 1 || compass > kDoors) return;
  cmn_.Run(Sfx(kTake), Remark("checkpoint_compass"));
}

// Any compass opens any door that it is dropped on; the first door that it touches counts.
void Checkpoint::DropCompass(int compass) {
  if (compass < 1 || compass > kDoors) return;
  panel().PanelDoorsObjDragDrop();
  const Object dropped = Obj(Compass(compass));
  int door = 1;
  while (door <= kDoors && !dropped.Overlaps(Silhouette(door))) ++door;
  // The range test must come first, as a miss leaves door at 5, which has no event. A door that
  // already holds a compass refuses another, and the compass goes back in the same way as after a
  // miss.
  if (door > kDoors || cmn_.IsEventDone(CompassEvent(door))) {
    // Each compass lies on 0 0 of its place.
    dropped.SetPos({}).SetAngle(0);
    level_.texts.WrongApply();
    if (compass == 1) cmn_.Run(Fade(dropped.name() + "_shadow", 0, 1, kShadowFadeTime));
    return;
  }
  // The use is saved before the beginning is fired, because that phase reads it to learn which
  // compass to delete. Compass 3 dropped on door 1 of an empty list saves 3 0 0 0.
  std::array<int, 4> uses = Uses();
  uses.at(door - 1) = compass;
  record().state_use = std::vector<int>(uses.begin(), uses.end());
  const PlainEvent& event = *compass_events_.at(door - 1);
  cmn_.Run(Mark(event.name()), event.FirePhase("beg"), Lock(), Sfx(kInsert));
  // The ending waits for the door to open, and the new hints are made before it runs. Capturing
  // the event by reference holds after this method returns, since it refers to the stored event
  // and not to a local copy.
  panel().OpenPanelDoor(door, [this, &event] {
    cmn_.Run(
        Unlock(), [this] { GenHint(); }, event.FirePhase("end"));
  });
}

// The amulet counts once it shines on the big door; the door of the panel then closes its state.
void Checkpoint::DropAmulet(int amulet) {
  if (amulet < 1 || amulet > kDoors) return;
  panel().PanelDoorsObjDragDrop();
  const Object dropped = Obj(Amulet(amulet));
  // A miss only puts the amulet back on its place in the panel; no event is fired or marked, so it
  // can be tried again.
  if (!level_.items.ApplyObj(dropped.name(), kAmuletPlace)) {
    dropped.SetPos({});
    return level_.texts.WrongApply();
  }
  const PlainEvent& event = *amulet_events_.at(amulet - 1);
  cmn_.Run(event.FirePhase("beg"), Lock(), Sfx("aud_ho_checkpoint_insert_part"),
           Fade(DoorAmulet(amulet), 0, 1, kAmuletFadeTime), Unlock(), Mark(event.name()),
           event.FirePhase("end"), [this, amulet] { panel().OpenPanelDoor(amulet); });
}

// Deals the unplaced compasses, in rising order, to the doors still without one. With uses of 3 0
// 0 0 the free ones are 1, 2 and 4, so doors 2, 3 and 4 get them in that order. Without this a
// hint could point at a compass already spent on another door.
void Checkpoint::GenHint() {
  const std::array<int, 4> uses = Uses();
  std::vector<int> free;
  for (int compass = 1; compass <= kDoors; ++compass) {
    if (std::ranges::count(uses, compass) == 0) free.push_back(compass);
  }
  auto next = free.begin();
  for (int door = 1; door <= kDoors && next != free.end(); ++door) {
    if (cmn_.IsEventDone(CompassEvent(door))) continue;
    level_.game.hint[CompassEvent(door)].inv_obj = Compass(*next++);
  }
}

}  // namespace wh::level4
