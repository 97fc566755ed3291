/*
 * Shows the guide as a book of numbered pages, read from XML at the first Show and kept
 * afterwards. `page_` is kContents, kEmpty or a page number from 1, and `on_screen_` names the
 * object that displays it. TurnTo fades the old object out before Build fills the next, because
 * all text pages share one object whose content must not change in view. ReadBook links the
 * contents entries to the first pages of their chapters.
 */
#include "game/interface/screens/strategy_guide.h"

#include <algorithm>
#include <array>

#include "engine/content/assets.h"
#include "engine/content/guide.h"
#include "game/interface/interface.h"
#include "game/mechanics/audio.h"
#include "game/port/port.h"

namespace wh {
namespace {

constexpr char kFolder[] = "assets/interface/guide";
constexpr char kContentsPage[] = "obj_int_strategy_guide_toc";
constexpr char kTextPage[] = "obj_int_strategy_guide_page";
constexpr char kEmptyPage[] = "obj_int_strategy_guide_empty";
constexpr char kImageWindow[] = "wnd_int_strategy_guide_image";

// Where a contents entry leads that matches no chapter.
constexpr int kEmpty = 0;
constexpr double kFadeTime = 0.6;
constexpr double kPageFadeTime = 0.2;

// Up to three pictures stand in one column, and more fill two, row by row.
Vec2 SlotPos(size_t index, size_t count) {
  constexpr double kLeft = 170, kMiddle = 270, kRight = 370;
  constexpr std::array kRows{-120.0, 20.0, 160.0};
  if (count <= kRows.size()) return {kMiddle, kRows[index]};
  // Odd indexes go right, and so does the last picture. Of five, index 4 stands alone on the right
  // of the third row. At most six fit, as index / 2 has to stay below three.
  const bool is_right = index % 2 == 1 || index == count - 1;
  return {is_right ? kRight : kLeft, kRows[index / 2]};
}

std::string AsBullets(std::string text) {
  constexpr std::string_view kBreak = Guide::kLineBreak;
  // Lines a and b with a break between them come out as "- a" and "- b", each on its own line; an
  // empty text gives a lone dash.
  for (size_t at = text.find(kBreak); at != text.npos; at = text.find(kBreak, at)) {
    text.replace(at, kBreak.size(), "\n- ");
  }
  return "- " + text;
}

Guide FindGuide(const Engine& engine, const std::string& language) {
  // For "de" this tries guide_de.xml, guide_en.xml and guide.xml. A file that raises a
  // ContentError is logged, and the next one gets its turn.
  for (const std::string& suffix : {"_" + language, std::string("_en"), std::string()}) {
    try {
      if (auto guide = LoadGuide(engine.assets(), Name("{}/guide{}.xml", kFolder, suffix))) {
        return *guide;
      }
    } catch (const ContentError& error) {
      engine.log().Line(error.what());
    }
  }
  engine.log().Line("[ interface.ERROR ][ int_strategy_guide ] No guide file can be read");
  // An empty guide still makes a book, with no entries and no pages, so Show needs no special
  // case.
  return {};
}

}  // namespace

void StrategyGuide::Add(double layer) {
  LoadImplementation();
  Mount(layer);
  root().SetEnabled(false);

  const auto bind_button = [this](std::string_view handler, Callback action) {
    Bind(handler, [this, action] {
      action();
      level_.audio.PlayCommon("aud_menu_clk");
    });
  };
  bind_button("ButtonCloseMouseDown", [this] { Hide(); });
  bind_button("ButtonTOCMouseDown", [this] { TurnTo(kContents); });
  bind_button("ButtonNextMouseDown", [this] { Leaf(1); });
  bind_button("ButtonPrevMouseDown", [this] { Leaf(-1); });
  Bind("ImageShow", [this](int slot) { ImageShow(slot); });
  Bind("ImageHide", [this] { level_.interface.WindowHide(kImageWindow); });
}

void StrategyGuide::Show(int page) {
  is_active_ = true;
  if (!book_) book_ = ReadBook();
  // All three kinds are reset, since a guide closed in the middle of a turn may have left one half
  // faded.
  for (const char* kind : {kContentsPage, kTextPage, kEmptyPage}) {
    Obj(kind).StopAnimations().SetAlpha(0).SetEnabled(false);
  }
  // With 10 pages, 11 opens the contents, while kEmpty is accepted and opens the empty page.
  page_ = page < kEmpty || page > PageCount() ? kContents : page;
  Build();

  root().SetEnabled(true);
  impl().SetInput(false).Animate(Prop::kAlpha, {{0, kLinear, 0}, {kFadeTime, kLinear, 1}},
                                 [this] { impl().SetInput(true); });
}

void StrategyGuide::Hide() {
  is_active_ = false;
  impl().SetInput(false).FadeTo(0, kFadeTime, kLinear, [this] {
    root().SetEnabled(false);
    if (engine().IsPhone()) root().ReleaseGraphics();
  });
}

bool StrategyGuide::IsAnimating() const {
  return impl().IsAnimating(Prop::kAlpha) || Obj(on_screen_).IsAnimating(Prop::kAlpha);
}

StrategyGuide::Book StrategyGuide::ReadBook() const {
  const Guide guide = FindGuide(engine(), level_.port.ios_lang());
  Book book{guide.toc.header, {}, {}};
  // Each entry leads to the empty page until a chapter claims it below.
  for (const std::string& text : guide.toc.chapters) book.contents.push_back({text, kEmpty});

  for (const Guide::Chapter& chapter : guide.chapters) {
    // The match is on the exact text, so a header that differs by one letter leaves its entry at
    // kEmpty.
    const auto entry = std::ranges::find(book.contents, chapter.header, &Entry::text);
    if (entry != book.contents.end() && !chapter.pages.empty()) {
      // This is taken before the chapter's pages are added: with four pages in the book, the
      // chapter starts at 5.
      entry->page = static_cast<int>(book.pages.size()) + 1;
    }
    for (const Guide::Page& source : chapter.pages) {
      Page& page = book.pages.emplace_back(Page{chapter.header, AsBullets(source.text), {}});
      for (const auto& [file] : source.images) {
        // Only the last extension is cut, so "a.b.png" gives "a.b"; a name without a dot stays
        // whole.
        page.pictures.push_back(Name("{}/screens/{}", kFolder, file.substr(0, file.rfind('.'))));
      }
    }
  }
  return book;
}

// Leafing past either end comes round to the contents.
void StrategyGuide::Leaf(int step) {
  int page = page_ + step;
  // From the contents, forward leads to page 1 and back to the last page. Back from page 1 gives
  // 0, which is out of range and so becomes the contents, as does any step from the empty page.
  if (page_ == kContents) page = step > 0 ? 1 : PageCount();
  TurnTo(page_ != kEmpty && page >= 1 && page <= PageCount() ? page : kContents);
}

void StrategyGuide::TurnTo(int page) {
  page_ = page;
  Obj(on_screen_).SetInput(false).FadeTo(0, kPageFadeTime, kLinear, [this] {
    // `on_screen_` still names the old object here. Build changes it, so the old one has to be
    // disabled first.
    Obj(on_screen_).SetEnabled(false);
    Build();
  });
}

void StrategyGuide::Build() {
  if (page_ == kContents) {
    BuildContents();
  } else if (page_ == kEmpty) {
    on_screen_ = kEmptyPage;
    SetHeading("");
  } else {
    // Pages count from 1 and the vector from 0.
    BuildPage(book_->pages[page_ - 1]);
  }
  const Object shown = Obj(on_screen_).SetActive(true).SetVisible(true);
  shown.FadeTo(1, kPageFadeTime, kLinear, [shown] { shown.SetInput(true); });
}

void StrategyGuide::BuildContents() {
  on_screen_ = kContentsPage;
  SetHeading(book_->title);
  int number = 0;
  for (const Entry& entry : book_->contents) {
    const Object slot = Obj("{}_chapter_{}", kContentsPage, ++number);
    // An entry whose slot isn't visible is logged and left out, and the numbering goes on.
    if (!slot.visible()) {
      engine().log().Write("[ interface.ERROR ][ int_strategy_guide ] Object < {} > missing!",
                           slot.name());
      continue;
    }
    const Object text = Obj("txt_{}_toc_chapter_{}", name(), number).SetLiteral(entry.text);
    // The press area comes from the drawn text, so the text must be set first. The handler keeps a
    // copy of the page number, not the entry.
    slot.SetInputRect(Rect::Centred(text.DrawnSize()))
        .On(Trigger::kPress, [this, page = entry.page] { TurnTo(page); });
  }
}

void StrategyGuide::BuildPage(const Page& page) {
  on_screen_ = kTextPage;
  SetHeading(page.header);
  Obj("txt_{}_page", name()).SetLiteral(page.text);
  for (size_t i = 0; i < Guide::kMaxImages; ++i) {
    const bool is_used = i < page.pictures.size();
    // The same slots serve every text page, so those beyond this page's pictures are switched off.
    const Object slot = Obj("{}_image_{}", kTextPage, i + 1).SetEnabled(is_used);
    if (!is_used) continue;
    slot.SetPos(SlotPos(i, page.pictures.size()));
    Obj("spr_{}_page_image_{}", name(), i + 1).SetPicture(page.pictures[i]);
  }
}

void StrategyGuide::SetHeading(const std::string& title) const {
  // Contents, empty page and text pages all pass through here, which keeps the state in step with
  // what is shown.
  state().strategy_guide_page = page_;
  Obj("txt_{}_title", name()).SetLiteral(title);
  // The contents carry no number, and the first text page is shown as 2.
  Obj("txt_{}_count", name()).SetLiteral(page_ == kContents ? "" : std::to_string(page_ + 1));
}

void StrategyGuide::ImageShow(int slot) const {
  // `slot` counts from 1, as BuildPage names the pictures. The window borrows the small picture's
  // file and opens from its position.
  const Object picture = Obj("spr_{}_page_image_{}", name(), slot);
  Obj("spr_{}_image", name()).SetPicture(picture.picture());
  level_.interface.WindowShow(kImageWindow, picture.AbsolutePos());
}

}  // namespace wh
