/*
 * Keeps a scene's record of finds and stages, shows the matching task list and handles the ending,
 * in first play and in replay. Init declares the scene and takes a snapshot of its objects; Load
 * puts the record into a usable state; PreOpen shows the tasks and draws. A replay rebuilds the
 * objects from the snapshot and starts a new record before it joins the same path, and it skips
 * the achievement bookkeeping. A complete scene ends in `win` if it has one, otherwise in
 * DialogHo_Show.
 */
#include "story/hidden_object_scene.h"

#include <algorithm>

#include "engine/services/phone_bridge.h"
#include "game/core/event_queue.h"
#include "game/core/rooms.h"
#include "game/interface/panels/panel_doors.h"
#include "game/interface/widgets.h"
#include "game/mechanics/achievements.h"
#include "game/mechanics/audio.h"
#include "story/replay.h"

namespace wh {
namespace {

// What is listed as found gets deleted, so a damaged profile must not name things elsewhere.
void DropForeignFinds(std::vector<FoundObject>& finds, const std::string& scene) {
  // An empty name points at nothing and may stay. In scene "attic" a name that GetObjectName gives
  // as "attic_key" stays, while "cellar_key" drops the whole find.
  const auto is_foreign = [&](const std::string& name) {
    return !name.empty() && !GetObjectName(name).starts_with(scene + "_");
  };
  std::erase_if(finds, [&](const FoundObject& find) {
    return is_foreign(find.object) || is_foreign(find.item);
  });
}

// A task with count 3 needs three finds under its name. An empty list is not complete, which keeps
// ShowPanel from running past a stage without tasks.
bool AreAllFound(const TaskList& tasks, const ProgressRecord& record) {
  return !tasks.empty() && std::ranges::all_of(tasks, [&](const Task& task) {
    return std::ranges::count(record.found, task.name, &FoundObject::task) >= task.count;
  });
}

}  // namespace

HiddenObjectScene::HiddenObjectScene(Level& level, Setup setup)
    : HoScene(level, setup.name),
      place_(level, {Place::Kind::kScene, setup.chapter, name(), setup.location, name()}),
      cmn_(place_.cmn()),
      win_event_(place_.Win(short_name())),
      setup_(std::move(setup)) {}

void HiddenObjectScene::Init() {
  level_.game.relations[name()].exitroom = setup_.location;
  Bind("ItemFound", [this](const std::string& task) { ItemFound(task); });
  win_event_.Inv([this] { Obj(place_.gate()).IfPresent().Delete(); });
  Declare();
  place_.Finish();
  level_.queue.AddSubscriber(
      win_event_.name(),
      [this] {
        if (record().start) level_.ho.ProcessHoStart(short_name(), /*delete_shadows=*/true);
      },
      name());

  for (const std::string& object : setup_.replayed) snapshot_.Take(level_.scene, object);
  for (const std::string& object : setup_.replayed_if_gone) {
    snapshot_.TakeIfGone(level_.scene, object);
  }
  // Either list replaces the default, which is the root's children and the loose objects.
  if (!setup_.replayed.empty() || !setup_.replayed_if_gone.empty()) return;
  for (const std::string& child : root().children()) snapshot_.Take(level_.scene, child);
  for (const std::string& loose : setup_.loose) snapshot_.Take(level_.scene, loose);
}

void HiddenObjectScene::Load() {
  DropForeignFinds(record().found, short_name());
  DropForeignFinds(record().found_items_for_use, short_name());
  if (setup_.panel_doors) {
    std::optional<std::array<int, 4>>& doors = record().panel_doors;
    const auto is_state = [](int door) { return door >= kDoorClosed && door <= kDoorItemUsed; };
    // A missing entry or a single state out of range resets the four doors to zero.
    if (!doors || !std::ranges::all_of(*doors, is_state)) doors.emplace();
  }
  if (setup_.stages > 0 ? !record().stage : !record().start) StartRecord();
  // IsComplete and ShowPanel go by the stage whenever there is one, so a scene without stages must
  // not keep it.
  if (setup_.stages == 0) return record().stage.reset();
  // One past the last stage is allowed, as it means complete: with 3 stages, 4 is kept and 0 or 5
  // becomes 1.
  const bool is_possible = stage() >= 1 && stage() <= setup_.stages + 1;
  record().stage = Stage{is_possible ? stage() : 1, setup_.stages};
}

void HiddenObjectScene::PreOpen() {
  if (setup_.takes_drags) engine().phone().SetDragMode(false);
  cmn_.PlayOnlyAmbience(Ambience());
  if (cmn_.IsReplay()) {
    BeginReplay();
  } else {
    level_.rooms.SetPreviousRoom(setup_.location);
    level_.achievements.StartTimePassing(name());
  }
  ShowPanel();
  DrawScene();
}

void HiddenObjectScene::BeginReplay() {
  snapshot_.Rebuild(level_.scene);
  place_.ForgetProgress();
  // Load runs again so that the forgotten record is filled before PrepareReplay and ShowPanel use
  // it.
  Load();
  double_hint.clear();
  PrepareReplay();
  ShowHintButton(true);
  Replay::Of(level_).WireExitGate(place_.exit_gate());
}

void HiddenObjectScene::ShowPanel() {
  if (!record().start) {
    level_.ho.InitHo(short_name());
    for (const std::string& task : setup_.marked) level_.ho.SetMarkedTask(short_name(), task);
  }
  // A record at stage 1 whose finds already cover stages 1 and 2 opens at stage 3, unless the
  // panel doors hold it back.
  while (!IsComplete()) {
    TaskList tasks = Tasks(stage());
    if (!AreAllFound(tasks, record()) || PanelDoors::HoldStageBack(*this)) {
      return level_.panels.TaskPanelShow(std::move(tasks));
    }
    // Only a damaged record lags behind its finds, and no click would ever end such a list.
    if (record().stage) {
      ++record().stage->current;
    } else {
      record().done = true;
    }
  }
  // A scene's own ending leaves the room, which is refused until the switch is over.
  if (!win) level_.ho.DialogHo_Show();
}

bool HiddenObjectScene::IsComplete() const {
  return record().done || (record().stage && record().stage->IsPastLast());
}

void HiddenObjectScene::Open() {
  level_.audio.PlayAudio(Channel::kMus, kSceneMusic, {.need_loop = true});
  if (!win || !IsComplete()) return;
  // A staged scene can be complete by its stage alone, so `done` is set before `win` takes over.
  record().done = true;
  win();
}

void HiddenObjectScene::PreClose() {
  if (setup_.takes_drags) engine().phone().SetDragMode(true);
  level_.panels.TaskPanelHide();
  level_.audio.StopAllMus();
  if (cmn_.IsReplay()) {
    Obj(place_.exit_gate()).SetInput(false);
    ShowHintButton(false);
    return;
  }
  level_.audio.PlayBackgroundMusic();
  level_.achievements.StopwatchHoClose();
  level_.widgets.WidgetSetInput(InterfaceWidget::kInventory, true);
  level_.achievements.PauseAchiev(false);
}

void HiddenObjectScene::HoComplete() {
  if (cmn_.IsReplay()) {
    Obj(place_.exit_gate()).SetInput(false);
    return;
  }
  level_.achievements.PauseAchiev(true);
  level_.achievements.EndTimePassing(name());
  // The set takes the event just once, so a later win without hints does not check again.
  // `is_hint` is tested first, which keeps a hinted win out of the set.
  if (!record().is_hint && state().nohintho.insert(win_event_.name()).second) {
    level_.achievements.CheckAchiev(AchievementGroup::kHo);
  }
  state().playedhops.insert(win_event_.name());
}

void HiddenObjectScene::BeginStage(int stage) { level_.panels.TaskPanelSetNewTask(Tasks(stage)); }

void HiddenObjectScene::ItemFound(const std::string& task) {
  // SimpleTasks builds the same name, "spr_attic_key" for the task "key" in scene "attic", and the
  // two must agree. The shadow is optional.
  const std::string sprite = Name("spr_{}_{}", short_name(), task);
  Obj(sprite + "_shadow").IfPresent().Delete();
  level_.ho.HoTaskFind(sprite, task);
}

TaskList HiddenObjectScene::SimpleTasks(const std::vector<std::string>& tasks) const {
  TaskList list;
  for (const std::string& task : tasks) {
    const bool marked = std::ranges::count(setup_.marked, task) > 0;
    list.push_back({task, 1, marked, {{Name("spr_{}_{}", short_name(), task)}}});
  }
  return list;
}

void HiddenObjectScene::ShowHintButton(bool shown) const {
  level_.widgets.WidgetSetInput(InterfaceWidget::kBtnHint, shown);
  level_.widgets.WidgetSetVisible(InterfaceWidget::kBtnHint, shown, /*fade=*/true);
}

}  // namespace wh
