#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/core/event_queue.h"
#include "game/interface/interface.h"
#include "game/mechanics/hint_rules.h"
#include "levels/level4/inventory4.h"
#include "levels/level4/level4_test.h"
#include "levels/level4/story_order.h"

namespace wh {
namespace {

constexpr char kCabinGate[] = "gzz_lvl4neartown_carcabin";
constexpr char kTentGate[] = "gzz_lvl4neartown_lvl4tententrance";
constexpr char kTownGate[] = "gzz_lvl4neartown_lvl4towngate";
constexpr char kCheckpointGate[] = "gho_lvl4neartown_checkpoint";
constexpr char kSquareGate[] = "grm_lvl4neartown_lvl4townsquare";

// The town square is built elsewhere; here the chapter's inventory hands over the wheelchair
// that it gives, so that a load finds it held.
std::unique_ptr<Module> InventoryWithTheWheelchair(Level& level) {
  level.queue.AddSubscriber("get_wheelchair",
                            [&level] { level.interface.InventoryItemAdd("inv_wheelchair"); });
  return std::make_unique<level4::Inventory4>(level);
}

class EdgeOfTownTest : public Level4Test {
 protected:
  EdgeOfTownTest() {
    catalogue_->Set("assets/levels/level4/mod_inventory4", InventoryWithTheWheelchair);
  }

