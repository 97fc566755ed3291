/*
 * Tests the window over a row of names without any scene: which names are in view after scrolling,
 * revealing and removing. Every case builds its own window of three slots over six names, so none
 * depends on another.
 */
#include "game/interface/inventory/slot_window.h"

#include <gtest/gtest.h>

namespace wh {
namespace {

// Three slots over the one-letter names "a" to "f".
SlotWindow ScrolledBy(int steps) {
  SlotWindow window(3);
  for (const char letter : std::string_view("abcdef")) window.Append({letter});
  // Steps past the end do nothing, so nine steps stop at "def" like three.
  for (int i = 0; i < steps; ++i) window.Scroll(ScrollSide::kRight);
  return window;
}

std::string InView(const SlotWindow& window) {
  std::string letters;
  for (const std::string& name : window.names()) {
    if (window.IsInView(window.SlotOf(name))) letters += name;
  }
  return letters;
}

TEST(SlotWindow, ScrollsUpToEitherEndAndParksTheRest) {
  EXPECT_FALSE(ScrolledBy(0).Scroll(ScrollSide::kLeft));
  EXPECT_EQ(InView(ScrolledBy(9)), "def");
  // Names out of view are parked one slot beyond the edge: "a" is at -1 and not -3, "f" at 3 and
  // not 5.
  EXPECT_EQ(ScrolledBy(3).SlotOf("a"), -1);
  EXPECT_EQ(ScrolledBy(0).SlotOf("f"), 3);
}

TEST(SlotWindow, RevealsANameWithTheShortestMove) {
  const std::pair<const char*, const char*> cases[] = {
      {"a", "abc"}, {"b", "bcd"}, {"d", "bcd"}, {"f", "def"}, {"absent", "bcd"}};
  for (const auto& [name, shown] : cases) {
    SlotWindow window = ScrolledBy(1);
    // Reveal tells whether the window moved. It starts at "bcd", so true is expected just where
    // the view changes.
    EXPECT_EQ(window.Reveal(name), std::string(shown) != "bcd") << name;
    EXPECT_EQ(InView(window), shown) << name;
  }
}

TEST(SlotWindow, StaysFullWhenANameLeaves) {
  const std::tuple<int, const char*, const char*> cases[] = {
      {0, "b", "acd"}, {2, "a", "cde"}, {2, "d", "bce"}, {2, "f", "cde"}, {2, "absent", "cde"}};
  for (const auto& [scrolled, name, shown] : cases) {
    SlotWindow window = ScrolledBy(scrolled);
    window.Remove(name);
    EXPECT_EQ(InView(window), shown) << name;
  }
}

}  // namespace
}  // namespace wh
