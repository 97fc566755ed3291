#pragma once

#include <concepts>
#include <optional>
#include <string>

#include "engine/base/random.h"
#include "game/mechanics/mini_games.h"
#include "story/place.h"

namespace wh {

// The frame of every zone puzzle and mini-game: the buttons, the saved layout, and one path for
// reset, skip, resume and win. Derive from PuzzleOf, below.
class Puzzle : public Module, public PuzzleControls {
 public:
  // A frameless puzzle has no info, reset or skip button and counts for no achievement.
  enum class Frame { kButtons, kNone };

  // Builds a puzzle that lives as long as the level, and has it declare itself.
  template <std::derived_from<Puzzle> T>
  static T& Add(Place& place) {
    T& puzzle = place.cmn().level.Adopt(std::make_unique<T>(place));
    puzzle.Init();
    return puzzle;
  }

  // `name` is that of its win event. Scene data calls its handlers "<name>.<handler>".
  Puzzle(Place& place, const std::string& name, Frame frame = Frame::kButtons);

  // Its `End` phase is the solved scene; its `Then` follows a live win, with input free again.
  WinEvent& win() { return win_; }
  bool IsWon() const { return cmn_.IsEventDone(win_.name()); }

  // Ties a zone puzzle to its zone: drawn at each opening, and played while `ready` holds.
  void PlayableWhen(Condition ready);
  // Raises the buttons and tests for a win `pause` seconds later, the input staying locked until
  // then: for the use that makes the puzzle playable.
  Step Begin(double pause = 0);

  // The achievements held back at the win stay held for the owner to show, after what follows the
  // zone's closing.
  void HoldsToastsAfterWin() { toasts_to_owner_ = true; }
  // The buttons stay up and the time keeps running while the finale plays; they go as it ends.
  void KeepsFrameThroughFinale() { frame_through_finale_ = true; }

  // The owner's side: before the puzzle shows, and as it goes out of sight.
  void Prepare();
  void Leave();
  // A replay begins, with the objects and the record as new.
  void Restart();
  // For the owner's `Load`, through the place, and a replay's start: a record without a well-formed
  // layout gets the start layout, with `skip` 0 for a puzzle with buttons.
  virtual void LoadLayout() {}

 protected:
  virtual bool IsSolved() const = 0;
  // Shows the saved layout at once, from any earlier state of the scene.
  virtual void Draw() = 0;
  // Waits. What plays between the solving move and the win.
  virtual Steps Finale() { return {}; }
  // The buttons have come up: the place for a tutorial.
  virtual void Begun() {}
  // A sequence has ended unsolved. A puzzle that moves by itself does so here, in place of freeing
  // the input.
  virtual void Proceed() { cmn_.Run(steps::Unlock()); }
  // Forgets what the last replay left in the puzzle's own fields.
  virtual void PrepareReplay() {}

  // Ends a sequence: plays the win when the puzzle is solved, else proceeds.
  Step CheckWin();
  // For a finale that goes on once the win is settled: marks the win done at once, with its
  // no-skip credit, so that a save from then on keeps both. The finale's end still fires it.
  Step MarkWon();
  // Once it is solved, nothing may change it.
  bool IsSettled() const { return winning_ || IsWon(); }
  // Its reset and skip; such a puzzle saves whether it was skipped.
  bool HasButtons() const { return frame_ == Frame::kButtons; }
  ProgressRecord& record() const;
  // A highlight and the hand cursor, for the pointer's enter and leave.
  void Hover(const std::string& highlight, bool on) const;
  // The puzzle's own chance, drawn afresh from the game's seed at each opening, so that the same
  // moves play out the same way whatever was drawn before the puzzle opened.
  Random& random() const { return random_; }

  Place& place_;
  Cmn& cmn_;

 private:
  bool IsMiniGame() const { return place_.kind() == Place::Kind::kScene; }
  void ShowButtons();
  void HideButtons();
  void BeginWin();
  void EndWin();
  void CreditNoSkip();

  Random FreshRandom() const;

  WinEvent& win_;
  Frame frame_;
  mutable Random random_;
  bool buttons_shown_ = false;
  bool winning_ = false;
  bool toasts_to_owner_ = false;
  bool frame_through_finale_ = false;
};

// A puzzle's rules: a plain value that knows nothing of the scene. A default one is the start.
template <typename T>
concept PuzzleRules = std::default_initializable<T> && requires(const T rules, Layout layout) {
  // None when the layout is malformed.
  { T::From(layout) } -> std::same_as<std::optional<T>>;
  { rules.ToLayout() } -> std::same_as<Layout>;
  { rules.IsSolved() } -> std::same_as<bool>;
  // What a skip leaves.
  { T::Solved() } -> std::same_as<T>;
};

template <PuzzleRules Rules>
class PuzzleOf : public Puzzle {
 public:
  using Puzzle::Puzzle;

  void Reset() override {
    if (IsSettled()) return;
    const Rules before = rules();
    if (HasButtons()) record().skip = false;
    Move(Rules(), ShowReset(before), [this] { Draw(); });
  }

  void Skip() override {
    if (IsSettled()) return;
    const Rules before = rules();
    record().skip = true;
    Move(Rules::Solved(), ShowSkip(before));
  }

  void LoadLayout() override {
    if (Rules::From(record().state)) return;
    record().state = Rules().ToLayout();
    if (HasButtons()) record().skip = false;
  }

 protected:
  // The saved layout, or the start when that is missing or malformed.
  Rules rules() const { return Rules::From(record().state).value_or(Rules()); }
  void Store(const Rules& rules) const {
    record().state = rules.ToLayout();
    if (HasButtons() && !record().skip) record().skip = false;
  }
  // Stores the layout after a move, plays the steps under the lock and tests for the win. A solved
  // puzzle ignores it, since nothing would lift that lock.
  void Move(const Rules& after, auto&&... steps) {
    if (IsSettled()) return;
    Store(after);
    cmn_.Run(steps::Lock(), steps..., CheckWin());
  }

  bool IsSolved() const final { return rules().IsSolved(); }
  // Wait. The way from `before` to the start layout, and to the solved one. A frameless
  // puzzle needs neither.
  virtual Steps ShowReset(const Rules& /*before*/) { return {}; }
  virtual Steps ShowSkip(const Rules& /*before*/) {
    return InOrder([this] { Draw(); });
  }
};

}  // namespace wh
