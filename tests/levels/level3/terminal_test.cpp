/*
 * Enters the terminal hall at a chosen point of the story, then drags inventory items onto targets
 * and counts sounds by part of their id.
 */
#include "levels/level3/terminal_test.h"

#include <algorithm>

#include "game/interface/inventory/inventory_bar.h"

namespace wh {

void TerminalTest::StartAt(std::string_view event) {
  StandIn("rm_outsideterminal", "terminal");
  SkipTo(event);
  StartIn("rm_terminal");
}

void TerminalTest::DropOn(const std::string& item, std::string_view target) {
  const auto& bar = *level().Find<InventoryBar>();
  // Ten taps at most, so an item the bar never reaches cannot hang the test.
  for (int left = 10; left > 0 && !bar.ArrowTowards(item).empty(); --left) {
    Do("tap " + bar.ArrowTowards(item));
  }
  Do(Name("drag {} to {}", item, target));
}

int TerminalTest::Plays(std::string_view sound) {
  return static_cast<int>(std::ranges::count_if(mixer_.played, [&](const auto& played) {
    return played.id.find(sound) != std::string::npos;
  }));
}

}  // namespace wh
