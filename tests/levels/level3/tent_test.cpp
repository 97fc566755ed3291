#include "levels/level3/tent_test.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/folders.h"
#include "engine/base/names.h"
#include "game/interface/interface.h"
#include "game/mechanics/items.h"

namespace wh {
namespace {

constexpr char kInventory[] = "levels/level3/mod_inventory3.xml";

// The items that the tent takes from other places, as the chapter's inventory holds them.
struct Borrowed {
  const char* item;
  const char* xml;
};
constexpr Borrowed kBorrowed[] = {
    {"lvl3radio", R"(<inv_item name="lvl3radio" icon="pocket-radio" tint="bone"/>)"},
    {"amuletvelin", R"(<inv_item name="amuletvelin" icon="eagle-emblem" tint="bone"/>)"},
    {"lvl3lamp", R"(<inv_item name="lvl3lamp" icon="old-lantern" tint="bone"/>)"},
    {"safecode", R"(<inv_item name="safecode" icon="notebook" tint="bone"/>)"},
    {"vhstape", R"(<inv_item name="vhstape" icon="audio-cassette" tint="bone"/>)"},
    {"bentwire", R"(<inv_item name="bentwire" icon="wire-coil" tint="bone"/>)"},
    {"puzzlepart", R"(<inv_parts name="puzzlepart" count="4" icon="puzzle" tint="bone"/>)"},
    {"oldlamp", R"(<inv_complex name="oldlamp" icon="old-lantern" tint="bone"/>)"},
    {"lunchbox", R"(<inv_complex name="lunchbox" icon="wooden-crate" tint="bone"/>)"},
};

std::string BuiltInInventory() {
  for (const std::string& folder : FindAssetFolders(ExecutableFolder(), "")) {
    std::ifstream file(folder + "/" + kInventory);
    if (!file) continue;
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }
  return {};
}

}  // namespace

TentTest::TentTest() {
  std::string inventory = BuiltInInventory();
  std::string missing;
  for (const Borrowed& stand_in : kBorrowed) {
    if (inventory.find(Name("\"{}\"", stand_in.item)) == std::string::npos) missing += stand_in.xml;
  }
  const auto hub = inventory.find("</obj>");
  if (hub != std::string::npos) inventory.insert(hub, missing);
  own_assets_.Write(kInventory, inventory);
  extra_assets_.insert(extra_assets_.begin(), own_assets_.path());
}

void TentTest::StartAt(std::string_view event) {
  SkipTo(event);
  StartIn("rm_insidetent");
}

void TentTest::Give(const std::vector<std::string>& items) {
  for (const std::string& item : items) level().interface.InventoryItemAdd("inv_" + item);
  Settle();
}

void TentTest::GiveParts(const std::string& item) {
  level().interface.InventoryItemAdd("inv_" + item, {},
                                     [this, item] { level().items.GetMultyObject(item, 4); });
  Settle();
}

std::string TentTest::Caption() { return Obj("txt_int_blackbartext").text(); }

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
