/*
 * Checks that a mini-game replayed from the extras keeps its progress apart from the story's. Each
 * click on the handle calls Turn, which moves the rules on by one, and the resulting layout is
 * read back from the record of the matching track. One replay is left half done, then two are
 * played to the win, and the story's record must still hold its start layout.
 */
#include "story/mini_game.h"

#include "game/fixture_level.h"
#include "story/replay.h"

namespace wh {
namespace {

// A crank behind a gate of the yard, solved at its second turn.
struct CrankRules {
  static constexpr int kTurns = 2;

  // Accepts a single number from 0 to kTurns: 2 gives a solved crank, while 3, -1 or a layout
  // without a number gives nullopt.
  static std::optional<CrankRules> From(const Layout& layout) {
    const auto turns = layout.number();
    return turns && *turns >= 0 && *turns <= kTurns ? std::optional(CrankRules{*turns})
                                                    : std::nullopt;
  }
  static CrankRules Solved() { return {kTurns}; }
  Layout ToLayout() const { return turns; }
  bool IsSolved() const { return turns == kTurns; }

  int turns = 0;
};

class Crank : public PuzzleOf<CrankRules> {
 public:
  explicit Crank(Place& place) : PuzzleOf(place, "crank", Frame::kNone) {}

  void Init() override {
    // Move() gets a whole new state instead of a change to the old one. From 0 the first click
    // gives 1 and the second gives 2, which IsSolved() accepts.
    Bind("Turn", [this] { Move({rules().turns + 1}); });
  }

 private:
  void Draw() override { Obj("spr_crank_handle").SetAngle(rules().turns); }
};

constexpr char kCrank[] = R"(
  <spr name="spr_crank_handle" shape="disc" pos="512 384" size="120" input="1" press="crank.Turn"/>
  <obj name="grm_crank_yard" pos="512 700" rect="300 100" input="1"/>)";

class MiniGameTest : public FixtureLevelTest {
 protected:
  MiniGameTest() {
    AddEvents({"win_crank"});
    AddRoom<MiniGame>("mg_crank", Name(R"(<obj name="mg_crank">{}</obj>)", kCrank),
                      MiniGame::Setup{.chapter = kFixtureLevel,
                                      .name = "mg_crank",
                                      .location = "rm_yard",
                                      .make_puzzle = &MiniGame::Make<Crank>});
    // Both ways out of a replay, the dialog and the exit button, are expected to lead here.
    AddRoom("rm_extra", R"(<obj name="rm_extra"/>)");
  }

  void BeginReplay() {
    ASSERT_TRUE(Replay::Of(level()).Start(Replay::Host::kExtras, kFixtureLevel, "mg_crank"));
    Settle();
    ASSERT_EQ(status().room, "mg_crank");
  }
  // Replays are recorded on the kSecret track and the story on kStd, under the same event name, so
  // a mix-up of tracks shows as a change in the wrong one.
  const ProgressRecord& Replayed() { return state().track(Track::kSecret).records["win_crank"]; }
  const ProgressRecord& Story() { return state().track(Track::kStd).records["win_crank"]; }
};

TEST_F(MiniGameTest, EachReplayStartsAfreshAndLeavesTheStoryAlone) {
  StartChapter();
  BeginReplay();
  Click("spr_crank_handle");
  Settle();
  EXPECT_EQ(Replayed().state, CrankRules{1}.ToLayout());
  Click("grm_crank_yard");
  Until("dialog_common_button_left");
  Do("click dialog_common_button_left\nwait 1\nsettle");
  EXPECT_EQ(status().room, "rm_extra");

  // The first round follows a replay abandoned at one turn, the second follows a won one, so
  // neither a partial layout nor a done flag may carry over.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    BeginReplay();
    EXPECT_NE(Replayed().state, CrankRules{1}.ToLayout());
    EXPECT_FALSE(Replayed().done);
    Click("spr_crank_handle");
    Settle();
    EXPECT_FALSE(Replayed().done);
    Click("spr_crank_handle");
    Settle();
    EXPECT_TRUE(Replayed().done);
    Wait(1);
    Do("click obj_int_dialog_secretroom_exit\nwait 1\nsettle");
    EXPECT_EQ(status().room, "rm_extra");
  }
  EXPECT_FALSE(Story().done);
  // The load's start layout, untouched by the replays.
  EXPECT_EQ(Story().state, CrankRules{}.ToLayout());
  EXPECT_TRUE(state().replay_time.contains("win_crank"));
}

}  // namespace
}  // namespace wh
