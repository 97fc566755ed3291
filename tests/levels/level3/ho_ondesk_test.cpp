/*
 * Plays ho_ondesk as part of the story, where Sarah asks for twelve things one at a time, each
 * with a spoken line, and the win gives inv_littlebox. Each find moves the saved stage on, and
 * voice_played holds a 1 for every line already spoken, so a line is not repeated after leaving or
 * reloading. Tests either start with Enter or write the record themselves, which must happen
 * before StartIn.
 */
#include <algorithm>
#include <array>

#include "levels/level3/scenes_stand_in.h"

namespace wh {
namespace {

constexpr std::array<const char*, 12> kStages = {"watch",     "town",  "car",    "honey",
                                                 "human",     "velin", "zozadi", "helm",
                                                 "explosion", "rat",   "casket", "institute"};

class OnDeskTest : public ScenesStandInTest {
 protected:
  OnDeskTest() { LetVoicesSound(); }
  void Enter() {
    SkipTo("win_ondesk");
    StartIn("ho_ondesk");
    Rest();
  }
  void Rest() { Do("settle\nwait 1\nsettle"); }
  // Stages count from 1 and kStages from 0, so Find(4) clicks kStages[3], honey.
  void Find(int stage) {
    Click(Name("spr_ondesk_{}", kStages[stage - 1]));
    Rest();
  }
  static std::string Line(int stage) { return Name("aud_lvl3_ho_sarah_{}_voc", stage); }
  ProgressRecord& Record() { return state().played().records["win_ondesk"]; }
};

TEST_F(OnDeskTest, SarahAsksForTwelveThingsOneAtATimeAndGivesTheLittleBox) {
  Enter();
  Shot("ondesk_stage_1");
  EXPECT_EQ(TimesHeard(Line(1)), 1);
  EXPECT_TRUE(CanClick("spr_ondesk_watch"));
  EXPECT_FALSE(CanClick("spr_ondesk_town"));
  EXPECT_EQ(Obj("obj_ondesk_watch_portrait").parent().empty(), false);
  for (int stage = 1; stage <= 12; ++stage) {
    SCOPED_TRACE(stage);
    ASSERT_TRUE(CanClick(Name("spr_ondesk_{}", kStages[stage - 1])));
    Find(stage);
    if (stage < 12) {
      EXPECT_EQ(TimesHeard(Line(stage + 1)), 1);
    }
  }
  EXPECT_EQ(Record().voice_played, Layout(std::vector<int>(12, 1)));
  Do("until obj_int_dialog_ho_button\nclick obj_int_dialog_ho_button\nsettle");
  EXPECT_EQ(status().room, "rm_insidetent");
  EXPECT_TRUE(Holds("inv_littlebox"));
  EXPECT_FALSE(Obj("gho_insidetent_ondesk"));
}

TEST_F(OnDeskTest, TheHintAloneFindsWhatSarahAsksFor) {
  Enter();
  for (int hint = 1; hint <= 12; ++hint) {
    SCOPED_TRACE(hint);
    ASSERT_TRUE(ClickWhereTheHintShows());
  }
  EXPECT_EQ(Record().found.size(), 12u);
  Do("until obj_int_dialog_ho_button\nclick obj_int_dialog_ho_button\nsettle");
  EXPECT_TRUE(Holds("inv_littlebox"));
}

TEST_F(OnDeskTest, EachLineIsSpokenOnceAcrossLeavingAndReloading) {
  Enter();
  Find(1);
  Find(2);
  EXPECT_EQ(TimesHeard(Line(3)), 1);
  Do("click grm_ondesk_insidetent\nsettle");
  EXPECT_EQ(status().room, "rm_insidetent");
  Resume();
  Do("click gho_insidetent_ondesk\nsettle");
  ASSERT_EQ(status().room, "ho_ondesk");
  Rest();
  EXPECT_EQ(TimesHeard(Line(3)), 1);
  EXPECT_TRUE(CanClick("spr_ondesk_car"));
  EXPECT_FALSE(Obj("spr_ondesk_watch"));
  EXPECT_FALSE(Obj("obj_ondesk_watch_portrait"));
  // Two finds brought up stage 3, so three lines are marked, the third being spoken though its
  // thing is not yet found.
  EXPECT_EQ(Record().voice_played, Layout(std::vector<int>{1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// The find moves the stage on at once; the line of the next one waits for the flight.
TEST_F(OnDeskTest, AStageReachedButNotYetVoicedIsVoicedOnTheNextEntry) {
  SkipTo("win_ondesk");
  ProgressRecord& record = profile_.played().records["win_ondesk"];
  record.start = true;
  record.stage = Stage{4, 12};
  record.voice_played = std::vector<int>{1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  for (const char* task : {"watch", "town", "car"}) {
    record.found.push_back({.task = task, .object = Name("spr_ondesk_{}", task)});
  }
  StartIn("ho_ondesk");
  Rest();
  EXPECT_EQ(TimesHeard(Line(4)), 1);
  EXPECT_EQ(TimesHeard(Line(3)), 0);
  EXPECT_TRUE(CanClick("spr_ondesk_honey"));
}

TEST_F(OnDeskTest, PastTheLastStageTheSceneEndsAtOnceInSilence) {
  SkipTo("win_ondesk");
  ProgressRecord& record = profile_.played().records["win_ondesk"];
  record.start = true;
  // Stage 13 of 12 is past the end, so entry leads straight to the reward.
  record.stage = Stage{13, 12};
  record.voice_played = std::vector<int>(12, 1);
  StartIn("ho_ondesk", "");
  Do("until obj_int_dialog_ho_button");
  // This is the start shared by all twelve line names, so the count covers each of them.
  EXPECT_EQ(TimesHeard("aud_lvl3_ho_sarah_"), 0);
  Do("click obj_int_dialog_ho_button\nsettle");
  EXPECT_EQ(status().room, "rm_insidetent");
  EXPECT_TRUE(Holds("inv_littlebox"));
}

TEST_F(OnDeskTest, ADamagedVoiceListCountsAsNoneSpoken) {
  SkipTo("win_ondesk");
  ProgressRecord& record = profile_.played().records["win_ondesk"];
  record.start = true;
  record.stage = Stage{1, 12};
  record.voice_played = std::vector<int>{1, 7};
  StartIn("ho_ondesk");
  Rest();
  EXPECT_EQ(TimesHeard(Line(1)), 1);
}

}  // namespace
}  // namespace wh
