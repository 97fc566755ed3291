/*
 * Turns a Text into runs of one colour each, placed relative to an anchor at the origin. Resolve
 * fetches the string and splits it into plain text and colour spans, Masked may swap it for dots,
 * and LineBreaker breaks it into lines and cuts those at the spans. Spans are byte offsets and
 * lines are views into the same plain string, so that string must stay unchanged while the layout
 * is made.
 */
#include "engine/draw/text_layout.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/base/names.h"
#include "engine/base/utf8.h"
#include "engine/content/strings.h"
#include "engine/engine.h"
#include "engine/platform/platform.h"

namespace wh {
namespace {

constexpr std::string_view kColorOpen = "[color=#";
constexpr std::string_view kColorClose = "[/color]";
constexpr size_t kColorDigits = 6;
constexpr size_t kPlaceholderSize = 3;
constexpr std::string_view kMaskDot = "•";

// A text without its markup.
struct Styled {
  struct Span {
    size_t begin = 0;  // it lasts until the next one begins
    std::optional<Color> color;
  };

  std::string plain;
  // Starts with one uncoloured span at 0, so there is a last span to compare with from the
  // beginning.
  std::vector<Span> spans{Span{}};
};

// The colour of the opening tag that `text` starts with.
std::optional<Color> OpeningColor(std::string_view text) {
  if (!text.starts_with(kColorOpen)) return std::nullopt;
  text.remove_prefix(kColorOpen.size());
  // The bracket must stand right after six digits, and all six must parse as hexadecimal:
  // "[color=#ff8000]" gives 1, 0.502, 0. A tag that fails stays in the text as written.
  if (text.find(']') != kColorDigits) return std::nullopt;
  unsigned rgb = 0;
  const char* end = text.data() + kColorDigits;
  if (std::from_chars(text.data(), end, rgb, 16).ptr != end) return std::nullopt;
  return Color{(rgb >> 16) / 255.0, (rgb >> 8 & 0xff) / 255.0, (rgb & 0xff) / 255.0};
}

// The argument for the placeholder that `text` starts with.
const std::string* Argument(std::string_view text, const std::vector<std::string>& args) {
  if (text.size() < kPlaceholderSize || text[0] != '{' || text[2] != '}') return nullptr;
  // A character below '0' gives a negative number that wraps to a huge index, so the one test
  // against the size refuses it too.
  const auto index = static_cast<size_t>(text[1] - '0');
  return index < args.size() ? &args[index] : nullptr;
}

// Arguments go in as the markup comes out, so nothing in them is ever taken for a tag.
Styled ParseMarkup(std::string_view markup, const std::vector<std::string>& args) {
  Styled styled;
  // The colours now open, innermost last. The bottom entry is "no colour" and is never popped, so
  // a stray closing tag is kept as text.
  std::vector<std::optional<Color>> open{std::nullopt};
  while (!markup.empty()) {
    if (const auto color = OpeningColor(markup)) {
      open.push_back(color);
      markup.remove_prefix(kColorOpen.size() + kColorDigits + 1);
    } else if (open.size() > 1 && markup.starts_with(kColorClose)) {
      open.pop_back();
      markup.remove_prefix(kColorClose.size());
    } else if (const std::string* argument = Argument(markup, args)) {
      styled.plain += *argument;
      markup.remove_prefix(kPlaceholderSize);
    } else {
      // Going byte by byte does not break characters apart: in UTF-8 the bytes of '[' and '{'
      // never occur inside a longer one.
      styled.plain += markup.front();
      markup.remove_prefix(1);
    }
    // A span begins only where the colour changes. Tags with nothing between them can leave an
    // empty span, which AddRuns skips.
    if (styled.spans.back().color != open.back()) {
      styled.spans.push_back({styled.plain.size(), open.back()});
    }
  }
  return styled;
}

Styled Resolve(const Strings& strings, const Text& text) {
  // Literal text is not parsed, so brackets and braces in it show as they are.
  if (text.source == Text::Source::kLiteral) return {text.value};
  std::vector<std::string> placeholders;
  // Get receives "{0}", "{1}" and so on in place of the arguments; ParseMarkup puts in the real
  // ones.
  for (size_t i = 0; i < text.args.size(); ++i) placeholders.push_back(Name("{{{}}}", i));
  return ParseMarkup(strings.Get(text.value, placeholders), text.args);
}

// One dot for each character, not byte, and without the colour spans.
Styled Masked(const Styled& styled) {
  Styled dots;
  for (size_t left = utf8::Length(styled.plain); left > 0; --left) dots.plain += kMaskDot;
  return dots;
}

// The share of a block that lies before its anchor.
double ShareBefore(Align align) {
  return align == Align::kStart ? 0 : align == Align::kCentre ? 0.5 : 1;
}

class LineBreaker {
 public:
  LineBreaker(Graphics& graphics, const Text& text, Styled styled)
      : graphics_(graphics),
        text_(text),
        font_{text.font.face, text.font.size},
        styled_(std::move(styled)) {}

