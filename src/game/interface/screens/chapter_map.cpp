/*
 * Draws the chapter's map from `map_rooms` and the saved state, and turns clicks on its cards into
 * travel. CreateRooms loads the level's picture and gives the cards their handlers; Show then
 * redraws every card from the records, so the methods that change a record draw nothing
 * themselves. Opening pauses the level at once but suspends the input lock only after the fade,
 * while Close lifts the pause and resumes the lock as its fade begins. One card at a time is lit,
 * named by `pressed_room_`, and ReleaseRoom puts it out.
 */
#include "game/interface/screens/chapter_map.h"

#include <cmath>
#include <utility>

#include "engine/content/scene_files.h"
#include "game/core/object_names.h"
#include "game/core/rooms.h"
#include "game/core/zones.h"
#include "game/interface/buttons/map_button.h"
#include "game/interface/focus_fade.h"
#include "game/interface/interface.h"
#include "game/interface/messages.h"
#include "game/mechanics/cursor_kinds.h"
#include "game/mechanics/event_flags.h"
#include "game/mechanics/hint_search.h"
#include "game/mechanics/input_lock.h"
#include "game/mechanics/texts.h"

namespace wh {
namespace {

constexpr char kPictures[] = "assets/interface/resources/map";
constexpr char kPopupTimer[] = "tmr_map_port_click";
constexpr double kFadeTime = 0.3;
constexpr double kPopupTime = 2;
constexpr double kLitScale = 1.1;
constexpr Color kBlockedTint{0.4, 0.4, 0.4};
constexpr double kObjectiveFont = 22;
constexpr double kSmallestObjectiveFont = 16;
constexpr double kObjectiveHeight = 56;  // within its plate
constexpr double kNameFont = 20;
constexpr double kSmallestNameFont = 18;
constexpr Vec2 kNameGap{8, 5};  // between a place's name and the edge of its plate

// A name too long for its plate is set smaller, and failing that on two lines on a taller plate.
void FitNameToPlate(const Object& name, const Object& plate) {
  const Vec2 plate_size = plate.DrawnSize();
  const double widest = plate_size.x - 2 * kNameGap.x;
  // Sizes 20, 19 and 18 are tried on a single line, and the first that fits stays set. A plate 120
  // wide leaves 120 - 2 * 8 = 104 for the name.
  for (double size = kNameFont; size >= kSmallestNameFont; --size) {
    if (name.SetFontSize(size).SetWrap(0).DrawnSize().x <= widest) return;
  }
  // The loop has left the font at its smallest size. Text that wraps to a height of 40 needs a
  // plate of 40 + 2 * 5 = 50; a plate that is already as tall keeps its size.
  const double tall = name.SetWrap(widest).DrawnSize().y + 2 * kNameGap.y;
  if (tall > plate_size.y) plate.SetSize(Vec2{plate_size.x, tall});
}

// Grows or shrinks at one pace from wherever it stands, and answers how long that takes.
double Swell(const Object& object, bool lit) {
  const double scale = lit ? kLitScale : 1;
  // The time is the share of the full step still to go. From 1.05 it is half of kAnimTime in
  // either direction, and an object already at its target takes no time.
  const double seconds = std::abs(scale - object.scale().x) / (kLitScale - 1) * kAnimTime;
  object.ScaleTo(scale, seconds);
  return seconds;
}

}  // namespace

void ChapterMap::Add(double layer) {
  LoadImplementation();
  Mount(layer);
  root().SetEnabled(false);
  Bind("CloseLd", [this] { Close(); });
  // Scene data reaches this handler by its name, so renaming it here alone would break the call
  // without a compile error.
  Bind("AddRoomCollectible", [this](const std::string& room) { AddRoomCollectible(room); });
  Bind("ShowGlobalTask", [this](bool entered) { ShowGlobalTask(entered); });
  Bind("FocusClose", [this](bool entered) {
    level_.cursors.Set(entered ? CURSOR_DOWN : CURSOR_DEFAULT);
    FadeFocus(Obj("spr_int_map_close_focus"), entered);
  });
}

void ChapterMap::CreateRooms(std::string_view level) {
  const std::string file = Name("assets/interface/maps/{}", level);
  // Without the file the cards get no handlers either, but the records can still be changed.
  if (!engine().scene_files().Exists(file)) {
    engine().log().Write("The level {} has no map picture", level);
    return;
  }
  engine().scene_files().Load(file);
  Obj("obj_int_map_back_{}", level).AttachTo(impl().name());
  for (const auto& entry : level_.game.map_rooms) {
    const std::string room = entry.first;
    // This must be kept before the first Show, since DrawRoom replaces the picture. It derives the
    // present look from this first picture and not from the one it drew last.
    card_pictures_[room] = Obj("spr_int_map_{}", room).picture();
    // Both handlers hold their own copy of the name, as they run long after this loop. The press
    // lights the card and the release travels.
    Obj("spr_int_map_{}", room)
        .On(Trigger::kPress, [this, room] { MouseEnterMapIcon(room); })
        .On(Trigger::kRelease, [this, room] { ClkMapRoom(room); });
    const Object name = Obj("txt_int_map_{}_name", room);
    if (name) FitNameToPlate(name, Obj("spr_int_map_{}_unlock", room));
  }
}

MapRoom& ChapterMap::Record(std::string_view room) const {
  // A name that isn't in the map gets a new default record, which Show then draws like the others.
  return level_.game.map_rooms[std::string(room)];
}

// This also lifts a block. BlockRoom leaves `opened` alone, so a blocked room keeps its card, only
// darkened.
void ChapterMap::OpenRoom(std::string_view room) {
  Record(room).opened = true;
  Record(room).blocked = false;
}

void ChapterMap::BlockRoom(std::string_view room) { Record(room).blocked = true; }

void ChapterMap::DecreaseRoomTasks(std::string_view room) {
  MapRoom& record = Record(room);
  // The flag is set by the call that brings the count to exactly zero: with two tasks, the second
  // one.
  if (--record.tasks_left == 0) record.tasks_done = true;
}

void ChapterMap::AddRoomCollectible(std::string_view room) {
  // The count is kept in the state, not in the room's record. The first find creates the entry,
  // starting from zero.
  ++state().collect_found[std::string(room)];
}

void ChapterMap::Show() {
  // The flag is tested and set in one step, so a second Show leaves an open map as it is.
  if (std::exchange(is_in_map_, true)) return;
  level_.scene.SetLevelPaused(true);
  Send(Command_DialogHint_Hide{});
  // What was said belongs to the room that the map now covers.
  level_.interface.BBTHide();

  DrawObjective();
  DrawMarker();
  for (const char* legend : {"all_task_fulfilled", "task_to_fulfill", "collectibles"}) {
    Obj("spr_int_map_{}", legend).SetAlpha(AreMarksOn());
  }
  for (const auto& [room, record] : level_.game.map_rooms) DrawRoom(room, record);

  SetUsable(false);
  root().SetEnabled(true).Animate(Prop::kAlpha, {{0, kLinear, 0}, {kFadeTime, kLinear, 1}}, [this] {
    // Cards answer only when the map is fully visible, and the level's lock stays in force until
    // then.
    SetUsable(true);
    level_.lock.Suspend();
  });
}

void ChapterMap::Close() {
  if (!std::exchange(is_in_map_, false)) return;
  // This puts out the lit card and stops its timer, which would otherwise fire after the map has
  // gone.
  ReleaseRoom();
  SetUsable(false);
  level_.scene.SetLevelPaused(false);
  level_.lock.Resume();
  root().Animate(Prop::kAlpha, {{0, kLinear, 1}, {kFadeTime, kLinear, 0}}, [this] {
    root().SetEnabled(false);
    if (engine().IsPhone()) impl().ReleaseGraphics();
    // The map button gets its input back only when the map has faded out completely.
    Obj(kMapButtonObject).IfPresent().SetInput(true);
  });
}

// During a fade the catcher swallows every click.
void ChapterMap::SetUsable(bool on) const {
  impl().SetInput(on);
  Obj("int_map_input").SetInput(!on);
}

bool ChapterMap::AreMarksOn() const { return state().IsOn(&CustomGameMode::tasks); }

std::string ChapterMap::PlayersPlace() const {
  // The current room wins. The previous one is tried only if the current one has no record, as in
  // a scene played from a room; if neither has one, the answer is empty.
  for (const std::string& room : {level_.rooms.GetCurrentRoom(), level_.rooms.GetPrevRoom()}) {
    if (level_.game.map_rooms.contains(room)) return room;
  }
  return {};
}

// A long objective is set smaller rather than spill out of its plate.
void ChapterMap::DrawObjective() const {
  const Object text = Obj("txt_int_map_global_task_txt").SetFontSize(kObjectiveFont);
  if (state().global_task_first > 0) {
    text.SetText(Name("str_global_task_{}", state().global_task_first));
  } else {
    text.SetLiteral("");
  }
  // Size 22 is set already, so the loop starts at 21. It stops at the first size whose height is
  // within 56, or at 16 whether that fits or not.
  for (double size = kObjectiveFont - 1;
       size >= kSmallestObjectiveFont && text.DrawnSize().y > kObjectiveHeight; --size) {
    text.SetFontSize(size);
  }
}

void ChapterMap::DrawMarker() const {
  const std::string place = PlayersPlace();
  const bool is_bonus_chapter = state().currentprogress == Track::kExt;
  const Object marker = Obj("spr_int_map_here");
  marker.SetPicture(Name("{}/{}", kPictures, is_bonus_chapter ? "player_nikole" : "player"));
  marker.SetVisible(!place.empty());
  if (!place.empty()) marker.AttachTo("obj_int_map_" + place);
}

void ChapterMap::DrawRoom(const std::string& room, const MapRoom& record) const {
  const std::string picture = "spr_int_map_" + room;
  const auto card = card_pictures_.find(room);
  if (card != card_pictures_.end()) {
    Obj(picture).SetPicture(level_.flags.PictureAsItStands(card->second));
  }
  // The flags serve as alpha, 1 or 0. An unopened room shows none of its card, just the mark set
  // below.
  for (const char* suffix : {"", "_icon", "_unlock"}) Obj(picture + suffix).SetAlpha(record.opened);
  // A default colour takes off the tint of a room that was blocked earlier.
  Obj(picture).SetColor(record.blocked ? kBlockedTint : Color{});

  const auto found = state().collect_found.find(room);
  // A room without an entry counts as none found. With 3 collectables, 2 found still leaves the
  // sign on and 3 turns it off.
  const bool hides_more =
      (found == state().collect_found.end() ? 0 : found->second) < record.collectables;
  Obj(picture + "_collect").SetAlpha(record.opened && hides_more && AreMarksOn());

  const auto mark = [&](std::string_view icon, bool shown) {
    Obj(picture + "_task").SetPicture(Name("{}/level1/{}", kPictures, icon)).SetAlpha(shown);
  };
  // The order decides: an unopened room shows as unknown even if it is blocked, and a finished one
  // shows no task. The first two marks appear even with marks off, while the last branch then
  // hides the icon.
  if (!record.opened) {
    mark("unknown", true);
  } else if (record.blocked) {
    mark("blocked", true);
  } else if (record.tasks_done && AreMarksOn()) {
    mark("check", true);
  } else {
    mark("task", AreMarksOn() && !level_.hints.FindCurrentHintPlace(room).empty());
  }
}

void ChapterMap::ClkMapRoom(const std::string& room) {
  const MapRoom& record = Record(room);
  if (record.blocked || !record.opened) {
    level_.texts.ShowBbt(record.blocked ? "blocked_map_clk" : "wrong_map_clk");
    return;
  }
  // A click on the player's own place only closes the map, so from a scene or game without a
  // record it leads back there.
  const bool stays = room == PlayersPlace();
  Close();
  if (stays) return;
  level_.rooms.GotoRoom(room);
  if (level_.zones.IsInSubRoom()) level_.zones.CloseSubRoom();
}

// The highlight follows the press, so that a finger gets it too.
void ChapterMap::MouseEnterMapIcon(const std::string& room) {
  if (!Record(room).opened) return;
  // Putting out the former card first keeps a single one lit, and pressing the same card again
  // restarts its time.
  ReleaseRoom();
  pressed_room_ = room;
  Highlight(room, true);
  level_.interface.PopupShow("pop_" + GetObjectName(room));
  Obj(kPopupTimer).StartTimer(kPopupTime, [this] { ReleaseRoom(); });
}

void ChapterMap::ReleaseRoom() {
  if (pressed_room_.empty()) return;
  Obj(kPopupTimer).Stop();
  level_.interface.PopupHide();
  // The name is cleared as it is used, so a further call finds nothing to release.
  Highlight(std::exchange(pressed_room_, {}), false);
}

void ChapterMap::Highlight(const std::string& room, bool lit) const {
  level_.cursors.Hover(Obj("spr_int_map_{}_focus", room), lit);
  Swell(Obj("obj_int_map_{}", room), lit);
}

void ChapterMap::ShowGlobalTask(bool entered) const {
  if (state().global_task_first <= 0) return;
  // The glow takes the time that the clock still needs, so both end together even when the pointer
  // turns back halfway.
  const double seconds = Swell(Obj("spr_int_map_clock"), entered);
  Obj("spr_int_map_clock_glow").FadeTo(entered, seconds);
  if (entered) {
    level_.interface.PopupShow(Name("str_global_task_{}", state().global_task_first));
  } else {
    level_.interface.PopupHide();
  }
}

}  // namespace wh
