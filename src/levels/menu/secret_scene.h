#pragma once

#include <string>
#include <vector>

#include "story/hidden_object_scene.h"

namespace wh::menu {

// What sets one of the secret room's scenes apart.
struct SecretScenePlan {
  std::vector<std::string> tasks;
  bool shows_pictures = false;  // the picture panel, in place of words
  // Tasks whose object moves, and is therefore "obj_<scene>_<task>".
  NameSet swinging = {};
  bool has_toad = false;
  bool is_dark = false;
};

// "ho_secretho<number>", from 1 to 3: one list of 24 things, always played as a replay.
class SecretScene : public HiddenObjectScene {
 public:
  SecretScene(Level& level, int number);

  void PreClose() override;

 private:
  void Declare() override;
  TaskList Tasks(int) override { return SimpleTasks(plan_.tasks); }
  void PrepareReplay() override;
  void ShowPanel() override;
  void ItemFound(const std::string& task) override;
  std::string Ambience() const override { return AudioPath(Name("aud_{}_env", name())); }

  std::string AudioPath(std::string_view file) const;
  std::string ObjectOf(const std::string& task) const;
  void ShowDark() const;
  void touch_toad() const;

  SecretScenePlan plan_;
};

template <int kNumber>
class SecretHo : public SecretScene {
 public:
  explicit SecretHo(Level& level) : SecretScene(level, kNumber) {}
};

}  // namespace wh::menu
