#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/content/assets.h"

namespace wh {

// An XML element that knows where it was written, so that every reader's complaint names the file
// and the line. A plain value: templates are expanded by copying and changing these.
struct XmlElement {
  struct Attribute {
    std::string name;
    std::string value;
  };

  std::string tag;
  std::vector<Attribute> attributes;
  std::vector<XmlElement> children;
  std::string text;
  std::string file;
  int line = 0;
  // Where the tag and the text were written, when not at `file` and `line`: a template's first
  // object stands at its use, whose attributes it takes.
  std::string tag_file;
  int tag_line = 0;

  // Null when the attribute is absent.
  const std::string* Find(std::string_view name) const;
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  void Set(std::string_view name, std::string value);
  void Remove(std::string_view name);

  // Each reader gives the fallback for an absent attribute and throws ContentError for a bad one.
  std::string Text(std::string_view name, std::string_view fallback = {}) const;
  const std::string& Required(std::string_view name) const;
  double Number(std::string_view name, double fallback) const;
  double NumberWithin(std::string_view name, double fallback, double least, double most) const;
  int Integer(std::string_view name, int fallback) const;
  bool Flag(std::string_view name, bool fallback) const;
  // "x y".
  Vec2 Point(std::string_view name, Vec2 fallback = {}) const;
  // "w h", or one number for both.
  std::optional<Vec2> Size(std::string_view name) const;
  // "x y w h", or a centred "w h".
  std::optional<Rect> Area(std::string_view name) const;

  template <typename T>
  T Choice(std::string_view name, std::initializer_list<std::pair<std::string_view, T>> choices,
           T fallback) const {
    const std::string* value = Find(name);
    if (!value) return fallback;
    for (const auto& [word, choice] : choices) {
      if (word == *value) return choice;
    }
    FailValue(name);
  }

  // Throws unless the element has this tag, and no attributes but these.
  void Expect(std::string_view expected_tag, std::initializer_list<std::string_view> known) const;
  void ExpectAttributes(const std::vector<std::string_view>& known) const;
  [[noreturn]] void Fail(std::string_view what) const;
  // A complaint about the tag or the text, at the place where they were written.
  [[noreturn]] void FailWritten(std::string_view what) const;
  [[noreturn]] void FailValue(std::string_view name) const;
};

// Reads a file whose root must be <root_tag>. Throws ContentError.
XmlElement LoadXmlFile(const std::string& file, std::string_view root_tag);
// The same for the asset "<path>.xml"; none when there is no such file.
std::optional<XmlElement> LoadXmlAsset(const Assets& assets, std::string_view path,
                                       std::string_view root_tag);
// The same for every ".xml" asset under `folder`, in order of name.
std::vector<XmlElement> LoadXmlFolder(const Assets& assets, std::string_view folder,
                                      std::string_view root_tag);

}  // namespace wh
