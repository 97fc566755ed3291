/*
 * Tests the panel that shows pictures of the things to find in a room, seven at a time out of ten.
 * The fixture builds an attic with ten things and their ten pictures, which the panel borrows
 * while it is shown and returns when it hides. Scrolling, finds, hints and drops are then judged
 * by which pictures are fully in view.
 */
#include "game/interface/panels/item_panel.h"

#include "game/fixture_level.h"
#include "game/interface/inventory/inventory_bar.h"
#include "game/interface/messages.h"

namespace wh {
namespace {

constexpr int kPictures = 10;
constexpr char kLeft[] = "obj_int_itempanel_btn_left";
constexpr char kRight[] = "obj_int_itempanel_btn_right";

class ItemPanelTest : public FixtureLevelTest {
 protected:
  ItemPanelTest() {
    AddRoom("rm_attic", R"xml(
      <obj name="rm_attic">
        <backdrop><svg viewBox="-171 0 1366 768"><part name="plank_wall"/></svg></backdrop>
        <repeat count="10" pos="100 300" step="90 0">
          <spr name="spr_attic_$i" icon="key" tint="brass" input="1"/>
        </repeat>
        <obj name="obj_attic_items">
          <repeat count="10"><spr name="itm_attic_$i" icon="key" tint="bone" size="90" input="1"/></repeat>
        </obj>
      </obj>)xml");
    profile_.played().common.currentroom = "rm_attic";
  }

  static std::string Picture(int n) { return Name("itm_attic_{}", n); }
  ItemPanel& panel() { return *level().Find<ItemPanel>(); }

  void ShowPanel() {
    std::vector<HoItem> items;
    for (int n = 1; n <= kPictures; ++n)
      items.push_back({Picture(n), false, Name("spr_attic_{}", n)});
    // The panel takes the place of the inventory bar, so the bar is sent away as well.
    panel().Show(items);
    level().Find<InventoryBar>()->ShowForTaskHeader();
    Wait(1.5);
  }

  // The numbers of the pictures that show in full.
  std::vector<int> InView() {
    std::vector<int> numbers;
    for (int n = 1; n <= kPictures; ++n) {
      const Object hub = Obj(Name("hub_int_itempanel_attic_{}", n));
      // A picture that is still fading, growing or locked does not count, so a list taken too
      // early comes out short.
      if (hub.alpha() == 1 && hub.scale().x == 1 && CanClick(Picture(n))) numbers.push_back(n);
    }
    return numbers;
  }
};

TEST_F(ItemPanelTest, QuickScrollingLeavesEveryPictureInViewVisible) {
  screen_size_.x = 1024;
  StartChapter();
  ShowPanel();
  EXPECT_FALSE(CanClick(kLeft));
  // Quick clicks each count here. With ten pictures the first one in view can be 1 to 4, and the
  // clicks lead it through 2, 1, 2, 3, 4 and 3, which leaves 3 to 9 showing.
  for (const char* arrow : {kRight, kLeft, kRight, kRight, kRight, kLeft}) Click(arrow);
  Wait(0.5);
  Shot("item_panel");
  EXPECT_EQ(InView(), (std::vector{3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(ItemPanelTest, AFindFliesIntoItsPictureWhichMakesRoomForTheNext) {
  StartChapter();
  ShowPanel();
  // The picture is deleted by the callback, so it must outlast the first part of the flight.
  panel().HoItemContourFindAnim("spr_attic_2", Picture(2),
                                [this] { panel().DeleteObject(Picture(2)); });
  Wait(0.3);
  Shot("item_panel_find");
  EXPECT_TRUE(Obj(Picture(2)));
  Wait(1);
  EXPECT_FALSE(Obj("spr_attic_2") || Obj("spr_attic_2_effect") || Obj(Picture(2)));
  // Picture 8 has moved up into the room that picture 2 left.
  EXPECT_EQ(InView(), (std::vector{1, 3, 4, 5, 6, 7, 8}));
}

TEST_F(ItemPanelTest, TheHintKeepsToWhatIsInViewAndCanBeFound) {
  StartChapter();
  ShowPanel();
  std::vector<std::string> answers;
  const Subscription shown = engine().bus().Subscribe<Command_Effect_ShowHoHint>(
      [&](const Command_Effect_ShowHoHint& hint) {
        // The find is the second of the hint's places.
        answers.push_back(hint.places.at(1).obj_name);
      });
  const Subscription none =
      engine().bus().Subscribe<Event_HoHint_NoObjects>([&] { answers.push_back("none"); });

  // Leaves 8, 9 and 10 to be found, none of which is in view at first. One step to the right
  // brings in 8, and once the panel is hidden a hint gives no answer at all.
  for (int n = 1; n <= 7; ++n) Obj(Name("spr_attic_{}", n)).SetInput(false);
  panel().ShowHoHint();
  Click(kRight);
  panel().ShowHoHint();
  panel().Hide();
  panel().ShowHoHint();
  EXPECT_EQ(answers, (std::vector<std::string>{"none", "spr_attic_8"}));
}

TEST_F(ItemPanelTest, PicturesKeepTheirOwnDropHandlerFromOneVisitToTheNext) {
  StartChapter();
  int drops = 0;
  // Set before the first visit, so the panel has to keep it through being shown three times.
  Obj(Picture(1)).On(Trigger::kDrop, [&] { ++drops; });
  ShowPanel();
  panel().Hide();
  Wait(1.5);
  // Hidden, the picture is back under its own parent and takes no clicks.
  EXPECT_EQ(Obj(Picture(1)).parent(), "obj_attic_items");
  EXPECT_FALSE(CanClick(Picture(1)));

  ShowPanel();
  panel().Hide();
  ShowPanel();  // before it has slid out
  Drag(Picture(1), "500 150");
  Wait(0.5);
  // One drop runs the handler once, however often the panel was shown.
  EXPECT_EQ(drops, 1);
  EXPECT_EQ(InView(), (std::vector{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_GT(Obj(Picture(1)).AbsolutePos().y, 700);
}

}  // namespace
}  // namespace wh
