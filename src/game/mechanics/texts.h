#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/core/module.h"

namespace wh {

struct NoteOpening {
  std::string sound{};  // the paper's when empty
  bool no_bbt = false;
};

struct NoteClosing {
  bool fade = true;     // else at once and silently
  std::string sound{};  // the paper's when empty
  bool no_cursor = false;
};

// Remarks and notes. Scene data has WrongApply, ShowBbt(id), ShowNote(note[, no_bbt]) and HideNote,
// which fades.
class Texts : public Module {
 public:
  explicit Texts(Level& level) : Module(level, "common_impl") {}

  void Init() override;

  // The answer to an item dropped where it has no use.
  void WrongApply();
  // The remark "bbt_<id>", unless remarks are off or a wrong use has just been answered.
  void ShowBbt(std::string_view id) const;
  // A line of a conversation, which always shows. With `no_prefix`, `id` is the whole key.
  void ShowDlgBbt(std::string_view id, std::optional<int> character = {},
                  bool no_prefix = false) const;

  // Opens the note object over a dark back, with the caption "bbt_<note>".
  void ShowNote(const std::string& note, const NoteOpening& opening = {});
  void HideNote(const NoteClosing& closing = {});
  // Empty once the note has faded.
  const std::string& GetCurrentNote() const { return note_; }

 private:
  bool AreRemarksOff() const;
  void PlayPaper(std::string_view sound, std::string_view fallback) const;
  void PutNoteAway();

  bool wrongapply_bbt_lock_ = false;
  std::string note_;
  std::optional<Callback> note_mup_;  // the release handler of a note that is fading out
};

}  // namespace wh
