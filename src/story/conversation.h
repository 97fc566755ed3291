#pragma once

#include <optional>
#include <string>
#include <vector>

#include "story/place.h"

namespace wh {

// A character's conversation over a location, as a table of lines. Each line runs until its time
// is up or the player goes on; the skip button jumps to the hand-over. Its objects are
// "<kind>_<location>_dialog_<name>_<part>".
class Conversation : public Module {
 public:
  struct Line {
    std::string text;  // "phrase_1" shows "bbt_dlg_<name>_phrase_1"
    std::string voice;
    double seconds = 0;
    int lipsync = 0;  // the number of its lip-sync video; none for the player's answers
    Steps before;     // played first, with input locked
    Steps during;
  };

  struct Script {
    std::string name;  // "policeman1"
    std::vector<Line> lines;
    Steps handover;
    Steps after;
    // The lines' ids are "dlg_<says_as>_<text>"; the name's when empty.
    std::string says_as = {};
    // The skip button calls the location's handler "skip_dlg_<name>", as scene data would.
    bool skip_by_name = false;
    // Heard to the end, the hand-over leaves the scene's input alone: only a skip locks it.
    bool lock_only_when_skipped = false;
    // The speaker is heard and not seen, as over a radio: the scene has no head or body to show.
    bool unseen = false;
    // Whose objects it uses, when they are another conversation's: a second talk with the same
    // character, "obj_<location>_dialog_<character>".
    std::string character = {};
    // The character stands in sight already: the talk begins without fading them in.
    bool in_sight = false;
    // The lip-sync plays over the head, which stays in sight, rather than in its place.
    bool head_under_lipsync = false;
  };

  // The conversation lives as long as the level.
  static Conversation& Add(Place& location, Script script);
  Conversation(Place& location, Script script);

  // "obj_<location>_dialog_<name>"
  std::string overlay() const { return Part("obj", ""); }

  // Fades the character in and talks to the end.
  Step Begin();
  // The character as the conversation leaves them, holding something out.
  Step Stand();
  // On coming back to a character who still holds something out: no item can be used meanwhile.
  Step Resume();
  // Waits. Fades the character out once everything is taken.
  Step Dismiss();

 private:
  std::string Part(std::string_view kind, std::string_view part) const;
  std::string Lipsync(int number) const { return Part("vid", Name("_lipsync{}", number)); }
  void GoTo(size_t index);
  void Speak(size_t index);
  void Silence(double voice_fade);
  void HandOver(bool skipped);

  Place& location_;
  Script script_;
  int lipsync_ = 0;
};

// A call that comes over a radio: lines as a conversation's, but with no buttons and no skip. A
// click anywhere, on the catcher that covers the screen above the lock and the interface, goes on
// to the next line at once. The catcher and the timer are the scene's, and go with the last line.
struct CallLine {
  std::string text;  // the spoken line's id: "dlg_garage_answer_1"
  std::string voice;
  double seconds = 0;
  Steps during = {};
};

// Waits until the last line is over.
Step RadioCall(std::string catcher, std::string timer, std::vector<CallLine> lines);

}  // namespace wh
