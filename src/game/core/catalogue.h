#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/base/names.h"
#include "game/core/chapter_numbers.h"

namespace wh {

class Level;
class Module;

// Which class stands behind each module path.
class Catalogue {
 public:
  using Factory = std::function<std::unique_ptr<Module>(Level&)>;

  // The module is built as T(level, args...).
  template <typename T, typename... Args>
  void Add(std::string path, Args... args) {
    factories_[std::move(path)] = [=](Level& level) { return std::make_unique<T>(level, args...); };
  }

  void Set(std::string path, Factory make) { factories_[std::move(path)] = std::move(make); }

  // Null when no module has that path.
  const Factory* Find(std::string_view path) const {
    const auto found = factories_.find(path);
    return found == factories_.end() ? nullptr : &found->second;
  }

  void SetChapter(std::string name, ChapterNumbers numbers) {
    chapters_[std::move(name)] = std::move(numbers);
  }
  // The defaults for a level that is no chapter.
  const ChapterNumbers& Chapter(std::string_view name) const {
    static const ChapterNumbers kNone;
    const auto found = chapters_.find(name);
    return found == chapters_.end() ? kNone : found->second;
  }

 private:
  NameMap<Factory> factories_;
  NameMap<ChapterNumbers> chapters_;
};

// "assets/levels/level1/mod_level1"
std::string LevelPath(std::string_view level);
// "assets/levels/level1/rm_cafe/mod_cafe"; `folder` is a level, or "menu/secretroom".
std::string RoomPath(std::string_view folder, std::string_view room);

}  // namespace wh
