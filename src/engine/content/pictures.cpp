#include "engine/content/pictures.h"

#include <algorithm>
#include <variant>

#include "engine/base/unknown_names.h"
#include "engine/content/palette.h"
#include "engine/content/stand_ins.h"
#include "engine/content/svg.h"
#include "engine/content/templates.h"
#include "engine/engine.h"

namespace wh {
namespace {

// Find counts from 0, so a chain of nine declarations still resolves and a tenth is taken for a
// loop.
constexpr int kMaxAliases = 8;

// The element's <svg> child, covering `view` unless it says otherwise.
std::optional<XmlElement> InlineDrawing(const XmlElement& element, std::optional<Rect> view) {
  const auto child = std::ranges::find(element.children, "svg", &XmlElement::tag);
  if (child == element.children.end()) return std::nullopt;
  // A copy, since the element is const and belongs to the caller. A drawing that gives its own
  // viewBox or width keeps its extent.
  XmlElement svg = *child;
  if (view && !svg.Has("viewBox") && !svg.Has("width")) {
    svg.Set("viewBox", Name("{} {} {} {}", view->x, view->y, view->w, view->h));
  }
  return svg;
}

// The name that the element's attributes spell, or empty.
std::string WrittenName(const XmlElement& element, std::optional<Vec2> size) {
  // 'pic' wins over 'icon', and 'icon' over 'shape'; a tint left out is white. So icon="hammer"
  // tint="brass" gives "icon:hammer:brass", and shape="disc" at 40 by 20 gives
  // "shape:disc:white:40x20".
  std::string pic = element.Text("pic");
  const std::string icon = element.Text("icon");
  const std::string shape = element.Text("shape");
  const std::string tint = element.Text("tint", "white");
  if (!pic.empty()) return pic;
  if (!icon.empty())
    return Name("{}:{}:{}", element.Flag("flat", false) ? "flat" : "icon", icon, tint);
  if (shape.empty()) return {};
  return Name("shape:{}:{}{}", shape, tint, size ? Name(":{:g}x{:g}", size->x, size->y) : "");
}

// Refuses a declaration with nothing to show, so Find never has to follow an empty name.
void CheckDeclaration(const XmlElement& picture) {
  picture.Expect("picture", {"path", "pic", "icon", "flat", "shape", "tint", "size"});
  for (const XmlElement& child : picture.children) {
    if (child.tag != "svg") child.FailWritten(Name("expected <svg>, found <{}>", child.tag));
  }
  if (picture.children.empty() && WrittenName(picture, picture.Size("size")).empty()) {
    picture.Fail("<picture> needs 'pic', 'icon', 'shape' or an <svg>");
  }
}

}  // namespace

// Knows what lies behind every picture name.
class Pictures::Catalogue {
 public:
  explicit Catalogue(const Assets& assets) : palette(assets), templates(assets), assets_(assets) {
    for (const XmlElement& root : LoadXmlFolder(assets, "assets/pictures", "pictures")) {
      for (XmlElement& picture : templates.Expand(root).children) {
        CheckDeclaration(picture);
        // Copied, because the element that holds it is moved from below.
        const std::string path = picture.Required("path");
        if (shared_.contains(path)) picture.Fail(Name("duplicate picture '{}'", path));
        shared_.emplace(path, std::move(picture));
      }
    }
  }

  bool Lists(std::string_view picture) const {
    return FileOf(picture) || Declaration(picture) || inline_.contains(picture);
  }

  // None when the picture is missing. Throws ContentError when it is malformed.
  std::optional<PictureSource> Source(std::string_view picture) {
    // AddInline has already written these out, so their text is handed over as it is.
    if (const auto svg = inline_.find(picture); svg != inline_.end()) {
      return PictureSource{.svg = svg->second};
    }
    // There is no element to blame here, so errors carry the picture's name in place of a file.
    const Found found = Find(picture, {.file = std::string(picture)}, Files::kAny);
    if (const auto* file = std::get_if<std::string>(&found)) return PictureSource{.file = *file};
    if (const auto* svg = std::get_if<XmlElement>(&found)) return PictureSource{.svg = Write(*svg)};
    return std::nullopt;
  }

