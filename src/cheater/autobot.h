#pragma once

#include <string>
#include <string_view>

#include "cheater/panel_part.h"
#include "game/core/hooks.h"

namespace wh::cheater {

// Automatic play. It asks for a hint, clicks or drags where that points, and clears away what
// stands in between, all through the engine's test input. It keeps no loop: its timers and the end
// of each hint effect move it on.
class AutoBot : public PanelPart {
 public:
  // `shared` holds what the hint code reads and writes.
  AutoBot(Level& level, CheaterHooks& shared) : PanelPart(level), shared_(shared) {}

  // Binds the controls, and takes up the run that the configuration asks for.
  void Init() override;

  void AutoBotWait();
  void AutoBotMClick(const std::string& target);

 private:
  void JoinUnattendedRun();
  void AutoBotStart();
  void Start();
  void Stop();
  void GiveUp();
  // A chapter built only in part ends where its built rooms do: once the hints run out, an open way
  // into a room that this build lacks takes the run as far as the build goes. Tried once.
  bool GoWhereTheBuildEnds();

  void AutoBotScr();
  void AutoBotSetSpeed(double step);
  void UpdateControls() const;

  void ClearTheWay();
  void AskForHint();
  bool IsInCredits() const;
  void CountHint();
  void CountClick(const std::string& target);

  void PressKey(int code) const;
  void ClickAt(Vec2 pos) const;
  void ClickAfterScreenshot(Vec2 pos) const;

  CheaterHooks& shared_;
  bool autobot_scr_ = false;
  bool went_where_the_build_ends_ = false;
  double autobot_speed_ = 0;
  std::string autobot_last_click_obj_;
  int autobot_same_clicks_ = 0;  // idle steps count too
  int events_done_ = 0;
  int fruitless_hints_ = 0;  // since `events_done_` last changed
};

}  // namespace wh::cheater
