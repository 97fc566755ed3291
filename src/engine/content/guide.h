#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wh {

class Assets;

// The strategy guide as its file gives it; docs/content.md describes the format.
struct Guide {
  static constexpr char kLineBreak[] = "&nl&";
  static constexpr size_t kMaxImages = 6;

  struct Toc {
    std::string header;
    std::vector<std::string> chapters;
  };
  struct Image {
    std::string src;  // a file name with its extension
  };
  struct Page {
    std::string text;  // lines joined by kLineBreak
    std::vector<Image> images;
  };
  struct Chapter {
    std::string header;
    std::vector<Page> pages;
  };

  Toc toc;
  std::vector<Chapter> chapters;
};

// `file` is an asset path with its ".xml". None when there is no such file; throws ContentError
// when it is malformed.
std::optional<Guide> LoadGuide(const Assets& assets, std::string_view file);

}  // namespace wh
