/*
 * Runs a two-stage search in which finds on the list free parts that open doors in the wall. A
 * find sets a flag in the record; once a column's three tasks are found, its panel door rises with
 * a part, and dropping that part on its target opens the wall door and makes the things behind it
 * clickable. Drawing rebuilds all this from the record, so the record is written before the
 * matching animation starts.
 */
#include "levels/level1/ho_incave.h"

#include <algorithm>
#include <array>

#include "game/interface/widgets.h"
#include "game/mechanics/texts.h"

namespace wh::level1 {

using namespace steps;

// A door in the wall, and the column of the list whose panel door carries its missing part.
struct InCave::Door {
  using Tasks = std::array<std::string_view, 3>;

  // Root of the names built below: handle gives spr_incave_handle, use_handle and
  // obj_incave_use_handle.
  std::string_view part;
  Tasks column;
  // Panel slots of the column's tasks, counted from 1 along the first stage's task list.
  std::array<int, 3> slots;
  const char* panel_door;
  const char* leaf;
  Tasks behind;
  const char* sound;

  std::string sprite() const { return Name("spr_incave_{}", part); }
  // The name of its handler, and of its flag in the record.
  std::string use() const { return Name("use_{}", part); }
  std::string target() const { return "obj_incave_" + use(); }
};

namespace {

// The order is part of the saved record: entry n of its `complete` belongs to door n here, whereas
// the flags in `state` go by name.
constexpr InCave::Door kDoors[] = {
    {.part = "handle",
     .column = {"perfume", "book", "mirror"},
     .slots = {1, 5, 9},
     .panel_door = "obj_incave_door_1",
     .leaf = "anm_incave_door_2",
     .behind = {"radio", "alarm", "phone"},
     .sound = "aud_ho_incave_insert_handle"},
    {.part = "number",
     .column = {"microscope", "syringe", "stethoscope"},
     .slots = {4, 8, 12},
     .panel_door = "obj_incave_door_4",
     .leaf = "anm_incave_door_3",
     .behind = {"umbrella", "comb", "shoe"},
     .sound = "aud_ho_incave_insert_paper"},
};

size_t DoorIndex(const InCave::Door& door) {
  return std::ranges::find(kDoors, door.part, &InCave::Door::part) - std::begin(kDoors);
}

constexpr char kPanelDoors[] = "obj_incave_doors";
constexpr double kPanelDoorDownY = 100;
constexpr double kPanelDoorDelay = 2;
constexpr double kPanelDoorRiseTime = 1;
constexpr double kSlotFadeTime = 0.5;
constexpr double kPanelOutTime = 0.6;

constexpr char kKey[] = "spr_incave_key";
constexpr char kKeyShadow[] = "spr_incave_key_shadow";
constexpr char kKeyhole[] = "obj_incave_use_key";
constexpr double kShadowFadeTime = 0.15;

}  // namespace

InCave::InCave(Level& level)
    : HiddenObjectScene(level, {.chapter = "level1",
                                .name = "ho_incave",
                                .location = "rm_monsterhouse",
                                .stages = 2,
                                .marked = {"dancer"},
                                .loose = {kPanelDoors},
                                .takes_drags = true}) {}

void InCave::Declare() {
  for (const Door& door : kDoors) {
    forbidden_task_change.insert(forbidden_task_change.end(), door.slots.begin(), door.slots.end());
    // The handler keeps a reference to the door, which stays valid because kDoors is static;
    // UsePart also compares doors by address.
    Bind(door.use(), [this, &door] { UsePart(door); });
  }
  Bind("StartDrag", [this](const std::string& part) { StartDrag(part); });
  DeclareKey();
  win_event_.Inv(AddComplexItem("dancer", "spr_incave_win"), Delete("spr_monsterhouse_ho_items"));
}

void InCave::DeclareKey() {
  const UseEvent& use = place_.Use("lvl1hokey")
                            .Takes(kKey)
                            .On(kKeyhole)
                            .Sound("aud_ho_incave_insert_key")
                            .Beg(Delete(kKeyShadow, kKey))
                            .Plays(Play("anm_incave_box"))
                            .End(Rest("anm_incave_box"), Enable("spr_incave_dancer"))
                            .Then([this] { level_.ho.UnmarkTask(short_name(), "dancer"); });
  ho_hint_progress_names = {use.name()};

  // After a good drop there is no key left to put back.
  place_.Handler(
      "use_key", [&use] { use.Drop(); }, Attach(kKey, "obj_incave_stage_2"), Put(kKey, {}),
      FadeIn(kKeyShadow, kShadowFadeTime));
}

void InCave::Open() {
  HiddenObjectScene::Open();
  if (!cmn_.IsReplay()) cmn_.Run(Tutorial("tutor_17", {512, 450}, {{{0, 180}, 3.14}}));
}

// The doors hang on the task panel and cleared slots are transparent, so leaving during the first
// stage has to undo both.
void InCave::Close() { RemovePanelDoors(); }

TaskList InCave::Tasks(int stage) {
  if (stage == 1) {
    // The order fixes the slots in kDoors: perfume, book and mirror are the 1st, 5th and 9th
    // names; microscope, syringe and stethoscope are the 4th, 8th and 12th.
    return SimpleTasks({"perfume", "radio", "umbrella", "microscope", "book", "alarm", "comb",
                        "syringe", "mirror", "phone", "shoe", "stethoscope", "seal", "eye", "cube",
                        "inkwell", "cardiogram", "icebag"});
  }
  // Asking for the second stage's list also brings the key and its keyhole into play.
  cmn_.Run(Enable(kKeyhole, kKey));
  return SimpleTasks({"dancer"});
}

void InCave::BeginStage(int stage) {
  HiddenObjectScene::BeginStage(stage);
  Obj("tmr_incave_timer").StartTimer(kPanelOutTime, [this] { RemovePanelDoors(); });
}

void InCave::DrawScene() {
  for (const Door& door : kDoors) {
    const bool cleared = IsColumnCleared(door);
    // With the handle column cleared, obj_incave_door_1 stands at y 0 and slots 1, 5 and 9 are
    // transparent; before that it waits at y 100 without input.
    Obj(door.panel_door).SetY(cleared ? 0 : kPanelDoorDownY).SetInput(cleared);
    for (const int slot : door.slots) Slot(slot).SetAlpha(!cleared);

    const bool open = IsOpen(door);
    Obj(door.sprite()).SetAlpha(!open).SetInput(!open);
    Obj(door.leaf).SetInput(!open);
    cmn_.Run(open ? Rest(door.leaf) : Rewind(door.leaf));
    for (const auto task : door.behind) Obj("spr_incave_{}", task).SetInput(open);
  }
  PairLooseParts();
  if (stage() > 1) return RemovePanelDoors();
  Obj(kPanelDoors).AttachTo("int_taskpanel_impl");
}

void InCave::StartRecord() {
  Layout::Named used;
  for (const Door& door : kDoors) used[door.use()] = 0;
  record().state = used;
  record().complete = Layout(std::vector<Layout>(std::size(kDoors), std::vector<int>(3, 0)));
}

void InCave::ItemFound(const std::string& task) {
  HiddenObjectScene::ItemFound(task);
  // Finding the syringe sets cleared[1][1], and the number door rises once the microscope and
  // stethoscope are found too. A task outside the columns, such as radio, changes nothing here.
  std::vector<std::vector<int>> cleared = Cleared();
  for (const Door& door : kDoors) {
    const auto place = std::ranges::find(door.column, task);
    if (place == door.column.end()) continue;
    cleared[DoorIndex(door)][place - door.column.begin()] = 1;
    // Stored before the test below, because IsColumnCleared reads the record again.
    record().complete = Layout(std::vector<Layout>(cleared.begin(), cleared.end()));
    if (IsColumnCleared(door)) AnimOpenDoor(door);
  }
}

void InCave::AnimOpenDoor(const Door& door) {
  PairLooseParts();
  // The slots stay visible for 2 seconds and are gone at 2.5, while the door sets off at 2 and
  // arrives at 3. It takes input only after that.
  for (const int slot : door.slots) {
    Slot(slot).Animate(Prop::kAlpha, {{0, kLinear, 1},
                                      {kPanelDoorDelay, kLinear, 1},
                                      {kPanelDoorDelay + kSlotFadeTime, kLinear, 0}});
  }
  cmn_.Run(Locked(Wait(kPanelDoorDelay), Sfx("aud_ho_incave_appear"),
                  MoveTo(door.panel_door, {Obj(door.panel_door).x(), 0}, kPanelDoorRiseTime)),
           Enable(door.panel_door));
}

void InCave::StartDrag(const std::string& part) {
  cmn_.Run(Sfx("aud_ho_incave_take"));
  if (part == "key") {
    cmn_.Run(Attach(kKey, "obj_incave_fly"), FadeOut(kKeyShadow, kShadowFadeTime));
  } else {
    Obj("spr_incave_{}", part).AttachTo(kInterfaceTop);
  }
}

void InCave::UsePart(const Door& door) {
  const Object part = Obj(door.sprite());
  // Measured before the part goes back to its panel door, since the test needs the place of the
  // drop.
  const bool fits = part.Overlaps(door.target());
  part.AttachTo(door.panel_door).SetPos({});
  if (!fits) return level_.texts.WrongApply();

  Layout::Named used;
  // The conditional binds last, so this gives 1 for the door being opened and for one opened
  // earlier. Using the number after the handle writes 1 for both.
  for (const Door& each : kDoors) used[each.use()] = &each == &door || IsOpen(each) ? 1 : 0;
  record().state = used;
  cmn_.Run(Conceal(door.sprite()), Disable(door.leaf), Locked(Sfx(door.sound), Play(door.leaf)),
           [this] { DrawScene(); });
}

// The hint shows a part that waits on the panel before it shows any task.
void InCave::PairLooseParts() {
  // Rebuilt from nothing, so repeated calls leave no duplicates and a used part drops out.
  double_hint.clear();
  for (const Door& door : kDoors) {
    if (IsColumnCleared(door) && !IsOpen(door)) {
      double_hint.push_back({{{door.sprite()}, {door.target()}}});
    }
  }
}

void InCave::RemovePanelDoors() const {
  Obj(kPanelDoors).Detach();
  for (const int slot : forbidden_task_change) Slot(slot).SetAlpha(1);
}

std::vector<std::vector<int>> InCave::Cleared() const {
  std::vector<std::vector<int>> cleared;
  for (size_t column = 0; column < std::size(kDoors); ++column) {
    // A missing or malformed list reads as three zeros, so the result has a row of three for each
    // door, as the indexing in ItemFound and IsColumnCleared requires.
    const Layout* const flags = record().complete.Entry(column, std::size(kDoors));
    cleared.push_back(flags ? flags->Numbers(3, 0, 1).value_or(std::vector<int>(3, 0))
                            : std::vector<int>(3, 0));
  }
  return cleared;
}

// A find counts too where a damaged record has lost its flag, or the column would never open.
bool InCave::IsColumnCleared(const Door& door) const {
  const std::vector<int> flags = Cleared()[DoorIndex(door)];
  for (size_t place = 0; place < door.column.size(); ++place) {
    const bool found =
        std::ranges::count(record().found, door.column[place], &FoundObject::task) > 0;
    if (flags[place] != 1 && !found) return false;
  }
  return true;
}

// The saved state names a flag for each door's part: 1 once it has opened the door.
bool InCave::IsOpen(const Door& door) const {
  const Layout::Named* const used = record().state.named();
  // The empty iterator merely fills the other branch when the state holds no names; testing used
  // first keeps it from being compared. A missing flag reads as a closed door.
  const auto flag = used ? used->find(door.use()) : Layout::Named::const_iterator();
  return used && flag != used->end() && flag->second.number() == 1;
}

}  // namespace wh::level1
