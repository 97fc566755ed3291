/*
 * Writes out templates, parts, repeats and includes by copying a tree of elements. Each expansion
 * recurses with a scope that says what the parameters and the slot mean at that place, and appends
 * its results to the list of the parent being built. Definitions from the asset folders are shared
 * by all expansions, while those found in a scene last for one. Inside an <svg> other rules hold:
 * parts are expanded there, templates and includes are not.
 */
#include "engine/content/templates.h"

#include <algorithm>
#include <cctype>

#include "engine/base/text.h"

namespace wh {
namespace {

using Elements = std::vector<XmlElement>;
using Values = NameMap<std::string>;

// Limits nested uses of templates, parts and includes together, which ends a definition that uses
// itself.
constexpr int kMaxDepth = 32;
constexpr int kMaxCopies = 100'000;  // by all the repeats of one file

struct Slot;

// What `$name` and <slot/> mean at one place in a file.
struct Scope {
  Values values;
  // Null outside a template or part, where <slot/> is an error.
  Slot* slot = nullptr;
  int depth = 0;
};

// The children of a template's use, which keep the scope they were written in.
struct Slot {
  // Both are references to what the caller holds, so a Slot must not outlive the call that expands
  // the use.
  const XmlElement& use;
  const Scope& scope;
  // Tells the expansion afterwards whether the children found their place or still have to be
  // added.
  bool filled = false;
};

void Define(NameMap<XmlElement>& definitions, XmlElement definition) {
  // A copy, because the element that holds the name is moved into the map under it.
  const std::string name = definition.Required("name");
  if (definitions.contains(name)) definition.Fail(Name("duplicate {} '{}'", definition.tag, name));
  definitions.emplace(name, std::move(definition));
}

NameMap<XmlElement> LoadDefinitions(const Assets& assets, std::string_view tag) {
  NameMap<XmlElement> definitions;
  // The tag gives both the folder and the root: "part" reads assets/parts and expects <parts>. A
  // name must be unique over all the files of its folder.
  for (XmlElement& root : LoadXmlFolder(assets, Name("assets/{}s", tag), Name("{}s", tag))) {
    for (XmlElement& definition : root.children) {
      if (definition.tag != tag) definition.Fail(Name("expected <{}>", tag));
      Define(definitions, std::move(definition));
    }
  }
  return definitions;
}

// Takes "size" or "{size}" off the front of `text`.
std::string_view TakeParameter(std::string_view& text, const XmlElement& where) {
  const bool braced = text.starts_with('{');
  // Removes one character or none, as the flag converts to 1 or 0. The braces let letters follow a
  // name: "${size}px" reads "size", where "$sizepx" would read "sizepx".
  text.remove_prefix(braced);
  const auto is_letter = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
  const std::string_view name(text.begin(), std::ranges::find_if_not(text, is_letter));
  text.remove_prefix(name.size());
  if (braced && !text.starts_with('}')) where.Fail(Name("expected '}}' after '${{{}'", name));
  text.remove_prefix(braced);
  return name;
}

// With who=cat, "$$5 for ${who}s" becomes "$5 for cats". An inserted value is not searched again,
// so a dollar sign in it stays.
std::string Substitute(std::string_view text, const Values& values, const XmlElement& where) {
  std::string result;
  for (size_t dollar; (dollar = text.find('$')) != text.npos;) {
    result += text.substr(0, dollar);
    text.remove_prefix(dollar + 1);
    if (text.starts_with('$')) {
      result += '$';
      text.remove_prefix(1);
      continue;
    }
    const std::string_view name = TakeParameter(text, where);
    const auto value = values.find(name);
    if (value == values.end()) where.Fail(Name("unknown parameter '${}'", name));
    result += value->second;
  }
  return result.append(text);
}

// The element without its children.
XmlElement Substitute(const XmlElement& source, const Values& values) {
  XmlElement element{.tag = source.tag,
                     .text = source.text,
                     .file = source.file,
                     .line = source.line,
                     .tag_file = source.tag_file,
                     .tag_line = source.tag_line};
  element.attributes.reserve(source.attributes.size());
  for (const auto& [name, written] : source.attributes) {
    std::string value = Substitute(written, values, source);
    // An attribute whose parameters come out empty is dropped, so that its reader falls back to
    // the default. With an empty tint, fill="$tint" disappears, while a literal fill="" is kept.
    if (!value.empty() || written.empty()) element.attributes.push_back({name, std::move(value)});
  }
  return element;
}

bool SaysName(const XmlElement& element) {
  const auto says = [&](const XmlElement::Attribute& attribute) {
    const std::string_view value = attribute.value;
    for (size_t dollar = value.find('$'); dollar != value.npos;
         dollar = value.find('$', dollar + 1)) {
      std::string_view rest = value.substr(dollar + 1);
      if (TakeParameter(rest, element) == "name") return true;
    }
    return false;
  };
  return std::ranges::any_of(element.attributes, says) ||
         std::ranges::any_of(element.children, SaysName);
}

// Moves the definition's parameters out of `use` and into `values`.
void BindParameters(const XmlElement& definition, XmlElement& use, Values& values) {
  for (const auto& [name, fallback] : definition.attributes) {
    if (name == "name") continue;
    const std::string* given = use.Find(name);
    values[name] = given ? *given : Substitute(fallback, values, definition);
    use.Remove(name);
  }
}

int Deeper(const Scope& scope, const XmlElement& use) {
  if (scope.depth >= kMaxDepth) use.Fail(Name("<{}> contains itself", use.tag));
  return scope.depth + 1;
}

bool IsObject(const XmlElement& element) {
  return element.tag != "picture" && element.tag != "clip";
}

}  // namespace

// One file being written out, with the templates that are local to it.
class Templates::Expansion {
 public:
  explicit Expansion(Templates& shared) : shared_(shared) {}