  // Equal drawings get one name, and so share a texture.
  std::string AddInline(const XmlElement& svg) {
    std::string text = Write(svg);
    std::string name = Name("svg:{:x}", NameHash{}(text));
    inline_.try_emplace(name, std::move(text));
    return name;
  }

  // A later declaration of a path replaces the level's earlier one, whereas a repeat in the shared
  // files is an error.
  void Declare(const XmlElement& picture) {
    CheckDeclaration(picture);
    of_level_[picture.Required("path")] = picture;
  }

  // A file that cannot be decoded is passed over for the one beneath it, until the level ends.
  void PassOver(const std::string& file) { unreadable_.insert(file); }

  // Files that were passed over get another try in the next level.
  void EndLevel() {
    unreadable_.clear();
    of_level_.clear();
    inline_.clear();
  }

  const Palette palette;
  Templates templates;

 private:
  // Nothing, an image file or an expanded drawing.
  using Found = std::variant<std::monostate, std::string, XmlElement>;
  enum class Files { kAny, kDrawings };

  std::optional<std::string> FileOf(std::string_view picture, Files files = Files::kAny) const {
    if (files == Files::kDrawings) return assets_.Find(picture, {".svg"}, unreadable_);
    return assets_.Find(picture, {".png", ".jpg", ".webp", ".svg"}, unreadable_);
  }

  // The level's declarations are searched first, so they cover shared ones of the same path. The
  // result points into a map: use it before the next Declare or EndLevel.
  const XmlElement* Declaration(std::string_view path) const {
    for (const auto* declarations : {&of_level_, &shared_}) {
      const auto found = declarations->find(path);
      if (found != declarations->end()) return &found->second;
    }
    return nullptr;
  }

  Found Find(std::string_view picture, const XmlElement& where, Files files, int aliases = 0) {
    if (auto svg = DrawStandIn(picture, palette, where)) return std::move(*svg);
    if (const auto file = FileOf(picture, files)) {
      // An image file goes back as a path for the platform to decode. An .svg file is read and
      // expanded here, so its source ends up with text and no file name.
      if (!file->ends_with(".svg")) return *file;
      return templates.Expand(LoadXmlFile(*file, "svg"));
    }
    const XmlElement* declared = Declaration(picture);
    if (!declared) return {};
    if (aliases > kMaxAliases) declared->Fail("<picture> stands for itself");

    const auto size = declared->Size("size");
    auto drawn =
        InlineDrawing(*declared, size ? std::optional(Rect::Centred(*size)) : std::nullopt);
    Found found = drawn ? Found(std::move(*drawn))
                        : Find(WrittenName(*declared, size), *declared, files, aliases + 1);
    // Applied as the calls return, so in a chain the outermost declaration's size comes last. An
    // image file is left as it is.
    if (auto* svg = std::get_if<XmlElement>(&found); svg && size) ResizeSvg(*svg, *size);
    return found;
  }

  std::string Write(const XmlElement& svg) {
    return WriteSvg(svg, {palette, [this](const XmlElement& icon) { return Glyph(icon); },
                          [this](const XmlElement& picture) { return Embedded(picture); }});
  }

  // Reads an icon's file on first use and then keeps its path data. The file must hold a single
  // child, as only the first one's "d" is taken.
  const std::string& Glyph(const XmlElement& icon) {
    const std::string& name = icon.Required("name");
    if (!glyphs_.contains(name)) {
      const auto file = assets_.Find("assets/icons/" + name, {".svg"});
      if (!file) icon.Fail(Name("unknown icon '{}'", name));
      const XmlElement svg = LoadXmlFile(*file, "svg");
      if (svg.children.size() != 1) svg.Fail("an icon is one <path>");
      glyphs_[name] = svg.children.front().Required("d");
    }
    return glyphs_[name];
  }

  // An image file cannot be embedded, so the drawing that it replaces serves on.
  XmlElement Embedded(const XmlElement& picture) {
    const std::string& path = picture.Required("path");
    Found found = Find(path, picture, Files::kDrawings);
    auto* svg = std::get_if<XmlElement>(&found);
    if (!svg) picture.Fail(Name("'{}' is not an SVG picture", path));
    return std::move(*svg);
  }

