#pragma once

#include <string>
#include <vector>

#include "game/interface/widget.h"

namespace wh {

// String keys; the description may be empty.
struct PopupEntry {
  std::string title;
  std::string description{};
  Color title_color{1, 1, 1};
  Color description_color{1, 1, 1};
};

// Describes the achievement or collectable on which the pointer has come to rest.
class AchievementPopup : public Widget {
 public:
  explicit AchievementPopup(Level& level) : Widget(level, "int_popup_achievements") {}

  void Add(double layer) override;

  // Grows out of the pointer after a short delay, which a further request restarts.
  void Request(std::vector<PopupEntry> entries);
  // Also drops a pending request.
  void Hide();

 private:
  void Show(const std::vector<PopupEntry>& entries);
  // Answers the size of the texts.
  Vec2 LayOut(const std::vector<PopupEntry>& entries) const;

  bool ishideanim_ = false;
};

}  // namespace wh
