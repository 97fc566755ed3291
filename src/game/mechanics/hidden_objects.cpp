/*
 * Records finds in a hidden-object scene and decides what follows once its panel is empty.
 * HoTaskFind and HoItemFind both play a sound, raise a caption, and tell their panel about the
 * find. What they write to the scene's progress record is what ProcessHoStart reads when the scene
 * is loaded again, so a find left out of the record comes back. DialogHo_Show chooses between the
 * next stage, the scene's own ending and the shared one; after the shared win dialog,
 * DialogHo_Hide raises the win event and leaves the room.
 */
#include "game/mechanics/hidden_objects.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/messages.h"
#include "engine/services/phone_bridge.h"
#include "engine/services/screen.h"
#include "game/core/event_queue.h"
#include "game/core/rooms.h"
#include "game/interface/extras/result_window.h"
#include "game/interface/interface.h"
#include "game/interface/panels/panel_control.h"
#include "game/interface/panels/task_panel.h"
#include "game/mechanics/achievements.h"
#include "game/mechanics/audio.h"
#include "game/mechanics/event_flags.h"
#include "game/mechanics/ho_scene.h"

namespace wh {
namespace {

constexpr int kTakeSounds = 3;
constexpr int kSkipKey = ' ';
constexpr int kPanelEmptiedReport = 14;

// The names run "<object>_name", then "<object>_name_2" up to "_5".
constexpr int kCaptionsOfOneObject = 5;
constexpr double kCaptionLayer = 200;
constexpr double kCaptionTime = 2;
constexpr double kCaptionFadeInTime = 0.3;
constexpr double kCaptionRise = 80;
constexpr double kCaptionSideGap = 10;
constexpr double kCaptionTop = 40;
constexpr double kCaptionGrowth = 1.5;

Properties CaptionText(std::string key) {
  Properties caption;
  caption.input = false;
  caption.text.value = std::move(key);
  caption.text.font = {.face = Face::kBold, .size = 25, .outline = 2};
  caption.text.outline_color = {0.862745, 0.556863, 0.262745};
  caption.text.shadow = {1, 2};
  return caption;
}

// The caption grows to `kCaptionGrowth` times its size as it rises, so it is kept inside the view
// at its widest and at the top of its rise.
Vec2 KeepCaptionInView(Vec2 pos, Vec2 size, Rect view) {
  const Vec2 widest = size * kCaptionGrowth;
  // For a text 200 wide, the widest is 300 and the inset 150 + 10 = 160. In a view from 0, a
  // caption at x = 100 would reach -50, so it moves to 160 and its grown left edge stops at 10.
  const double inset = std::ceil(widest.x / 2) + kCaptionSideGap;
  if (pos.x - widest.x / 2 < view.x + kCaptionSideGap) {
    pos.x = view.x + inset;
  } else if (pos.x + widest.x / 2 > view.x + view.w - kCaptionSideGap) {
    pos.x = view.x + view.w - inset;
  }
  // The room above covers the whole rise plus half the grown height. For a text 30 high that is 80
  // + 23 + 10 = 113, so the caption ends its rise at 33 with its upper edge just below 10.
  const double highest = kCaptionRise + std::ceil(widest.y / 2) + kCaptionSideGap;
  return {pos.x, std::max(pos.y, view.y + std::max(highest, kCaptionTop))};
}

// "spr_cube_car" is shown on the picture panel by "itm_cube_car".
std::string PanelItemOf(std::string_view object) { return "itm_" + GetObjectName(object); }

}  // namespace

// The skip key does nothing once the record is done, so a scene that is already ending cannot be
// ended a second time by it.
void HiddenObjects::Init() {
  Subscribe<DeveloperKeyPressed>([this](const DeveloperKeyPressed& key) {
    const HoScene* scene = current();
    if (key.code == kSkipKey && scene && !scene->record().done) DialogHo_Show(true);
  });
}

HoScene* HiddenObjects::current() const { return level_.Find<HoScene>(level_.rooms.GetCurrent()); }

// The hint code reaches the same record through the "win_" name: "ho_street" is "street" here and
// "win_street" in the records.
ProgressRecord& HiddenObjects::RecordOf(std::string_view name) const {
  return state().played().records[Name("win_{}", name)];
}

// Only the marks and the finds are emptied; `done` and `stage` stay as they were.
void HiddenObjects::InitHo(std::string_view name) const {
  ProgressRecord& record = RecordOf(name);
  record.start = true;
  record.unmark.clear();
  record.found.clear();
  record.found_items_for_use.clear();
}

// Needs the scene's objects to be loaded already, since it works by deleting them. Removal goes
// through IfPresent because not every find has a shadow or a portrait.
void HiddenObjects::ProcessHoStart(std::string_view name, bool delete_shadows) const {
  const HoScene* scene = level_.Find<HoScene>(Name("ho_{}", name));
  if (!scene) return;
  const auto remove = [this](std::string_view object) { Obj(object).IfPresent().Delete(); };
  const auto remove_object = [&](const FoundObject& entry) {
    remove(entry.object);
    if (delete_shadows) remove(entry.object + "_shadow");
  };

  // Entries from the word panel have a task and no item, those from the picture panel an item and
  // no task; one loop serves both.
  for (const FoundObject& entry : scene->record().found) {
    remove_object(entry);
    remove(entry.item);
    if (scene->is_voice) remove(Name("obj_{}_{}_portrait", name, entry.task));
    if (scene->tasks_img.contains(entry.task)) {
      remove(Name("spr_{}_task_img", GetObjectName(entry.object)));
    }
  }
  // Found but not yet used: the object leaves the scene, while its picture stays on the panel and
  // is made usable again.
  for (const FoundObject& entry : scene->record().found_items_for_use) {
    remove_object(entry);
    level_.panels.ItemPanelItemEnableToUse(entry.item);
  }
}

// Marking again a task that was unmarked resets it to not done.
void HiddenObjects::SetMarkedTask(std::string_view name, const std::string& task) const {
  RecordOf(name).unmark[task] = {.done = false};
}

void HiddenObjects::UnmarkTask(std::string_view name, const std::string& task) const {
  UnmarkItem(name, task);
  level_.panels.TaskPanelTaskUnmark(name, task);
}

void HiddenObjects::UnmarkItem(std::string_view name, const std::string& item) const {
  ProgressRecord& record = RecordOf(name);
  record.unmark[item].done = true;
  record.start = true;
}

// False has two meanings: the task is still marked, or it was never marked at all.
bool HiddenObjects::IsUnmarkedTask(std::string_view name, std::string_view task) const {
  const NameMap<MarkedTask>& unmark = RecordOf(name).unmark;
  const auto entry = unmark.find(task);
  return entry != unmark.end() && entry->second.done;
}

void HiddenObjects::HoTaskFind(const std::string& sender, const std::string& task,
                               FindOptions options) const {
  const HoScene* scene = current();
  if (!scene) return;
  AnnounceFind(*scene, sender, options);
  scene->record().found.push_back({.task = task, .item = {}, .object = sender});
  level_.panels.TaskPanelTaskComplete(task, sender);
  TimeFind();
  if (auto* panel = level_.Find<TaskPanel>()) panel->ShowedTaskCountNumSet(*scene);
}

// With `dont_set_ho_item_find` the panel still completes the picture, but nothing is recorded; the
// caller has to do that through SetHoItemFind.
void HiddenObjects::HoItemFind(const std::string& sender, FindOptions options,
                               bool dont_set_ho_item_find) const {
  const HoScene* scene = current();
  if (!scene) return;
  AnnounceFind(*scene, sender, options);
  if (!dont_set_ho_item_find) SetHoItemFind(scene->short_name(), sender);
  level_.panels.ItemPanelItemComplete(sender, PanelItemOf(sender));
  TimeFind();
}

void HiddenObjects::SetHoItemFind(std::string_view name, const std::string& object,
                                  std::string item) const {
  const HoScene* scene = level_.Find<HoScene>(Name("ho_{}", name));
  if (!scene) return;
  FoundObject entry{
      .task = {}, .item = item.empty() ? PanelItemOf(object) : std::move(item), .object = object};
  // Each picture lowers the countdown once. Where pictures must be used, that waits for HoItemUse;
  // elsewhere finding is enough and it drops here.
  if (scene->use_ho_items) {
    scene->record().found_items_for_use.push_back(std::move(entry));
  } else {
    scene->record().found.push_back(std::move(entry));
    --level_.panels.itempanel_countdown;
  }
}

// `item` comes without prefix and scene: in scene "street", "car" becomes "itm_street_car". That
// must equal the item stored by SetHoItemFind, which for the object "spr_street_car" it does by
// default.
void HiddenObjects::HoItemUse(std::string_view item) const {
  const HoScene* scene = current();
  if (!scene) return;
  const std::string panel_item = Name("itm_{}_{}", scene->short_name(), item);
  ProgressRecord& record = scene->record();
  record.start = true;
  const auto entry = std::ranges::find(record.found_items_for_use, panel_item, &FoundObject::item);
  // An item that was never found, or is already used, stops here, so the countdown cannot drop
  // twice for it.
  if (entry == record.found_items_for_use.end()) return;
  // Copied before the erase, which invalidates `entry`.
  record.found.push_back(*entry);
  record.found_items_for_use.erase(entry);
  level_.panels.ItemPanelItemRemove(panel_item, --level_.panels.itempanel_countdown, false);
}

void HiddenObjects::AnnounceFind(const HoScene& scene, const std::string& sender,
                                 const FindOptions& options) const {
  level_.audio.PlayCommon(Name("aud_game_ho_take_{}", engine().random().Between(1, kTakeSounds)));
  scene.record().start = true;
  if (options.caption != FindCaption::kNone) HoShowObjectName(sender, options);
}

void HiddenObjects::HoShowObjectName(const std::string& sender, const FindOptions& options) const {
  const std::string base = GetObjectName(sender);
  // With every name in use, the last of these captions gives way.
  std::string id = base + "_name";
  // If "cube_car_name" and "cube_car_name_2" are still on screen, the next caption becomes
  // "cube_car_name_3".
  for (int n = 2; n <= kCaptionsOfOneObject && Obj("txt_{}", id); ++n) {
    id = Name("{}_name_{}", base, n);
  }

  const std::string key =
      Name("tsk_{}{}", base, options.caption == FindCaption::kName ? "_name" : "");
  const Object caption = level_.scene.Create(Kind::kContainer, "obj_" + id);
  const Object text = level_.scene.Create(Kind::kText, "txt_" + id, CaptionText(key));
  text.AttachTo(caption.name());

  // The text has to exist by now, because its drawn size decides how far the caption is moved in
  // from the edges.
  const Vec2 pos = KeepCaptionInView(options.name_pos.value_or(Obj(sender).AbsolutePos()),
                                     text.DrawnSize(), engine().screen().view());
  caption.AttachTo(kFlightLayer).SetLayer(kCaptionLayer).SetPos(pos);
  // The handle is captured by value, since the callback runs long after this method has returned.
  caption.Animate(Prop::kAlpha,
                  {{0, kLinear, 0}, {kCaptionFadeInTime, kEaseOut, 1}, {kCaptionTime, kEaseOut, 0}},
                  [caption] { caption.Delete(); });
  caption.Animate(Prop::kY, {{0, kEaseIn, pos.y}, {kCaptionTime, kEaseOut, pos.y - kCaptionRise}});
  caption.SetScale(0.5).ScaleTo(kCaptionGrowth, kCaptionTime, kEaseOut);
}

// Finds in a replay do not reach the achievements' stopwatch.
void HiddenObjects::TimeFind() const {
  if (state().currentprogress != Track::kSecret) level_.achievements.StopwatchHoFind();
}

void HiddenObjects::DialogHo_Show(bool cheater_skip_ho) const {
  HoScene* scene = current();
  if (!scene) return;
  if (engine().IsPhone()) engine().phone().Analytics(kPanelEmptiedReport, {scene->short_name()});

  const std::optional<Stage> stage = scene->record().stage;
  // The panel empties once per stage, so this is not yet the end while stages remain. A skip
  // passes over all that are left.
  if (stage && !stage->IsPastLast() && !cheater_skip_ho) return scene->BeginStage(stage->current);

  // A scene without stages gets the shared ending even if it has a `win` handler.
  const bool has_own_ending = stage && scene->win;
  // Replays leave before the event flags are touched, so skipping one does not advance the story.
  if (state().currentprogress == Track::kSecret) return EndReplay(*scene, has_own_ending);
  if (cheater_skip_ho) {
    // These are the events that the hint offers when the panel has no objects. After a skip nobody
    // will perform them, so they are set done here.
    for (const std::string& event : scene->ho_hint_progress_names) level_.flags.SetEventDone(event);
  }
  EndInChapter(*scene, has_own_ending);
}

// The scene's own ending replaces everything after it: the sound, hiding the panels, the dialog
// and the change of `currentroom` are then left to that handler.
void HiddenObjects::EndInChapter(const HoScene& scene, bool has_own_ending) const {
  scene.record().done = true;
  if (has_own_ending) return Run(scene.win);
  level_.audio.PlayCommon("aud_game_ho_win_1");
  level_.panels.TaskPanelHide();
  level_.panels.ItemPanelHide();
  level_.interface.DialogHoShow();
  // The state already points outside the scene while the dialog is open; the actual move is made
  // by DialogHo_Hide.
  state().played().common.currentroom = scene.exit_room();
}

void HiddenObjects::EndReplay(const HoScene& scene, bool has_own_ending) const {
  scene.record().done = true;
  auto* result = level_.Find<ResultWindow>();
  // Stopped before either ending runs, so the time an ending takes is not counted.
  if (result) result->StopTimer();
  if (has_own_ending) return Run(scene.win);
  level_.panels.TaskPanelHide();
  level_.panels.ItemPanelHide();
  if (result) result->ShowAnim();
}

// Has to run while the scene is still the current room. The win event comes before the move, so
// its handler is called with the scene still current.
void HiddenObjects::DialogHo_Hide() const {
  const HoScene* scene = current();
  if (!scene) return;
  level_.queue.CallEventHandler("win_" + scene->short_name(), scene->name());
  level_.rooms.GotoRoom(scene->exit_room());
}

}  // namespace wh
