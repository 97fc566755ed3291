/*
 * Loads XML files into plain element trees that remember their file and line, and reads typed
 * values from attributes. Nothing of pugixml's document is kept after the conversion. Errors are
 * thrown as ContentError with the place in front: a missing attribute gives the caller's fallback,
 * but a malformed one fails. Attributes are checked when they are asked for, and unknown ones only
 * when a caller lists those it knows.
 */
#include "engine/content/xml_file.h"

#include <algorithm>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "engine/base/names.h"
#include "engine/base/text.h"

namespace wh {
namespace {

constexpr std::string_view kXmlExtension = ".xml";
// Convert calls itself for each level, so the limit also bounds the stack.
constexpr int kMaxNesting = 200;
// Low enough for a 32-bit int to hold.
constexpr double kMaxInteger = 1e9;

// Turns a parsed document into elements. pugixml gives only offsets, and gives them in document
// order, so lines are counted along the way.
class Converter {
 public:
  // Keeps a reference and a view, so the name and the source must outlive the converter.
  Converter(const std::string& file, std::string_view source) : file_(file), source_(source) {}

  int LineAt(ptrdiff_t offset) {
    // Counting goes on from the last position, so each byte is looked at once. The clamp makes an
    // offset that lies further back, or pugixml's -1 for an unknown one, give the current line.
    const size_t end = std::clamp<ptrdiff_t>(offset, counted_, source_.size());
    line_ += std::count(source_.begin() + counted_, source_.begin() + end, '\n');
    counted_ = end;
    return line_;
  }

  // The line is taken before the children are visited, as their offsets lie further on.
  XmlElement Convert(pugi::xml_node node, int depth = 0) {
    XmlElement element{.tag = node.name(), .file = file_, .line = LineAt(node.offset_debug())};
    if (depth > kMaxNesting) element.Fail("elements are nested too deeply");
    for (const pugi::xml_attribute attribute : node.attributes()) {
      // pugixml lets a repeated attribute pass, and Find would then see only the first.
      if (element.Has(attribute.name())) {
        element.Fail(Name("attribute '{}' is given twice", attribute.name()));
      }
      element.attributes.push_back({attribute.name(), attribute.value()});
    }
    for (const pugi::xml_node child : node.children()) {
      if (child.type() == pugi::node_element) {
        element.children.push_back(Convert(child, depth + 1));
      } else {
        // The pieces of text around child elements are joined: "a<b/>c" gives "ac".
        element.text += child.value();
      }
    }
    return element;
  }

