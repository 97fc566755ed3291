/*
 * Plays hidden-object scenes whose first stage is on the picture panel, driving them by clicks and
 * drags and checking the objects, the panel's countdown and the progress record. With use_ho_items
 * set, finding a picture only makes its panel item draggable, and the task counts once that item
 * reaches the socket. Each test fills in plan_ before Enter, which builds the scene from it.
 */
#include "engine/services/cursors.h"
#include "game/interface/panels/attic.h"
#include "game/interface/panels/panel_control.h"
#include "game/mechanics/cursor_kinds.h"

namespace wh {
namespace {

using PictureSceneTest = AtticTest;

TEST_F(PictureSceneTest, OnlyPicturesInViewCanBeFoundAndTheSceneIsWonAcrossAResume) {
  plan_.pictures = Things(9);
  Enter();
  Shot("pictures");
  EXPECT_FALSE(CanFind("teapot"));
  Find({"comb"});
  // Seven of the nine pictures are in view at first. Finding one brings in the eighth, teapot,
  // while the ninth, compass, has to wait for another find.
  EXPECT_TRUE(CanFind("teapot"));
  EXPECT_FALSE(CanFind("compass"));

  ResumeInAttic();
  EXPECT_FALSE(Obj("spr_attic_comb"));
  EXPECT_FALSE(Obj("itm_attic_comb"));
  EXPECT_FALSE(CanFind("compass"));
  Find({"key", "umbrella", "stethoscope", "feather", "hourglass", "scissors", "teapot"});
  Find({"compass"});
  TakeReward();
}

TEST_F(PictureSceneTest, AMarkedPictureStaysUnfindableWhenItComesIntoView) {
  plan_.pictures = Things(9);
  plan_.marked = {"teapot"};
  Enter();
  // Two finds bring both waiting pictures into view, so the mark on teapot is the only difference
  // between them.
  Find({"key", "comb"});
  EXPECT_FALSE(CanFind("teapot"));
  EXPECT_TRUE(CanFind("compass"));
}

TEST_F(PictureSceneTest, TheWordPanelTakesOverForTheSecondStage) {
  plan_.pictures = Things(2);
  plan_.word_stages = {Words({"ring"})};
  Enter();
  Find({"key", "comb"});
  EXPECT_EQ(completions_, 0);
  EXPECT_EQ(Word(1).ShownText(), "Ring");
  Find({"ring"});
  TakeReward();
}

TEST_F(PictureSceneTest, AFoundPictureCountsOnlyOnceItIsUsed) {
  plan_.pictures = Things(2);
  plan_.configure = [](HoScene& scene) { scene.use_ho_items = true; };
  Enter();
  EXPECT_FALSE(CanClick("itm_attic_key"));
  Find({"key"});
  EXPECT_TRUE(CanClick("itm_attic_key"));

  ResumeInAttic();
  EXPECT_FALSE(Obj("spr_attic_key"));
  EXPECT_EQ(Obj("spr_attic_key_2").alpha(), 1);
  // The found picture still counts as open after the resume, because its item has not been used
  // yet.
  EXPECT_EQ(level().panels.itempanel_countdown, 2);
  Drag("itm_attic_key", "obj_attic_socket");
  Settle();
  EXPECT_FALSE(Obj("itm_attic_key"));
  EXPECT_EQ(level().panels.itempanel_countdown, 1);
  EXPECT_EQ(record().found.size(), 1u);
  EXPECT_TRUE(record().found_items_for_use.empty());
}

TEST_F(PictureSceneTest, AFoundPictureDroppedAmissFliesBackIntoItsSlot) {
  plan_.pictures = Things(2);
  plan_.configure = [](HoScene& scene) { scene.use_ho_items = true; };
  Enter();
  Find({"key"});
  Drag("itm_attic_key", "300 200");
  // Checked before settling: the item is still up near the drop point, on its way back to the
  // slot.
  EXPECT_LT(Obj("itm_attic_key").AbsolutePos().y, 300);
  Settle();
  const Object holder = Obj("itm_int_itempanel_attic_key");
  EXPECT_EQ(holder.parent(), "sub_int_itempanel_attic_key");
  EXPECT_EQ(holder.pos(), (Vec2{0, 0}));
  EXPECT_EQ(holder.scale().x, 0.75);
  EXPECT_EQ(level().panels.itempanel_countdown, 2);

  Drag("itm_attic_key", "obj_attic_socket");
  Settle();
  EXPECT_FALSE(Obj("itm_attic_key"));
}

TEST_F(PictureSceneTest, APictureTakenAwayWhileDraggedLeavesNoDragBehind) {
  plan_.pictures = Things(2);
  plan_.configure = [](HoScene& scene) { scene.use_ho_items = true; };
  Enter();
  Find({"key"});
  const Vec2 from = Obj("itm_attic_key").AbsolutePos();
  // The steps are written out because the button has to stay down while the item is removed; Drag
  // would release it.
  Do(Name("move {} {}\npress\nmove 400 300\nwait 0.2", from.x, from.y));
  ASSERT_EQ(engine().cursors().current(), CURSOR_NULL);

  level().panels.ItemPanelItemRemove("itm_attic_key", 1, false);
  EXPECT_EQ(engine().cursors().current(), CURSOR_DEFAULT);
  Do("move 300 200\nrelease\nsettle");
  EXPECT_FALSE(Obj("itm_int_itempanel_attic_key"));
  EXPECT_EQ(Obj("hub_int_itempanel_attic_comb").x(), 0) << "the next picture closes the gap";
}

}  // namespace
}  // namespace wh
