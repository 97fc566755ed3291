/*
 * Sets runs of text by splitting them into pieces that each come from one font file, then
 * measuring or drawing piece by piece. Width adds up the pieces at a fixed reference size, caches
 * the sum for each face and scales it, so layout does not depend on the screen. Render splits the
 * text the same way and advances by the same reference widths, so what is drawn keeps to what was
 * measured. Typefaces are opened on first need, except the regular one, which the constructor
 * insists on and the others fall back to.
 */
#include "desktop/typesetter.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "desktop/pixels.h"
#include "engine/base/utf8.h"

namespace wh {
namespace {

// One entry for each File value before kFileCount, since Open indexes the table by it.
struct FontFile {
  const char* family_folder;
  const char* name;
  double size_factor = 1;  // to match the book face
};

// In the order of Typesetter::File. EB Garamond's bold file lacks even accents and quotation marks,
// so bold text is the regular face, thickened.
constexpr FontFile kFontFiles[] = {
    {"opentype/ebgaramond", "EBGaramond12-Regular.otf"},
    {"opentype/ebgaramond", "EBGaramond12-Italic.otf"},
    {"truetype/dejavu", "DejaVuSansMono.ttf"},
    {"truetype/dejavu", "DejaVuSerif.ttf", 0.84},
    {"truetype/dejavu", "DejaVuSans.ttf", 0.84},
    {"truetype/droid", "DroidSansFallbackFull.ttf"},
};

// Large enough for whole pixels to be a fine measure.
constexpr int kReferenceSize = 512;
// For each face; on reaching it the whole cache for that face is dropped and fills again.
constexpr size_t kMostCachedWidths = 20000;
// Shares of the font's size.
constexpr double kLineHeight = 1.2;
constexpr double kBaseline = 0.86;
constexpr double kBoldGrowth = 0.014;
// Sizes are whole points, so a low resolution gives fractions of a pixel.
constexpr int kPointsPerPixel = 8;
// Pixels are points times dots per inch over 72, so at 9 a size of 98 points gives 12.25 pixels.
constexpr int kDotsPerInch = 72 / kPointsPerPixel;

std::vector<std::string> SystemFontFolders() {
  std::vector<std::string> roots = {"/usr/share/fonts", "/usr/local/share/fonts", "/Library/Fonts"};
  if (const char* home = std::getenv("HOME")) roots.push_back(Name("{}/.local/share/fonts", home));
  return roots;
}

// An earlier root wins over a later one, whichever folder the file is in. A file that cannot be
// read counts as not installed.
std::string FindFont(const FontFile& file, const std::vector<std::string>& roots) {
  for (const std::string& root : roots) {
    for (const char* folder : {file.family_folder, "OTF", "TTF", "."}) {
      std::string path = Name("{}/{}/{}", root, folder, file.name);
      if (access(path.c_str(), R_OK) == 0) return path;
    }
  }
  return "";
}

// Takes the first character's bytes off the text.
std::string_view TakeCharacter(std::string_view& text) {
  const std::string_view bytes = text.substr(0, utf8::Next(text, 0));
  text.remove_prefix(bytes.size());
  return bytes;
}

// Malformed bytes become the replacement character, so a typeface is still chosen for them.
char32_t Decode(std::string_view bytes) { return utf8::Decode(bytes).value_or(U'\ufffd'); }

int PixelWidth(TTF_Font* font, const std::string& utf8) {
  int width = 0;
  TTF_SizeUTF8(font, utf8.c_str(), &width, nullptr);
  return width;
}

// How far below its top a rendered run has its baseline: tall accents push it down.
int RenderedBaseline(TTF_Font* font, std::string_view utf8) {
  // Measured at the font's current size, so Render sets the size first.
  int baseline = TTF_FontAscent(font);
  while (!utf8.empty()) {
    int top = 0;
    TTF_GlyphMetrics32(font, Decode(TakeCharacter(utf8)), nullptr, nullptr, nullptr, &top, nullptr);
    baseline = std::max(baseline, top);
  }
  return baseline;
}

}  // namespace

// The regular face must open here, because Primary returns it without checking. A throw skips the
// destructor, hence the TTF_Quit before it; a path left behind tells a damaged file from a missing
// one.
Typesetter::Typesetter(Setup setup) : setup_(std::move(setup)) {
  if (setup_.roots.empty()) setup_.roots = SystemFontFolders();
  TTF_Init();
  if (!Open(kRegular)) {
    TTF_Quit();
    const std::string& path = typefaces_[kRegular].path;
    if (!path.empty()) throw std::runtime_error(Name("the font file {} is damaged", path));
    throw std::runtime_error(Name("the font {} is missing (Debian package fonts-ebgaramond)",
                                  kFontFiles[kRegular].name));
  }
}

Typesetter::~Typesetter() {
  // The fonts must close before the library shuts down; left to the members' own destruction, they
  // would close after it.
  typefaces_ = {};
  TTF_Quit();
}

double Typesetter::Width(std::string_view utf8, const Font& font) {
  NameHashMap<int>& widths = reference_widths_[font.face];
  auto known = widths.find(utf8);
  if (known == widths.end()) {
    if (widths.size() >= kMostCachedWidths) widths.clear();
    int width = 0;
    for (const Piece& piece : Split(utf8, font.face)) {
      width += PixelWidth(piece.typeface->measuring.get(), piece.utf8);
    }
    known = widths.emplace(utf8, width).first;
  }
  // A run 1024 pixels wide at the reference size of 512 is 40 field units wide at font size 20.
  return known->second * font.size / kReferenceSize;
}

double Typesetter::LineHeight(const Font& font) { return font.size * kLineHeight; }

Typesetter::Rendering Typesetter::Render(std::string_view utf8, const Font& font, double scale) {
  const double size = font.size * scale;
  const double growth = font.outline * scale + (font.face == Face::kBold ? size * kBoldGrowth : 0);
  // Tails and accents reach beyond the line's box.
  const int margin = std::ceil(growth + size / 4);
  // At a size of 40 pixels with no growth, the margin is 10, the surface 48 + 20 = 68 high and the
  // baseline at 10 + 34 = 44.
  const OwnedSurface line = NewSurface(std::ceil(Width(utf8, font) * scale) + 2 * margin,
                                       std::ceil(LineHeight(font) * scale) + 2 * margin);
  if (!line) return {};

  const double to_pixels = size / kReferenceSize;
  const int baseline = margin + std::lround(size * kBaseline);
  double pen = margin;
  for (const Piece& piece : Split(utf8, font.face)) {
    TTF_Font* rendering = piece.typeface->rendering.get();
    const double points = size * piece.typeface->size_factor * kPointsPerPixel;
    // The rendering font is shared by all sizes, so its size is set anew for each piece.
    TTF_SetFontSizeDPI(rendering, std::max(1L, std::lround(points)), kDotsPerInch, kDotsPerInch);
    const OwnedSurface glyphs(
        TTF_RenderUTF8_Blended(rendering, piece.utf8.c_str(), {255, 255, 255, 255}));
    // Only the position is rounded, not the pen, so rounding errors do not add up over the pieces.
    // Subtracting each piece's own baseline lines up pieces from different fonts.
    SDL_Rect at{static_cast<int>(std::lround(pen)),
                baseline - RenderedBaseline(rendering, piece.utf8)};
    if (glyphs) SDL_BlitSurface(glyphs.get(), nullptr, line.get(), &at);
    pen += PixelWidth(piece.typeface->measuring.get(), piece.utf8) * to_pixels;
  }
  return {GrowShape(*line, growth), margin};
}

Typesetter::Typeface* Typesetter::Open(File file) {
  Typeface& typeface = typefaces_[file];
  // Tried once only: later calls skip to the last line, which gives null again after a failure.
  if (!std::exchange(typeface.looked_for, true)) {
    typeface.path = FindFont(kFontFiles[file], setup_.roots);
    if (typeface.path.empty()) return nullptr;
    const char* path = typeface.path.c_str();
    const double size_factor = kFontFiles[file].size_factor;
    OwnedFont measuring(TTF_OpenFont(path, std::lround(kReferenceSize * size_factor)));
    OwnedFont rendering(TTF_OpenFont(path, kReferenceSize));
    if (!measuring || !rendering) {
      // The book face's own failure ends the game with its own line.
      if (file != kRegular && setup_.log) {
        setup_.log(Name("the font file {} is damaged; its text is set in another face", path));
      }
      return nullptr;
    }
    TTF_SetFontHinting(measuring.get(), TTF_HINTING_NONE);
    TTF_SetFontHinting(rendering.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    typeface.size_factor = size_factor;
    // Stored only once both have opened, so a typeface with a measuring font has a rendering one
    // too.
    typeface.measuring = std::move(measuring);
    typeface.rendering = std::move(rendering);
  }
  return typeface.measuring ? &typeface : nullptr;
}

Typesetter::Typeface& Typesetter::Primary(Face face) {
  Typeface* typeface = nullptr;
  if (face == Face::kItalic) typeface = Open(kItalic);
  if (face == Face::kMono) typeface = Open(kMono);
  return typeface ? *typeface : typefaces_[kRegular];
}

// Tries the digits' face, the face asked for, then the two fallbacks. Where none has the
// character, the primary face is used regardless, so there is always a typeface.
Typesetter::Typeface& Typesetter::TypefaceFor(char32_t character, Face face) {
  // The book face's old-style 1 and 0 read as the letters I and o, which will not do for a clue.
  if (face != Face::kMono && character >= U'0' && character <= U'9') {
    if (Typeface* digits = Open(kDigits)) return *digits;
  }
  Typeface& primary = Primary(face);
  if (TTF_GlyphIsProvided32(primary.measuring.get(), character)) return primary;
  for (const File file : {kSans, kOtherScripts}) {
    Typeface* fallback = Open(file);
    if (fallback && TTF_GlyphIsProvided32(fallback->measuring.get(), character)) return *fallback;
  }
  return primary;
}

std::vector<Typesetter::Piece> Typesetter::Split(std::string_view utf8, Face face) {
  std::vector<Piece> pieces;
  while (!utf8.empty()) {
    const std::string_view bytes = TakeCharacter(utf8);
    Typeface* typeface = &TypefaceFor(Decode(bytes), face);
    // With the digits' face installed, "Room 12" in the regular face becomes "Room " and "12". The
    // pointers stay valid because the typefaces lie in a fixed array.
    if (pieces.empty() || pieces.back().typeface != typeface) pieces.push_back({typeface, ""});
    pieces.back().utf8 += bytes;
  }
  return pieces;
}

}  // namespace wh
