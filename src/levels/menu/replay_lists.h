#pragma once

#include <array>

namespace wh::menu {

// A scene or mini-game that the extras offer again. `name` is without its prefix.
struct ReplayEntry {
  const char* name;
  int chapter;
  int preview;  // the number of its picture
};

inline constexpr auto kHopNames = std::to_array<ReplayEntry>({
    {"getoutofcar", 1, 1},
    {"instroller", 1, 3},
    {"incave", 1, 2},
    {"thousandarmedstatue", 1, 4},
    {"intrunk", 2, 5},
    {"cctv", 2, 6},
    {"cube", 2, 7},
    {"notwaiting", 3, 10},
    {"ondesk", 3, 11},
    {"insidesuitcases", 3, 9},
    {"innightmare", 3, 8},
    {"checkpoint", 4, 13},
    {"insidebush", 4, 14},
    {"beasthouse", 4, 12},
    {"insidekiosk", 4, 15},
});

inline constexpr auto kMinigameNames = std::to_array<ReplayEntry>({
    {"insidefridge", 1, 3},
    {"backsupply", 1, 1},
    {"infilecabinet", 1, 2},
    {"insafe", 2, 5},
    {"memories", 2, 6},
    {"birds", 2, 4},
    {"flowers", 3, 8},
    {"final", 3, 7},
    {"ondoor", 4, 9},
    {"banishmonster", 4, 10},
    {"deerandbears", 4, 11},
});

}  // namespace wh::menu
