#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "game/interface/interface.h"
#include "levels/level3/camp_stand_in.h"

namespace wh {
namespace {

class Level3ItemsTest : public CampStandInTest {
 protected:
  // The chapter's own sounds heard since the last clear, in order, by their file names.
  std::vector<std::string> SoundsHeard() const {
    std::vector<std::string> heard;
    for (const auto& sound : mixer_.played) {
      const std::string name = sound.id.substr(sound.id.rfind('/') + 1);
      if (name.starts_with("aud_use_") || name.starts_with("aud_clk_") ||
          name.starts_with("aud_xx_") || name.starts_with("aud_inv_")) {
        heard.push_back(name);
      }
    }
    return heard;
  }
  int TakeSounds() const {
    return std::ranges::count_if(mixer_.played, [](const auto& sound) {
      return sound.id.find("aud_game_take_stuff") != std::string::npos;
    });
  }
  // Whether the hint's comet lands on the object.
  bool HintsAt(std::string_view object) {
    level().interface.ButtonHintReload(0);
    Do("wait 2\nclick obj_int_button_hint_button\nwait 1.1");
    const Object comet = Obj("fx_hint_place_int_complex_inv");
    if (!comet) return false;
    const Vec2 at = comet.AbsolutePos();
    const Vec2 target = Obj(object).AbsolutePos();
    return std::hypot(at.x - target.x, at.y - target.y) < 5;
  }
  long Slot(std::string_view item) {
    const auto& bar = status().inventory;
    return std::ranges::find(bar, item) - bar.begin();
  }
};

TEST_F(Level3ItemsTest, OilOnTheClosedLampOpensItStepByStepAndCountsEachClick) {
  SkipTo("clk_openlamp");
  StartIn("rm_evacuationcamp");
  GoToPlaceOf("clk_openlamp");
  mixer_.played.clear();
  Apply("inv_lvl3oil", "obj_complex_oldlamp_use_lvl3oil");
  EXPECT_EQ(SoundsHeard(),
            (std::vector<std::string>{"aud_use_lvl3oil", "aud_clk_openlamp", "aud_clk_lampoilcover",
                                      "aud_clk_lampoldwick"}));
  for (const char* event : {"clk_openlamp", "clk_lampoilcover", "clk_lampoldwick", "use_lvl3oil"}) {
    EXPECT_TRUE(IsDone(event)) << event;
  }
  EXPECT_FALSE(Obj("obj_complex_oldlamp_clk_lampoilcover"));
  EXPECT_FALSE(Obj("obj_complex_oldlamp_clk_lampoldwick"));
  EXPECT_FALSE(Holds("inv_lvl3oil"));
  // The fuse and the matches still hold the star up.
  EXPECT_TRUE(IsLit("oldlamp"));
}

// A click on the place of a part still to come says what is missing there.
TEST_F(Level3ItemsTest, EachEmptyPlaceOfTheOpenLampSaysWhatItLacks) {
  SkipTo("clk_openlamp");
  StartIn("rm_evacuationcamp");
  Play({"clk_openlamp", "clk_lampoilcover", "clk_lampoldwick"});
  for (const char* part : {"lvl3oil", "fuse", "matches"}) {
    SCOPED_TRACE(part);
    const std::string place = Name("obj_complex_oldlamp_use_{}", part);
    Click(place);
    Do("settle\nwait 0.5");  // the remark before it fades out first
    EXPECT_EQ(Obj("txt_int_blackbartext").text(), "bbt_" + place);
    Apply(Name("inv_{}", part), place);
  }
  EXPECT_TRUE(CanClick("obj_complex_oldlamp"));
}

// The glass, where the match is struck, speaks of the flame only once the oil and the wick are in:
// before that, a click on it or a wrong thing held to it says what the lamp still lacks.
TEST_F(Level3ItemsTest, TheLampsGlassSaysWhatItLacksBeforeTheFlame) {
  SkipTo("clk_openlamp");
  StartIn("rm_evacuationcamp");
  Play({"clk_openlamp", "clk_lampoilcover", "clk_lampoldwick"});
  const struct {
    const char* before;
    const char* line;
  } cases[] = {
      {nullptr, "bbt_obj_complex_oldlamp_use_lvl3oil"},
      {"use_lvl3oil", "bbt_obj_complex_oldlamp_use_fuse"},
      {"use_fuse", "bbt_obj_complex_oldlamp_use_matches"},
  };
  const std::string glass = "obj_complex_oldlamp_use_matches";
  for (const auto& [before, line] : cases) {
    SCOPED_TRACE(before ? before : "nothing in");
    if (before) Play({before});
    level().interface.BBTHide();
    Do("wait 1");
    Click(glass);
    Do("settle\nwait 0.5");
    EXPECT_EQ(Obj("txt_int_blackbartext").text(), line) << "clicked";
    level().interface.BBTHide();
    Do("wait 1");
    Apply("inv_sedative", glass);
    Do("wait 0.5");
    EXPECT_EQ(Obj("txt_int_blackbartext").text(), line) << "the sedative held to it";
    EXPECT_TRUE(Holds("inv_sedative"));
  }
}

TEST_F(Level3ItemsTest, TheFuseAfterTheDoorAloneOpensTheRestOfTheWay) {
  SkipTo("clk_openlamp");
  StartIn("rm_evacuationcamp");
  Play({"clk_openlamp"});
  mixer_.played.clear();
  Apply("inv_fuse", "obj_complex_oldlamp_use_fuse");
  EXPECT_EQ(SoundsHeard(), (std::vector<std::string>{"aud_use_fuse", "aud_clk_lampoilcover",
                                                     "aud_clk_lampoldwick"}));
  EXPECT_TRUE(IsDone("clk_lampoldwick") && IsDone("use_fuse"));
}

TEST_F(Level3ItemsTest, TheMatchesAreStruckAtTheWickWhereItIsDrawn) {
  SkipTo("clk_openlamp");
  StartIn("rm_evacuationcamp");
  GoToPlaceOf("use_matches");
  Play({"use_lvl3oil"});
  Play({"use_fuse"});
  EXPECT_EQ(Obj("spr_complex_oldlamp_wick_new").alpha(), 1) << "the wick to light is not drawn";
  const auto wick = Obj("spr_complex_oldlamp_wick_new").AbsolutePos();
  Drag("inv_matches", Name("{} {}", wick.x, wick.y));
  Do("settle");
  EXPECT_TRUE(IsDone("use_matches"));
  EXPECT_TRUE(CanClick("obj_complex_oldlamp"));
}

// The gauze goes over the whole ring, so it is taken wherever on the ring it is dropped.
TEST_F(Level3ItemsTest, TheGauzeIsTakenAnywhereOnTheSievesRing) {
  SkipTo("use_torngauze");
  StartIn("rm_evacuationcamp");
  GoToPlaceOf("use_torngauze");
  const auto ring = Obj("anm_complex_sievebase_sieve").AbsolutePos();
  Drag("inv_torngauze", Name("{} {}", ring.x + 140, ring.y));
  Do("settle");
  EXPECT_TRUE(IsDone("use_torngauze"));
}

TEST_F(Level3ItemsTest, MatchesSetDownFirstLightTheLampWithTheLastPart) {
  SkipTo("clk_openlamp");
  StartIn("rm_evacuationcamp");
  GoToPlaceOf("use_matches");
  mixer_.played.clear();
  Apply("inv_matches", "obj_complex_oldlamp_use_matches");
  EXPECT_TRUE(IsDone("use_matches"));
  EXPECT_TRUE(SoundsHeard().empty());
  EXPECT_EQ(Obj("obj_complex_matchbox_part").alpha(), 1);

  Play({"use_fuse"});
  EXPECT_FALSE(CanClick("obj_complex_oldlamp"));
  mixer_.played.clear();
  Play({"use_lvl3oil"});
  EXPECT_EQ(SoundsHeard().back(), "aud_use_matches");
  EXPECT_EQ(Obj("obj_complex_matchbox_part").alpha(), 0);
  EXPECT_TRUE(CanClick("obj_complex_oldlamp"));
}

// The star stays while another part is held, and goes when none is.
TEST_F(Level3ItemsTest, TheLampsStarFollowsThePartsThatAreHeld) {
  SkipTo("clk_openlamp");
  MarkDone({"get_matches"}, false);
  StartIn("rm_evacuationcamp");
  Play({"use_lvl3oil"});
  EXPECT_TRUE(IsLit("oldlamp"));
  Play({"use_fuse"});
  EXPECT_FALSE(IsLit("oldlamp"));
  // Clicks leave it alone; a load gives the same.
  Resume();
  EXPECT_FALSE(IsLit("oldlamp"));
}

TEST_F(Level3ItemsTest, TheLunchBoxOpenedWithoutTheOpenerDarkensItsStar) {
  SkipTo("clk_openbox");
  MarkDone({"get_opener"}, false);
  StartIn("rm_evacuationcamp");
  EXPECT_TRUE(IsLit("lunchbox"));
  Play({"clk_openbox"});
  EXPECT_FALSE(IsLit("lunchbox"));

  // The sedative waits in the box, and closing it gives nothing yet.
  Play({"use_sedative"});
  EXPECT_EQ(Obj("anm_complex_lunchbox_pills").alpha(), 1);
  CloseItem();
  EXPECT_FALSE(IsDone("get_cannedfood"));
  EXPECT_TRUE(Holds("inv_lunchbox"));
}

// The open box asks for the opener first: the sedative's place answers clicks only once the opener
// is in, also after a load.
TEST_F(Level3ItemsTest, TheOpenLunchBoxAsksForTheSedativeOnlyAfterTheOpener) {
  SkipTo("clk_openbox");
  StartIn("rm_evacuationcamp");
  Play({"clk_openbox"});
  EXPECT_TRUE(CanClick("obj_complex_lunchbox_use_opener"));
  EXPECT_FALSE(CanClick("obj_complex_lunchbox_use_sedative"));
  CloseItem();
  Resume();
  GoToPlaceOf("use_opener");
  EXPECT_TRUE(CanClick("obj_complex_lunchbox_use_opener"));
  EXPECT_FALSE(CanClick("obj_complex_lunchbox_use_sedative"));
  Play({"use_opener"});
  EXPECT_TRUE(CanClick("obj_complex_lunchbox_use_sedative"));
}

// Once the tin is open, a click on the tin that the rat guards asks for what would put the rat to
// sleep, as a click on the rat does, also after a load; the tin is not taken before that.
TEST_F(Level3ItemsTest, TheOpenTinThatTheRatGuardsAsksForTheSedative) {
  SkipTo("clk_openbox");
  StartIn("rm_evacuationcamp");
  Play({"clk_openbox", "use_opener"});
  const auto click_tin = [this] {
    Do("wait 3");
    const Vec2 tin = Obj("spr_complex_lunchbox_can_open").AbsolutePos();
    Do(Name("click {} {}\nwait 0.2", tin.x, tin.y));
  };
  for (bool reloaded : {false, true}) {
    if (reloaded) {
      Do("settle");
      CloseItem();
      Resume();
      GoToPlaceOf("use_sedative");
    }
    click_tin();
    EXPECT_EQ(Caption(), "bbt_obj_complex_lunchbox_use_sedative") << "reloaded " << reloaded;
    EXPECT_FALSE(IsDone("get_cannedfood"));
  }
}

// In either order of the two parts the rat falls asleep inside the tin, and the pills, waiting
// for the opener, are never drawn over it.
class LunchBoxOrderTest : public Level3ItemsTest,
                          public testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(LunchBoxOrderTest, TheRatSleepsInsideTheTinClearOfThePills) {
  SkipTo("clk_openbox");
  StartIn("rm_evacuationcamp");
  Play({"clk_openbox"});
  const std::vector<std::string> parts = GetParam();
  Play({parts[0]});
  Settle();
  if (Obj("anm_complex_lunchbox_pills").alpha() == 1) {
    EXPECT_FALSE(Obj("spr_complex_lunchbox_pills_icon").Overlaps("spr_complex_lunchbox_rat"));
  }
  Play({parts[1]});
  Settle();
  Shot(Name("lunchbox_asleep_after_{}", parts[1]));
  EXPECT_FALSE(Obj("anm_complex_lunchbox_pills"));
  // The tin's dark inside, round the box's middle.
  const Vec2 tin = Obj("anm_complex_lunchbox_box").AbsolutePos();
  const Rect inside{tin.x - 170, tin.y - 50, 340, 160};
  const Vec2 rat = Obj("spr_complex_lunchbox_rat").AbsolutePos();
  const double half =
      Obj("spr_complex_lunchbox_rat").DrawnSize().x / 2 * Obj("obj_complex_lunchbox_rat").scale().x;
  EXPECT_GE(rat.x - half, inside.x);
  EXPECT_LE(rat.x + half, inside.x + inside.w);
  EXPECT_GE(rat.y - half, inside.y);
  EXPECT_LE(rat.y + half, inside.y + inside.h);
}

INSTANTIATE_TEST_SUITE_P(Orders, LunchBoxOrderTest,
                         testing::Values(std::vector<std::string>{"use_opener", "use_sedative"},
                                         std::vector<std::string>{"use_sedative", "use_opener"}));

// The hint opens the box before it offers the opener, and the opener before the sedative.
TEST_F(Level3ItemsTest, TheHintTakesTheLunchBoxInItsOrder) {
  SkipTo("clk_openbox");
  StartIn("rm_evacuationcamp");
  GoToPlaceOf("clk_openbox");
  EXPECT_TRUE(HintsAt("obj_complex_lunchbox_clk_openbox"));
  EXPECT_FALSE(HintsAt("obj_complex_lunchbox_use_opener"));
  Play({"clk_openbox"});
  EXPECT_TRUE(HintsAt("obj_complex_lunchbox_use_opener"));
}

// The sedative is never offered before the opener, even while it alone is held.
TEST_F(Level3ItemsTest, TheHintKeepsTheSedativeBackUntilTheOpenerIsUsed) {
  SkipTo("clk_openbox");
  MarkDone({"get_opener"}, false);
  StartIn("rm_evacuationcamp");
  Play({"clk_openbox"});
  EXPECT_FALSE(HintsAt("obj_complex_lunchbox_use_sedative"));
}

TEST_F(Level3ItemsTest, TheShutLunchBoxTakesNeitherPart) {
  SkipTo("clk_openbox");
  StartIn("rm_evacuationcamp");
  GoToPlaceOf("clk_openbox");
  for (const char* part : {"opener", "sedative"}) {
    Apply(Name("inv_{}", part), "obj_complex_lunchbox_clk_openbox");
    EXPECT_EQ(Caption(), "bbt_complex_lunchbox_shut") << "the box opens first";
    EXPECT_TRUE(Holds(Name("inv_{}", part)));
    EXPECT_FALSE(IsDone(Name("use_{}", part)));
  }
}

TEST_F(Level3ItemsTest, TheBackpackClosedAfterTheClipGivesBothThingsAndLightsTheCollar) {
  SkipTo("use_clip");
  StartIn("rm_evacuationcamp");
  EXPECT_FALSE(IsLit("collar"));
  Play({"use_clip"});
  mixer_.played.clear();
  CloseItem();
  EXPECT_EQ(TakeSounds(), 1);
  EXPECT_LT(Slot("inv_labsign3"), Slot("inv_smallnippers"));
  EXPECT_LT(Slot("inv_smallnippers"), std::ssize(status().inventory));
  EXPECT_FALSE(Holds("inv_backpack"));
  EXPECT_TRUE(IsLit("collar"));
}

TEST_F(Level3ItemsTest, TheLittleBoxKeepsTheCodeThroughALoadAfterTheLocketIsTaken) {
  SkipTo("use_lvl3turtletrinket");
  StartIn("rm_evacuationcamp");
  Play({"use_lvl3turtletrinket", "get_eaglelocket"});
  EXPECT_EQ(OpenItem(), "inv_complex_littlebox");
  EXPECT_TRUE(Holds("inv_littlebox") && Holds("inv_eaglelocket"));

  Resume();
  EXPECT_TRUE(Holds("inv_littlebox") && Holds("inv_eaglelocket"));
  GoToPlaceOf("get_safecode");
  EXPECT_FALSE(Obj("spr_complex_littlebox_eaglelocket"));
  EXPECT_FALSE(Obj("spr_complex_littlebox_eaglelocket_sh"));
  EXPECT_TRUE(CanClick("spr_complex_littlebox_safecode"));
  CloseItem();
  EXPECT_TRUE(IsDone("get_safecode"));
  EXPECT_TRUE(Holds("inv_safecode"));
  EXPECT_FALSE(Holds("inv_littlebox"));
}

TEST_F(Level3ItemsTest, APartOnTheWrongItemChangesNothing) {
  SkipTo("use_smallnippers");
  MarkDone({"use_clip", "get_labsign3", "get_smallnippers"}, false);
  StartIn("rm_evacuationcamp");
  // Where the backpack's target would be, with no close-up open.
  Apply("inv_clip", "512 364");
  EXPECT_EQ(Caption(), "bbt_wrongapply");
  Do("tap inv_collar");
  Apply("inv_clip", "obj_complex_collar_use_smallnippers");
  EXPECT_EQ(Caption(), "bbt_obj_complex_collar_use_smallnippers") << "the collar's own line";
  EXPECT_TRUE(Holds("inv_clip"));
  EXPECT_FALSE(IsDone("use_clip") || IsDone("use_smallnippers"));
  EXPECT_TRUE(Obj("obj_complex_collar_use_smallnippers"));
}

// A touch names the part that is missing, under the lock of its animation; the touch goes with
// that animation once the part is in.
TEST_F(Level3ItemsTest, TheBackpacksZipAsksForTheClipUntilItIsUsed) {
  SkipTo("use_clip");
  StartIn("rm_evacuationcamp");
  GoToPlaceOf("use_clip");
  mixer_.played.clear();
  Click("obj_complex_backpack_shut");
  EXPECT_TRUE(status().locked);
  EXPECT_EQ(SoundsHeard(), (std::vector<std::string>{"aud_xx_inv_backpack"}));
  Settle();
  EXPECT_FALSE(status().locked);
  EXPECT_EQ(Caption(), "bbt_obj_complex_backpack_use_clip");

  Play({"use_clip"});
  EXPECT_FALSE(Obj("anm_complex_backpack_back"));
  EXPECT_FALSE(status().locked);
}

struct StarCase {
  const char* item;
  const char* from;
  const char* unpicked;  // the other part, when it is not picked up yet
  const char* use;
  bool lit;
};

void PrintTo(const StarCase& star, std::ostream* out) {
  *out << star.item << " after " << star.use;
}

class Level3StarTest : public Level3ItemsTest, public testing::WithParamInterface<StarCase> {};

// A two-part item keeps its star after one use only while the other part is held.
TEST_P(Level3StarTest, TheStarStaysOnlyWhileTheOtherPartIsHeld) {
  const auto& [item, from, unpicked, use, lit] = GetParam();
  SkipTo(from);
  if (unpicked) MarkDone({unpicked}, false);
  StartIn("rm_evacuationcamp");
  EXPECT_TRUE(IsLit(item));
  Play({use});
  EXPECT_EQ(IsLit(item), lit);
  Resume();
  EXPECT_EQ(IsLit(item), lit);
}

INSTANTIATE_TEST_SUITE_P(
    Items, Level3StarTest,
    testing::Values(
        StarCase{"spoiledtape", "use_adhesivetape", "get_adhesivetape", "use_lvl3pencil", false},
        StarCase{"spoiledtape", "use_adhesivetape", nullptr, "use_lvl3pencil", true},
        StarCase{"spoiledtape", "use_adhesivetape", "get_lvl3pencil", "use_adhesivetape", false},
        StarCase{"sievebase", "use_torngauze", nullptr, "use_lvl3stapler", true}),
    [](const auto& info) {
      return Name("{}_by_{}_{}", info.param.item, info.param.use, info.param.lit ? "kept" : "gone");
    });

}  // namespace
}  // namespace wh
