#include "game/mechanics/hint_search.h"

#include <algorithm>
#include <deque>
#include <optional>

#include "game/core/object_names.h"
#include "game/core/rooms.h"
#include "game/core/zones.h"
#include "game/interface/interface.h"
#include "game/interface/inventory/complex_close_up.h"
#include "game/interface/inventory/inventory_bar.h"
#include "game/interface/inventory/task_header.h"
#include "game/interface/panels/panel_control.h"
#include "game/mechanics/audio.h"
#include "game/mechanics/event_flags.h"
#include "game/mechanics/hint_effects.h"
#include "game/mechanics/hint_rules.h"
#include "game/mechanics/ho_scene.h"
#include "game/mechanics/items.h"
#include "game/mechanics/pair_hint.h"
#include "game/mechanics/scroll_zones.h"

namespace wh {
namespace {

// The side of the square through which a scrolling zone is seen.
constexpr double kScrollWindow = 512;

IsDone DoneOn(const TrackProgress& track) {
  return [&track](std::string_view event) {
    const auto record = track.records.find(event);
    return record != track.records.end() && record->second.done;
  };
}

bool IsLocationOrGame(std::string_view place) {
  return place.starts_with("rm_") || place.starts_with("mg_");
}

}  // namespace

void HintSearch::ButtonHint_Click(bool hint_state) {
  if (state().IsOff(&CustomGameMode::use_hint)) return Refuse("str_hardcore_hint");
  if (!hint_state) return Refuse("str_hardcore_notready");

  const std::string room = level_.rooms.GetCurrent();
  if (GetObjectPrefix(room) == "ho") return HintInScene(room);
  // A side room is fading out. The hint would offer a way out of the scene that the player returns
  // to, even one that must be won first.
  if (std::ranges::count(level_.game.room_names, room) == 0) return;

  const bool in_zone = level_.zones.IsInSubRoom();
  const std::string place = in_zone ? level_.zones.GetCurrentSubRoom() : room;
  const std::string found = FindCurrentHintPlace(place);
  if (!level_.interface.GetCurrentComplexInv().empty()) {
    HintInCloseUp(place, !found.empty());
  } else if (!found.empty()) {
    CheckRoomState(found, place, in_zone && level_.scroll_zones.IsScrolling(place));
  } else if (in_zone && !FindCurrentHintPlace(room).empty()) {
    level_.hint_effects.HintShowPlace(kZoneCloseButton);
  } else {
    HintNextStoryEvent(place);
  }
}

void HintSearch::HoHint_NoObjects() {
  if (const auto* scene = level_.Find<HoScene>(level_.rooms.GetCurrent())) {
    for (const std::string& event : scene->ho_hint_progress_names) {
      if (!level_.flags.IsEventDone(event)) return CheckRoomState(event, scene->name(), false);
    }
  }
  level_.hint_effects.ReleaseAutobot();
}

std::string HintSearch::FindCurrentHintPlace(std::string_view place) const {
  return FindHintEvent(level_.game, DoneOn(state().played()), place);
}

void HintSearch::Refuse(const std::string& text) const {
  level_.interface.DialogShow(text);
  level_.audio.PlayCommon("aud_game_recharging");
}

void HintSearch::HintInScene(const std::string& room) const {
  if (!level_.interface.GetCurrentComplexInv().empty()) level_.items.HideComplexItem();
  state().played().records["win_" + GetObjectName(room)].is_hint = true;

  const auto* scene = level_.Find<HoScene>(room);
  if (scene && !scene->double_hint.empty()) {
    // One of the two places may be on the word panel.
    if (auto* header = level_.Find<TaskHeader>()) header->MouseDown(TaskHeader::Tab::kTaskPanel);
    const auto targets = FindPairHint(*scene, level_.scene, engine().random());
    for (const auto& [place, pointing] : targets) {
      level_.hint_effects.HintShowPlace(place, pointing);
    }
    if (targets.empty()) level_.hint_effects.ReleaseAutobot();
  } else {
    level_.panels.TaskPanelHoHintShow();
    level_.panels.ItemPanelHoHintShow();
  }
  level_.interface.ButtonHintReload(1);
}

// `found_behind`: there is something to do in `place`, which the close-up covers.
void HintSearch::HintInCloseUp(const std::string& place, bool found_behind) const {
  const std::string inside = FindCurrentHintPlace(level_.interface.GetCurrentComplexInv());
  if (!inside.empty()) return CheckHintType(inside, false);
  if (found_behind) return level_.hint_effects.HintShowPlace(ComplexCloseUp::kCloseButton);

  const std::string next = NextStoryEvent(level_.game, DoneOn(state().played()));
  if (next.empty()) return;
  const HintRecord record = RecordOf(next);
  if (record.room == kComplexItemRoom) {
    if (auto* bar = level_.Find<InventoryBar>()) bar->ShowAnim();
    PointAtComplexItem(record);
  } else if (IsLocationOrGame(place)) {
    level_.items.HideComplexItem();
    LeadTowards(next);
  }
}

void HintSearch::HintNextStoryEvent(const std::string& place) const {
  const std::string next = NextStoryEvent(level_.game, DoneOn(state().played()));
  if (next.empty()) return;
  const HintRecord record = RecordOf(next);
  const std::string& room = level_.rooms.GetCurrent();
  const bool is_here = record.room == room;

  if (!record.zz.empty() && (is_here || record.zz == place || record.zz == room)) {
    CheckRoomState(next, place, false);
  } else if (record.zz.empty() && (is_here || !level_.zones.IsInSubRoom())) {
    if (place == record.room) {
      CheckHintType(next, false);
    } else if (IsLocationOrGame(place)) {
      LeadTowards(next);
    } else {
      level_.hint_effects.HintShowPlace(kZoneCloseButton);
    }
  } else if (record.room == kComplexItemRoom) {
    level_.interface.InventoryOpen();
    PointAtComplexItem(record);
  } else if (level_.rooms.GetCurrentRoom() != record.room) {  // else already on the way there
    LeadTowards(next);
  }
}

// Points at the action, or at the way to the inner place that holds it.
void HintSearch::CheckRoomState(const std::string& event, std::string_view place,
                                bool scrolling) const {
  const HintRecord record = RecordOf(event);
  if (record.zz.empty() || record.zz == place) return CheckHintType(event, scrolling);
  level_.hint_effects.HintShowPlace(place.starts_with("zz_") ? kZoneCloseButton : record.zz_gate);
}

void HintSearch::CheckHintType(const std::string& event, bool scrolling) const {
  const HintRecord record = RecordOf(event);
  const std::string& target =
      record.type == HintRecord::Type::kGet ? record.get_obj : record.use_place;
  HintEffects& effects = level_.hint_effects;

  if (scrolling) {
    const std::string side = CheckScrollSubroomPos(record.zz, target);
    if (!side.empty()) return effects.HintShowPlace(Name("{}{}", kScrollButtonPrefix, side));
  }
  if (record.type == HintRecord::Type::kUse) {
    level_.interface.InventoryOpen();
    if (record.inv_obj.starts_with("inv_")) {
      effects.HintShowAnim(record.inv_obj);
    } else {
      effects.HintShowPlace(record.inv_obj, {.second = true});
    }
  }
  effects.HintShowPlace(target, {.event = event});
  level_.interface.ButtonHintReload(1);
}

// The side towards which the zone must scroll to show `object`; empty when it is in view.
std::string HintSearch::CheckScrollSubroomPos(const std::string& zone,
                                              std::string_view object) const {
  const Object background = Obj("obj_{}_background", GetObjectName(zone));
  const std::optional<Transform> to_local = background.ToField().Inverse();
  if (!Obj(object) || !to_local) return {};
  const Vec2 size = Obj("spr_{}_back", GetObjectName(zone)).DrawnSize();
  const Vec2 at = to_local->Apply(Obj(object).AbsolutePos());
  constexpr double kHalf = kScrollWindow / 2;

  if (level_.scroll_zones.GetScrollSubroomOrient(zone) == ScrollOrient::kHorizontal) {
    if (background.x() == 0) return at.x > kHalf ? "right" : "";
    return at.x <= size.x - kHalf - kScrollWindow ? "left" : "";
  }
  if (background.y() == 0) return at.y < -kHalf ? "top" : "";
  return at.y >= kScrollWindow + kHalf - size.y ? "down" : "";
}

void HintSearch::PointAtComplexItem(const HintRecord& record) const {
  level_.hint_effects.HintShowAnim(record.zz_gate);
  level_.hint_effects.HintShowPlace(record.zz_gate);
}

// The teleport window may only take the player where they could walk by now. A location not yet
// reached is led to along its gates: from the room on screen, when it lies on the way, through its
// gate; else by the window to the nearest room of the way that is open on the map.
void HintSearch::LeadTowards(const std::string& event) const {
  const std::string target = RecordOf(event).room;
  if (IsReachable(target)) return OfferTeleport(event, target);

  const std::string& here = level_.rooms.GetCurrent();
  NameMap<std::string> onwards{{target, ""}};  // each room of the way, and the room after it
  for (std::deque<std::string> ahead{target}; !ahead.empty(); ahead.pop_front()) {
    const std::string room = ahead.front();
    if (room == here && room != target) {
      const bool in_zone = level_.zones.IsInSubRoom();
      return level_.hint_effects.HintShowPlace(
          in_zone ? kZoneCloseButton
                  : Name("grm_{}_{}", GetObjectName(room), GetObjectName(onwards.at(room))));
    }
    if (room != target && IsReachable(room)) return OfferTeleport(event, room);
    for (const std::string& before : level_.game.room_names) {
      if (!before.starts_with("rm_") || onwards.contains(before) ||
          !Obj("grm_{}_{}", GetObjectName(before), GetObjectName(room))) {
        continue;
      }
      onwards.emplace(before, room);
      ahead.push_back(before);
    }
  }
}

void HintSearch::OfferTeleport(const std::string& event, const std::string& room) const {
  std::string& pending = level_.hint_effects.show_hint.dialog;
  if (!pending.empty()) return;
  pending = event;
  level_.panels.DialogHintShow(room);
}

// Open on the map and not blocked; a room that the map leaves out is not held back.
bool HintSearch::IsReachable(const std::string& room) const {
  const auto on_map = level_.game.map_rooms.find(room);
  return on_map == level_.game.map_rooms.end() ||
         (on_map->second.opened && !on_map->second.blocked);
}

// A copy, because a room may rewrite its records while the hint is being shown.
HintRecord HintSearch::RecordOf(std::string_view event) const {
  const auto found = level_.game.hint.find(event);
  return found == level_.game.hint.end() ? HintRecord{} : found->second;
}

}  // namespace wh
