#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/core/module.h"

namespace wh {

class HoScene;

// The caption that rises from a found object: none, "tsk_<object>" or "tsk_<object>_name".
enum class FindCaption { kNone, kPlain, kName };

struct FindOptions {
  FindCaption caption = FindCaption::kPlain;
  std::optional<Vec2> name_pos{};  // the object's own place when absent
};

// The rules that all hidden-object scenes share: what has been found, and how a scene ends.
// Scenes are named without their "ho_".
class HiddenObjects : public Module {
 public:
  explicit HiddenObjects(Level& level) : Module(level, "common_impl") {}

  void Init() override;

  // The room on screen when it is a hidden-object scene; else null.
  HoScene* current() const;

  // Starts the scene's record, on the first visit.
  void InitHo(std::string_view name) const;
  // Takes what was found before out of a freshly loaded scene.
  void ProcessHoStart(std::string_view name, bool delete_shadows) const;

  // A marked task or item needs an action in the scene before it can be found.
  void SetMarkedTask(std::string_view name, const std::string& task) const;
  void UnmarkTask(std::string_view name, const std::string& task) const;
  void UnmarkItem(std::string_view name, const std::string& item) const;
  bool IsUnmarkedTask(std::string_view name, std::string_view task) const;

  // A find in the scene on screen, for the word panel and for the picture panel.
  void HoTaskFind(const std::string& sender, const std::string& task,
                  FindOptions options = {}) const;
  void HoItemFind(const std::string& sender, FindOptions options = {},
                  bool dont_set_ho_item_find = false) const;
  // The record of a picture's find alone. `item` is "itm_<object>" when empty.
  void SetHoItemFind(std::string_view name, const std::string& object, std::string item = {}) const;
  // A found picture has been used. The scene tests for its own end.
  void HoItemUse(std::string_view item) const;

  // The panel is empty: on to the next stage, the scene's own ending, or the win dialog.
  void DialogHo_Show(bool cheater_skip_ho = false) const;
  // The win dialog is closing: gives the reward and leaves.
  void DialogHo_Hide() const;

 private:
  ProgressRecord& RecordOf(std::string_view name) const;
  void AnnounceFind(const HoScene& scene, const std::string& sender,
                    const FindOptions& options) const;
  void HoShowObjectName(const std::string& sender, const FindOptions& options) const;
  void TimeFind() const;
  void EndInChapter(const HoScene& scene, bool has_own_ending) const;
  void EndReplay(const HoScene& scene, bool has_own_ending) const;
};

}  // namespace wh
