#pragma once

#include <string>
#include <vector>

#include "game/interface/widget.h"

namespace wh {

// Modal windows, one above the other over a dark backdrop. Only the top one takes input.
class WindowStack : public Widget {
 public:
  explicit WindowStack(Level& level) : Widget(level, "int_window") {}

  void Add(double layer) override;

  // The object `window` grows from `pos_beg` to `pos_end`, unless it is on the stack already.
  void Show(const std::string& window, Vec2 pos_beg = kFieldCentre, Vec2 pos_end = kFieldCentre);
  // It shrinks back to where it came from. Does nothing when it is not on the stack.
  void Hide(const std::string& window);

  // The back key: closes the topmost modal thing, be it a window or not. False when there is none.
  bool GetIntShown();

  bool IsEmpty() const { return stack_.empty(); }
  bool IsAnimating() const;

 private:
  struct Entry {
    std::string window;
    Vec2 return_point;
  };

  void FadeBackdrop(bool on) const;
  void Shade(const std::string& window, bool covered) const;
  void GiveInputIfOnTop(const std::string& window) const;
  void CloseTopWindow();
  bool CloseChapterOverlay();

  std::vector<Entry> stack_;  // bottom first
};

}  // namespace wh
