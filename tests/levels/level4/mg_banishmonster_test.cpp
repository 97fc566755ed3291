#include "levels/level4/mg_banishmonster/banish_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/input/pointer.h"
#include "levels/level4/scenes_stand_in.h"

namespace wh {
namespace {

using level4::BanishRules;

TEST(BanishRulesTest, TheLayoutsHaveTheirShape) {
  const auto layout = [](bool start, int stage, std::vector<int> cards) {
    return Layout(
        Layout::Named{{"start", start}, {"stage", stage}, {"cards", cards}, {"cards_stage", 2}});
  };
  EXPECT_EQ(BanishRules().ToLayout(), layout(false, 1, {0, 0, 0, 0, 0}));
  EXPECT_EQ(BanishRules::Skipped().ToLayout(), layout(false, 3, {0, 0, 0, 0, 0}));
  const BanishRules two{.start = true, .stage = 2, .cards = {4, 7, 0, 0, 0}};
  EXPECT_EQ(two.ToLayout(), layout(true, 2, {4, 7, 0, 0, 0}));
  for (const BanishRules& rules : {BanishRules(), two, BanishRules::Solved()}) {
    const auto back = BanishRules::From(rules.ToLayout());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ToLayout(), rules.ToLayout());
  }
  // Unusual but sound: three cards laid before the duel's opening had begun, a saved win.
  EXPECT_TRUE(BanishRules::From(layout(false, 2, {1, 2, 3, 0, 0})));
  EXPECT_TRUE(BanishRules::From(layout(true, 4, {0, 0, 0, 0, 0})));

  for (const Layout& bad : {
           layout(false, 0, {0, 0, 0, 0, 0}),
           layout(false, 5, {0, 0, 0, 0, 0}),
           layout(true, 2, {8, 0, 0, 0, 0}),
           layout(true, 2, {0, 3, 0, 0, 0}),
           layout(true, 2, {1, 2, 3, 4, 0}),
           layout(true, 2, {7, 7, 0, 0, 0}),
           layout(true, 2, {1, 2, 0, 0}),
           layout(true, 1, {1, 0, 0, 0, 0}),
           Layout(Layout::Named{
               {"start", 1}, {"stage", 1}, {"cards", {0, 0, 0, 0, 0}}, {"cards_stage", 2}}),
           Layout(Layout::Named{
               {"start", false}, {"stage", 1}, {"cards", {0, 0, 0, 0, 0}}, {"cards_stage", 3}}),
           Layout(Layout::Named{{"start", false}, {"stage", 1}, {"cards", {0, 0, 0, 0, 0}}}),
           Layout{false, 1, {0, 0, 0, 0, 0}, 2},
           Layout{},
       }) {
    EXPECT_FALSE(BanishRules::From(bad));
  }
}

TEST(BanishRulesTest, ASymbolCountsWithAtMostTwoPointsDark) {
  EXPECT_EQ(BanishRules::Points(1), 33);
  EXPECT_EQ(BanishRules::Points(2), 0);
  EXPECT_EQ(BanishRules::Points(3), 37);
  EXPECT_FALSE(BanishRules::Traced(1, 30));
  EXPECT_TRUE(BanishRules::Traced(1, 31));
  EXPECT_FALSE(BanishRules::Traced(3, 34));
  EXPECT_TRUE(BanishRules::Traced(3, 35));
  EXPECT_FALSE(BanishRules::Traced(2, 0));
}

TEST(BanishRulesTest, CardsGoOnTheNextPlaceAndOnlyHigherOnesWin) {
  BanishRules rules{.start = true, .stage = 2};
  EXPECT_EQ(rules.NextPlace(), 1);
  rules.cards = {7, 0, 0, 0, 0};
  EXPECT_EQ(rules.NextPlace(), 2);
  EXPECT_TRUE(rules.IsLaid(7));
  EXPECT_FALSE(rules.IsLaid(6));
  rules.cards = {7, 6, 5, 0, 0};
  EXPECT_EQ(rules.NextPlace(), 0);
  EXPECT_EQ(rules.Laid(), 3);

  // Every hand of three: only a 6, 7 or 8 first, then the 11, then the 9 wins all pairs.
  int winning = 0;
  for (int a = 1; a <= 7; ++a) {
    for (int b = 1; b <= 7; ++b) {
      for (int c = 1; c <= 7; ++c) {
        if (a == b || b == c || a == c) continue;
        const BanishRules hand{.stage = 2, .cards = {a, b, c, 0, 0}};
        if (!hand.WinsPair(1) || !hand.WinsPair(2) || !hand.WinsPair(3)) continue;
        ++winning;
        EXPECT_TRUE(a >= 3 && a <= 5) << a;
        EXPECT_EQ(b, 7);
        EXPECT_EQ(c, 6);
      }
    }
  }
  EXPECT_EQ(winning, 3);
  // Ties lose: the 5 against the 5, the 8 against the 8.
  EXPECT_FALSE((BanishRules{.stage = 2, .cards = {2, 7, 5, 0, 0}}).WinsPair(1));
  EXPECT_FALSE((BanishRules{.stage = 2, .cards = {3, 7, 5, 0, 0}}).WinsPair(3));
}

class BanishTest : public ScenesStandInTest {
 protected:
  static constexpr char kWin[] = "win_banishmonster";

