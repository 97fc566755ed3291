/*
 * Plays an inventory item that opens as a close-up, takes a part and turns into another item. A
 * small inventory class and its XML scene declare the chest, and the fixture registers both and
 * starts the chapter in a bare room. Each test calls OpenChest first, which leaves the close-up
 * open with the lid used, and then takes one of two ways to the gem.
 */
#include "story/chapter_inventory.h"

#include "game/fixture_level.h"
#include "game/interface/interface.h"
#include "game/mechanics/event_flags.h"
#include "game/mechanics/items.h"

namespace wh {
namespace {

using namespace steps;

// A chest that takes a lid, and then holds the gem.
class Toys : public ChapterInventory {
 public:
  explicit Toys(Level& level) : ChapterInventory(level, kFixtureLevel, "toys") {}

 private:
  void Declare() override {
    ComplexItem& chest = AddComplexItem("chest");
    chest.Use("lid").End(Enable("obj_complex_chest_gem_area"));
    // The area's name must match the one that the lid's use enables and the one that the outcome
    // in kInventory gives.
    chest.Becomes("gem", "obj_complex_chest_gem_area", Done("use_lid"));
  }
};

// The small chapter's inventory, with the chest.
constexpr char kInventory[] = R"xml(<scene>
  <inv_item name="key" icon="key" drop="rm_shed.use_key"/>
  <inv_item name="gem" icon="emerald" tint="green"/>
  <inv_item name="lid" icon="round-shield" tint="oak"/>
  <inv_complex name="chest" icon="chest" tint="oak"/>
  <obj name="obj_toys_complex_hub">
    <zone name="inv_complex_chest">
      <target in="complex_chest" item="lid" pos="0 -60" rect="200 160"/>
      <outcome in="complex_chest" thing="gem" area="obj_complex_chest_gem_area" pos="0 60" rect="300 200"/>
    </zone>
  </obj>
</scene>)xml";

class ComplexItemTest : public FixtureLevelTest {
 protected:
  ComplexItemTest() {
    catalogue_->Add<Toys>("assets/levels/fixture/mod_inventory");
    WriteAsset("assets/levels/fixture/mod_inventory.xml", kInventory);
    AddRoom("rm_porch", R"(<obj name="rm_porch"/>)");
    AddEvents({"use_lid"});
    AddStrings({{"pop_lid", "A lid"}, {"pop_chest", "A chest"}});
    profile_.played().common.currentroom = "rm_porch";
  }

  // Holding the chest and its lid, with the chest open.
  void OpenChest() {
    StartChapter();
    level().items.InventoryComplexItemAdd("inv_chest");
    level().interface.InventoryItemAdd("inv_lid");
    Settle();
    Click("inv_chest");
    Settle();
    // A failed ASSERT returns from this helper only; the test that called it still runs on.
    ASSERT_EQ(level().interface.GetCurrentComplexInv(), "inv_complex_chest");
    // The scene spells out no such object: its name is made of the target's `in` and `item`,
    // complex_chest and lid.
    Drag("inv_lid", "obj_complex_chest_use_lid");
    Settle();
    ASSERT_TRUE(level().flags.IsEventDone("use_lid"));
  }
  bool Holds(const std::string& item) { return std::ranges::count(status().inventory, item) > 0; }
};

TEST_F(ComplexItemTest, APartMakesTheResultThatAClickTakesInPlaceOfTheItem) {
  OpenChest();
  EXPECT_FALSE(Holds("inv_lid"));
  // The lid is spent by now, but the gem stays in the close-up until it is taken.
  EXPECT_FALSE(Holds("inv_gem"));
  Click("obj_complex_chest_gem_area");
  Settle();
  EXPECT_TRUE(level().flags.IsEventDone("get_gem"));
  EXPECT_TRUE(Holds("inv_gem"));
  EXPECT_FALSE(Holds("inv_chest"));
  EXPECT_EQ(level().interface.GetCurrentComplexInv(), "");
}

TEST_F(ComplexItemTest, ClosingAFinishedCloseUpHandsOverTheResult) {
  OpenChest();
  // The first click, in OpenChest, opened the close-up; this one closes it, with the gem never
  // clicked.
  Click("inv_chest");
  Settle();
  EXPECT_EQ(level().interface.GetCurrentComplexInv(), "");
  EXPECT_TRUE(level().flags.IsEventDone("get_gem"));
  EXPECT_TRUE(Holds("inv_gem"));
  EXPECT_FALSE(Holds("inv_chest"));
}

}  // namespace
}  // namespace wh
