#pragma once

#include <string>

#include "game/core/hooks.h"
#include "game/core/module.h"

namespace wh {

// Of the secret room and its scenes, under "assets/levels".
inline constexpr char kSecretFolder[] = "menu/secretroom";

// Plays a scene or mini-game again, on the "secret" track and against the challenge stopwatch. It
// serves both the extras and the secret room.
class Replay : public Module, public ReplayHooks {
 public:
  // The room that began a replay: it is returned to, and named on the exit gate.
  enum class Host { kExtras, kSecretRoom };

  // The level's own, made when first asked for.
  static Replay& Of(Level& level);
  explicit Replay(Level& level) : Module(level, "replay") {}

  // `folder` is a chapter, or kSecretFolder. False when the game has no such room.
  bool Start(Host host, const std::string& folder, const std::string& room);
  // Makes a replayed room's gate ask whether to leave.
  void WireExitGate(const std::string& gate);
  // Both the saved track and the one that events are marked on.
  void SetTrack(Track track) const;

  ReplayTime StopChallenge() override;
  void GoToSecretroom_end() override;

 private:
  void GoToSecretroom() const;

  Host host_ = Host::kExtras;
};

}  // namespace wh
