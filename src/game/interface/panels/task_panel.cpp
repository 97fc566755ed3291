/*
 * Runs the word list on screen from a shared TaskBoard. A find is counted on the board at once,
 * then travels as a Find through Fly, Arrive, for a struck word Refill, and EndCompletion, which
 * rewrites the line, opens a freed door and may announce the finished list. These late steps check
 * the Find's weak pointer first, so replacing or dropping `board_` silently ends the finds still
 * in the air. `scene_` is set by Show and is used only while there is a board.
 */
#include "game/interface/panels/task_panel.h"

#include "engine/base/random.h"
#include "engine/scene/flights.h"
#include "game/core/hooks.h"
#include "game/interface/inventory/task_header.h"
#include "game/interface/messages.h"
#include "game/mechanics/ho_scene.h"

namespace wh {
namespace {

constexpr char kTasks[] = "obj_int_taskpanel_tasks";

constexpr double kFullFormX = -246;
constexpr double kSmallFormX = -210;
constexpr double kPairIconsY = 70;
constexpr double kFirstPairIconX = -200;

constexpr double kSwapFadeTime = 0.3;
constexpr double kRefillFadeTime = 0.2;
// The found object lands this much ahead of its sparks.
constexpr double kHeadStart = 0.2;

using HintRun = std::vector<Command_Effect_ShowHoHint::Place>;

// A task's findable objects are shown together as far as they follow one another in its list. A run
// enters the pool once for each of its objects.
void AddHintRuns(Scene& scene, const Task& task, std::vector<HintRun>& pool) {
  HintRun run;
  const auto end_run = [&] {
    // Three objects in a row go in as three copies of one run, a lone object as one copy. An empty
    // run inserts nothing.
    pool.insert(pool.end(), run.size(), run);
    run.clear();
  };
  for (const auto& group : task.hint) {
    const Object object = scene[group.empty() ? "" : group.front()];
    // Only the first object of a group decides. One that is found already or not yet offered has
    // its input off, and so splits the run.
    if (object.input()) {
      run.push_back({object.AbsolutePos(), object.name()});
    } else {
      end_run();
    }
  }
  // The list may end in the middle of a run.
  end_run();
}

}  // namespace

void TaskPanel::Add(double layer) {
  LoadImplementation({}, "int_taskheader_taskpanel_impl");
  Mount(layer);
  root().SetEnabled(false);
  Subscribe<Command_TaskPanel_IncreaseZ>([this] { FollowTab(true); });
  Subscribe<Command_TaskPanel_DecreaseZ>([this] { FollowTab(false); });
}

// The step is relative to the present layer, so each raise needs its matching lowering or the
// panel drifts.
void TaskPanel::FollowTab(bool in_front) const {
  root().SetLayer(root().layer() + (in_front ? 1 : -1));
  impl().SetVisible(in_front);
}

void TaskPanel::Switch() const {
  if (auto* header = level_.Find<TaskHeader>()) header->MouseDown(TaskHeader::Tab::kTaskPanel);
}

void TaskPanel::Show(HoScene& scene, TaskList tasks) {
  // A swap still under way ends here, so its caller gets the callback before the new list takes
  // over.
  EndSwap();
  scene_ = &scene;
  board_ = std::make_shared<TaskBoard>(std::move(tasks), scene.forbidden_task_change);

  // Tasks count from 0 and slots from 1, so index kSlots is the first task without a slot. Waiting
  // tasks are switched off before the shown ones are offered; an object that belongs to both
  // therefore stays findable.
  for (size_t waiting = TaskBoard::kSlots; waiting < board_->tasks().size(); ++waiting) {
    SetFindable(level_.scene, board_->tasks()[waiting], false);
  }
  for (int slot = 1; slot <= board_->filled_slots(); ++slot) Offer(board_->InSlot(slot));

  lines_.WriteAll(scene, *board_);
  doors_.Prepare(scene, *board_);
  SetPairIcons(scene);
  SetForm(scene);
  root().SetActive(true).SetVisible(true);
  TaskHeader::Rise(impl(), [this] { root().SetInput(true); });
}

void TaskPanel::Hide() {
  if (!board_) return;
  // The board goes before EndSwap, so a swap callback that runs there already finds the panel
  // hidden.
  board_.reset();
  EndSwap();
  root().SetInput(false);
  TaskHeader::Sink(impl(), [this] { root().SetEnabled(false); });
}

void TaskPanel::Offer(const Task& task) const {
  // A marked task still waits for its action in the scene, so its objects are left as they are.
  if (!task.marked) SetFindable(level_.scene, task, true);
}

void TaskPanel::SetForm(const HoScene& scene) const {
  const bool is_small = scene.task_count_show.has_value();
  Obj("obj_int_taskpanel").SetX(is_small ? kSmallFormX : kFullFormX);
  Obj("obj_int_taskpanel_panel").SetAlpha(is_small ? 0 : 1).SetInput(!is_small);
  Obj("obj_int_taskpanel_small").SetAlpha(is_small ? 1 : 0).SetInput(is_small);
  ShowedTaskCountNumSet(scene);
}

void TaskPanel::ShowedTaskCountNumSet(const HoScene& scene) const {
  if (!scene.task_count_show) return;
  // With 12 to show and 5 in the record, the form reads 7.
  const auto left = *scene.task_count_show - std::ssize(scene.record().found);
  Obj("txt_int_taskpanel_task_count_text").SetLiteral(std::to_string(left));
}

void TaskPanel::SetPairIcons(const HoScene& scene) {
  constexpr char kCarrier[] = "spr_int_taskpanel";
  // The last scene's icons are taken off only if they still hang on this carrier.
  if (Obj(pair_icons_).parent() == kCarrier) Obj(pair_icons_).Detach();
  pair_icons_ = Name("obj_{}_panel_icons", scene.short_name());
  Obj(pair_icons_).IfPresent().SetY(kPairIconsY).AttachTo(kCarrier);
  if (scene.changed_name && !scene.changed_name->front().empty()) {
    Obj("{}_panel_icon", scene.changed_name->front()).IfPresent().SetX(kFirstPairIconX).SetAlpha(1);
  }
}

void TaskPanel::SwapTasks(TaskList tasks, Callback done) {
  if (!board_) return Run(std::move(done));
  // From here on, finds of the old list stop in Arrive. The lines keep the old words until the
  // first move has ended, and are rewritten between the two moves.
  board_ = std::make_shared<TaskBoard>(std::move(tasks), scene_->forbidden_task_change);
  swap_done_ = std::move(done);
  Switch();
  // The slide would cut a rise short, whose end gives the panel and its header their input.
  if (impl().IsAnimating(Prop::kY)) {
    root().SetInput(true);
    Obj("int_taskheader").IfPresent().SetInput(true);
  }
  MoveForSwap(false, [this] {
    lines_.WriteAll(*scene_, *board_);
    MoveForSwap(true, [this] { EndSwap(); });
  });
}

void TaskPanel::MoveForSwap(bool in, Callback done) const {
  if (scene_->change_stage_anim_type == HoScene::StageChange::kFade) {
    Obj(kTasks).FadeTo(in ? 1 : 0, kSwapFadeTime, kLinear, std::move(done));
    return;
  }
  const auto slide = [in](const Object& part, Callback end = {}) {
    // The first key is the height where the part stands now, so a slide that interrupts another
    // motion starts without a jump.
    const Key last{TaskHeader::kMoveAnimTimeBeg, in ? kEaseOut : kEaseIn,
                   in ? TaskHeader::kMoveAnimPosYTop : TaskHeader::kMoveAnimPosYBot};
    part.Animate(Prop::kY, {{0, kLinear, part.y()}, last}, std::move(end));
  };
  // Only the panel's own slide carries the callback; the header, if there is one, moves alongside
  // with the same timing.
  slide(impl(), std::move(done));
  slide(Obj("int_taskheader_impl").IfPresent());
}

void TaskPanel::EndSwap() {
  Obj(kTasks).StopAnimation(Prop::kAlpha).SetAlpha(1);
  // The member is emptied before the callback runs, so a further EndSwap, even one from inside the
  // callback, can't run it twice.
  Run(std::exchange(swap_done_, {}));
}

void TaskPanel::CompleteTask(std::string_view task_key, const std::string& object) {
  const int slot = board_ ? board_->SlotOf(task_key) : 0;
  // With no panel, no slot for this key or nothing left to find in it, the object just goes,
  // without a flight.
  if (slot == 0 || board_->InSlot(slot).count <= 0) return Obj(object).Delete();
  if (engine().IsLevelLoading()) Obj(object).Delete();
  Obj(object).SetInput(false);

  // Counting comes first, because the Find takes a copy of the task as it is now. Two quick finds
  // from a count of 3 carry 2 and 1, whatever the board says when they land.
  board_->CountFind(slot);
  const Find find{board_, slot, board_->InSlot(slot), doors_.CompleteTask(*scene_, *board_)};
  Switch();
  Fly(object, find);
}

void TaskPanel::Fly(const std::string& object, const Find& find) {
  Flight flight;
  flight.kind = FlightKind::kSceneToTaskPanel;
  flight.target = lines_.Slot(find.slot).name();
  if (Obj(object)) {
    flight.object = Name("{}_effect_{}", object, find.task.count);
    const Object sparks = level_.scene.Create(Kind::kParticles, flight.object);
    sparks.SetPicture("assets/interface/resources/fx/ho_get_obj").SetPlaying(true);
    sparks.SetInput(false).AttachTo(object);
    // The sparks fly without a callback. The same record is then changed for the object, whose
    // landing alone leads to Arrive.
    engine().flights().Start(flight);
  }
  flight.object = object;
  flight.reduced_time = kHeadStart;
  flight.done = [this, find] { Arrive(find); };
  engine().flights().Start(std::move(flight));
}

void TaskPanel::Arrive(const Find& find) {
  if (find.board.expired()) return;
  // While objects remain, only the number changes. A finished task that IsTaskImg accepts ends at
  // once; another is struck through first and then refilled.
  if (find.task.count > 0) {
    lines_.WriteCount(*scene_, find.slot, find.task);
  } else if (TaskLines::IsTaskImg(*scene_, find.task)) {
    EndCompletion(find);
  } else {
    lines_.Strike(find.slot, [this, find] { Refill(find); });
  }
}

void TaskPanel::Refill(const Find& find) {
  if (find.board.expired()) return;
  if (!board_->Refill(find.slot)) return EndCompletion(find);

  const Object slot = lines_.Slot(find.slot);
  // The line is rewritten while it is faded out, and the new task's objects become findable only
  // once it is fully shown again.
  slot.FadeTo(0, kRefillFadeTime, kLinear, [this, find, slot] {
    EndCompletion(find);
    slot.FadeTo(1, kRefillFadeTime, kLinear, [this, find] {
      if (!find.board.expired()) Offer(board_->InSlot(find.slot));
    });
  });
}

void TaskPanel::EndCompletion(const Find& find) {
  if (find.board.expired()) return;
  lines_.Write(*scene_, find.slot, board_->InSlot(find.slot));
  if (find.door != 0) doors_.OpenInner(find.door);
  // This is asked after the animations and not at the find, so the event can't overtake the last
  // object's flight.
  if (board_->CrossOff()) Send(Event_DialogHo_Show{});
}

void TaskPanel::UnmarkTask(std::string_view task_key) {
  const int slot = board_ ? board_->SlotOf(task_key) : 0;
  if (slot == 0) return;
  board_->Unmark(slot);
  lines_.ShowUnmarked(slot);
}

void TaskPanel::ShowHoHint() const {
  Switch();  // the hint may go on to point at a door
  std::vector<HintRun> pool;
  if (board_) {
    for (const Task& task : board_->tasks()) {
      if (task.count > 0) AddHintRuns(level_.scene, task, pool);
    }
  } else if (auto* cheater = level_.Find<CheaterHooks>(); cheater && cheater->autobot_is_start) {
    cheater->autobot_hint_mdown = false;
  }

  if (pool.empty()) {
    Send(Event_HoHint_NoObjects{});
  } else {
    Send(Command_Effect_ShowHoHint{engine().random().Pick(pool)});
  }
}

void TaskPanel::OpenPanelDoor(int door, Callback trg) {
  // The fourth item replaces the list from inside this call.
  if (const std::shared_ptr<TaskBoard> board = board_) {
    // The local pointer keeps the old board alive until Open returns, even if `board_` holds the
    // new one by then.
    doors_.Open(*scene_, *board, door, std::move(trg));
  }
}

bool TaskPanel::IsAnimating() const {
  return impl().IsAnimating(Prop::kY) || lines_.IsAnimating() || doors_.IsAnimating();
}

}  // namespace wh
