#pragma once

#include <optional>
#include <string>

#include "story/place.h"

namespace wh {

// A memory that plays over a location, once: a few clips, each with its music, voice and subtitle
// "bbt_<name>_voc_<n>". It begins as a zone closes and opens that zone again afterwards. It
// declares the event "opn_<location>fb"; its objects come from the template `flashback`.
class Flashback : public Module {
 public:
  struct Script {
    std::string name;       // "nurseflashback1"
    std::string due_after;  // the event that calls for it
    int clips = 3;
    // The memory's own music under the clips', from the shared sounds.
    std::string music = "aud_flashback_mus";
    // The extra subtitle comes this long into the last clip, and stays this long or to the end.
    double extra_delay = 0;
    std::optional<double> extra_seconds = {};
    // The clip that carries the extra subtitle, counted from 1; 0 is the last.
    int extra_clip = 0;
    // Played out or skipped: as it begins to fade, and once it has.
    Steps closing = {};
    Steps after = {};
    Vec2 zone_grows_from;
    // Whether the last clip has the extra subtitle "str_<name>_add_sub" at all.
    bool extra_subtitle = true;
    // Whether the clips are named like the memory's object, "vid_<location>_dialog_<name>_<n>",
    // rather than "vid_<location>_<name>_<n>".
    bool clips_named_as_dialog = false;
  };

  // The flashback lives as long as the level.
  static Flashback& Add(Place& location, Place& zone, Script script);
  Flashback(Place& location, Place& zone, Script script);

  // For the location's `OnPreOpen` and `OnOpen`: the game may have been closed while it was due.
  Step LockIfDue() const;
  Step BeginIfDue();

 private:
  enum class Ending { kPlayedOut, kContinued, kSkipped };

  Condition IsDue() const;
  std::string event() const { return Name("opn_{}fb", location_.name()); }
  std::string Part(std::string_view kind, std::string_view part = {}) const;
  Object Clip(int number) const;
  std::string ClipMusic(int number) const;
  Step ShowPanels(bool shown) const;
  // The clip that carries the extra subtitle; 0 when there is none.
  int ExtraClip() const {
    if (!script_.extra_subtitle) return 0;
    return script_.extra_clip == 0 ? script_.clips : script_.extra_clip;
  }

  void Start();
  void Enter(int number);
  void Silence(double voice_fade) const;
  void CrossFade();
  void ShowExtraSubtitle() const;
  void End(Ending ending);

  Place& location_;
  Place& zone_;
  Script script_;
  int clip_ = 0;
};

}  // namespace wh
