// The hint's window takes the player only to a place that the map shows open. Where the next thing
// to do lies in a place not reached yet, it offers the open place whose gate leads there; what is
// left in a place closed behind the player waits, and the hint leads on without it.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/content/pictures.h"
#include "game/core/level.h"
#include "levels/level4/level4_test.h"

namespace wh {
namespace {

// The story done as far as the walkthrough has come: up to `skip_to`, and `also_done` out of turn.
// Then `done_last` is done live.
struct Lead {
  std::string skip_to;
  std::vector<std::string> also_done;
  std::string done_last;
  std::string room;  // where the player stands
  std::string next;  // the place of what comes next, not open yet
  std::string offered;
};

const Lead kLeads[] = {
    // The cane laid on the ladle in the town square, with the ladle still open: the police
    // station comes next.
    {"opn_lvl4policestation",
     {},
     "use_foldingcaneladle",
     "rm_lvl4townsquare",
     "rm_lvl4policestation",
     "rm_outsidestation"},
    // The fishing line that the crow drops at the nightmare house, with all done at the bridge:
    // the altar beyond it comes next, while the town lies blocked.
    {"get_fishingline",
     {"get_crossbowbolt", "win_lvl4bridge", "win_deerandbears", "get_crossbowbutt",
      "get_amuletdove"},
     "get_fishingline",
     "rm_outsidenightmarehouse",
     "rm_altar",
     "rm_oldbridge"},
};

void PrintTo(const Lead& lead, std::ostream* out) { *out << lead.done_last; }

class Level4HintTest : public Level4Test {
 protected:
  const MapRoom& OnMap(const std::string& room) { return level().game.map_rooms.at(room); }
  // Charged at once.
  void AskHint() {
    level().interface.ButtonHintReload(0);
    Do("wait 2\nclick obj_int_button_hint_button\nwait 1.1");
  }
};

// The window's miniature of a room shows what stands in it, as the room does, and not the empty
// backdrop under the room's things.
TEST_F(Level4HintTest, EveryRoomsMiniatureShowsWhatStandsInIt) {
  SkipTo("opn_lvl4policestation");
  StartIn("rm_outsidestation");
  for (const auto& [room, record] : level().game.map_rooms) {
    SCOPED_TRACE(room);
    const auto miniature =
        engine().pictures().Source(Name("assets/levels/level4/{}/miniback", room));
    const auto bare = engine().pictures().Source(Name("assets/levels/level4/{}/back", room));
    ASSERT_TRUE(miniature);
    if (bare) {
      EXPECT_NE(miniature->svg + miniature->file, bare->svg + bare->file);
    }
  }
}

class Level4HintLeadTest : public Level4HintTest, public testing::WithParamInterface<Lead> {
 protected:
  void ExpectOffer() {
    const Lead& lead = GetParam();
    EXPECT_FALSE(OnMap(lead.next).opened);
    ASSERT_TRUE(CanClick("obj_int_dialog_hint_teleport"));
    // The window shows the place's miniature, "assets/levels/level4/<room>/miniback".
    const std::filesystem::path picture = Obj("spr_int_dialog_hint").picture();
    EXPECT_EQ(picture.parent_path().filename(), lead.offered);
    EXPECT_TRUE(OnMap(lead.offered).opened);
    EXPECT_FALSE(OnMap(lead.offered).blocked);
  }
};

TEST_P(Level4HintLeadTest, TheWindowOffersOnlyAnOpenPlace) {
  const Lead& lead = GetParam();
  SkipTo(lead.skip_to);
  MarkDone(lead.also_done);
  StartIn(lead.room);
  Play({lead.done_last});
  AskHint();
  ExpectOffer();

  Resume();
  AskHint();
  ExpectOffer();
  Do("click obj_int_dialog_hint_teleport\nsettle");
  EXPECT_EQ(status().room, lead.offered);
}

INSTANTIATE_TEST_SUITE_P(Level4, Level4HintLeadTest, testing::ValuesIn(kLeads),
                         [](const auto& info) { return info.param.done_last; });

// The fire is put out while something is still to do on the station square, and the town closes
// behind: the lever left in the scale's box, or the window unsolved. The nightmare house, the
// bridge and the deer are done, and the wind chime's four parts are in the bag. The town waits
// until the altar sends the player back; the hint leads to the chime meanwhile.
struct LeftBehind {
  std::string name;
  std::vector<std::string> left;
};

const LeftBehind kLeftBehind[] = {
    {"lever", {"get_lvl4lever"}},
    {"window", {"win_stationwindow", "get_triangle1", "use_award2", "use_goldengunaward"}},
};

void PrintTo(const LeftBehind& behind, std::ostream* out) { *out << behind.name; }

class Level4LeftBehindTest : public Level4HintTest,
                             public testing::WithParamInterface<LeftBehind> {};

TEST_P(Level4LeftBehindTest, TheHintLeadsOnWhileTheTownIsClosed) {
  SkipTo("opn_altar");
  MarkDone(GetParam().left, false);
  MarkDone({"use_bonenecklace", "use_feathers", "use_redthreads", "use_littlebells",
            "get_windchime", "use_windchime", "get_fishingline"},
           false);
  StartIn("rm_outsidenightmarehouse");
  ASSERT_TRUE(OnMap("rm_outsidestation").blocked);

  AskHint();
  EXPECT_FALSE(CanClick("obj_int_dialog_hint_teleport"));
  EXPECT_TRUE(Obj("obj_hint_inv_windchimebase"));
  Do("click inv_windchimebase\nsettle");
  AskHint();
  EXPECT_TRUE(Obj("obj_hint_inv_bonenecklace"));
}

INSTANTIATE_TEST_SUITE_P(Level4, Level4LeftBehindTest, testing::ValuesIn(kLeftBehind),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace wh