  void Start(std::optional<BanishRules> layout = {}, int rules_text = 1,
             std::string_view then = "settle") {
    // The first visit: the game's opening remark is still to come.
    SkipTo("opn_banishmonster");
    if (layout) {
      ProgressRecord& saved = profile_.played().records[kWin];
      saved.state = layout->ToLayout();
      saved.stage = Stage{rules_text, 0};
    }
    StartIn("mg_banishmonster", then);
  }
  // The game left and entered again with this layout saved.
  void Restart(const BanishRules& layout, int rules_text) {
    ProgressRecord& saved = profile_.played().records[kWin];
    saved.state = layout.ToLayout();
    saved.stage = Stage{rules_text, 0};
    StartOverIn("mg_banishmonster");
  }
  ProgressRecord& record() { return state().played().records[kWin]; }
  BanishRules Now() { return BanishRules::From(record().state).value(); }
  Vec2 PointAt(int stage, int n) {
    return Obj(Name("obj_banishmonster_way_{}_{}", stage, n)).AbsolutePos();
  }
  // Lit, or lighting up.
  bool Lit(int stage, int n) {
    return Obj(Name("spr_banishmonster_light_{}_{}", stage, n)).alpha() > 0;
  }
  int LitCount(int stage) {
    int lit = 0;
    for (int n = 1; n <= BanishRules::Points(stage); ++n) lit += Lit(stage, n) ? 1 : 0;
    return lit;
  }
  // Presses on the first point and passes over the points in order, holding the button, while
  // the stage lasts and fewer than `count` are lit. Each move lights one point at most.
  // Goes on from point `from` when given. Gives the next point to pass over.
  int Stroke(int stage, int count, int from = 0) {
    if (from == 0) {
      const Vec2 first = PointAt(stage, 1);
      Do(Name("move {} {}\npress\nwait 0.02", first.x, first.y));
      from = 2;
    }
    int n = from;
    for (; n <= BanishRules::Points(stage) && LitCount(stage) < count; ++n) {
      if (Now().stage != stage) break;
      const Vec2 at = PointAt(stage, n);
      Do(Name("move {} {}\nwait 0.02", at.x, at.y));
    }
    return n;
  }
  // As a hand does: along the line from point to point in small steps, until the symbol counts.
  void TraceAlong(int stage) {
    const int points = BanishRules::Points(stage);
    Vec2 at = PointAt(stage, 1);
    Do(Name("move {} {}\npress", at.x, at.y));
    for (int n = 2; n <= points + 1 && Now().stage == stage; ++n) {
      const Vec2 to = PointAt(stage, (n - 1) % points + 1);
      const int steps = static_cast<int>((to - at).Length() / 6) + 1;
      for (int step = 1; step <= steps; ++step) {
        const Vec2 on = at + (to - at) * (static_cast<double>(step) / steps);
        Do(Name("move {} {}\nwait 0.01", on.x, on.y));
      }
      at = to;
    }
  }
  void Trace(int stage) {
    Stroke(stage, BanishRules::Points(stage));
    Do("release\nsettle");
  }
  void Lay(int slot) { Do(Name("click spr_banishmonster_player_card_{}\nsettle", slot)); }
  // A 7, the 11 and the 9.
  void WinDuel() {
    Lay(4);
    Lay(7);
    Lay(6);
    Settle();
  }
  std::string RulesShown() {
    Do("click obj_int_button_info\nsettle");
    const std::string text = Obj("txt_int_dialog").text();
    Do("click int_dialog\nsettle");
    return text;
  }
};

TEST_F(BanishTest, RealMovesWinTheThreeStagesAndLeadOnToTheOldBridge) {
  Start({}, 1, "settle");
  EXPECT_EQ(Caption(), "bbt_banishmonster_open");
  EXPECT_TRUE(IsDone("opn_banishmonster"));
  EXPECT_TRUE(Now().start);
  EXPECT_EQ(Obj("anm_banishmonster_game_1").alpha(), 1);
  Shot("banishmonster_symbol_1");
  EXPECT_EQ(RulesShown(), "info_banishmonster_1");

  // Won at the 31st point, while the button is still down.
  Do("release\nsettle");
  const int next = Stroke(1, 30);
  EXPECT_EQ(Now().stage, 1);
  EXPECT_EQ(LitCount(1), 30);
  Stroke(1, 31, next);
  EXPECT_EQ(LitCount(1), 31);
  EXPECT_EQ(Now().stage, 2);
  EXPECT_EQ(record().stage->current, 2);
  EXPECT_TRUE(engine().pointer().dragged().empty());
  EXPECT_TRUE(Heard("aud_mg_beast_move_"));
  Do("release\nwait 1.9");
  Shot("banishmonster_fight_1");
  Settle();
  EXPECT_TRUE(Heard("aud_mg_beast_win_1_part"));
  EXPECT_TRUE(Heard("aud_mg_beast_hit_1_part"));
  EXPECT_TRUE(Now().start);
  EXPECT_EQ(Obj("anm_banishmonster_monster_2_2").alpha(), 1);
  EXPECT_EQ(Obj("anm_banishmonster_monster_1").alpha(), 0);
  Shot("banishmonster_duel");
  EXPECT_EQ(RulesShown(), "info_banishmonster_2");

  Lay(4);
  Lay(7);
  Do("click spr_banishmonster_player_card_6\nwait 4");
  Shot("banishmonster_duel_won");
  Do("wait 3.2");
  Shot("banishmonster_fight_2");
  Settle();
  EXPECT_EQ(Now().stage, 3);
  EXPECT_EQ(record().stage->current, 1);
  EXPECT_TRUE(Now().start);
  EXPECT_EQ(Obj("anm_banishmonster_monster_3").alpha(), 1);
  EXPECT_EQ(Obj("anm_banishmonster_game_3").alpha(), 1);
  Shot("banishmonster_symbol_2");
  EXPECT_EQ(RulesShown(), "info_banishmonster_1");

  TraceAlong(3);
  EXPECT_EQ(Now().stage, 4);
  Do("release\nwait 0.6");
  Shot("banishmonster_symbol_2_won");
  Do("wait 1.4");
  Shot("banishmonster_final_fight");
  Settle();
  EXPECT_TRUE(IsDone(kWin));
  EXPECT_EQ(status().room, "rm_oldbridge");
  EXPECT_TRUE(state().noskipgames.contains(kWin));
  EXPECT_TRUE(state().playedgames.contains(kWin));
  EXPECT_FALSE(record().skip.value_or(true));

  // The way to the bridge opens from the nightmare house, and the battle is gone.
  Click("grm_oldbridge_outsidenightmarehouse");
  Settle();
  EXPECT_EQ(status().room, "rm_outsidenightmarehouse");
  EXPECT_FALSE(Obj("gmg_outsidenightmarehouse_banishmonster"));
  EXPECT_TRUE(CanClick("grm_outsidenightmarehouse_oldbridge"));
}

}  // namespace
}  // namespace wh