  XmlElement Copy(const XmlElement& source, const Scope& scope) {
    XmlElement element = Substitute(source, scope.values);
    // Put back after the children, so that the siblings of an <svg> follow the outer rules again.
    const bool was_in_svg = std::exchange(in_svg_, in_svg_ || source.tag == "svg");
    AddChildren(source, scope, element.children);
    in_svg_ = was_in_svg;
    return element;
  }

 private:
  void AddChildren(const XmlElement& parent, const Scope& scope, Elements& out) {
    for (const XmlElement& child : parent.children) Add(child, scope, out);
  }

  // Slots and repeats work everywhere. Otherwise the order decides: a scene's own template hides a
  // shared one of the same name, and has to stand before its first use. Templates in an included
  // file land in the same map and stay known after the include.
  void Add(const XmlElement& source, const Scope& scope, Elements& out) {
    if (source.tag == "slot") return AddSlot(source, scope, out);
    if (source.tag == "repeat") return AddRepeat(source, scope, out);
    if (in_svg_) {
      if (source.tag == "part") return AddPart(source, scope, out);
    } else {
      if (source.tag == "template") return Define(local_, source);
      if (source.tag == "include") return AddInclude(source, scope, out);
      for (const auto* definitions : {&local_, &shared_.templates_}) {
        const auto found = definitions->find(source.tag);
        if (found != definitions->end()) return AddTemplate(found->second, source, scope, out);
      }
    }
    out.push_back(Copy(source, scope));
  }

  void AddSlot(const XmlElement& source, const Scope& scope, Elements& out) {
    if (!scope.slot) source.Fail("<slot> outside a template");
    scope.slot->filled = true;
    // The children are expanded in the scope of the use, so a $size there means the caller's, even
    // if the template has a size of its own. Two slots write the children twice.
    AddChildren(scope.slot->use, scope.slot->scope, out);
  }

  void AddInclude(const XmlElement& source, const Scope& scope, Elements& out) {
    const XmlElement include = Substitute(source, scope.values);
    include.ExpectAttributes({"path"});
    const std::string& path = include.Required("path");
    const auto root = LoadXmlAsset(shared_.assets_, path, "scene");
    if (!root) include.Fail(Name("no scene file '{}'", path));
    // The new scope has neither values nor a slot, so an included scene cannot see the parameters
    // around the include. Only the depth goes on, to catch a file that includes itself.
    AddChildren(*root, {.depth = Deeper(scope, include)}, out);
  }

  void AddRepeat(const XmlElement& source, const Scope& scope, Elements& out) {
    const XmlElement repeat = Substitute(source, scope.values);
    repeat.ExpectAttributes({"count", "each", "from", "var", "pos", "step", "columns", "row_step"});
    // Asks the source, not the copy: each="$list" with an empty list has lost its attribute in the
    // copy, yet should repeat zero times and not fail.
    const bool listed = source.Has("each");
    if (listed == source.Has("count")) repeat.Fail("<repeat> needs either 'count' or 'each'");
    const std::vector<std::string> items = Split(repeat.Text("each"));
    const int count = listed ? std::ssize(items) : repeat.Integer("count", 0);
    // Compares with what is left, so the sum cannot overflow. An inner repeat counts anew for each
    // copy of the outer one.
    if (count < 0 || count > kMaxCopies - copies_) repeat.FailValue("count");
    copies_ += count;
    // The default is no less than the largest count, so without the attribute everything stays in
    // row 0.
    const int columns = repeat.Integer("columns", kMaxCopies);
    if (columns < 1) repeat.FailValue("columns");

    Scope inner = scope;
    for (int n = 0; n < count; ++n) {
      const std::string index = std::to_string(repeat.Integer("from", 1) + n);
      // A renamed variable is there to leave an outer repeat's $i alone.
      if (listed && !(repeat.Has("var") && scope.values.contains("i"))) inner.values["i"] = index;
      inner.values[repeat.Text("var", listed ? "item" : "i")] = listed ? items[n] : index;
      Elements copy;
      AddChildren(source, inner, copy);
      const int row = n / columns;
      // With columns=3, step "10 0" and row_step "0 20", the copy n=4 is in row 1 and column 1 and
      // moves by (10, 20).
      const Vec2 offset = repeat.Point("pos") + repeat.Point("step") * (n % columns) +
                          repeat.Point("row_step") * row;
      for (XmlElement& element : copy) out.push_back(Moved(std::move(element), offset));
    }
  }

