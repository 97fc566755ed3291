/*
 * Plays numbered clips one after another over a location, from the closing of a zone to its
 * reopening. BeginIfDue covers the room and calls Start; Enter then plays a clip and sets up what
 * follows it. A clip that plays out goes straight to the next Enter, while the continue button
 * goes there through CrossFade. The last clip and the skip button lead to End, which clears up and
 * opens the zone. `clip_` holds the current number, and the callbacks read it when they run.
 */
#include "story/flashback.h"

#include "engine/services/sound.h"
#include "game/interface/widgets.h"
#include "game/mechanics/audio.h"
#include "game/mechanics/character_buttons.h"

namespace wh {

using namespace steps;

namespace {

constexpr char kButtons[] = "obj_character_dialog_buttons";
constexpr double kMusicTime = 40;
constexpr double kFadeInTime = 0.5;
constexpr double kFadeOutTime = 0.6;
constexpr double kCrossFadeTime = 0.3;
constexpr double kExtraFadeTime = 0.3;
constexpr double kExtraCutTime = 0.2;
constexpr double kVoiceFade = 0.5;
constexpr double kSkippedVoiceFade = 1;
constexpr double kClipMusicFade = 1;

}  // namespace

Flashback& Flashback::Add(Place& location, Place& zone, Script script) {
  return location.cmn().level.Adopt(std::make_unique<Flashback>(location, zone, std::move(script)));
}

Flashback::Flashback(Place& location, Place& zone, Script script)
    : Module(location.cmn().level, "dlg_" + script.name),
      location_(location),
      zone_(zone),
      script_(std::move(script)) {
  location.Event(event()).End(Delete(Part("obj")));
  zone.OnClose(BeginIfDue());
}

Condition Flashback::IsDue() const { return Done(script_.due_after) && !Done(event()); }

Step Flashback::LockIfDue() const { return If(IsDue(), {Lock()}); }

Step Flashback::BeginIfDue() {
  // The event is marked before the first clip plays and fired only at the end, where its End steps
  // delete the overlay.
  return If(IsDue(), {Lock(), ShowPanels(false), Mark(event()), StopAmbience(),
                      Show(Clip(1).name()), Attach(Part("obj"), location_.id()),
                      FadeIn(Part("obj"), kFadeInTime), [this] { Start(); }});
}

std::string Flashback::Part(std::string_view kind, std::string_view part) const {
  return Name("{}_{}_dialog_{}{}", kind, location_.name(), script_.name, part);
}

Object Flashback::Clip(int number) const {
  if (script_.clips_named_as_dialog) return Obj(Part("vid", Name("_{}", number)));
  return Obj("vid_{}_{}_{}", location_.name(), script_.name, number);
}

// Enter plays this path and Silence stops it, so both take it from here.
std::string Flashback::ClipMusic(int number) const {
  return location_.cmn().AudioPath("mus", Name("aud_vid_{}_{}_mus", script_.name, number));
}

Step Flashback::ShowPanels(bool shown) const {
  return [this, shown] {
    using enum InterfaceWidget;
    for (const InterfaceWidget kind : {kInventory, kBtnHint, kBtnGuide, kBtnMap, kBtnMenu}) {
      level_.widgets.WidgetSetVisible(kind, shown, /*fade=*/true);
    }
  };
}

void Flashback::Start() {
  location_.cmn().Run(Unlock(), InterfaceInput(false), Music(script_.music, kMusicTime));
  level_.character_buttons.CharacterDialogButtonsShow(Part("obj"),
                                                      [this] { End(Ending::kSkipped); });
  Enter(1);
}

void Flashback::Enter(int number) {
  CharacterButtons& buttons = level_.character_buttons;
  clip_ = number;
  if (number > 1) {
    // After a cross-fade the previous clip is still there beneath this one, and the buttons are
    // still switched off.
    Clip(number - 1).Delete();
    Obj(kButtons).SetInput(true);
  }

  level_.audio.PlayAudio(Channel::kVidMus, ClipMusic(number), {.dont_stop_mus = true});
  location_.cmn().Run(Say(Name("{}_voc_{}", script_.name, number)),
                      Voice(Name("aud_vid_{}_{}_voc", script_.name, number)));

  // When the previous clip played out, no fade has shown this one, so it is made visible here.
  const Object clip = Clip(number).SetAlpha(1);
  // Without an extra subtitle ExtraClip is 0 and never matches, as clips count from 1.
  if (number == ExtraClip()) {
    Obj(Part("tmr", "_sub")).StartTimer(script_.extra_delay, [this] { ShowExtraSubtitle(); });
  }
  if (number < script_.clips) {
    clip.Play([this] { Enter(clip_ + 1); });
    buttons.SetContinue([this] { CrossFade(); });
    return;
  }
  clip.Play([this] { End(Ending::kPlayedOut); });
  buttons.SetContinue([this] { End(Ending::kContinued); });
}

// The clip runs on under the fade that follows, but leads nowhere any more.
void Flashback::Silence(double voice_fade) const {
  location_.cmn().Run(HideRemark(), StopVoice(voice_fade));
  engine().sound().Stop(ClipMusic(clip_), kClipMusicFade);
  // Otherwise a clip 1 that ends during the cross-fade would call Enter as well as the fade, and
  // clip 2 would give way to clip 3 at once.
  Clip(clip_).On(Trigger::kEnd, {});
}

void Flashback::CrossFade() {
  Silence(kVoiceFade);
  // An extra subtitle that belongs to this clip goes with it.
  if (clip_ == ExtraClip()) {
    Obj(Part("tmr", "_sub")).Stop();
    if (script_.extra_seconds) Obj(Part("obj", "_add_sub")).FadeTo(0, kExtraCutTime);
  }
  // A second click during the fade would start another one.
  Obj(kButtons).SetInput(false);
  Clip(clip_ + 1).FadeTo(1, kCrossFadeTime, kLinear, [this] { Enter(clip_ + 1); });
}

void Flashback::ShowExtraSubtitle() const {
  const Object extra = Obj(Part("obj", "_add_sub")).FadeTo(1, kExtraFadeTime);
  if (!script_.extra_seconds) return;
  // The timer that brought the subtitle in now counts its stay, so one Stop cancels whichever is
  // pending.
  Obj(Part("tmr", "_sub")).StartTimer(*script_.extra_seconds, [extra] {
    extra.FadeTo(0, kExtraFadeTime);
  });
}

void Flashback::End(Ending ending) {
  Cmn& cmn = location_.cmn();
  const bool skipped = ending == Ending::kSkipped;
  if (skipped) {
    cmn.Run(CommonSfx("aud_menu_clk"));
    level_.audio.StopAllMus();
  }
  cmn.Run(InterfaceInput(true), Lock(), script_.closing, ShowPanels(true));
  Silence(skipped ? kSkippedVoiceFade : kVoiceFade);
  level_.character_buttons.CharacterDialogButtonsHide();
  if (script_.extra_subtitle) Obj(Part("tmr", "_sub")).Stop();
  if (!skipped && script_.extra_subtitle && script_.extra_seconds)
    Obj(Part("obj", "_add_sub")).FadeTo(0, kExtraCutTime);
  // A skip has stopped the music above and brings the background back after the fade; a click on
  // the last clip changes over at once; a memory that played out leaves the music alone here.
  if (ending == Ending::kContinued) {
    level_.audio.StopAllMus();
    level_.audio.PlayBackgroundMusic();
  }

  const auto return_to_room = [this, skipped] {
    if (skipped) level_.audio.PlayBackgroundMusic();
    level_.character_buttons.current_dialog.clear();
  };
  // The lock lasts until the overlay has faded, and the overlay is deleted only by the Fire that
  // comes after that.
  cmn.Run(FadeOut(Part("obj"), kFadeOutTime), Unlock(), return_to_room, script_.after,
          Fire(event()), RoomAmbience(),
          Remark(Name("{}_after_vid_{}", location_.name(), script_.name)),
          zone_.Open(script_.zone_grows_from));
}

}  // namespace wh