  // The intro and the radio call are over; the rest is marked by each test.
  void StartAfterRadio(const std::vector<std::string>& more = {}) {
    MarkDone({"beg_level4", "clk_lvl4neartownfirst", "opn_carcabin"});
    MarkDone(more);
    StartIn("rm_lvl4neartown");
  }
  // The captain treated, by the kit's three things.
  void Treat() {
    Give({"peroxide", "cotton", "lvl4bandage"});
    Play({"use_peroxide", "use_cotton", "use_lvl4bandage"});
  }
  void OpenCabin() { Do(Name("tap {}", kCabinGate)); }
  bool IsSwitchedOff(const char* gate) {
    const Object object = Obj(gate);
    return object && !object.active() && object.alpha() == 0;
  }
};

TEST_F(EdgeOfTownTest, TheChapterOpensBlackBehindItsIntroAndTheBarComesInAfterIt) {
  StartIn("rm_lvl4neartown", "wait 1");
  Shot("lvl4neartown_intro");
  // Begun as the video starts, so that it is never shown twice.
  EXPECT_TRUE(IsDone("beg_level4"));
  EXPECT_FALSE(level().game.map_rooms["rm_lvl4neartown"].opened);
  EXPECT_FALSE(CanClick("int_button_map"));
  EXPECT_EQ(Obj("rm_lvl4neartown").color().r, 0);
  // A skip still brings everything in.
  Do("until obj_int_dialog_video_skip\nclick obj_int_dialog_video_skip\nwait 1\nsettle");
  Shot("lvl4neartown_open");
  EXPECT_EQ(Caption(), "bbt_lvl4neartown_open");
  EXPECT_EQ(Obj("rm_lvl4neartown").color().r, 1);
  EXPECT_TRUE(level().game.map_rooms["rm_lvl4neartown"].opened);
  EXPECT_EQ(state().global_task_first, 40);
  for (const char* button : {"int_button_map", "int_button_hint", "int_button_menu"}) {
    EXPECT_TRUE(CanClick(button)) << button;
  }
  EXPECT_TRUE(Heard("aud_rm_lvl4neartown_env"));
  EXPECT_TRUE(Heard("aud_mus_env_5_mus"));
  // A load after the video's start does not show it again.
  Resume();
  EXPECT_FALSE(status().locked);
  EXPECT_EQ(Obj("rm_lvl4neartown").color().r, 1);
  EXPECT_TRUE(CanClick("obj_lvl4neartown_clk_lvl4neartownfirst"));
}

TEST_F(EdgeOfTownTest, TheRadioCallUnlocksTheThreeZones) {
  MarkDone({"beg_level4"});
  StartIn("rm_lvl4neartown");
  // Before the call, a zone's gate opens nothing: the call takes the click.
  EXPECT_EQ(level().game.hint.at("clk_lvl4neartownfirst").use_place, kCabinGate);
  Do("click obj_lvl4neartown_clk_lvl4neartownfirst\nwait 2");
  Shot("lvl4neartown_radio");
  EXPECT_TRUE(IsDone("clk_lvl4neartownfirst"));
  EXPECT_EQ(Caption(), "bbt_dlg_radio_phrase_1");
  EXPECT_TRUE(status().locked);
  // Before the call ends, the captain answers it from the car, under the same lock.
  Do("wait 6");
  EXPECT_EQ(Caption(), "bbt_lvl4neartown_captain_answers");
  EXPECT_TRUE(status().locked);
  Do("wait 4\nsettle");
  EXPECT_FALSE(status().locked);
  EXPECT_EQ(Caption(), "bbt_lvl4neartown_after_radio");
  EXPECT_FALSE(Obj("anm_lvl4neartown_radio"));
  for (const char* gate : {kCabinGate, kTentGate, kTownGate}) {
    SCOPED_TRACE(gate);
    Do(Name("tap {}", gate));
    EXPECT_NE(status().zone, "");
    CloseZone();
  }
  // Rebuilt at a load: the gates work at once.
  Resume();
  Do(Name("tap {}", kTentGate));
  EXPECT_EQ(status().zone, "zz_lvl4tententrance");
}

TEST_F(EdgeOfTownTest, TheCabinsFirstVisitHasTheCaptainSpeak) {
  MarkDone({"beg_level4", "clk_lvl4neartownfirst"});
  StartIn("rm_lvl4neartown");
  OpenCabin();
  Shot("lvl4neartown_carcabin");
  EXPECT_TRUE(IsDone("opn_carcabin"));
  EXPECT_EQ(Caption(), "bbt_carcabin_phrase_1");
  CloseZone();
  Resume();
  OpenCabin();
  EXPECT_NE(Caption(), "bbt_carcabin_phrase_1");
}

// The bag, the safe, the tent and the logs each say what they lack.
TEST_F(EdgeOfTownTest, TheSceneryNamesWhatItLacks) {
  StartAfterRadio(
      {"use_firstidcaptain", "use_peroxide", "use_cotton", "use_lvl4bandage", "use_wheelchair"});
  const struct {
    const char* gate;
    const char* target;
    const char* sound;
  } places[] = {
      {kCabinGate, "obj_carcabin_use_scalpel", "aud_xx_zz_carcabin_bag"},
      {kCabinGate, "obj_carcabin_use_pliers", "aud_xx_zz_carcabin_safe"},
      {kTentGate, "obj_lvl4tententrance_use_prop", "aud_xx_zz_lvl4tententrance_tent"},
      {kTownGate, "obj_lvl4towngate_use_chainsaw", "aud_xx_zz_lvl4towngate_logs"},
  };
  for (const auto& [gate, target, sound] : places) {
    SCOPED_TRACE(target);
    Do(Name("tap {}\nclick {}\nsettle", gate, target));
    EXPECT_EQ(Caption(), Name("bbt_{}", target));
    EXPECT_TRUE(Heard(sound));
    EXPECT_FALSE(status().locked);
    CloseZone();
  }
}

// What the room draws of a close-up's finds opens that close-up wherever it is clicked, out to
// the corners of its picture.
TEST_F(EdgeOfTownTest, AFindDrawnInTheRoomOpensItsCloseUpWhereverItIsClicked) {
  StartAfterRadio();
  const struct {
    const char* drawn;
    const char* zone;
  } finds[] = {{"spr_lvl4neartown_tent_sign", "zz_lvl4tententrance"},
               {"spr_lvl4neartown_logs_lasso", "zz_lvl4towngate"},
               {"spr_lvl4neartown_carcabin_prop", "zz_carcabin"}};
  for (const auto& [drawn, zone] : finds) ExpectOpensWhereverClicked(drawn, zone);
}

TEST_F(EdgeOfTownTest, TheScalpelOpensTheBagAndAnItemOnTheGateOpensTheCabin) {
  StartAfterRadio();
  Give({"scalpel"});
  Apply("inv_scalpel", kCabinGate);
  EXPECT_EQ(status().zone, "zz_carcabin");
  EXPECT_TRUE(Holds("inv_scalpel"));
  Apply("inv_scalpel", "obj_carcabin_use_scalpel");
  EXPECT_TRUE(IsDone("use_scalpel"));
  EXPECT_FALSE(Holds("inv_scalpel"));
  Shot("lvl4neartown_bag_open");
  for (const char* found :
       {"spr_carcabin_puzzlepiece2", "spr_carcabin_patty", "spr_carcabin_note_small"}) {
    EXPECT_TRUE(CanClick(found)) << found;
  }
  // The note reads, and goes when the cabin is closed.
  Do("click spr_carcabin_note_small\nsettle");
  EXPECT_EQ(Caption(), "bbt_obj_carcabin_note");
  Shot("lvl4neartown_note");
  CloseZone();
  EXPECT_EQ(Obj("obj_carcabin_note").alpha(), 0);
  Resume();
  OpenCabin();
  EXPECT_TRUE(CanClick("spr_carcabin_patty"));
  Play({"get_patty", "get_puzzlepiece2"});
  EXPECT_TRUE(Holds("inv_patty"));
  EXPECT_TRUE(Holds("inv_puzzlepiece"));
}

// The three treatments go in any order; only the last of them brings the wheelchair's place.
TEST_F(EdgeOfTownTest, TheWheelchairWaitsForTheLastTreatmentInAnyOrder) {
  const std::vector<std::vector<std::string>> orders = {
      {"use_peroxide", "use_cotton", "use_lvl4bandage"},
      {"use_lvl4bandage", "use_peroxide", "use_cotton"},
      {"use_cotton", "use_lvl4bandage", "use_peroxide"},
  };
  for (const auto& order : orders) {
    SCOPED_TRACE(order.front());
    if (order == orders.front()) {
      StartAfterRadio();
    } else {
      StartOverIn("rm_lvl4neartown");
    }
    Give({"peroxide", "cotton", "lvl4bandage", "wheelchair"});
    for (size_t i = 0; i < order.size(); ++i) {
      OpenCabin();
      // Until then the wheelchair is refused.
      Apply("inv_wheelchair", "obj_carcabin_use_wheelchair");
      EXPECT_FALSE(IsDone("use_wheelchair"));
      EXPECT_FALSE(CanClick("obj_carcabin_use_wheelchair"));
      Play({order[i]});
      EXPECT_EQ(IsDone("use_firstidcaptain"), i + 1 == order.size());
      CloseZone();
    }
    OpenCabin();
    EXPECT_TRUE(CanClick("obj_carcabin_use_wheelchair"));
  }
}

// Each treatment answers with what it did and the last with what comes next; the chair brought
// to the captain before then is refused with the reason, and after it his place takes it.
TEST_F(EdgeOfTownTest, TheTreatmentsSayWhatTheyDidAndTheChairGoesOnTheCaptain) {
  StartAfterRadio();
  Give({"peroxide", "cotton", "lvl4bandage", "wheelchair"});
  OpenCabin();
  Apply("inv_wheelchair", "spr_carcabin_captain");
  EXPECT_EQ(Caption(), "bbt_carcabin_chair_early");
  EXPECT_TRUE(Holds("inv_wheelchair"));
  EXPECT_FALSE(IsDone("use_wheelchair"));
  const struct {
    const char* item;
    const char* line;
  } treatments[] = {{"lvl4bandage", "bbt_carcabin_lvl4bandage_done"},
                    {"peroxide", "bbt_carcabin_peroxide_done"},
                    {"cotton", "bbt_carcabin_treated"}};
  for (const auto& [item, line] : treatments) {
    SCOPED_TRACE(item);
    Apply(Name("inv_{}", item), Name("obj_carcabin_use_{}", item));
    EXPECT_TRUE(IsDone(Name("use_{}", item)));
    Wait(0.5);  // the line before it fades out first
    EXPECT_EQ(Caption(), line);
  }
  // The chair's place is drawn beside him.
  EXPECT_TRUE(CanClick("obj_carcabin_use_wheelchair"));
  EXPECT_EQ(Obj("spr_carcabin_chair_place").alpha(), 1);
  Apply("inv_wheelchair", "spr_carcabin_captain");
  EXPECT_TRUE(IsDone("use_wheelchair"));
}

// The chair brought too early names what is still to be done, whichever treatments came first.
TEST_F(EdgeOfTownTest, TheChairBroughtTooEarlyNamesTheTreatmentStillToDo) {
  const struct {
    std::vector<std::string> done;
    const char* line;
  } cases[] = {
      {{"use_lvl4bandage"}, "bbt_carcabin_chair_early_peroxide"},
      {{"use_peroxide", "use_lvl4bandage"}, "bbt_carcabin_chair_early_cotton"},
      {{"use_cotton", "use_peroxide"}, "bbt_carcabin_chair_early_lvl4bandage"},
  };
  for (const auto& [done, line] : cases) {
    SCOPED_TRACE(line);
    if (&done == &cases[0].done) {
      StartAfterRadio();
    } else {
      StartOverIn("rm_lvl4neartown");
    }
    Give({"peroxide", "cotton", "lvl4bandage", "wheelchair"});
    Play(done);
    Apply("inv_wheelchair", "spr_carcabin_captain");
    Wait(0.5);  // the treatment's own line fades out first
    EXPECT_EQ(Caption(), line);
    EXPECT_FALSE(IsDone("use_wheelchair"));
    EXPECT_TRUE(Holds("inv_wheelchair"));
  }
}

// The shut kit carried to the captain, in the car or in the room, says that what he needs is
// inside it, and leaves the player where they were; a click on it still opens it.
TEST_F(EdgeOfTownTest, TheKitHeldToTheCaptainSaysItMustBeOpenedFirst) {
  StartAfterRadio();
  Give({"firstaidkit"});
  for (const char* zone : {"zz_carcabin", ""}) {
    SCOPED_TRACE(zone);
    if (*zone) OpenCabin();
    const char* place = *zone ? "spr_carcabin_captain" : kCabinGate;
    Do(Name("drag inv_firstaidkit to {}\nwait 0.5", place));
    EXPECT_EQ(Caption(), "bbt_carcabin_not_firstaidkit");
    EXPECT_EQ(status().zone, zone);
    EXPECT_EQ(level().interface.GetCurrentComplexInv(), "");
    EXPECT_TRUE(Holds("inv_firstaidkit"));
    if (*zone) CloseZone();
  }
  Do("click inv_firstaidkit\nsettle");
  EXPECT_EQ(level().interface.GetCurrentComplexInv(), "inv_complex_firstaidkit");
}

// The peroxide washes the red cuts clean, after a load too, and the bandage goes on over them.
TEST_F(EdgeOfTownTest, TheCleanedArmLosesItsRedCutsAndIsBandagedOverThem) {
  StartAfterRadio();
  Give({"peroxide", "lvl4bandage"});
  OpenCabin();
  EXPECT_EQ(Obj("spr_carcabin_cuts").alpha(), 1);
  EXPECT_EQ(Obj("spr_carcabin_cuts_clean").alpha(), 0);
  Apply("inv_peroxide", "obj_carcabin_use_peroxide");
  Wait(0.5);
  EXPECT_EQ(Caption(), "bbt_carcabin_peroxide_done");
  EXPECT_EQ(Obj("spr_carcabin_cuts").alpha(), 0);
  EXPECT_EQ(Obj("spr_carcabin_cuts_clean").alpha(), 1);
  Apply("inv_lvl4bandage", "obj_carcabin_use_lvl4bandage");
  Shot("lvl4neartown_arm_bandaged");
  const Vec2 cuts = Obj("spr_carcabin_cuts_clean").AbsolutePos();
  for (const char* bandage : {"spr_carcabin_bandage", "spr_carcabin_captain_dressed"}) {
    const Object drawn = Obj(bandage);
    const Vec2 off = drawn.AbsolutePos() - cuts;
    EXPECT_LT(std::abs(off.x), 6) << bandage;
    EXPECT_LT(std::abs(off.y), 6) << bandage;
    // No wider than the arm it is wound round.
    EXPECT_LE(drawn.DrawnSize().x * drawn.AbsoluteScale().x, 36) << bandage;
  }
  CloseZone();
  Resume();
  OpenCabin();
  EXPECT_EQ(Obj("spr_carcabin_cuts").alpha(), 0);
  EXPECT_EQ(Obj("spr_carcabin_cuts_clean").alpha(), 1);
}

// A click on the captain says what his arm still wants, whichever treatments came first, and
// once he is treated, that he waits for a chair.
TEST_F(EdgeOfTownTest, TheCaptainSaysWhatHisArmStillWants) {
  const struct {
    std::vector<std::string> done;
    const char* line;
  } cases[] = {
      {{}, "bbt_carcabin_captain_wound"},
      {{"use_peroxide"}, "bbt_obj_carcabin_use_cotton"},
      {{"use_peroxide", "use_cotton"}, "bbt_obj_carcabin_use_lvl4bandage"},
      {{"use_cotton", "use_lvl4bandage"}, "bbt_obj_carcabin_use_peroxide"},
      {{"use_peroxide", "use_cotton", "use_lvl4bandage", "use_firstidcaptain"},
       "bbt_carcabin_treated"},
  };
  for (const auto& [done, line] : cases) {
    SCOPED_TRACE(line);
    if (&done == &cases[0].done) {
      StartAfterRadio(done);
    } else {
      MarkDone(done);
      StartOverIn("rm_lvl4neartown");
    }
    OpenCabin();
    // His head, clear of the places on his arm.
    const Vec2 at = Obj("spr_carcabin_captain").AbsolutePos() + Vec2{0, -110};
    Do(Name("click {} {}\nsettle", at.x, at.y));
    EXPECT_EQ(Caption(), line);
    EXPECT_FALSE(status().locked);
    MarkDone(done, false);
  }
}

// While he is lifted into the chair and wheeled off, the captain keeps his bandage: whenever he
// can be seen, so can a bandage on his arm.
TEST_F(EdgeOfTownTest, TheCaptainStaysBandagedAsHeIsMoved) {
  StartAfterRadio();
  Treat();
  Give({"wheelchair"});
  ASSERT_EQ(status().zone, "zz_carcabin");
  Do("drag inv_wheelchair to obj_carcabin_use_wheelchair");
  const auto seen = [this](const char* anim, const char* sprite) {
    const Object outer = Obj(anim);
    const Object inner = Obj(sprite);
    return outer && inner && outer.alpha() * inner.alpha() > 0;
  };
  bool faded = false;
  for (int step = 0; step < 200 && !IsDone("use_wheelchair"); ++step) {
    Wait(0.05);
    if (!seen("anm_carcabin_dived", "spr_carcabin_captain")) continue;
    const double captain = Obj("spr_carcabin_captain").alpha();
    if (!faded && captain > 0 && captain < 1) {
      faded = true;
      Shot("lvl4neartown_captain_lifted");
    }
    EXPECT_TRUE(seen("anm_carcabin_bandage", "spr_carcabin_bandage") ||
                seen("anm_carcabin_dived", "spr_carcabin_captain_dressed"))
        << "step " << step;
  }
  EXPECT_TRUE(faded);
  EXPECT_TRUE(IsDone("use_wheelchair"));
}

// The captain sits clear of the safe, the safe opens on what it holds, and the bag's finds lie
// side by side.
TEST_F(EdgeOfTownTest, TheCabinsThingsLieApartAndTheSafeOpensOnItsFinds) {
  StartAfterRadio({"use_scalpel", "use_firstidcaptain", "use_peroxide", "use_cotton",
                   "use_lvl4bandage", "use_wheelchair"});
  OpenCabin();
  const auto within = [this](const char* inner, const char* outer) {
    const Object a = Obj(inner);
    const Object b = Obj(outer);
    const Vec2 half_a{a.DrawnSize().x * a.AbsoluteScale().x / 2,
                      a.DrawnSize().y * a.AbsoluteScale().y / 2};
    const Vec2 half_b{b.DrawnSize().x * b.AbsoluteScale().x / 2,
                      b.DrawnSize().y * b.AbsoluteScale().y / 2};
    const Vec2 at = a.AbsolutePos() - b.AbsolutePos();
    return std::abs(at.x) + half_a.x <= half_b.x && std::abs(at.y) + half_a.y <= half_b.y;
  };
  EXPECT_FALSE(Obj("spr_carcabin_captain").Overlaps("spr_carcabin_safe_body"));
  const char* in_bag[] = {"spr_carcabin_puzzlepiece2", "spr_carcabin_patty",
                          "spr_carcabin_note_small"};
  for (const char* one : in_bag) {
    for (const char* other : in_bag) {
      if (one == other) continue;
      EXPECT_FALSE(Obj(one).Overlaps(other)) << one << " " << other;
    }
  }
  Give({"pliers"});
  Apply("inv_pliers", "obj_carcabin_use_pliers");
  EXPECT_TRUE(IsDone("use_pliers"));
  EXPECT_EQ(Obj("spr_carcabin_safe_door").alpha(), 1) << "swung open, not gone";
  EXPECT_EQ(Obj("spr_carcabin_safe_body").alpha(), 1);
  for (const char* find : {"spr_carcabin_soporificgas", "spr_carcabin_flaregun"}) {
    EXPECT_TRUE(within(find, "spr_carcabin_safe_body")) << find;
    EXPECT_FALSE(Obj("spr_carcabin_safe_door").Overlaps(find)) << find;
  }
}

// The last of the safe's finds closes the cabin; a further click where they lay lands in the
// room, which must not walk the player through the gate to the town square.
TEST_F(EdgeOfTownTest, AClickWhereTheSafesFindsLayKeepsThePlayerAtTheEdgeOfTown) {
  StartAfterRadio({"use_scalpel", "get_patty", "get_puzzlepiece2", "get_prop", "use_firstidcaptain",
                   "use_peroxide", "use_cotton", "use_lvl4bandage", "use_wheelchair", "use_pliers",
                   "use_prop", "use_chainsaw"});
  OpenCabin();
  const Vec2 places[] = {Obj("spr_carcabin_soporificgas").AbsolutePos(),
                         Obj("spr_carcabin_flaregun").AbsolutePos()};
  Click("spr_carcabin_soporificgas");
  Settle();
  Click("spr_carcabin_flaregun");
  Settle();
  ASSERT_EQ(status().zone, "");
  ASSERT_TRUE(CanClick(kSquareGate));
  for (const Vec2& at : places) {
    Do(Name("click {} {}", at.x, at.y));
    Settle();
    EXPECT_EQ(status().room, "rm_lvl4neartown");
  }
}

// From the first visit on, while the captain still sits in the car, the shut safe says that it
// wants pliers; opened, it says so no more.
TEST_F(EdgeOfTownTest, TheShutSafeSaysWhatItWantsFromTheFirstVisit) {
  StartAfterRadio();
  OpenCabin();
  Do("click obj_carcabin_safe\nsettle");
  EXPECT_EQ(Caption(), "bbt_obj_carcabin_use_pliers");
  EXPECT_TRUE(Heard("aud_xx_zz_carcabin_safe"));
  CloseZone();
  MarkDone({"use_scalpel", "use_firstidcaptain", "use_peroxide", "use_cotton", "use_lvl4bandage",
            "use_wheelchair", "use_pliers"});
  StartOverIn("rm_lvl4neartown");
  OpenCabin();
  EXPECT_FALSE(Obj("obj_carcabin_safe"));
}

TEST_F(EdgeOfTownTest, TheWheelchairTakesTheCaptainOutAndTheSafeComesWithinReach) {
  StartAfterRadio();
  Treat();
  Give({"wheelchair", "pliers"});
  // The pliers before the wheelchair: the safe behind the captain takes nothing.
  Apply("inv_pliers", "obj_carcabin_use_pliers");
  EXPECT_FALSE(IsDone("use_pliers"));
  EXPECT_TRUE(Holds("inv_pliers"));
  Apply("inv_wheelchair", "obj_carcabin_use_wheelchair");
  Shot("lvl4neartown_wheelchair");
  EXPECT_TRUE(IsDone("use_wheelchair"));
  EXPECT_FALSE(Holds("inv_wheelchair"));
  EXPECT_EQ(status().zone, "");
  EXPECT_FALSE(Obj("anm_lvl4neartown_captain_1"));
  EXPECT_EQ(Obj("anm_lvl4neartown_captain_2").alpha(), 1);
  OpenCabin();
  EXPECT_TRUE(CanClick("obj_carcabin_use_pliers"));
  EXPECT_FALSE(Obj("anm_carcabin_ambulance_chair"));
  Resume();
  OpenCabin();
  EXPECT_TRUE(CanClick("obj_carcabin_use_pliers"));
  // Out by the gate, he is no longer in the car after a load either.
  EXPECT_EQ(Obj("anm_carcabin_dived").alpha(), 0);
}

// Wheeled out by the gate, the captain answers a click with what he waits for, after a load too;
// in the car he is the cabin's, and the chair beside the gate is empty.
TEST_F(EdgeOfTownTest, TheCaptainWaitingAtTheGateAnswersAClick) {
  StartAfterRadio({"use_chainsaw"});
  Treat();
  Give({"wheelchair"});
  EXPECT_FALSE(CanClick("anm_lvl4neartown_captain_2"));
  Apply("inv_wheelchair", "obj_carcabin_use_wheelchair");
  // The treatment's remark still showing gives way to his.
  Do("click anm_lvl4neartown_captain_2\nsettle\nwait 1");
  Shot("lvl4neartown_captain_at_gate");
  EXPECT_EQ(Caption(), "bbt_lvl4neartown_captain");
  EXPECT_EQ(status().room, "rm_lvl4neartown");
  EXPECT_FALSE(status().locked);
  Resume();
  Do("click anm_lvl4neartown_captain_2\nsettle");
  EXPECT_EQ(Caption(), "bbt_lvl4neartown_captain");
  EXPECT_EQ(status().zone, "");
}

// The gas and the flare gun are taken one click each; the cabin stays open until its last find
// is taken, whichever order they are taken in.
TEST_F(EdgeOfTownTest, TheCabinStaysOpenUntilItsLastFind) {
  StartAfterRadio({"use_firstidcaptain", "use_peroxide", "use_cotton", "use_lvl4bandage",
                   "use_wheelchair", "use_scalpel"});
  Give({"pliers"});
  Play({"use_pliers"});
  EXPECT_TRUE(CanClick("spr_carcabin_flaregun"));
  Play({"get_soporificgas"});
  EXPECT_TRUE(Holds("inv_soporificgas"));
  EXPECT_EQ(level().game.map_rooms["rm_lvl4neartown"].tasks_left, 0);
  EXPECT_FALSE(IsDone("get_flaregun"));
  EXPECT_EQ(status().zone, "zz_carcabin");
  EXPECT_TRUE(CanClick("spr_carcabin_flaregun"));
  Play({"get_flaregun"});
  EXPECT_TRUE(Holds("inv_flaregun"));
  EXPECT_EQ(status().zone, "zz_carcabin");
  // The prop, the sandwich and the puzzle piece are still in there.
  EXPECT_FALSE(IsSwitchedOff(kCabinGate));
  Resume();
  EXPECT_FALSE(IsSwitchedOff(kCabinGate));
  Play({"get_patty", "get_prop"});
  EXPECT_EQ(state().global_task_first, 41);
  EXPECT_FALSE(Obj("spr_lvl4neartown_carcabin_prop"));
  EXPECT_NE(status().zone, "");
  Play({"get_puzzlepiece2"});
  EXPECT_EQ(status().zone, "");
  EXPECT_TRUE(IsSwitchedOff(kCabinGate));
  Resume();
  EXPECT_TRUE(IsSwitchedOff(kCabinGate));
}

TEST_F(EdgeOfTownTest, TheFlareGunTakenFirstLeavesTheGas) {
  StartAfterRadio({"use_firstidcaptain", "use_peroxide", "use_cotton", "use_lvl4bandage",
                   "use_wheelchair", "use_pliers"});
  Play({"get_flaregun"});
  EXPECT_FALSE(IsDone("get_soporificgas"));
  EXPECT_EQ(status().zone, "zz_carcabin");
  EXPECT_TRUE(CanClick("spr_carcabin_soporificgas"));
}

TEST_F(EdgeOfTownTest, ThePropTakesTheSignAndOpensTheWayIntoTheCheckpoint) {
  StartAfterRadio();
  Play({"get_prop"});
  CloseZone();
  Apply("inv_prop", kTentGate);
  EXPECT_EQ(status().zone, "zz_lvl4tententrance");
  Apply("inv_prop", "obj_lvl4tententrance_use_prop");
  Shot("lvl4neartown_tent");
  EXPECT_TRUE(IsDone("get_stationsign"));
  EXPECT_TRUE(Holds("inv_stationsign"));
  EXPECT_TRUE(IsDone("use_prop"));
  EXPECT_EQ(status().zone, "");
  EXPECT_FALSE(Obj(kTentGate));
  EXPECT_FALSE(Obj("spr_lvl4neartown_tent"));
  EXPECT_FALSE(Obj("spr_lvl4neartown_tent_sign"));
  EXPECT_TRUE(CanClick(kCheckpointGate));
  EXPECT_EQ(Obj("obj_lvl4neartown_tent_up").alpha(), 1);
  Resume();
  EXPECT_TRUE(CanClick(kCheckpointGate));
  Do(Name("tap {}\nsettle", kCheckpointGate));
  EXPECT_EQ(status().room, "ho_checkpoint");
  Do("tap grm_checkpoint_lvl4neartown\nsettle");
  EXPECT_EQ(status().room, "rm_lvl4neartown");
}

TEST_F(EdgeOfTownTest, TheChainsawTakesTheLassoAndOpensTheTownGate) {
  StartAfterRadio({"get_prop", "get_stationsign", "use_prop", "win_checkpoint"});
  Give({"chainsaw"});
  Apply("inv_chainsaw", kTownGate);
  EXPECT_EQ(status().zone, "zz_lvl4towngate");
  Apply("inv_chainsaw", "obj_lvl4towngate_use_chainsaw");
  EXPECT_TRUE(IsDone("get_lasso"));
  EXPECT_TRUE(Holds("inv_lasso"));
  EXPECT_TRUE(IsDone("use_chainsaw"));
  EXPECT_EQ(status().zone, "");
  // The close-up was left as the room shows it: the gate's wings swung open.
  for (const char* wing : {"spr_lvl4towngate_gate_open_1", "spr_lvl4towngate_gate_open_2"}) {
    EXPECT_EQ(Obj(wing).alpha(), 1) << wing;
  }
  EXPECT_FALSE(Obj(kTownGate));
  EXPECT_FALSE(Obj("spr_lvl4neartown_logs"));
  EXPECT_TRUE(CanClick(kSquareGate));
  Shot("lvl4neartown_way_open");
  // The room shows the gate as the close-up left it: open, its bars no longer across the road.
  EXPECT_FALSE(Obj("spr_lvl4neartown_town_gate"));
  EXPECT_EQ(Obj("spr_lvl4neartown_town_gate_open").alpha(), 1);
  Resume();
  EXPECT_TRUE(CanClick(kSquareGate));
  EXPECT_FALSE(Obj("spr_lvl4neartown_logs_lasso"));
  EXPECT_FALSE(Obj("spr_lvl4neartown_town_gate"));
  EXPECT_EQ(Obj("spr_lvl4neartown_town_gate_open").alpha(), 1);
}

// The saw cuts the logs in front of the gate's bars, not behind them.
TEST_F(EdgeOfTownTest, TheChainsawIsDrawnInFrontOfTheGate) {
  StartAfterRadio({"get_prop", "get_stationsign", "use_prop", "win_checkpoint"});
  const std::vector<std::string> cut = Obj("obj_lvl4towngate_chainsaw_pictures").children();
  const auto at = [&cut](const char* name) { return std::ranges::find(cut, name) - cut.begin(); };
  ASSERT_LT(at("spr_lvl4towngate_saw"), std::ssize(cut));
  for (const char* wing : {"spr_lvl4towngate_open_left", "spr_lvl4towngate_open_right"}) {
    EXPECT_GT(at("spr_lvl4towngate_saw"), at(wing)) << wing;
  }
}

// The saw's cut falls on the logs that the close-up draws, and the wings that swing open are the
// gate's own. The video is drawn at twice its stored size, which once showed logs and bars twice
// as large as the close-up's.
TEST_F(EdgeOfTownTest, TheChainsawCutsTheLogsWhereTheCloseUpDrawsThem) {
  StartAfterRadio({"get_prop", "get_stationsign", "use_prop", "win_checkpoint"});
  Give({"chainsaw"});
  Apply("inv_chainsaw", kTownGate);
  const Vec2 logs = Obj("spr_lvl4towngate_logs").AbsolutePos();
  const Vec2 wing = Obj("spr_lvl4towngate_gate_1").AbsolutePos();
  Do("drag inv_chainsaw to obj_lvl4towngate_use_chainsaw\nwait 0.5");
  const Object cut = Obj("spr_lvl4towngate_cut_left");
  EXPECT_NEAR(cut.AbsolutePos().x, logs.x - 130, 4);
  EXPECT_NEAR(cut.AbsolutePos().y, logs.y, 4);
  EXPECT_NEAR(cut.DrawnSize().x * cut.AbsoluteScale().x, 279, 4) << "half of the logs";
  EXPECT_NEAR(Obj("spr_lvl4towngate_open_left").AbsolutePos().x, wing.x, 4);
  Shot("lvl4towngate_chainsaw");
}

// The tent stays standing on its pole once the checkpoint under it is done, after a load too.
TEST_F(EdgeOfTownTest, TheTentStaysUpAfterTheCheckpoint) {
  StartAfterRadio({"get_prop", "get_stationsign", "use_prop", "win_checkpoint"});
  EXPECT_FALSE(Obj(kCheckpointGate));
  EXPECT_FALSE(Obj("spr_lvl4neartown_tent"));
  EXPECT_EQ(Obj("obj_lvl4neartown_tent_up").alpha(), 1);
  Shot("lvl4neartown_tent_after_checkpoint");
}

TEST_F(EdgeOfTownTest, TheSignAndTheLassoCanBeTakenOnTheirOwn) {
  StartAfterRadio();
  Play({"get_stationsign", "get_lasso"});
  // The lasso says that it is a rope, which the station's shutter asks for later.
  EXPECT_EQ(Caption(), "bbt_lvl4towngate_lasso_taken");
  CloseZone();
  EXPECT_TRUE(Holds("inv_stationsign"));
  EXPECT_TRUE(Holds("inv_lasso"));
  EXPECT_FALSE(Obj("spr_lvl4neartown_tent_sign"));
  EXPECT_FALSE(Obj("spr_lvl4neartown_logs_lasso"));
  // The zones stay for their uses.
  EXPECT_TRUE(CanClick(kTentGate));
  EXPECT_TRUE(CanClick(kTownGate));
}

TEST_F(EdgeOfTownTest, AnItemOnTheWrongPlaceIsAWrongUse) {
  StartAfterRadio();
  Give({"chainsaw"});
  OpenCabin();
  Apply("inv_chainsaw", "obj_carcabin_use_scalpel");
  EXPECT_EQ(Caption(), "bbt_obj_carcabin_use_scalpel") << "the place's own line";
  EXPECT_TRUE(Holds("inv_chainsaw"));
  EXPECT_FALSE(IsDone("use_chainsaw"));
}

TEST_F(EdgeOfTownTest, TheCollectableMorphsUntilFound) {
  StartAfterRadio();
  EXPECT_EQ(Obj("spr_col_10_1").alpha(), 1);
  Wait(5.2);
  EXPECT_GT(Obj("spr_col_10_2").alpha(), 0);
  Click("obj_col_10");
  Settle();
  Resume();
  EXPECT_FALSE(CanClick("obj_col_10"));
}

// A game closed during the call, once it is marked, has the zones open at the next start.
TEST_F(EdgeOfTownTest, AGameClosedDuringTheRadioCallFindsTheZonesOpen) {
  MarkDone({"beg_level4"});
  StartIn("rm_lvl4neartown");
  Do("click obj_lvl4neartown_clk_lvl4neartownfirst\nwait 3");
  ASSERT_TRUE(status().busy);
  Resume();
  EXPECT_FALSE(status().locked);
  EXPECT_FALSE(Obj("obj_lvl4neartown_clk_lvl4neartownfirst"));
  EXPECT_FALSE(Obj("anm_lvl4neartown_radio"));
  Do(Name("tap {}", kTownGate));
  EXPECT_EQ(status().zone, "zz_lvl4towngate");
}

// Closed while the captain is being moved, the game has him still in the cabin, and the
// wheelchair still in hand.
TEST_F(EdgeOfTownTest, AGameClosedWhileTheCaptainIsMovedLetsTheWheelchairBeUsedAgain) {
  StartAfterRadio(
      {"use_peroxide", "use_cotton", "use_lvl4bandage", "use_firstidcaptain", "get_wheelchair"});
  ASSERT_TRUE(Holds("inv_wheelchair"));
  OpenCabin();
  Do("until inv_wheelchair\ndrag inv_wheelchair to obj_carcabin_use_wheelchair\nwait 0.5");
  ASSERT_TRUE(status().busy);
  Resume();
  EXPECT_FALSE(IsDone("use_wheelchair"));
  EXPECT_TRUE(Holds("inv_wheelchair"));
  EXPECT_TRUE(Obj("anm_lvl4neartown_captain_1"));
  Play({"use_wheelchair"});
  EXPECT_FALSE(Holds("inv_wheelchair"));
  OpenCabin();
  EXPECT_TRUE(CanClick("obj_carcabin_use_pliers"));
}

// Wheeled out to wait by the gate, he is no longer in the cabin's close-up either.
TEST_F(EdgeOfTownTest, TheCaptainWheeledOutIsGoneFromTheCabin) {
  StartAfterRadio(
      {"use_peroxide", "use_cotton", "use_lvl4bandage", "use_firstidcaptain", "use_wheelchair"});
  OpenCabin();
  EXPECT_EQ(Obj("anm_carcabin_dived").alpha(), 0);
}

// Once the captain has reached the town square, his seat in the cabin stays empty.
TEST_F(EdgeOfTownTest, TheCaptainTakenToTheSquareIsGoneFromTheCabin) {
  StartAfterRadio({"use_peroxide", "use_cotton", "use_lvl4bandage", "use_firstidcaptain",
                   "use_wheelchair", "opn_lvl4townsquarechair"});
  OpenCabin();
  EXPECT_EQ(Obj("anm_carcabin_dived").alpha(), 0);
}

// The hint never points into the safe before the captain is moved, nor into the bag before it is
// cut open, whichever of their items the player holds.
TEST(EdgeOfTownTablesTest, TheHintWaitsForTheCaptainAndTheBag) {
  ChapterTables tables;
  level4::FillStoryOrder(tables);
  for (const char* event : {"use_pliers", "get_patty"}) {
    tables.hint[event].room = "rm_lvl4neartown";
  }
  const struct {
    const char* why;
    NameSet done;
    const char* expected;
  } cases[] = {
      {"the pliers wait for the captain", {"get_pliers"}, ""},
      {"and are offered once he is out", {"get_pliers", "use_wheelchair"}, "use_pliers"},
      {"the sandwich waits for the scalpel", {}, ""},
      {"and follows it", {"use_scalpel"}, "get_patty"},
  };
  for (const auto& [why, done, expected] : cases) {
    const IsDone is_done = [&](std::string_view event) { return done.contains(event); };
    EXPECT_EQ(FindHintEvent(tables, is_done, "rm_lvl4neartown"), expected) << why;
  }
}

}  // namespace
}  // namespace wh
