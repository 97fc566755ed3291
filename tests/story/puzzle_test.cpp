/*
 * Follows a puzzle's win through its finale, a load and repeated calls, using a crank that is one
 * turn short of solved. StartWith() seeds the saved record and counts the three stages of the win,
 * and the tests compare those counts before, during and after the one-second finale.
 */
#include "story/puzzle.h"

#include "story/story_test.h"

namespace wh {
namespace {

using namespace steps;

// A crank that opens something at its second turn.
struct CrankRules {
  static constexpr int kTurns = 2;

  static std::optional<CrankRules> From(const Layout& layout) {
    // Asks for exactly one number between 0 and kTurns, so {1} loads and {7} gives nullopt.
    const auto turns = layout.Numbers(1, 0, kTurns);
    return turns ? std::optional(CrankRules{turns->front()}) : std::nullopt;
  }
  static CrankRules Solved() { return {kTurns}; }
  Layout ToLayout() const { return {turns}; }
  bool IsSolved() const { return turns == kTurns; }

  int turns = 0;
};

class Crank : public PuzzleOf<CrankRules> {
 public:
  explicit Crank(Place& place) : PuzzleOf(place, "crank", Frame::kNone) {}

  void Turn() { Move({rules().turns + 1}); }

 private:
  void Draw() override {}
  // The second's wait leaves a gap between the winning move and the win itself, in which the tests
  // can act or close the game.
  Steps Finale() override { return {steps::Wait(1)}; }
};

class PuzzleTest : public StoryTest {
 protected:
  // The record must be in the profile before StartStage(), which starts the chapter. The counters
  // belong to the fixture, so they add up over a Resume().
  void StartWith(Layout layout) {
    profile_.played().records["win_crank"].start = true;
    profile_.played().records["win_crank"].state = std::move(layout);
    AddEvents({"win_crank"});
    StartStage("", [this](Place& stage) {
      crank_ = &Puzzle::Add<Crank>(stage);
      crank_->win().Inv([this] { ++rewards_; }).End([this] { ++endings_; }).Then([this] {
        ++follow_ups_;
      });
    });
  }

  Crank* crank_ = nullptr;
  int rewards_ = 0;
  int endings_ = 0;
  int follow_ups_ = 0;
};

TEST_F(PuzzleTest, ALoadReplaysADoneWinButNotAStartedOne) {
  StartWith({1});
  EXPECT_EQ(rewards_ + endings_, 0);

  crank_->Turn();
  // Without buttons it is never skipped, and says nothing of it.
  EXPECT_FALSE(state().played().records["win_crank"].skip);
  Settle();
  Resume();
  // One reward and one ending come from the win itself and one of each from the load, while the
  // follow-up runs only the first time.
  EXPECT_EQ(rewards_, 2);
  EXPECT_EQ(endings_, 2);
  EXPECT_EQ(follow_ups_, 1);
}

TEST_F(PuzzleTest, NothingDuringOrAfterTheFinaleWinsAgainOrLocksTheInput) {
  StartWith({1});
  crank_->Turn();
  // The first pass falls within the finale, with input locked. Wait(2) outlasts it, so the second
  // pass meets a puzzle already won and an unlocked input.
  for (const bool won : {false, true}) {
    ASSERT_EQ(IsDone("win_crank"), won);
    crank_->Reset();
    crank_->Skip();
    crank_->Turn();
    cmn().Run(crank_->Begin());
    EXPECT_EQ(status().locked, !won);
    Wait(2);
  }
  EXPECT_EQ(rewards_, 1);
  EXPECT_EQ(endings_, 1);
  EXPECT_EQ(follow_ups_, 1);
}

TEST_F(PuzzleTest, AFinaleCutShortByClosingPlaysAtTheNextBeginning) {
  StartWith({1});
  crank_->Turn();
  Resume();
  EXPECT_EQ(rewards_, 0);
  cmn().Run(crank_->Begin());
  Settle();
  EXPECT_EQ(rewards_, 1);
}

TEST_F(PuzzleTest, AMalformedLayoutGivesTheStart) {
  StartWith({7});
  // Starting from 0, one turn saves 1; a 7 taken over from the record could not lead there.
  crank_->Turn();
  EXPECT_EQ(state().played().records["win_crank"].state, CrankRules{1}.ToLayout());
}

}  // namespace
}  // namespace wh
