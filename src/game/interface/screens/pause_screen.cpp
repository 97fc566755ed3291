/*
 * Puts up an overlay at once on a pause message and fades it out on the opposite one; phones react
 * to the application's own pause and resume too. The layers drawn above it turn transparent
 * meanwhile, and on phones HoldGame stops and restarts the level, sound and video.
 */
#include "game/interface/screens/pause_screen.h"

#include "engine/messages.h"
#include "engine/services/sound.h"
#include "game/interface/screens/video_dialog.h"
#include "game/interface/widgets.h"

namespace wh {
namespace {

constexpr char kOverlay[] = "obj_int_pause_pause";
constexpr double kLayer = 1800;
constexpr double kFadeTime = 0.3;
// These are drawn above every widget, so they would show through the overlay.
constexpr const char* kAboveWidgets[] = {kInterfaceTop, kFlightLayer};

}  // namespace

void PauseScreen::Add(double) {
  LoadImplementation();
  Mount(kLayer);
  Subscribe<PauseShow>([this] { Show(); });
  Subscribe<PauseHide>([this] { Hide(); });
  if (engine().IsPhone()) {
    Subscribe<ApplicationPaused>([this] { Show(); });
    Subscribe<ApplicationResumed>([this] { Hide(); });
  }
}

void PauseScreen::Show() const {
  // A fade begun by Hide may still be running, and would go on drawing the overlay's alpha down.
  Obj(kOverlay).StopAnimation(Prop::kAlpha).SetAlpha(1).SetEnabled(true);
  for (const char* layer : kAboveWidgets) Obj(layer).StopAnimation(Prop::kAlpha).SetAlpha(0);
  if (engine().IsPhone()) {
    Obj(kOverlay).SetInput(false);
    HoldGame(true);
  }
}

void PauseScreen::Hide() const {
  const Object overlay = Obj(kOverlay);
  // The overlay is disabled at the end, since doing it at once would cut the fade.
  overlay.SetAlpha(1).FadeTo(0, kFadeTime, kEaseInOut, [overlay] { overlay.SetEnabled(false); });
  for (const char* layer : kAboveWidgets) Obj(layer).SetAlpha(0).FadeTo(1, kFadeTime, kEaseInOut);
  if (engine().IsPhone()) HoldGame(false);
}

void PauseScreen::HoldGame(bool held) const {
  level_.scene.SetLevelPaused(held);
  engine().sound().SetPaused(held);
  if (auto* dialog = level_.Find<VideoDialog>()) {
    Obj(dialog->GetDialogVideoActive()).SetPlaying(!held);
  }
}

}  // namespace wh
