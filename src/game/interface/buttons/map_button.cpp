/*
 * Brings the map button into play, opens the map on a click and animates the globe under the
 * pointer. MapSetActive turns the button on at once, while MapActivate chains a flight, a fade and
 * the caller's callback. The hover has two videos, one for each direction, and running_ records
 * which is under way so that Hover can reverse it smoothly.
 */
#include "game/interface/buttons/map_button.h"

#include <cmath>
#include <utility>

#include "engine/scene/flights.h"
#include "engine/services/sound.h"
#include "game/core/hooks.h"
#include "game/interface/interface.h"
#include "game/interface/messages.h"
#include "game/mechanics/audio.h"
#include "game/mechanics/cursor_kinds.h"
#include "game/mechanics/event_flags.h"
#include "game/mechanics/items.h"

namespace wh {
namespace {

constexpr double kFadeInTime = 0.3;
constexpr int kVidFrames = 12;
// A movement that starts from this frame or later is too short for its sound.
constexpr int kFirstSilentFrame = 5;
constexpr double kSoundFadeTime = 0.5;

struct Movement {
  const char* video;
  const char* sound;
};
constexpr Movement kEntering{"vid_int_button_map_1",
                             "assets/levels/common/audio/aud_map_down_left_1"};
constexpr Movement kLeaving{"vid_int_button_map_2",
                            "assets/levels/common/audio/aud_map_down_left_2"};

}  // namespace

void MapButton::Add(double layer) {
  LoadImplementation();
  Mount(layer);
  Bind("MouseDown", [this] { MouseDown(); });
  Bind("Hover", [this](bool is_over) { Hover(is_over); });
}

void MapButton::MapSetActive(std::string_view spr_name) const {
  Obj(kMapButtonObject).SetAlpha(1).SetEnabled(true);
  Obj(spr_name).Delete();
}

void MapButton::MapActivate(const std::string& spr_name, Callback func_after) const {
  const Object button = Obj(kMapButtonObject);
  // The last link of the chain: the flight ends in fade_in, whose fade ends here. An empty
  // func_after is allowed and skipped.
  const auto switch_on = [button, func_after = std::move(func_after)] {
    if (func_after) func_after();
    button.SetInput(true);
  };
  const auto fade_in = [button, switch_on] {
    button.SetVisible(true).SetActive(true).SetAlpha(0).FadeTo(1, kFadeInTime, kLinear, switch_on);
  };
  // The picture must not be clicked again while it flies.
  Obj(spr_name).SetInput(false);
  engine().flights().Start({.kind = FlightKind::kSceneToTaskPanel,
                            .object = spr_name,
                            .target = kMapButtonObject,
                            .done = fade_in});
}

void MapButton::MouseDown() {
  Obj(kMapButtonObject).SetInput(false);
  // Starts the leaving movement by hand, as the input has just been taken away.
  Hover(false);
  level_.audio.PlayCommon("aud_game_click_globe_open");
  // An open complex item is put away before the map is asked for.
  if (!level_.interface.GetCurrentComplexInv().empty()) level_.items.HideComplexItem();
  if (auto* chapter = level_.Find<TutorialHooks>()) chapter->MapOpened();
  Send(Event_ButtonMap_Click{});
}

// A movement that is reversed half-way goes on from the mirrored frame.
void MapButton::Hover(bool is_over) {
  level_.cursors.Hover(Obj("spr_int_button_map_button_text_focus"), is_over);
  // At rest running_ is empty and equals neither value, so both directions pass. Only a repeat of
  // the movement already under way stops here.
  if (running_ == is_over) return;

  const Movement& next = is_over ? kEntering : kLeaving;
  const Movement& last = is_over ? kLeaving : kEntering;
  double start = 0;
  if (running_) {
    engine().sound().Stop(last.sound, kSoundFadeTime);
    // Leaving at frame 9.2 of 12 starts the other video at 12 - 9 = 3, with sound; leaving at 4.7
    // starts it at 8, silently. Frame 0 would give 12, which is past the end, so the next line
    // starts that case from 0.
    start = kVidFrames - std::floor(Obj(last.video).frame());
    if (start < 0 || start >= kVidFrames) start = 0;
  }
  if (start < kFirstSilentFrame) level_.audio.PlayAudio(Channel::kSnd, next.sound);

  // Empty again once the video has played out, which lets the next hover start from frame 0.
  running_ = is_over;
  Obj(last.video).Stop().Detach();
  Obj(next.video).AttachTo(kMapButtonObject).SetFrame(start).Play([this] { running_.reset(); });
}

}  // namespace wh