  // With three lines of height 20 centred vertically, top is -30 and the rows start at -30, -10
  // and 10. Lines gives at least one line, so even an empty text has a height and a caret.
  TextLayout Set() const {
    const std::vector<std::string_view> lines = Lines();
    const double line_height = graphics_.LineHeight(font_);
    const double height = line_height * lines.size();
    const double top = -height * ShareBefore(text_.valign);

    TextLayout layout{.shown = styled_.plain};
    double widest = 0;
    for (size_t row = 0; row < lines.size(); ++row) {
      const double width = Width(lines[row]);
      const Vec2 start{-width * ShareBefore(text_.align), top + line_height * row};
      AddRuns(lines[row], start, layout.runs);
      // Overwritten by each row, so the caret ends up after the last line.
      layout.caret = start + Vec2{width, 0};
      widest = std::max(widest, width);
    }
    layout.bounds = {-widest * ShareBefore(text_.align), top, widest, height};
    return layout;
  }

 private:
  double Width(std::string_view piece) const {
    return piece.empty() ? 0 : graphics_.TextWidth(piece, font_);
  }
  bool Fits(std::string_view piece) const { return text_.wrap <= 0 || Width(piece) <= text_.wrap; }

  // Views into the plain text.
  std::vector<std::string_view> Lines() const {
    std::vector<std::string_view> lines;
    const std::string_view plain = styled_.plain;
    // The `<=` gives an empty text, or one that ends in a newline, its last empty line: "a\n"
    // becomes "a" and "".
    for (size_t begin = 0; begin <= plain.size();) {
      const size_t end = std::min(plain.find('\n', begin), plain.size());
      std::string_view rest = plain.substr(begin, end - begin);
      do {
        lines.push_back(rest.substr(0, LineEnd(rest)));
        // Spaces at a break belong to neither line. LineEnd must return more than 0 for a
        // paragraph that is not empty, or this loop would not end.
        const size_t next = rest.find_first_not_of(' ', lines.back().size());
        rest.remove_prefix(std::min(next, rest.size()));
      } while (!rest.empty());
      begin = end + 1;
    }
    return lines;
  }

  // After the last word that fits; else after the last character that does, but at least one.
  size_t LineEnd(std::string_view paragraph) const {
    if (text_.wrap <= 0 || paragraph.empty()) return paragraph.size();
    size_t end = 0;
    while (end < paragraph.size()) {
      const size_t word = paragraph.find_first_not_of(' ', end);
      const size_t word_end = std::min(paragraph.find(' ', word), paragraph.size());
      // Measured from the start of the line, not summed word by word. If only seven characters of
      // "one two three" fit, `end` goes to 3, then 7, and stops there.
      if (!Fits(paragraph.substr(0, word_end))) break;
      end = word_end;
    }
    if (end > 0) return end;

    // Not even the first word fits, so it is split between characters. The first one is taken
    // unmeasured, so that a wrap narrower than a character still moves on.
    end = utf8::Next(paragraph, 0);
    while (end < paragraph.size() && Fits(paragraph.substr(0, utf8::Next(paragraph, end)))) {
      end = utf8::Next(paragraph, end);
    }
    return end;
  }

  void AddRuns(std::string_view line, Vec2 start, std::vector<TextLayout::Run>& runs) const {
    // Works only because the line is a view into styled_.plain.
    const size_t line_begin = line.data() - styled_.plain.data();
    const auto in_line = [&](size_t offset) {
      // Clamping makes spans outside the line empty. For a line over bytes 10 to 20 and spans at
      // 0, 14 and 30, the runs are 0 to 4 and 4 to 10.
      return std::clamp(offset, line_begin, line_begin + line.size()) - line_begin;
    };
    const auto& spans = styled_.spans;
    for (size_t i = 0; i < spans.size(); ++i) {
      const size_t begin = in_line(spans[i].begin);
      const size_t end = i + 1 < spans.size() ? in_line(spans[i + 1].begin) : line.size();
      if (begin == end) continue;
      runs.push_back({std::string(line.substr(begin, end - begin)),
                      start + Vec2{Width(line.substr(0, begin)), 0}, spans[i].color});
    }
  }

  Graphics& graphics_;
  const Text& text_;
  const Font font_;  // without the outline, which takes no room
  const Styled styled_;
};

}  // namespace

TextLayout LayOutText(Engine& engine, const Text& text) {
  Styled styled = Resolve(engine.strings(), text);
  // Masking follows Resolve, so the dots count the characters that would have shown, not the
  // markup.
  if (text.masked) styled = Masked(styled);
  return LineBreaker(engine.platform().graphics, text, std::move(styled)).Set();
}

}  // namespace wh
