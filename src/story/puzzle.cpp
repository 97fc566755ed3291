/*
 * Carries a puzzle from opening to win. Opening raises the buttons and tests the saved layout, and
 * closing takes the buttons down. CheckWin hands an unsolved puzzle to Proceed; a solved one gets
 * lock, finale, unlock and then EndWin, which ends a replay and a live win differently. Two flags
 * tie this together: winning_ settles the puzzle before its win event is marked, and
 * buttons_shown_ keeps showing and hiding in pairs.
 */
#include "story/puzzle.h"

#include <algorithm>

#include "engine/engine.h"
#include "game/interface/extras/extras_facade.h"
#include "game/interface/extras/result_window.h"
#include "game/interface/focus_fade.h"
#include "game/interface/interface.h"
#include "game/mechanics/achievements.h"
#include "game/mechanics/cursor_kinds.h"

namespace wh {

using namespace steps;

Puzzle::Puzzle(Place& place, const std::string& name, Frame frame)
    : Module(place.cmn().level, name),
      place_(place),
      cmn_(place.cmn()),
      win_(place.Win(name)),
      frame_(frame),
      random_(FreshRandom()) {
  place.OnLoad([this] { LoadLayout(); });
}

ProgressRecord& Puzzle::record() const { return state().played().records[win_.name()]; }

void Puzzle::PlayableWhen(Condition ready) {
  place_.OnPreOpen([this] { Prepare(); });
  place_.OnOpen(If(ready, {Begin()}));
  place_.OnPreClose([this] { Leave(); });
}

Step Puzzle::Begin(double pause) {
  return [this, pause] {
    if (IsSettled()) return;
    ShowButtons();
    const Step check = [this] {
      cmn_.Run(CheckWin());
      // CheckWin sets winning_ when the saved layout is already solved, as after a game left
      // during the finale. Such a puzzle goes to its finale and gets no tutorial.
      if (!winning_) Begun();
    };
    if (pause > 0) return cmn_.Run(Wait(pause), check);
    cmn_.Run(check);
  };
}

Random Puzzle::FreshRandom() const { return Random(engine().options().seed, name()); }

void Puzzle::Prepare() {
  random_ = FreshRandom();
  if (!IsSettled()) Draw();
}

void Puzzle::Leave() { HideButtons(); }

void Puzzle::Restart() {
  // winning_ stays set after a win, so without this IsSettled would make a replay ignore each
  // move, reset and skip.
  winning_ = false;
  LoadLayout();
  PrepareReplay();
}

void Puzzle::ShowButtons() {
  // For a frameless puzzle the exchange is not reached, so buttons_shown_ stays false and
  // HideButtons does nothing either.
  if (frame_ == Frame::kNone || std::exchange(buttons_shown_, true)) return;
  level_.minigames.Register(place_.id(), *this);
  if (!cmn_.IsReplay()) return level_.minigames.MiniGameShow(name());
  record().start = true;
  level_.interface.ButtonInfoShow();
  level_.interface.ButtonResetShow();
}

void Puzzle::HideButtons() {
  // A win hides the buttons and the later Leave asks again; the second call finds the flag down
  // and stops here.
  if (!std::exchange(buttons_shown_, false)) return;
  if (!cmn_.IsReplay()) return level_.minigames.MiniGameHide(name());
  level_.interface.ButtonInfoHide();
  level_.interface.ButtonResetHide();
}

Step Puzzle::CheckWin() {
  return [this] {
    if (IsSettled()) return;
    if (!IsSolved()) return Proceed();
    // Set before the finale, so that a reset, a skip or another check during it finds the puzzle
    // settled.
    winning_ = true;
    if (!frame_through_finale_) BeginWin();
    cmn_.Run(Lock(), Finale(), Unlock(), [this] {
      if (frame_through_finale_) BeginWin();
      EndWin();
    });
  };
}

void Puzzle::BeginWin() {
  HideButtons();
  if (cmn_.IsReplay()) {
    if (auto* window = level_.Find<ResultWindow>()) window->StopTimer();
    return;
  }
  level_.achievements.PauseAchiev(true);
  if (IsMiniGame()) level_.achievements.EndTimePassing(place_.id());
}

void Puzzle::EndWin() {
  if (cmn_.IsReplay()) {
    cmn_.SetEventDone(win_.name());
    level_.extras.ShowStarsWindow();
    return;
  }
  CreditNoSkip();
  if (IsMiniGame()) state().playedgames.insert(win_.name());
  // The toasts wait for whatever follows the win, such as a video.
  cmn_.Run(win_.Perform(), [this] {
    if (!toasts_to_owner_) level_.achievements.PauseAchiev(false);
  });
}

void Puzzle::CreditNoSkip() {
  // A missing skip counts as not skipped. The insert succeeds only the first time, so MarkWon
  // followed by EndWin checks the achievement once.
  if (frame_ == Frame::kButtons && !record().skip.value_or(false) &&
      state().noskipgames.insert(win_.name()).second) {
    level_.achievements.CheckAchiev(AchievementGroup::kMg);
  }
}

Step Puzzle::MarkWon() {
  return [this] {
    cmn_.SetEventDone(win_.name());
    if (!cmn_.IsReplay()) CreditNoSkip();
  };
}

void Puzzle::Hover(const std::string& highlight, bool on) const {
  level_.cursors.ShowCursor(on ? CURSOR_HAND : CURSOR_DEFAULT);
  FadeFocus(Obj(highlight), on, kAnimTime, kEaseOut);
}

}  // namespace wh
