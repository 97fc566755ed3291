#pragma once

#include <SDL_ttf.h>

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/sdl.h"
#include "engine/base/names.h"
#include "engine/scene/properties.h"

namespace wh {

// Measures and renders runs of text in the system's fonts, taking each character from the first
// font that has it. Measures are in field units and do not depend on the screen.
class Typesetter {
 public:
  // White glyphs, with `margin` pixels all round the line's box.
  struct Rendering {
    OwnedSurface surface;
    int margin = 0;
  };

  // Where the fonts are looked for, and who hears of one that cannot be read.
  struct Setup {
    std::vector<std::string> roots;  // empty: the system's font folders
    std::function<void(std::string_view line)> log;
  };

  // Throws std::runtime_error when the book face is not installed or its file is damaged.
  explicit Typesetter(Setup setup = {});
  ~Typesetter();

  double Width(std::string_view utf8, const Font& font);
  static double LineHeight(const Font& font);
  // `scale` is in pixels to a field unit.
  Rendering Render(std::string_view utf8, const Font& font, double scale);

 private:
  using OwnedFont = Owned<TTF_Font, TTF_CloseFont>;

  // One font file, opened when first needed.
  struct Typeface {
    bool looked_for = false;
    std::string path;  // empty when the file is not installed
    double size_factor = 1;
    OwnedFont measuring;  // always at the reference size
    OwnedFont rendering;
  };

  // Characters that come from one typeface.
  struct Piece {
    Typeface* typeface;
    std::string utf8;
  };

  enum File { kRegular, kItalic, kMono, kDigits, kSans, kOtherScripts, kFileCount };

  // Null when the file is not installed or cannot be read; a damaged file is logged once.
  Typeface* Open(File file);
  Typeface& Primary(Face face);
  Typeface& TypefaceFor(char32_t character, Face face);
  std::vector<Piece> Split(std::string_view utf8, Face face);

  Setup setup_;
  std::array<Typeface, kFileCount> typefaces_;
  std::map<Face, NameHashMap<int>> reference_widths_;
};

}  // namespace wh