namespace wh {
namespace {

TEST_F(BanishTest, ARushedStrokeOrOneThatLeavesTheSymbolPutsEveryPointOut) {
  Start();
  mixer_.played.clear();
  // A lit point passed over again counts once.
  const int next = Stroke(1, 5);
  const Vec2 back = PointAt(1, 2);
  Do(Name("move {} {}\nwait 0.02", back.x, back.y));
  Stroke(1, 10, next);
  EXPECT_EQ(LitCount(1), 10);
  Shot("banishmonster_stroke");
  Do("release\nwait 0.1");
  EXPECT_TRUE(Heard("aud_mg_beast_wrong_1_part"));
  EXPECT_TRUE(status().locked);
  Do("wait 0.3\nsettle");
  EXPECT_FALSE(status().locked);
  // The screen says that letting go broke the stroke, not only the sound.
  EXPECT_EQ(Caption(), "bbt_banishmonster_lifted");
  EXPECT_EQ(LitCount(1), 0);
  EXPECT_TRUE(CanClick("obj_banishmonster_way_1_2"));

  // Off the symbol onto the ground around it: the game stops the drag, whose drop ends the stroke
  // though the button is still down.
  mixer_.played.clear();
  Stroke(1, 6);
  EXPECT_EQ(engine().pointer().dragged(), "obj_banishmonster_drag");
  Do("move 100 700\nwait 0.5");
  EXPECT_TRUE(engine().pointer().dragged().empty());
  EXPECT_TRUE(Heard("aud_mg_beast_wrong_1_part"));
  EXPECT_EQ(LitCount(1), 0);
  // Passing over the points with the button still down lights nothing.
  const Vec2 point = PointAt(1, 3);
  Do(Name("move {} {}\nwait 0.1\nrelease\nsettle", point.x, point.y));
  EXPECT_EQ(LitCount(1), 0);
  EXPECT_EQ(Caption(), "bbt_banishmonster_strayed");
  EXPECT_EQ(Now().stage, 1);

  // A press on the symbol between its points that lights nothing ends without a sound or a lock.
  mixer_.played.clear();
  const Vec2 centre = Obj("anm_banishmonster_game_1").AbsolutePos();
  Do(Name("move {} {}\npress\nmove {} {}\nrelease", centre.x, centre.y, centre.x + 10, centre.y));
  EXPECT_NE(Caption(), "bbt_banishmonster_lifted");
  EXPECT_FALSE(status().locked);
  EXPECT_FALSE(Heard("aud_mg_beast_wrong_1_part"));
  // The reset leaves a symbol as it is.
  PressReset();
  EXPECT_EQ(Now().ToLayout(), (BanishRules{.start = true}).ToLayout());

  // The broken stroke's line goes once the symbol is traced.
  Stroke(1, 6);
  Do("release\nwait 1\nsettle");
  ASSERT_EQ(Caption(), "bbt_banishmonster_lifted");
  ASSERT_EQ(Obj("int_blackbartext_impl").alpha(), 1);
  Stroke(1, BanishRules::Points(1));
  Do("wait 0.5");
  EXPECT_EQ(Now().stage, 2);
  EXPECT_EQ(Obj("int_blackbartext_impl").alpha(), 0);
}

TEST_F(BanishTest, ALaidCardTakesNoMoreClicksAndTheFirstLostPairEndsTheJudging) {
  Start(BanishRules{.start = true, .stage = 2}, 2);
  Shot("banishmonster_duel_start");
  // A card grows under the hand and shrinks back when it leaves.
  const Vec2 eleven = Obj("spr_banishmonster_player_card_7").AbsolutePos();
  Do(Name("move {} {}\nwait 0.15", eleven.x, eleven.y));
  const double growing = Obj("spr_banishmonster_player_card_7").scale().x;
  EXPECT_GT(growing, 1.01);
  EXPECT_LT(growing, 1.09);
  Do("wait 0.3");
  EXPECT_DOUBLE_EQ(Obj("spr_banishmonster_player_card_7").scale().x, 1.1);
  Do("move 512 700\nwait 0.4");
  EXPECT_DOUBLE_EQ(Obj("spr_banishmonster_player_card_7").scale().x, 1);
  // The 11 clicked three times is laid once.
  for (int click = 0; click < 3; ++click) Lay(7);
  EXPECT_EQ(Now().cards, (std::array<int, 5>{7, 0, 0, 0, 0}));
  EXPECT_EQ(Obj("spr_banishmonster_player_card_7").parent(), "obj_banishmonster_game_2_card_1");
  // Laid, it no longer invites a click.
  const Vec2 laid = Obj("spr_banishmonster_player_card_7").AbsolutePos();
  Do(Name("move {} {}\nwait 0.4", laid.x, laid.y));
  EXPECT_DOUBLE_EQ(Obj("spr_banishmonster_player_card_7").scale().x, 1);
  // The 11 beats the 10 alone: the 4 loses the second pair, and the third is never shown.
  Lay(1);
  mixer_.played.clear();
  Do("click spr_banishmonster_player_card_2\nwait 2.6");
  EXPECT_TRUE(Heard("aud_mg_beast_2_part_we_hit"));
  EXPECT_TRUE(Heard("aud_mg_beast_2_part_hit_us"));
  EXPECT_EQ(Obj("anm_banishmonster_player_card_1_win").alpha(), 1);
  EXPECT_EQ(Obj("anm_banishmonster_player_card_2_lose").alpha(), 1);
  EXPECT_EQ(Obj("anm_banishmonster_player_card_3_win").alpha(), 0);
  EXPECT_EQ(Obj("anm_banishmonster_player_card_3_lose").alpha(), 0);
  // The card that beat the 4 is turned, so that its value is seen; the others stay hidden.
  EXPECT_EQ(Obj("anm_banishmonster_monster_card_2_win").alpha(), 1);
  EXPECT_EQ(Obj("spr_banishmonster_monster_card_2_beat").alpha(), 1);
  EXPECT_DOUBLE_EQ(Obj("spr_banishmonster_monster_card_2_beat").scale().x, 1);
  EXPECT_EQ(Obj("anm_banishmonster_monster_card_1_win").alpha(), 0);
  EXPECT_EQ(Obj("anm_banishmonster_monster_card_3_win").alpha(), 0);
  Shot("banishmonster_duel_lost");
  EXPECT_TRUE(status().locked);
  Settle();
  // A second later the hand is back, and the duel is dealt again.
  EXPECT_EQ(Now().ToLayout(), (BanishRules{.start = true, .stage = 2}).ToLayout());
  for (int slot = 1; slot <= 7; ++slot) {
    EXPECT_EQ(Obj(Name("spr_banishmonster_player_card_{}", slot)).parent(),
              Name("obj_banishmonster_player_card_{}", slot));
  }
  EXPECT_EQ(Obj("anm_banishmonster_player_card_2_lose").alpha(), 0);
  EXPECT_EQ(Obj("anm_banishmonster_monster_card_2_win").alpha(), 0);
  EXPECT_EQ(Obj("obj_banishmonster_game_2").alpha(), 1);
  EXPECT_FALSE(status().locked);
  // A tie loses too: the 8 against the 8.
  Lay(4);
  Lay(7);
  Do("click spr_banishmonster_player_card_5\nwait 3.5");
  EXPECT_EQ(Obj("anm_banishmonster_player_card_2_win").alpha(), 1);
  EXPECT_EQ(Obj("anm_banishmonster_player_card_3_lose").alpha(), 1);
  Settle();
  WinDuel();
  EXPECT_EQ(Now().stage, 3);
}

// The reset fades the duel out and deals it again: a card clicked meanwhile is not laid.
TEST_F(BanishTest, TheResetTakesTheLaidCardsBackUnderTheLock) {
  Start(BanishRules{.start = true, .stage = 2}, 2);
  // Nothing laid, nothing to take back.
  mixer_.played.clear();
  PressReset();
  EXPECT_FALSE(Heard("aud_mg_beast_appear_2_part"));
  Lay(3);
  Lay(4);
  Do("until obj_int_button_reset\nclick obj_int_button_reset\nwait 0.2");
  EXPECT_TRUE(status().locked);
  Do("click 505 525\nsettle");
  EXPECT_EQ(Now().ToLayout(), (BanishRules{.start = true, .stage = 2}).ToLayout());
  for (int slot = 1; slot <= 7; ++slot) {
    EXPECT_EQ(Obj(Name("spr_banishmonster_player_card_{}", slot)).parent(),
              Name("obj_banishmonster_player_card_{}", slot));
  }
  EXPECT_FALSE(status().locked);
  WinDuel();
  EXPECT_EQ(Now().stage, 3);
}

TEST_F(BanishTest, LaidCardsComeBackOnTheirPlacesAndThreeAreJudgedAgain) {
  Start(BanishRules{.start = true, .stage = 2, .cards = {4, 7, 0, 0, 0}}, 2);
  EXPECT_EQ(Obj("spr_banishmonster_player_card_4").parent(), "obj_banishmonster_game_2_card_1");
  EXPECT_EQ(Obj("spr_banishmonster_player_card_7").parent(), "obj_banishmonster_game_2_card_2");
  EXPECT_EQ(Obj("anm_banishmonster_cards_player").alpha(), 1);
  EXPECT_FALSE(Heard("aud_mg_beast_appear_2_part"));
  Lay(6);
  EXPECT_EQ(Now().stage, 3);

  // Three laid when the game was left: judged again from the first pair.
  mixer_.played.clear();
  Restart(BanishRules{.start = true, .stage = 2, .cards = {3, 7, 6, 0, 0}}, 2);
  EXPECT_EQ(Now().stage, 3);
  EXPECT_TRUE(Heard("aud_mg_beast_2_part_we_hit"));
}

// A save taken while the last symbol's win played: the entry shows the second symbol and plays
// that win again, with no opening that would free the input in the middle of it.
TEST_F(BanishTest, AWinCutShortPlaysOutOnEntry) {
  Start(BanishRules::Solved(), 2, "wait 0.3");
  EXPECT_EQ(Obj("anm_banishmonster_game_3").alpha(), 1);
  EXPECT_EQ(Obj("anm_banishmonster_monster_3").alpha(), 1);
  EXPECT_TRUE(status().locked);
  Do("wait 1");
  EXPECT_TRUE(Heard("aud_mg_beast_win_1_part"));
  EXPECT_EQ(Obj("anm_banishmonster_game_3_start").alpha(), 0);
  EXPECT_TRUE(status().locked);
  Settle();
  EXPECT_EQ(record().stage->current, 2);
  EXPECT_TRUE(IsDone(kWin));
  EXPECT_EQ(status().room, "rm_oldbridge");
  EXPECT_TRUE(state().noskipgames.contains(kWin));
}

class BanishSkipTest : public BanishTest, public testing::WithParamInterface<int> {};

TEST_P(BanishSkipTest, ASkipPlaysTheLastWinAndCountsForNoAchievement) {
  const int stage = GetParam();
  Start(BanishRules{.start = true, .stage = stage}, stage == 2 ? 2 : 1);
  SkipPuzzle();
  EXPECT_EQ(record().skip, std::optional(true));
  EXPECT_TRUE(Heard("aud_mg_beast_2_part_win"));
  EXPECT_TRUE(IsDone(kWin));
  EXPECT_FALSE(state().noskipgames.contains(kWin));
  EXPECT_TRUE(state().playedgames.contains(kWin));
  EXPECT_EQ(status().room, "rm_oldbridge");
}

INSTANTIATE_TEST_SUITE_P(Stages, BanishSkipTest, testing::Values(1, 2, 3));

// A complex item opened from the game takes the player out to the nightmare house, not past the
// battle to the bridge.
TEST_F(BanishTest, AComplexItemOpenedInTheGameLeadsBackToTheNightmareHouse) {
  Start();
  // The hint leads to the game through the house's gate; the finger drags the strokes meanwhile.
  const HintRecord& hint = level().game.hint.at(kWin);
  EXPECT_EQ(hint.type, HintRecord::Type::kWin);
  EXPECT_EQ(hint.room, "rm_outsidenightmarehouse");
  EXPECT_EQ(hint.zz, "mg_banishmonster");
  EXPECT_EQ(hint.zz_gate, "gmg_outsidenightmarehouse_banishmonster");
  EXPECT_TRUE(Logged("phone: drag mode off"));
  log_.clear();
  Give({"windchimebase"});
  Do("click inv_windchimebase\nsettle");
  EXPECT_EQ(status().room, "rm_outsidenightmarehouse");
  EXPECT_FALSE(IsDone(kWin));
  EXPECT_TRUE(Logged("phone: drag mode on"));
  Do("click btn_int_complex_inv_impl_close\nsettle");
  EXPECT_TRUE(CanClick("gmg_outsidenightmarehouse_banishmonster"));
}

// A load of a won battle rebuilds the nightmare house's way on to the bridge.
TEST_F(BanishTest, AWonBattleLeavesTheWayToTheBridgeOpenAfterALoad) {
  SkipTo("opn_oldbridge");
  StartIn("rm_outsidenightmarehouse");
  EXPECT_FALSE(Obj("gmg_outsidenightmarehouse_banishmonster"));
  EXPECT_TRUE(CanClick("grm_outsidenightmarehouse_oldbridge"));
  EXPECT_EQ(Obj("grm_outsidenightmarehouse_oldbridge").alpha(), 1);
}

// Before the win, the bare house keeps its gate into the battle.
TEST_F(BanishTest, AnUnwonBattleKeepsItsGate) {
  SkipTo(kWin);
  profile_.played().records[kWin].start = true;
  StartIn("rm_outsidenightmarehouse");
  EXPECT_TRUE(CanClick("gmg_outsidenightmarehouse_banishmonster"));
  Click("gmg_outsidenightmarehouse_banishmonster");
  Settle();
  EXPECT_EQ(status().room, "mg_banishmonster");
}

TEST_F(BanishTest, AMalformedSaveGivesTheStart) {
  SkipTo("opn_banishmonster");
  // The 11 on two places at once.
  profile_.played().records[kWin].state =
      Layout::Named{{"start", true}, {"stage", 2}, {"cards", {7, 7, 0, 0, 0}}, {"cards_stage", 2}};
  StartIn("mg_banishmonster");
  EXPECT_EQ(Now().ToLayout(), (BanishRules{.start = true}).ToLayout());
  EXPECT_EQ(Obj("anm_banishmonster_game_1").alpha(), 1);
}

// Left in the middle of the first fight, after the symbol: the duel's opening plays next time.
TEST_F(BanishTest, ALoadDuringTheFirstFightDealsTheDuel) {
  Start();
  TraceAlong(1);
  Do("release\nwait 1.5");
  ASSERT_TRUE(status().locked);
  mixer_.played.clear();
  Resume();
  EXPECT_EQ(record().stage->current, 2);
  EXPECT_TRUE(Heard("aud_mg_beast_appear_2_part"));
  EXPECT_TRUE(Now().start);
  EXPECT_EQ(Obj("anm_banishmonster_monster_2_2").alpha(), 1);
  EXPECT_EQ(Obj("anm_banishmonster_monster_1").alpha(), 0);
  EXPECT_EQ(Obj("obj_banishmonster_game_1").alpha(), 0);
  EXPECT_FALSE(CanClick("obj_banishmonster_way_1_1"));
  WinDuel();
  EXPECT_EQ(Now().stage, 3);
  // Left during the beast's retreat from the duel: the second symbol's opening.
  mixer_.played.clear();
  Restart(BanishRules{.stage = 3}, 1);
  EXPECT_TRUE(Now().start);
  EXPECT_EQ(Obj("anm_banishmonster_game_3").alpha(), 1);
  EXPECT_EQ(Obj("obj_banishmonster_game_2").alpha(), 0);
  EXPECT_EQ(Obj("anm_banishmonster_monster_2_2").alpha(), 0);
  EXPECT_EQ(Obj("anm_banishmonster_monster_3").alpha(), 1);
  Trace(3);
  EXPECT_EQ(status().room, "rm_oldbridge");
}

class BanishScreenTest : public BanishTest, public testing::WithParamInterface<Vec2> {};

TEST_P(BanishScreenTest, EveryCardAndTheWayBackAreInReach) {
  screen_size_ = GetParam();
  Start(BanishRules{.start = true, .stage = 2}, 2);
  Shot(Name("banishmonster_duel_{}", screen_size_.x));
  for (int slot = 1; slot <= 7; ++slot) {
    EXPECT_TRUE(CanClick(Name("spr_banishmonster_player_card_{}", slot))) << slot;
  }
  EXPECT_TRUE(CanClick("grm_banishmonster_outsidenightmarehouse"));
  Restart(BanishRules{.start = true, .stage = 3}, 1);
  Shot(Name("banishmonster_symbol_2_{}", screen_size_.x));
  EXPECT_TRUE(CanClick("grm_banishmonster_outsidenightmarehouse"));
  for (int n = 1; n <= 37; ++n) {
    EXPECT_TRUE(CanClick(Name("obj_banishmonster_way_3_{}", n))) << n;
  }
}

// The way back and its arrow lie clear of every card of the hand, also of one grown under the
// pointer.
TEST_P(BanishScreenTest, TheWayBackLiesClearOfTheHand) {
  screen_size_ = GetParam();
  Start(BanishRules{.start = true, .stage = 2}, 2);
  const Object gate = Obj("grm_banishmonster_outsidenightmarehouse");
  const auto box = [](const Object& object) {
    const Vec2 at = object.AbsolutePos();
    const Vec2 half{object.DrawnSize().x * object.AbsoluteScale().x / 2,
                    object.DrawnSize().y * object.AbsoluteScale().y / 2};
    return std::pair{at - half, at + half};
  };
  const auto apart = [](std::pair<Vec2, Vec2> a, std::pair<Vec2, Vec2> b) {
    return a.second.x <= b.first.x || b.second.x <= a.first.x || a.second.y <= b.first.y ||
           b.second.y <= a.first.y;
  };
  std::vector<Object> arrow;
  for (const std::string& child : gate.children()) {
    if (Obj(child).picture() == "assets/interface/resources/arrow") arrow.push_back(Obj(child));
  }
  ASSERT_EQ(arrow.size(), 1u);
  for (int slot = 1; slot <= 7; ++slot) {
    const std::string name = Name("spr_banishmonster_player_card_{}", slot);
    const Vec2 at = Obj(name).AbsolutePos();
    for (const bool grown : {false, true}) {
      if (grown) {
        Do(Name("move {} {}", at.x, at.y));
        Wait(0.4);
        ASSERT_GT(Obj(name).AbsoluteScale().x, 1.05) << slot;
      }
      EXPECT_FALSE(Obj(name).Overlaps(gate.name())) << slot << (grown ? ", grown" : "");
      EXPECT_TRUE(apart(box(Obj(name)), box(arrow[0]))) << slot << (grown ? ", grown" : "");
    }
  }
  Do("move 512 100");
  EXPECT_TRUE(CanClick(gate.name()));
}

// The duel's hand rises into place from just below it, and no card of it ever lies under the
// inventory bar while it can be seen.
TEST_P(BanishScreenTest, TheHandIsDealtAboveTheInventoryBar) {
  screen_size_ = GetParam();
  Start();
  TraceAlong(1);
  Do("release");
  const Object header = Obj("spr_int_inventory_header");
  const double bar = header.AbsolutePos().y - header.DrawnSize().y * header.AbsoluteScale().y / 2;
  const Object table = Obj("obj_banishmonster_player_table");
  bool dealt = false;
  for (int step = 0; step < 600 && !(dealt && table.y() == 0 && table.alpha() == 1); ++step) {
    Wait(1.0 / 30);
    if (Obj("obj_banishmonster_game_2").alpha() * table.alpha() == 0) continue;
    dealt = true;
    for (int slot = 1; slot <= 7; ++slot) {
      const Object card = Obj(Name("spr_banishmonster_player_card_{}", slot));
      EXPECT_LT(card.AbsolutePos().y + card.DrawnSize().y * card.AbsoluteScale().y / 2, bar)
          << "card " << slot << ", step " << step;
    }
  }
  EXPECT_TRUE(dealt);
  EXPECT_EQ(table.y(), 0);
}

// The places for the hand's cards come in with the table that they are drawn on, and never stick
// out of it while it slides in.
TEST_F(BanishTest, ThePlacesComeInWithTheirTable) {
  Start();
  TraceAlong(1);
  Do("release");
  const Object table = Obj("obj_banishmonster_monster_cards");
  const auto edges = [](const Object& object) {
    const double half = object.DrawnSize().y * object.AbsoluteScale().y / 2;
    return std::pair{object.AbsolutePos().y - half, object.AbsolutePos().y + half};
  };
  std::string board;
  for (const std::string& child : table.children()) {
    if (Obj(child).picture() == "assets/levels/level4/mg_banishmonster/table") board = child;
  }
  ASSERT_FALSE(board.empty());
  bool seen = false;
  for (int step = 0; step < 600 && !(seen && table.y() == 0); ++step) {
    Wait(1.0 / 30);
    if (Obj("obj_banishmonster_game_2").alpha() == 0) continue;
    seen = true;
    const auto [top, bottom] = edges(Obj(board));
    for (int place = 1; place <= 3; ++place) {
      const Object shown = Obj(Name("spr_banishmonster_place_{}", place));
      ASSERT_TRUE(shown) << place;
      const auto [place_top, place_bottom] = edges(shown);
      EXPECT_GE(place_top, top) << "place " << place << ", step " << step;
      EXPECT_LE(place_bottom, bottom) << "place " << place << ", step " << step;
    }
  }
  EXPECT_TRUE(seen);
}

INSTANTIATE_TEST_SUITE_P(Screens, BanishScreenTest,
                         testing::Values(Vec2{1366, 768}, Vec2{1024, 768}));

TEST_F(Level4ReplayTest, TheBattleIsPlayedAgainFromItsFirstSymbol) {
  StartOnPageOf("mg_banishmonster");
  const auto now = [this] {
    return BanishRules::From(state().played().records["win_banishmonster"].state).value();
  };
  const auto trace = [this](int stage) {
    const auto at = [this, stage](int n) {
      return Obj(Name("obj_banishmonster_way_{}_{}", stage, n)).AbsolutePos();
    };
    Do(Name("move {} {}\npress", at(1).x, at(1).y));
    for (int n = 2; n <= BanishRules::Points(stage); ++n) {
      Do(Name("move {} {}\nwait 0.02", at(n).x, at(n).y));
    }
    Do("release\nsettle");
  };
  ExpectReplays(
      "grm_banishmonster_outsidenightmarehouse",
      [&] {
        EXPECT_FALSE(CanClick("int_button_skip"));
        trace(1);
        EXPECT_EQ(now().stage, 2);
      },
      [&] {
        EXPECT_EQ(now().ToLayout(), (BanishRules{.start = true}).ToLayout());
        for (int n = 1; n <= 33; ++n) {
          EXPECT_EQ(Obj(Name("spr_banishmonster_light_1_{}", n)).alpha(), 0) << n;
        }
        // The beast stands tall again, and nothing of the last round's stages shows.
        EXPECT_EQ(Obj("anm_banishmonster_monster_1").alpha(), 1);
        EXPECT_EQ(Obj("anm_banishmonster_monster_3").alpha(), 0);
        EXPECT_EQ(Obj("anm_banishmonster_monster_3").clip(), "func_beast_small_wait");
        EXPECT_EQ(Obj("anm_banishmonster_player").clip(), "func_player_hands");
        EXPECT_EQ(Obj("obj_banishmonster_game_2").alpha(), 0);
        EXPECT_EQ(Obj("obj_banishmonster_game_3").alpha(), 0);
        EXPECT_EQ(Obj("spr_banishmonster_player_card_4").parent(),
                  "obj_banishmonster_player_card_4");
        Shot("banishmonster_replay");
        trace(1);
        for (int slot : {4, 7, 6}) {
          Do(Name("click spr_banishmonster_player_card_{}\nsettle", slot));
        }
        EXPECT_EQ(now().stage, 3);
        trace(3);
        EXPECT_EQ(status().room, "mg_banishmonster");
        EXPECT_TRUE(IsSecretDone("win_banishmonster"));
      });
}

}  // namespace
}  // namespace wh
