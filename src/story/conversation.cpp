#include "story/conversation.h"

#include <memory>

#include "game/interface/widgets.h"
#include "game/mechanics/character_buttons.h"

namespace wh {

using namespace steps;

namespace {

constexpr double kFadeTime = 0.5;
constexpr double kVoiceFade = 0.5;
constexpr double kSkippedVoiceFade = 1;

}  // namespace

Conversation& Conversation::Add(Place& location, Script script) {
  return location.cmn().level.Adopt(std::make_unique<Conversation>(location, std::move(script)));
}

Conversation::Conversation(Place& location, Script script)
    : Module(location.cmn().level, "dlg_" + script.name),
      location_(location),
      script_(std::move(script)) {
  // Speak builds its skip callback from this same handler name, so the two have to stay alike.
  if (script_.skip_by_name) location_.Bind("skip_dlg_" + script_.name, [this] { HandOver(true); });
}

std::string Conversation::Part(std::string_view kind, std::string_view part) const {
  // Only object names follow `character`. The module and the skip handler keep the script's own
  // name, and the spoken ids have `says_as`.
  const std::string& character = script_.character.empty() ? script_.name : script_.character;
  return Name("{}_{}_dialog_{}{}", kind, location_.name(), character, part);
}

Step Conversation::Begin() {
  if (script_.in_sight) return InOrder(Lock(), [this] { GoTo(0); });
  return InOrder(Lock(), Attach(overlay(), location_.id()), FadeIn(overlay(), kFadeTime),
                 [this] { GoTo(0); });
}

Step Conversation::Stand() {
  Steps steps =
      InOrder(Attach(overlay(), location_.id()),
              Attach(Part("anm", "_head"), Part("obj", "_head_2")), Delete(Part("anm", "_body")),
              Reveal(overlay(), Part("anm", "_body_2")), Show(Part("anm", "_head")));
  for (const Line& line : script_.lines) {
    if (line.lipsync != 0) steps.push_back(Delete(Lipsync(line.lipsync)));
  }
  return steps;
}

Step Conversation::Resume() {
  return InOrder([this] { level_.character_buttons.current_dialog = overlay(); },
                 Start(Part("anm", "_body_2")));
}

Step Conversation::Dismiss() {
  return InOrder([this] { level_.character_buttons.current_dialog.clear(); },
                 FadeOut(overlay(), kFadeTime));
}

void Conversation::GoTo(size_t index) {
  // After a click the old line's timer is still running; left alone it would call GoTo a second
  // time.
  Obj(Part("tmr", "_timer")).Stop();
  if (index == script_.lines.size()) return HandOver(false);
  const Line& line = script_.lines[index];
  if (line.before.empty()) return Speak(index);
  // The `before` steps may take a while, so the previous line is silenced here and not left to
  // Speak.
  Silence(kVoiceFade);
  location_.cmn().Run(InterfaceInput(true), Lock(), line.before, [this, index] { Speak(index); });
}

void Conversation::Speak(size_t index) {
  const Line& line = script_.lines[index];
  CharacterButtons& buttons = level_.character_buttons;
  location_.cmn().Run(Unlock(), InterfaceInput(false));
  if (index == 0) {
    const Callback skip =
        script_.skip_by_name
            ? engine().handlers().Parse(Name("{}.skip_dlg_{}()", location_.module(), script_.name))
            : Callback([this] { HandOver(true); });
    buttons.CharacterDialogButtonsShow(overlay(), skip);
  }

  if (lipsync_ != 0) Obj(Lipsync(lipsync_)).Delete();
  lipsync_ = line.lipsync;
  if (lipsync_ != 0) Obj(Lipsync(lipsync_)).AttachTo(Part("obj", "_head")).Play();
  if (!script_.unseen) {
    // The bool turns into alpha 1 or 0: the head is hidden just while a lip-sync video takes its
    // place.
    Obj(Part("anm", "_head")).SetAlpha(lipsync_ == 0 || script_.head_under_lipsync);
  }
  const std::string& says_as = script_.says_as.empty() ? script_.name : script_.says_as;
  location_.cmn().Run(Say(Name("dlg_{}_{}", says_as, line.text)), Voice(line.voice), line.during);

  const Callback next = [this, index] { GoTo(index + 1); };
  Obj(Part("tmr", "_timer")).StartTimer(line.seconds, next);
  buttons.SetContinue(next);
}

void Conversation::Silence(double voice_fade) {
  // Zeroing the number in the exchange keeps the next Speak from deleting the same video again.
  if (lipsync_ != 0) Obj(Lipsync(std::exchange(lipsync_, 0))).Delete();
  location_.cmn().Run(HideRemark(), StopVoice(voice_fade));
  if (!script_.unseen) location_.cmn().Run(Show(Part("anm", "_head")));
}

void Conversation::HandOver(bool skipped) {
  Cmn& cmn = location_.cmn();
  if (skipped) cmn.Run(CommonSfx("aud_menu_clk"), InterfaceInput(true));
  Obj(Part("tmr", "_timer")).Stop();
  Silence(skipped ? kSkippedVoiceFade : kVoiceFade);
  level_.character_buttons.CharacterDialogButtonsHide();
  // A skip locks whatever the script says; a talk heard to the end locks unless
  // `lock_only_when_skipped` is set.
  const bool locks = skipped || !script_.lock_only_when_skipped;
  cmn.Run(locks ? Locked(script_.handover) : Step(script_.handover), script_.after,
          script_.unseen ? Step(Steps{}) : Start(Part("anm", "_body_2")));
}

namespace {

// Waits for the line's time or for a click. The next line replaces both, so only one counts. A
// click counts only when it was pressed on the catcher: the release of the click that started the
// call does not skip its first line.
Step Listen(const std::string& catcher, const std::string& timer, double seconds) {
  return [=](Cmn& cmn, Callback next) {
    cmn.Obj(timer).StartTimer(seconds, next);
    // Both handlers share this flag through the pointer, and each line gets a new one, so a press
    // made during one line does not count for the next.
    const auto pressed = std::make_shared<bool>(false);
    cmn.Obj(catcher)
        .On(Trigger::kPress, [pressed] { *pressed = true; })
        .On(Trigger::kRelease, [pressed, next] {
          if (*pressed) next();
        });
  };
}

}  // namespace

Step RadioCall(std::string catcher, std::string timer, std::vector<CallLine> lines) {
  Steps call = InOrder(Attach(catcher, kInterfaceTop), SwitchOn(catcher));
  for (CallLine& line : lines) {
    call.push_back(InOrder(Say(std::move(line.text)), Voice(std::move(line.voice)),
                           std::move(line.during), Listen(catcher, timer, line.seconds)));
  }
  // The timer may still be counting after a click on the last line, so it is deleted with the
  // catcher.
  return InOrder(call, HideRemark(), StopVoice(kVoiceFade), Delete(catcher, timer));
}

}  // namespace wh
