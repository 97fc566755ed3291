#pragma once

#include <algorithm>

#include "cheater/developer_panels.h"
#include "game/fixture_level.h"

namespace wh {

// The fixture level in a developer build.
class PanelTest : public FixtureLevelTest {
 protected:
  PanelTest() {
    developer_build_ = true;
    AddDeveloperPanels(*catalogue_);
  }

  // "clk_1" to "clk_<count>", after the fixture's own three.
  void AddIdleEvents(int count) {
    std::vector<std::string> events;
    for (int number = 1; number <= count; ++number) events.push_back(Name("clk_{}", number));
    AddEvents(events);
  }

  void TogglePanel() { engine().Deliver(KeyPress{.code = 112, .alt = true}); }
  void Key(int code) { Do(Name("key {}", code)); }

  int DoneCount() {
    return std::ranges::count_if(state().played().records,
                                 [](const auto& record) { return record.second.done; });
  }
};

}  // namespace wh