 private:
  const std::string& file_;
  std::string_view source_;
  size_t counted_ = 0;
  int line_ = 1;
};

// Empty when the attribute is absent.
std::vector<double> Numbers(const XmlElement& element, std::string_view name,
                            std::initializer_list<size_t> counts) {
  const std::string* value = element.Find(name);
  if (!value) return {};
  const auto numbers = ParseNumbers(*value);
  // An attribute that is there but empty fails too, as zero numbers is not among the accepted
  // counts. The callers can therefore take an empty result to mean absent.
  if (!numbers || std::ranges::count(counts, numbers->size()) == 0) element.FailValue(name);
  return *numbers;
}

}  // namespace

const std::string* XmlElement::Find(std::string_view name) const {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  return found == attributes.end() ? nullptr : &found->value;
}

// The attribute moves to the end of the list, and pointers from an earlier Find are no longer
// valid.
void XmlElement::Set(std::string_view name, std::string value) {
  Remove(name);
  attributes.push_back({std::string(name), std::move(value)});
}

void XmlElement::Remove(std::string_view name) {
  std::erase_if(attributes, [name](const Attribute& attribute) { return attribute.name == name; });
}

std::string XmlElement::Text(std::string_view name, std::string_view fallback) const {
  const std::string* value = Find(name);
  // An attribute that is present but empty gives the empty text, not the fallback.
  return value ? *value : std::string(fallback);
}

// The reference points into this element and holds only until its attributes change.
const std::string& XmlElement::Required(std::string_view name) const {
  const std::string* value = Find(name);
  if (!value || value->empty()) Fail(Name("<{}> needs '{}'", tag, name));
  return *value;
}

double XmlElement::Number(std::string_view name, double fallback) const {
  const auto numbers = Numbers(*this, name, {1});
  return numbers.empty() ? fallback : numbers[0];
}

double XmlElement::NumberWithin(std::string_view name, double fallback, double least,
                                double most) const {
  const double number = Number(name, fallback);
  // Both bounds are allowed, and the fallback is checked like a written value.
  if (number < least || number > most) FailValue(name);
  return number;
}

int XmlElement::Integer(std::string_view name, int fallback) const {
  const double number = Number(name, fallback);
  // Tested before the cast, which is undefined for a value that int cannot hold: "2.0" passes,
  // "2.5" and "2e9" fail.
  if (number != std::floor(number) || std::abs(number) > kMaxInteger) FailValue(name);
  return static_cast<int>(number);
}

bool XmlElement::Flag(std::string_view name, bool fallback) const {
  return Choice<bool>(name, {{"0", false}, {"1", true}}, fallback);
}

Vec2 XmlElement::Point(std::string_view name, Vec2 fallback) const {
  const auto numbers = Numbers(*this, name, {2});
  return numbers.empty() ? fallback : Vec2{numbers[0], numbers[1]};
}

std::optional<Vec2> XmlElement::Size(std::string_view name) const {
  const auto numbers = Numbers(*this, name, {1, 2});
  if (numbers.empty()) return std::nullopt;
  // A single number is both the first and the last, so "2" gives 2 by 2.
  return Vec2{numbers.front(), numbers.back()};
}

std::optional<Rect> XmlElement::Area(std::string_view name) const {
  const auto numbers = Numbers(*this, name, {2, 4});
  if (numbers.empty()) return std::nullopt;
  // Two numbers are a size alone, and Rect::Centred places it.
  if (numbers.size() == 2) return Rect::Centred({numbers[0], numbers[1]});
  return Rect{numbers[0], numbers[1], numbers[2], numbers[3]};
}

void XmlElement::Expect(std::string_view expected_tag,
                        std::initializer_list<std::string_view> known) const {
  // A wrong tag is blamed on the place that wrote it, which may be a template; a wrong attribute
  // is blamed on the element's own line.
  if (tag != expected_tag) FailWritten(Name("expected <{}>, found <{}>", expected_tag, tag));
  ExpectAttributes(known);
}

void XmlElement::ExpectAttributes(const std::vector<std::string_view>& known) const {
  for (const Attribute& attribute : attributes) {
    if (std::ranges::find(known, attribute.name) == known.end()) {
      Fail(Name("unknown attribute '{}' on <{}>", attribute.name, tag));
    }
  }
}

void XmlElement::Fail(std::string_view what) const {
  throw ContentError(Name("{}:{}: {}", file, line, what));
}

void XmlElement::FailWritten(std::string_view what) const {
  if (tag_file.empty()) Fail(what);
  throw ContentError(Name("{}:{}: {}", tag_file, tag_line, what));
}

void XmlElement::FailValue(std::string_view name) const {
  Fail(Name("bad value {}=\"{}\"", name, Text(name)));
}

XmlElement LoadXmlFile(const std::string& file, std::string_view root_tag) {
  // Binary mode leaves line endings untouched, so the offsets fit the bytes of the file.
  const std::ifstream stream(file, std::ios::binary);
  if (!stream) throw ContentError(Name("{}:0: cannot be read", file));
  std::ostringstream buffer;
  buffer << stream.rdbuf();
  const std::string source = std::move(buffer).str();

  Converter converter(file, source);
  pugi::xml_document document;
  // load_buffer parses a copy, which leaves `source` intact for counting lines, also for the error
  // below.
  const pugi::xml_parse_result result = document.load_buffer(source.data(), source.size());
  if (!result) {
    throw ContentError(
        Name("{}:{}: {}", file, converter.LineAt(result.offset), result.description()));
  }
  XmlElement root = converter.Convert(document.document_element());
  if (root.tag != root_tag) root.Fail(Name("expected <{}>, found <{}>", root_tag, root.tag));
  return root;
}

std::optional<XmlElement> LoadXmlAsset(const Assets& assets, std::string_view path,
                                       std::string_view root_tag) {
  const auto file = assets.Find(path, {kXmlExtension});
  // Only a missing file gives none; one that is there but malformed throws.
  if (!file) return std::nullopt;
  return LoadXmlFile(*file, root_tag);
}

std::vector<XmlElement> LoadXmlFolder(const Assets& assets, std::string_view folder,
                                      std::string_view root_tag) {
  std::vector<XmlElement> roots;
  for (const std::string& path : assets.List(folder)) {
    if (path.ends_with(kXmlExtension)) {
      // The listed path already has its extension, so none is added in the search.
      roots.push_back(LoadXmlFile(assets.Find(path, {""}).value(), root_tag));
    }
  }
  return roots;
}

}  // namespace wh
