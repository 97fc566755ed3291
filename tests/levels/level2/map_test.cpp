#include <string>

#include "engine/base/names.h"
#include "engine/content/pictures.h"
#include "engine/engine.h"
#include "game/core/level.h"
#include "levels/level2/level2_test.h"

namespace wh {
namespace {

class Level2MapTest : public Level2Test {
 protected:
  void OpenMap() { Do("until int_button_map\nclick int_button_map\nsettle"); }
  std::string Subtitle() { return Obj("txt_int_blackbartext").text(); }
};

// Each room of the chapter has its card; the street's visit has opened the bridge and the street.
TEST_F(Level2MapTest, AnOpenedCardTakesThePlayerThereAndAnUnopenedOneDoesNot) {
  SkipTo("opn_nearstation");
  StartIn("rm_nearstation", "settle\nwait 10");
  OpenMap();
  Shot("level2_map");
  for (const char* room :
       {"nearbridge", "nearstation", "policestation", "nearchapel", "swamp", "dreams"}) {
    SCOPED_TRACE(room);
    const bool opened = level().game.map_rooms.at(Name("rm_{}", room)).opened;
    EXPECT_EQ(Obj(Name("spr_int_map_rm_{}", room)).alpha(), opened ? 1 : 0);
    EXPECT_EQ(Obj(Name("spr_int_map_rm_{}_task", room)).picture().ends_with("/unknown"), !opened);
  }

  Do("click spr_int_map_rm_policestation\nwait 1");
  EXPECT_EQ(Subtitle(), "bbt_wrong_map_clk");
  EXPECT_EQ(status().room, "rm_nearstation");

  Do("click spr_int_map_rm_nearbridge\nsettle");
  EXPECT_EQ(status().room, "rm_nearbridge");
}

// An item's name, asked for just before the map opens, does not stay over the map.
TEST_F(Level2MapTest, AnItemsNameGoesAfterItsTimeOverTheMap) {
  SkipTo("use_gasoline");
  StartIn("rm_policestation");
  Give({"belt"});
  const Object belt = Obj("inv_belt");
  Do(Name("click {} {}\nclick int_button_map\nwait 1", belt.AbsolutePos().x, belt.AbsolutePos().y));
  ASSERT_EQ(Obj("txt_int_popup").text(), "pop_belt");
  Wait(2.5);
  EXPECT_FALSE(Obj("int_popup").visible());
}

// The map covers the room: what was said in the room goes as the map opens.
TEST_F(Level2MapTest, ACaptionOfTheRoomGoesAsTheMapOpens) {
  SkipTo("opn_nearstation");
  StartIn("rm_nearstation", "settle\nwait 10");
  level().interface.BBTShow("bbt_wrongapply", true);
  Wait(0.5);
  ASSERT_EQ(Subtitle(), "bbt_wrongapply");
  OpenMap();
  Wait(1);
  EXPECT_EQ(Obj("int_blackbartext_impl").alpha(), 0);
}

class Level2MapScreenTest : public Level2MapTest, public testing::WithParamInterface<Vec2> {};

// Once the dreams are reached every card is open, in reach on a narrow screen as on a wide one,
// and shows its room's own view, as it stands.
TEST_P(Level2MapScreenTest, EveryOpenedCardShowsItsRoomAndIsInReach) {
  screen_size_ = GetParam();
  SkipTo("use_taredtorch");
  StartIn("rm_dreams", "settle\nwait 10");
  OpenMap();
  Shot(Name("level2_map_all_{:.0f}", screen_size_.x));
  for (const char* room :
       {"nearbridge", "nearstation", "policestation", "nearchapel", "swamp", "dreams"}) {
    SCOPED_TRACE(room);
    const std::string card = Name("spr_int_map_rm_{}", room);
    EXPECT_EQ(Obj(card).alpha(), 1);
    EXPECT_TRUE(CanClick(card));
    EXPECT_THAT(Obj(card).picture(),
                testing::StartsWith(Name("assets/levels/level2/rm_{}/view", room)));
  }
  Do("click spr_int_map_rm_nearchapel\nsettle");
  EXPECT_EQ(status().room, "rm_nearchapel");
}

INSTANTIATE_TEST_SUITE_P(Screens, Level2MapScreenTest,
                         testing::Values(Vec2{1024, 768}, Vec2{1366, 768}),
                         [](const auto& info) { return Name("Width{:.0f}", info.param.x); });

// With the station's doors torn open and nothing left at the bridge, the hint leads on to the
// police station, which the map does not show before its first visit: it offers the square outside,
// with its picture, and goes there.
TEST_F(Level2MapTest, TheHintOffersTheNextPlaceWithItsPicture) {
  SkipTo("opn_policestation");
  StartIn("rm_nearbridge", "settle\nwait 10");
  Do("click int_button_hint\nwait 1");
  Shot("level2_hint_policestation");
  const std::string picture = Obj("spr_int_dialog_hint").picture();
  EXPECT_EQ(picture, "assets/levels/level2/rm_nearstation/miniback");
  EXPECT_TRUE(engine().pictures().Exists(picture));

  Do("click obj_int_dialog_hint_teleport\nsettle");
  EXPECT_EQ(status().room, "rm_nearstation");
}

struct PlaceStage {
  const char* next;     // the first event not done
  const char* room;     // where the hint then offers to go
  const char* picture;  // that room's miniature then
};

class Level2HintPictureTest : public Level2MapTest,
                              public testing::WithParamInterface<PlaceStage> {};

// The hint's offer and the map show a place as it stands: the near chapel with its web and shut
// gate at first, without the web once the spider has undone it, and with the gate open once its
// riddles are answered; the dreams with their cake grown into the ladder, and their cloud gate
// open.
TEST_P(Level2HintPictureTest, ShowsThePlaceAsItStands) {
  SkipTo(GetParam().next);
  StartIn("rm_nearstation", "settle\nwait 10");
  Do("click int_button_hint\nwait 1");
  Shot(Name("level2_hint_{}_{}", GetParam().room, GetParam().picture));
  const std::string picture = Obj("spr_int_dialog_hint").picture();
  EXPECT_EQ(picture, Name("assets/levels/level2/rm_{}/{}", GetParam().room, GetParam().picture));
  EXPECT_TRUE(engine().pictures().Exists(picture));
  // The map's card of the place shows it as it stands too.
  Do("click obj_int_button_map\nwait 1");
  std::string card = GetParam().picture;
  card.replace(0, std::string_view("miniback").size(), "view");
  EXPECT_EQ(Obj(Name("spr_int_map_rm_{}", GetParam().room)).picture(),
            Name("assets/levels/level2/rm_{}/{}", GetParam().room, card));
}

INSTANTIATE_TEST_SUITE_P(
    Stages, Level2HintPictureTest,
    testing::Values(PlaceStage{"use_spider", "nearchapel", "miniback"},
                    PlaceStage{"opn_bigtree", "nearchapel", "miniback_win_cobweb"},
                    PlaceStage{"use_ballerina", "nearchapel", "miniback_win_talkinggate"},
                    PlaceStage{"get_ballerina", "dreams", "miniback_use_ladder"},
                    PlaceStage{"use_divinationpowder", "dreams", "miniback_opn_birds"}),
    [](const auto& info) { return Name("{}_{}", info.param.room, info.param.picture); });

// Every place of the chapter has a picture for the hint's offer to go there.
TEST_F(Level2MapTest, EveryPlaceHasAPictureToBeOffered) {
  StartIn("rm_nearbridge");
  for (const char* room :
       {"nearbridge", "nearstation", "policestation", "nearchapel", "swamp", "dreams"}) {
    SCOPED_TRACE(room);
    EXPECT_TRUE(engine().pictures().Exists(Name("assets/levels/level2/rm_{}/miniback", room)));
  }
}

}  // namespace
}  // namespace wh
