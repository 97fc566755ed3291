#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/bus.h"
#include "game/core/catalogue.h"
#include "game/core/game_status.h"
#include "game/core/saved_state.h"

namespace wh {

class Engine;
class Level;

// Sent at the first of a run of saves that fail.
struct SaveFailed {};

// The game on top of an engine: the saved state, and the running level, which is replaced whole
// at each level switch.
class Application {
 public:
  using Status = GameStatus;

  Application(Engine& engine, Catalogue catalogue);
  ~Application();

  // The launch: the menu level starts with the engine's next step. On Android every start stops at
  // a loading picture until the expansion files are ready.
  void Start();
  // Saves the profile and replaces the level with the engine's next step. A chapter that the
  // catalogue lacks is stored as the one to go on with, and the menu starts instead.
  void SwitchLevel(std::string level, std::string param);
  // Saves and goes back to the menu, which tells the player that `level` is not in this build.
  void ReturnUnavailable(std::string level);

  Engine& engine() const { return engine_; }
  const Catalogue& catalogue() const { return catalogue_; }
  SavedState& state() { return state_; }
  // Null before the first step, and while the expansion files are awaited.
  Level* level() const { return level_.get(); }

  // One of the four chapters, or any other in the catalogue.
  bool IsKnownChapter(std::string_view level) const;
  // The chapter whose absence brought the game back to the running menu; else empty.
  const std::string& unavailable_level() const { return unavailable_level_; }
  bool IsCollectorsEdition() const;
  // Asks Android, and logs its answer; empty on other platforms.
  std::string AskExpansionState() const;
  // The title and version of this build.
  SavedState::Project project() const;

  // Replaces the state by defaults that belong to no profile.
  void ResetState();
  // The profile that the state was loaded from or created for.
  void set_state_owner(std::string profile) { state_owner_ = std::move(profile); }
  // Writes the state into the current profile, when that is its owner.
  void SaveProfile();
  // What the current profile's last save could not write, which is newer than its file; else null.
  const SavedState* unwritten_state() const;
  // The player is told of a run of failed saves once.
  bool has_unreported_save_failure() const { return save_status_ == SaveStatus::kFailed; }
  void MarkSaveFailureReported() { save_status_ = SaveStatus::kFailedAndReported; }
  // A profile has been loaded in part, and the player has yet to be told.
  bool has_unreported_damage = false;

  GameStatus status() const;
  std::string SavedStateJson() const { return ToJson(state_); }

 private:
  enum class SaveStatus { kSaved, kFailed, kFailedAndReported };

  void RequestStart(std::string level, std::string param, std::string unavailable = {});
  void StartLevel(const std::string& level, const std::string& param);
  bool WaitsForExpansionFiles();

  Engine& engine_;
  Catalogue catalogue_;
  SavedState state_;
  std::string state_owner_;
  NameMap<SavedState> unwritten_;  // by profile
  SaveStatus save_status_ = SaveStatus::kSaved;
  std::string unavailable_level_;
  std::unique_ptr<Level> level_;
  Subscription relaunch_;
};

}  // namespace wh