  // Outside a drawing the offset is added to the object's own position, and pictures and clips
  // stay as they are. In a drawing the element is wrapped in a <place> instead, since SVG shapes
  // have no position in common.
  XmlElement Moved(XmlElement element, Vec2 offset) const {
    if (offset == Vec2{}) return element;
    if (in_svg_) {
      XmlElement place{.tag = "place", .file = element.file, .line = element.line};
      place.attributes = {{"x", Name("{}", offset.x)}, {"y", Name("{}", offset.y)}};
      place.children.push_back(std::move(element));
      return place;
    }
    const Vec2 pos = element.Point("pos") + offset;
    if (IsObject(element)) element.Set("pos", Name("{} {}", pos.x, pos.y));
    return element;
  }

  void AddPart(const XmlElement& source, const Scope& scope, Elements& out) {
    XmlElement use = Substitute(source, scope.values);
    const auto found = shared_.parts_.find(use.Required("name"));
    if (found == shared_.parts_.end()) use.Fail(Name("unknown part '{}'", use.Text("name")));
    Slot slot{source, scope};
    Scope inner{.slot = &slot, .depth = Deeper(scope, use)};
    BindParameters(found->second, use, inner.values);
    use.Remove("name");
    // The attributes left over become those of the <place>, so they have to be ones that a
    // placement knows.
    use.tag = "place";
    AddChildren(found->second, inner, use.children);
    if (!slot.filled) AddChildren(source, scope, use.children);
    out.push_back(std::move(use));
  }

  void AddTemplate(const XmlElement& definition, const XmlElement& source, const Scope& scope,
                   Elements& out) {
    XmlElement use = Substitute(source, scope.values);
    Slot slot{source, scope};
    Scope inner{.slot = &slot, .depth = Deeper(scope, use)};
    // A template that says $name decides itself where the name goes; otherwise the name stays with
    // the attributes for the first object. A use without a name gets one like "door#3", from a
    // counter shared by all expansions so that the names stay distinct.
    if (SaysName(definition)) {
      inner.values["name"] = use.Text("name", Name("{}#{}", use.tag, ++shared_.unnamed_uses_));
      use.Remove("name");
    }
    BindParameters(definition, use, inner.values);

    // `out` may already hold earlier siblings, which the rest must leave alone.
    const size_t start = out.size();
    AddChildren(definition, inner, out);
    // A template may come to nothing as long as the use has no attributes or children that would
    // be lost.
    if (use.attributes.empty() && source.children.empty() && out.size() == start) return;
    auto first = std::find_if(out.begin() + start, out.end(), IsObject);
    if (first == out.end()) first = out.begin() + start;
    if (first == out.end()) use.Fail(Name("<{}> makes no object", use.tag));
    // The use has the last word: its attributes replace those that the template wrote on its first
    // object.
    for (auto& [name, value] : use.attributes) first->Set(name, std::move(value));
    if (!slot.filled) AddChildren(source, scope, first->children);
    // A mistake is far more often in the use than in the template, save in what the use cannot
    // change. A template within a template wrote the tag where it was first written.
    if (first->tag_file.empty()) {
      first->tag_file = first->file;
      first->tag_line = first->line;
    }
    first->file = use.file;
    first->line = use.line;
  }

  Templates& shared_;
  NameMap<XmlElement> local_;
  bool in_svg_ = false;
  int copies_ = 0;
};

Templates::Templates(const Assets& assets)
    : assets_(assets),
      templates_(LoadDefinitions(assets, "template")),
      parts_(LoadDefinitions(assets, "part")) {}

// Starts with an empty scope, so a parameter or a slot at the top level of a file is an error.
XmlElement Templates::Expand(const XmlElement& root) { return Expansion(*this).Copy(root, {}); }

}  // namespace wh
