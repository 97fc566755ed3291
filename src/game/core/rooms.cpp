/*
 * Carries the player from one room to the next behind a black screen. GotoRoom handles the story
 * half, recording the move and running queued events, and Switch handles the screen half: fade to
 * black, close the old room, show the new one, fade back, open it. The fades finish in callbacks,
 * so a switch outlasts the call that began it, and change_inprogress_ turns further moves away
 * until ShowEnd. The story's room is thus ahead of current_ while the old room fades out.
 */
#include "game/core/rooms.h"

#include <algorithm>
#include <utility>

#include "engine/content/pictures.h"
#include "engine/content/scene_files.h"
#include "engine/input/zoom.h"
#include "game/core/application.h"
#include "game/core/event_queue.h"
#include "game/core/object_names.h"
#include "game/core/profile_keeper.h"
#include "game/core/zones.h"
#include "game/interface/interface.h"
#include "game/interface/screens/chapter_map.h"
#include "game/port/port.h"

namespace wh {
namespace {

constexpr char kBlack[] = "spr_room_black_screen";
constexpr double kHalfFadeTime = 0.5;

// Each fade takes half a second, so a full switch spends one second fading: alpha 0 to 1, then 1
// to 0. The first switch has only the second half.
void FadeBlack(const Object& black, double from, double to, Callback done) {
  black.AttachTo(kLevelRoot).SetVisible(true).SetActive(true);
  black.Animate(Prop::kAlpha, {{0, kLinear, from}, {kHalfFadeTime, kLinear, to}}, std::move(done));
}

}  // namespace

void Rooms::Init() { engine().scene_files().Load("assets/levels/common/mod_room_impl"); }

void Rooms::GotoRoom(std::string room, bool dontsave) {
  if (RefuseWhileSwitching(room)) return;
  // The chapter goes on there in a later build, which the saved game will then enter.
  if (std::ranges::count(level_.game.planned_rooms, room) > 0) {
    engine().log().Write("the room {} is not in this build", room);
    // The planned room is recorded before leaving, so that GotoStartRoom can find it in the state
    // later.
    if (!level_.is_inmenunow && !dontsave) Record(room);
    return level_.app.ReturnUnavailable(level_.name);
  }
  // What was said in one room is not said in the next.
  level_.interface.BBTHide();
  if (!level_.is_inmenunow && !dontsave) {
    Record(room);
    // An event may call GotoRoom itself. Its switch is then running, and going on would prepare
    // the interface for a room that is not being entered.
    level_.queue.CallRoomEventHandlers(room);
    // A subscriber may have led elsewhere.
    if (change_inprogress_) return;
  }
  PrepareFor(room);
  Switch(std::move(room));
}

void Rooms::GotoStartRoom(const std::string& room) {
  // The reference points into the state that Record overwrites; GotoRoom takes its argument by
  // value, so the name is copied first.
  const std::string& saved = state().played().common.currentroom;
  const bool is_known = std::ranges::count(level_.game.room_names, saved) > 0 ||
                        std::ranges::count(level_.game.planned_rooms, saved) > 0;
  GotoRoom(is_known ? saved : room);
}

void Rooms::Switch(std::string room) {
  if (RefuseWhileSwitching(room)) return;
  change_inprogress_ = true;
  switching_to_ = room;
  if (current_.empty()) return Show(room);

  Execute(&Room::PreClose);
  Obj(current_).SetInput(false).SetActive(false);
  FadeBlack(Obj(kBlack), 0, 1, [this, room] {
    CloseCurrent();
    Show(room);
  });
}

void Rooms::Define(std::string_view room) const { Obj(room).AttachTo(kRoomHub); }

void Rooms::SetCurrentRoomEnabled(bool on) const {
  if (!current_.empty() && !change_inprogress_) Obj(current_).SetInput(on).SetActive(on);
}

void Rooms::BeforeNextOpen(std::string room, Callback action) {
  // A second action for the same room replaces the first.
  before_open_[std::move(room)] = std::move(action);
}

bool Rooms::RefuseWhileSwitching(std::string_view room) const {
  if (change_inprogress_) engine().log().Write("not going to {}: a room switch is running", room);
  return change_inprogress_;
}

void Rooms::Record(const std::string& room) {
  // The previous room is the one on screen, not the last one recorded. If a move from rm_a to rm_b
  // is led on to rm_c by an event, it stays rm_a.
  previousroom_ = current_;
  currentroom_ = room;
  state().played().common.currentroom = room;
}

void Rooms::PrepareFor(const std::string& room) {
  level_.interface.CheaterUpdateRoom(room);
  level_.port.GrmLightOn(room);
  level_.port.VideoResizeInRoom(room);
  engine().zoom().Reset();
  level_.port.Scale(true, room);
  level_.port.EndPopUp();

  if (auto* map = level_.Find<ChapterMap>()) map->Close();
  // Only names such as "mg_x" close the complex item; for "rm_cafe" it stays open.
  if (GetObjectPrefix(room) == "mg" && !level_.interface.GetCurrentComplexInv().empty()) {
    level_.interface.ComplexInvHide();
  }
}

void Rooms::CloseCurrent() {
  Execute(&Room::Close);
  Obj(current_).AttachTo(kRoomHub).ReleaseGraphics().SetActive(true);
  // Its zones, close-ups and films are not under it, and would pile up over the chapter.
  engine().pictures().ReleaseAll();
}

void Rooms::Show(const std::string& room) {
  if (is_autosave_) level_.profile.Save();
  // Set before PreOpen, since Execute finds the room's module by this name, and after
  // CloseCurrent, which needs the old one.
  current_ = room;
  Obj(room).AttachTo(kLevelRoot);
  Execute(&Room::PreOpen);
  Obj(room).SetInput(false).SetActive(false).SetVisible(true).SetAlpha(1);
  FadeBlack(Obj(kBlack), 1, 0, [this] { ShowEnd(); });
}

void Rooms::ShowEnd() {
  // Cleared before the action and Open run, as either may start a new move, which would otherwise
  // be refused.
  change_inprogress_ = false;
  switching_to_.clear();
  Obj(kBlack).SetVisible(false).SetActive(false).AttachTo(kRoomHub);
  // Extracting takes the action out of the map before it runs, so it runs once and may register
  // another for the same room.
  if (auto action = before_open_.extract(current_)) Run(std::move(action.mapped()));
  Execute(&Room::Open);
  // Open may have moved on, or opened a zone.
  if (!change_inprogress_) Obj(current_).SetActive(true).SetInput(!level_.zones.IsShown());
}

void Rooms::Execute(void (Room::*hook)()) const {
  if (Room* room = level_.Find<Room>(current_)) (room->*hook)();
}

}  // namespace wh
