/*
 * Shows short remarks through the interface's caption, and opens and closes a note over a shared
 * dark back. A note is open while `note_` holds its name, and is fading out while `note_mup_` also
 * holds the release handler taken from it. PutNoteAway ends both states, whether it is called at
 * once, at the end of the fade or by the next ShowNote.
 */
#include "game/mechanics/texts.h"

#include <utility>

#include "engine/content/scene_files.h"
#include "game/core/rooms.h"
#include "game/core/zones.h"
#include "game/interface/interface.h"
#include "game/interface/text/black_bar_text.h"
#include "game/mechanics/audio.h"
#include "game/mechanics/cursor_kinds.h"

namespace wh {
namespace {

constexpr char kWrongUseTimer[] = "tmr_common_wrongapply_bbt_lock";
constexpr double kWrongUseHold = 0.3;

constexpr char kNoteBack[] = "spr_common_note_back";
constexpr double kNoteBackAlpha = 0.5;
constexpr double kNoteFadeTime = 0.3;

}  // namespace

void Texts::Init() {
  engine().scene_files().Load("assets/levels/common/notes");
  Bind("WrongApply", [this] { WrongApply(); });
  Bind("ShowBbt", [this](const std::string& id) { ShowBbt(id); });
  Bind("ShowNote",
       [this](const std::string& note, bool no_bbt) { ShowNote(note, {.no_bbt = no_bbt}); });
  Bind("HideNote", [this] { HideNote(); });
}

void Texts::WrongApply() {
  if (!AreRemarksOff()) {
    level_.interface.BBTShow("bbt_wrongapply", true);
    // For the hold time ShowBbt stays silent, so a remark asked for right after this answer cannot
    // replace it. ShowDlgBbt does not look at the lock.
    wrongapply_bbt_lock_ = true;
    Obj(kWrongUseTimer).StartTimer(kWrongUseHold, [this] { wrongapply_bbt_lock_ = false; });
  }
  level_.audio.PlayCommon("aud_game_use_stuff_wrong");
}

void Texts::ShowBbt(std::string_view id) const {
  if (!AreRemarksOff() && !wrongapply_bbt_lock_) level_.interface.BBTShow(Name("bbt_{}", id), true);
}

void Texts::ShowDlgBbt(std::string_view id, std::optional<int> character, bool no_prefix) const {
  BlackBarText* caption = level_.Find<BlackBarText>();
  if (caption && character) caption->character_shown = character;
  level_.interface.BBTShow(Name("{}{}", no_prefix ? "" : "bbt_", id));
}

bool Texts::AreRemarksOff() const {
  // The texts setting counts in the custom mode alone; in every other mode remarks stay on
  // whatever it holds.
  return state().gamemode == GameMode::kCustom && !state().custom_gamemode.texts;
}

void Texts::ShowNote(const std::string& note, const NoteOpening& opening) {
  // A note still fading is put away first, since the next step overwrites `note_`, and the saved
  // release handler would otherwise go to the new note.
  if (note_mup_) PutNoteAway();
  note_ = note;
  if (!opening.no_bbt) ShowDlgBbt(note);
  PlayPaper(opening.sound, "aud_game_paper_1");

  const Zones& zones = level_.zones;
  const Object back = Obj(kNoteBack);
  back.AttachTo(zones.IsInSubRoom() ? zones.GetCurrentSubRoom() : level_.rooms.GetCurrent());
  back.SetLayer(Obj(note).layer() - 1).SetAlpha(0).FadeTo(kNoteBackAlpha, kNoteFadeTime);
  Obj(note).SetInput(true).SetAlpha(0).FadeTo(1, kNoteFadeTime);
}

void Texts::HideNote(const NoteClosing& closing) {
  if (note_.empty()) return;
  // The note's caption goes with it, unless something said since has taken its place.
  if (BlackBarText* caption = level_.Find<BlackBarText>()) {
    caption->HideIfShowing(Name("bbt_{}", note_));
  }
  if (!closing.fade) return PutNoteAway();
  // A fade already running is left to finish; taking the handler again would save the empty one
  // and lose the real one.
  if (note_mup_) return;

  const Object note = Obj(note_);
  // Kept for PutNoteAway to give back, because an empty handler takes its place below so that a
  // release during the fade does not run it again.
  note_mup_ = note.handler(Trigger::kRelease);
  if (!closing.no_cursor) level_.cursors.Set(CURSOR_DEFAULT);
  PlayPaper(closing.sound, "aud_game_paper_2");
  note.On(Trigger::kRelease, {}).On(Trigger::kEnter, [this] {
    level_.cursors.Set(CURSOR_DEFAULT);
  });
  note.FadeTo(0, kNoteFadeTime);
  // The back times the end, because the story may delete the note meanwhile.
  Obj(kNoteBack).FadeTo(0, kNoteFadeTime, kLinear, [this] { PutNoteAway(); });
}

void Texts::PutNoteAway() {
  Obj(kNoteBack).StopAnimation(Prop::kAlpha).SetAlpha(0).Detach();
  const Object note = Obj(std::exchange(note_, {}));
  note.StopAnimation(Prop::kAlpha).SetAlpha(0).SetInput(false);
  note.On(Trigger::kEnter, [this] { level_.cursors.Set(CURSOR_HAND); });
  if (note_mup_) note.On(Trigger::kRelease, *std::exchange(note_mup_, std::nullopt));
}

void Texts::PlayPaper(std::string_view sound, std::string_view fallback) const {
  if (sound.empty()) {
    level_.audio.PlayCommon(fallback);
  } else {
    level_.audio.PlayAudio(Channel::kSnd, sound);
  }
}

}  // namespace wh
