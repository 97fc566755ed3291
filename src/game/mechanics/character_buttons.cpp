/*
 * Slides one shared group of buttons in and out under the overlay of the current conversation.
 * Showing attaches the group and sets the skip action, SetContinue supplies the other action, and
 * hiding drops both once the slide has ended. Each slide turns the group's input off, and it comes
 * back only when the buttons have fully slid in.
 */
#include "game/mechanics/character_buttons.h"

#include <utility>

#include "engine/content/scene_files.h"
#include "engine/messages.h"
#include "engine/services/screen.h"

namespace wh {
namespace {

constexpr char kSceneFile[] = "assets/levels/common/character_buttons";
constexpr char kButtons[] = "obj_character_dialog_buttons";
constexpr char kSkip[] = "spr_character_dialog_skip";
constexpr char kContinue[] = "spr_character_dialog_continue";
constexpr char kContinueArea[] = "obj_character_dialog_continue";
constexpr double kHiddenX = 1210;
constexpr double kShownX = 933;
constexpr double kSlideTime = 0.5;

}  // namespace

void CharacterButtons::Init() {
  engine().scene_files().Load(kSceneFile);
  Subscribe<TextureUpdate>([this](const TextureUpdate&) {
    // Input is on while the buttons rest in view, so this moves them to the present margin without
    // disturbing a slide.
    if (Obj(kButtons).input()) Obj(kButtons).SetX(kShownX + engine().screen().margin());
  });
}

void CharacterButtons::CharacterDialogButtonsShow(const std::string& overlay, Callback skip,
                                                  bool with_continue) {
  // An overlay that is deleted before the buttons have slid out takes them with it.
  if (!Obj(kButtons)) engine().scene_files().Load(kSceneFile);

  Obj(kContinue).SetAlpha(with_continue).SetInput(with_continue);
  Obj(kContinueArea).SetInput(with_continue);
  current_dialog = overlay;
  Obj(kButtons).AttachTo(overlay);
  Obj(kSkip).On(Trigger::kRelease, std::move(skip));
  Slide(kHiddenX, kShownX, kEaseOut, [this] { Obj(kButtons).SetInput(true); });
}

void CharacterButtons::SetContinue(const Callback& action) const {
  Obj(kContinue).On(Trigger::kRelease, action);
  Obj(kContinueArea).On(Trigger::kRelease, action);
}

void CharacterButtons::CharacterDialogButtonsHide() {
  Slide(kShownX, kHiddenX, kEaseIn, [this] {
    // The ended conversation's callbacks are let go, and the detached buttons outlive the overlay
    // if it is deleted next.
    Obj(kSkip).On(Trigger::kRelease, {});
    SetContinue({});
    Obj(kButtons).Detach();
  });
}

void CharacterButtons::Slide(double from, double to, Ease ease, Callback done) const {
  const double margin = engine().screen().margin();
  // With a margin of 100 the buttons slide in from 1310 to 1033, and out the other way.
  Obj(kButtons).SetInput(false).Animate(
      Prop::kX, {{0, ease, from + margin}, {kSlideTime, ease, to + margin}}, std::move(done));
}

}  // namespace wh
