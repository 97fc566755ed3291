#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/interface/widget.h"

namespace wh {

// The walkthrough book. It remembers its page in the saved state, and does not pause the level.
class StrategyGuide : public Widget {
 public:
  static constexpr int kContents = -1;

  explicit StrategyGuide(Level& level) : Widget(level, "int_strategy_guide") {}

  void Add(double layer) override;

  // Pages count from 1; one that the book lacks means the contents.
  void Show(int page);
  void Hide();
  bool isActive() const { return is_active_; }
  // The book or a page is still fading.
  bool IsAnimating() const;

 private:
  struct Entry {
    std::string text;
    int page = 0;
  };
  struct Page {
    std::string header;
    std::string text;
    std::vector<std::string> pictures;
  };
  struct Book {
    std::string title;
    std::vector<Entry> contents;
    std::vector<Page> pages;
  };

  Book ReadBook() const;
  int PageCount() const { return static_cast<int>(book_->pages.size()); }
  void Leaf(int step);
  void TurnTo(int page);
  void Build();
  void BuildContents();
  void BuildPage(const Page& page);
  void SetHeading(const std::string& title) const;
  void ImageShow(int slot) const;

  std::optional<Book> book_;
  int page_ = kContents;
  std::string on_screen_;  // the object of the page kind that is shown
  bool is_active_ = false;
};

}  // namespace wh
