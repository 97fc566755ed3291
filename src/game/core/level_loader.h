#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/module.h"

namespace wh {

inline constexpr std::array kChapters{"level1", "level2", "level3", "level4"};
inline constexpr char kMenuLevel[] = "menu";
// The menu level's parameter when the player comes back from a chapter.
inline constexpr char kFromGame[] = "game";

// A prepared start of a chapter. It replaces every progress record of that chapter.
struct LevelJump {
  std::string level;
  std::string prg_elem;   // the events before this one are done; none is when it is empty
  std::string startroom;  // the chapter's own when empty
};

// Switches levels, and loads a chapter's rooms and progress.
class LevelLoader : public Module {
 public:
  explicit LevelLoader(Level& level) : Module(level, "common") {}

  void Init() override;

  // The level is replaced between two frames, and the profile is saved first. `param` is empty,
  // kFromGame for the menu, or the number of a level jump.
  void LevelSwitch(const std::string& level, const std::string& param = {});

  // Loads the rooms of `room_names`, reads the profile, queues what has happened so far and enters
  // the saved room or `start_room`. False when the profile cannot be read: the game then returns to
  // the menu and saves nothing.
  [[nodiscard]] bool LevelLoad(Track track, const std::string& start_room,
                               const std::string& key_f_id);

  // Loads, parks and initialises a room of `folder`: a level, or "menu/secretroom". Null when the
  // catalogue lacks it.
  Room* InitRoom(std::string_view folder, const std::string& name);

  void SetCheaterKeyF(int key_id, LevelJump jump) { cheater_key_f_[key_id] = std::move(jump); }
  // Null when the key has no entry.
  const LevelJump* FindJump(int key_id) const;

  // Adds the developer panel, in builds that have one.
  void CheaterReset();

 private:
  void RestoreInterface() const;
  void ApplyJump(const LevelJump& jump) const;
  void QueueProgress() const;

  std::map<int, LevelJump> cheater_key_f_;
};

}  // namespace wh
