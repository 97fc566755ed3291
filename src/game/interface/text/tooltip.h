#pragma once

#include <string>
#include <vector>

#include "game/interface/widget.h"

namespace wh {

// The small framed caption that names what lies under the pointer. The names of items and places
// stand above the inventory bar instead, and go away by themselves.
class Tooltip : public Widget {
 public:
  explicit Tooltip(Level& level) : Widget(level, "int_popup") {}

  void Add(double layer) override;

  // Comes up after a short delay; the latest request wins.
  void Show(const std::string& key, std::vector<std::string> args = {});
  void Hide();

 private:
  void Appear(const std::string& key, const std::vector<std::string>& args);
  bool NamesItem(const std::string& key) const;

  bool ishide_ = true;
};

}  // namespace wh
