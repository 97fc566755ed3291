#pragma once

#include <string_view>

namespace wh::cheater {

// What tells the two phone panels apart.
struct PhoneVariant {
  std::string_view name;    // its value of "cheater.phone_panel"
  std::string_view folder;  // holds its "cheater_ios" and "keyboard" assets
  // The later panel has the long test list, which closes after a press, and the placement tests.
  bool is_later;
};

inline constexpr PhoneVariant kPhoneVariants[] = {
    {"later", "assets/levels/common/port", true},
    {"earlier", "assets/levels/common", false},
};

}  // namespace wh::cheater
