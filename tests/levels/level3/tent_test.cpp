/*
 * Drives the tent through the pointer and the inventory, then reads back the caption, the sounds
 * played and the saved puzzle layouts. StartAt comes first, since the other helpers act on the
 * running level.
 */
#include "levels/level3/tent_test.h"

#include <algorithm>

#include "engine/base/names.h"
#include "game/interface/interface.h"
#include "game/mechanics/items.h"

namespace wh {

void TentTest::StartAt(std::string_view event) {
  SkipTo(event);
  StartIn("rm_insidetent");
}

void TentTest::Give(const std::vector<std::string>& items) {
  for (const std::string& item : items) level().interface.InventoryItemAdd("inv_" + item);
  Settle();
}

void TentTest::GiveParts(const std::string& item) {
  // The callback copies `item`, because it may run after this call has returned. It counts four
  // parts under the name without "inv_".
  level().interface.InventoryItemAdd("inv_" + item, {},
                                     [this, item] { level().items.GetMultyObject(item, 4); });
  Settle();
}

std::string TentTest::Caption() { return Obj("txt_int_blackbartext").text(); }

// Matches part of the id, so a short name also counts longer ones.
int TentTest::Plays(std::string_view sound) {
  return static_cast<int>(std::ranges::count_if(mixer_.played, [&](const auto& played) {
    return played.id.find(sound) != std::string::npos;
  }));
}

Layout TentTest::Saved(const std::string& win) { return state().played().records[win].state; }

void TentTest::PushTile(int tile) {
  const std::string name = Name("spr_lvl3safe_button_{}", tile);
  Click(name);
  Settle();
  Click(name);
  Settle();
}

void TentTest::PressButton(int button) {
  Click(Name("spr_lvl3safe2_button_{}", button));
  Settle();
}

}  // namespace wh