  const Assets& assets_;
  NameSet unreadable_;
  NameMap<XmlElement> shared_;
  NameMap<XmlElement> of_level_;
  NameMap<std::string> inline_;
  NameMap<std::string> glyphs_;
};

Pictures::Pictures(Engine& engine)
    : engine_(engine), catalogue_(std::make_unique<Catalogue>(engine.assets())) {}

Pictures::~Pictures() = default;

// A failure is stored as null too, so the next call returns at once without searching or logging
// again.
Texture* Pictures::Get(std::string_view picture) {
  if (picture.empty()) return nullptr;
  if (const auto found = textures_.find(picture); found != textures_.end()) {
    return found->second.get();
  }
  std::unique_ptr<Texture> texture;
  std::optional<PictureSource> source = Source(picture);
  // Each round adds the failed file to those passed over, so the next source is a different one
  // and the loop ends when none is left. A drawing has no file to pass over and ends it at once.
  while (source && !(texture = engine_.platform().graphics.LoadPicture(*source))) {
    if (source->file.empty()) {
      engine_.log().Once(Name("broken picture: {}", picture));
      break;
    }
    // A damaged file laid over the content gives way to the picture beneath it.
    engine_.log().Once(Name("broken picture: {}", source->file));
    catalogue_->PassOver(source->file);
    source = SourceBeneath(picture);
  }
  // The map owns the texture through a pointer, so adding more entries does not move it.
  return textures_.emplace(picture, std::move(texture)).first->second.get();
}

bool Pictures::Exists(std::string_view picture) {
  try {
    return catalogue_->Lists(picture) || catalogue_->Source(picture);
  } catch (const ContentError&) {
    return false;
  }
}

// A malformed picture is logged and then recorded as unknown, just like a missing one.
std::optional<PictureSource> Pictures::Source(std::string_view picture) {
  if (picture.empty()) return std::nullopt;
  try {
    if (auto source = catalogue_->Source(picture)) return source;
  } catch (const ContentError& error) {
    engine_.log().Once(error.what());
  }
  engine_.unknown().Record("picture", picture);
  return std::nullopt;
}

// Does not record the name as unknown, because something was found for it and only failed to
// decode.
std::optional<PictureSource> Pictures::SourceBeneath(std::string_view picture) {
  try {
    return catalogue_->Source(picture);
  } catch (const ContentError& error) {
    engine_.log().Once(error.what());
    return std::nullopt;
  }
}

// The entry stays in the map, so pointers from Get remain valid.
void Pictures::Release(std::string_view picture) {
  const auto found = textures_.find(picture);
  if (found != textures_.end() && found->second) found->second->Release();
}

void Pictures::ReleaseAll() {
  for (const auto& [name, texture] : textures_) {
    if (texture) texture->Release();
  }
}

// Destroys the textures, so no pointer from Get may be used afterwards. They go together with the
// level's declarations, since a name can mean another picture in the next level.
void Pictures::Clear() {
  textures_.clear();
  catalogue_->EndLevel();
}

const Palette& Pictures::palette() const { return catalogue_->palette; }

Templates& Pictures::templates() { return catalogue_->templates; }

std::string Pictures::NameFor(const XmlElement& element, std::optional<Vec2> size,
                              std::optional<Rect> view) {
  // The SVG is written at once, so an unknown icon or a bad embedded picture inside it throws
  // here.
  if (const auto svg = InlineDrawing(element, view)) return catalogue_->AddInline(*svg);
  std::string name = WrittenName(element, size);
  // Finds a bad tint or shape now, while the line is known.
  DrawStandIn(name, palette(), element);
  return name;
}

void Pictures::Declare(const XmlElement& picture) {
  catalogue_->Declare(picture);
  // A name asked for before its declaration is cached as null; dropping that entry lets Get try
  // again. A texture that did load is kept, since callers may hold it.
  const auto earlier = textures_.find(picture.Required("path"));
  if (earlier != textures_.end() && !earlier->second) textures_.erase(earlier);
}

}  // namespace wh
