/*
 * Reads the guide's XML into plain structs, one function for each level: chapters read their
 * pages, and pages their lines and images. LoadGuide sorts the top elements into contents and
 * chapters, and derives the list of contents from the chapter headers when the file gives none.
 */
#include "engine/content/guide.h"

#include "engine/base/text.h"
#include "engine/content/xml_file.h"

namespace wh {
namespace {

Guide::Toc ReadToc(const XmlElement& element) {
  element.Expect("toc", {"header"});
  Guide::Toc toc{.header = element.Text("header")};
  for (const XmlElement& entry : element.children) {
    entry.Expect("chapter", {});
    toc.chapters.push_back(Unwrap(entry.text));
  }
  return toc;
}

Guide::Page ReadPage(const XmlElement& element) {
  element.Expect("page", {});
  Guide::Page page;
  for (const XmlElement& child : element.children) {
    if (child.tag == "image") {
      child.ExpectAttributes({"src"});
      // Checked before adding, so the sixth image is accepted and the seventh fails.
      if (page.images.size() == Guide::kMaxImages) child.Fail("too many images on one page");
      page.images.push_back({child.Required("src")});
    } else {
      child.Expect("line", {});
      // The break goes between lines only. Empty lines at the top leave no trace, since the text
      // is still empty when the next line comes.
      page.text += (page.text.empty() ? "" : Guide::kLineBreak) + Unwrap(child.text);
    }
  }
  return page;
}

Guide::Chapter ReadChapter(const XmlElement& element) {
  element.Expect("chapter", {"header"});
  Guide::Chapter chapter{.header = element.Required("header")};
  for (const XmlElement& page : element.children) chapter.pages.push_back(ReadPage(page));
  return chapter;
}

}  // namespace

std::optional<Guide> LoadGuide(const Assets& assets, std::string_view file) {
  // The path already has its extension, so the only one tried is the empty one.
  const auto found = assets.Find(file, {""});
  if (!found) return std::nullopt;
  Guide guide;
  for (const XmlElement& element : LoadXmlFile(*found, "guide").children) {
    if (element.tag == "toc") {
      // A later <toc> replaces an earlier one as a whole.
      guide.toc = ReadToc(element);
    } else {
      guide.chapters.push_back(ReadChapter(element));
    }
  }
  // Tested after the whole file is read, so that all headers are known. A <toc> with only a header
  // keeps that header and gets its chapters filled in.
  if (guide.toc.chapters.empty()) {
    for (const Guide::Chapter& chapter : guide.chapters)
      guide.toc.chapters.push_back(chapter.header);
  }
  return guide;
}

}  // namespace wh
