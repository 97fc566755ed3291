#include "levels/level4/mg_banishmonster/banish_rules.h"

#include <gtest/gtest.h>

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
  EXPECT_EQ(RulesShown(), "info_banishmonster_1");
  Shot("banishmonster_symbol_1");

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
  Do("release\nsettle");
  EXPECT_TRUE(Heard("aud_mg_beast_win_1_part"));
  EXPECT_TRUE(Heard("aud_mg_beast_hit_1_part"));
  EXPECT_TRUE(Now().start);
  EXPECT_EQ(Obj("anm_banishmonster_monster_2_2").alpha(), 1);
  EXPECT_EQ(Obj("anm_banishmonster_monster_1").alpha(), 0);
  EXPECT_EQ(RulesShown(), "info_banishmonster_2");
  Shot("banishmonster_duel");

  WinDuel();
  EXPECT_EQ(Now().stage, 3);
  EXPECT_EQ(record().stage->current, 1);
  EXPECT_TRUE(Now().start);
  EXPECT_EQ(Obj("anm_banishmonster_monster_3").alpha(), 1);
  EXPECT_EQ(Obj("anm_banishmonster_game_3").alpha(), 1);
  EXPECT_EQ(RulesShown(), "info_banishmonster_1");
  Shot("banishmonster_symbol_2");

  Trace(3);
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
