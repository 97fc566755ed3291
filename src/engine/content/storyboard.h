#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wh {

class Engine;

// The stand-in for a video: a few captioned pictures.
struct Storyboard {
  struct Shot {
    std::string picture;
    std::string caption;  // a string key, or empty
    double seconds = 3;
  };

  std::vector<Shot> shots;
};

// Reads "<path>.xml". None when there is no such file; throws ContentError when it is malformed.
std::optional<Storyboard> LoadStoryboard(Engine& engine, std::string_view path);

}  // namespace wh
