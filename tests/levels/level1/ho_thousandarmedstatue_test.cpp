/*
 * Plays the statue scene, whose background scrolls between a left and a right view, with symbols
 * to light in both, then a few single ones and last the time symbol. The tests follow the progress
 * through saves and reloads, and the arrows and hint positions through changes of view and screen
 * width. The layout checks read what is really drawn: they walk the tree of objects for signs and
 * palms, and take the curves of the arms from the backdrop's own SVG source.
 */
#include <cmath>
#include <regex>

#include "engine/content/pictures.h"
#include "engine/engine.h"
#include "levels/level1/scene_test.h"

namespace wh {
namespace {

class StatueTest : public SceneTest {
 protected:
  StatueTest() : SceneTest("thousandarmedstatue") {}

  // The first digit names the symbol and the second its piece, so 23 is the third piece of symbol
  // 2. The pieces must lie in the view that is showing.
  void Light(std::initializer_list<int> pieces) {
    for (const int piece : pieces) Find(Name("symbol{}", piece));
  }
  // Clicks the arrow on that side, so the other view must be the one showing.
  void Scroll(std::string_view side) { Do(Name("click grm_thousandarmedstatue_{}\nsettle", side)); }
  // Expects the left view and ends in the right one, where ClearRight can follow.
  void ClearLeftAndScroll() {
    Light({11, 13, 21, 23, 33, 43});
    Scroll("right");
  }
  void ClearRight() { Light({12, 22, 31, 32, 41, 42}); }
  // The position is relative to the object's parent, not to the screen.
  Vec2 HintFor(int piece) { return Obj(Name("obj_thousandarmedstatue_symbol{}", piece)).pos(); }
  // A pictogram, in colour or flat.
  static bool IsSign(std::string_view picture) {
    return picture.starts_with("icon:") || picture.starts_with("flat:");
  }
  // The pictures under the scrolling background drawn as `picture`, or as any pictogram.
  std::vector<Object> Drawn(std::string_view picture,
                            const std::string& under = "obj_thousandarmedstatue_back") {
    // Walks the whole tree below `under`, which itself is not looked at. An empty `picture` asks
    // for any sign.
    std::vector<Object> found;
    for (const std::string& child : Obj(under).children()) {
      const Object object = Obj(child);
      if (picture.empty() ? IsSign(object.picture()) : object.picture() == picture)
        found.push_back(object);
      for (Object inner : Drawn(picture, child)) found.push_back(inner);
    }
    return found;
  }
  Object Arrow(std::string_view side) {
    for (const std::string& child : Obj(Name("grm_thousandarmedstatue_{}", side)).children()) {
      if (Obj(child).picture() == "assets/interface/resources/arrow") return Obj(child);
    }
    // An empty name gives an object that tests as false, which the caller has to check.
    return Obj("");
  }
};

TEST_F(StatueTest, IsWonAcrossARestartInEveryStage) {
  const auto resume = [this] {
    Resume();
    LetPanelRest();
  };
  Enter("talesofthepast", "opn_thousandarmedstatue");
  EXPECT_TRUE(IsDone("opn_thousandarmedstatue"));
  Shot("statue_left");
  ClearLeftAndScroll();

  resume();
  EXPECT_EQ(Obj("spr_thousandarmedstatue_symbol11").alpha(), 1);
  // Pieces 11 and 13 are lit, so one of the three is left, in the other view.
  EXPECT_EQ(Obj("txt_thousandarmedstatue_symbol1_task_img_count").text(), "x 1");
  // The scene reopens in the left view, so it has to be scrolled again before the right side can
  // be played.
  Scroll("right");
  Shot("statue_right");
  ClearRight();
  Light({51});

  resume();
  Shot("statue_hand");
  // The single symbols need no scrolling, so the way to the other view is closed, and the time
  // stays out of reach until the last of them is lit.
  EXPECT_FALSE(CanClick("grm_thousandarmedstatue_right"));
  EXPECT_FALSE(CanClick("spr_thousandarmedstatue_time"));
  Light({61, 71, 81});

  resume();
  Shot("statue_time");
  Find("time");
  TakeReward();
  EXPECT_EQ(status().room, "rm_talesofthepast");
  EXPECT_TRUE(Holds("inv_timesymbol"));
  EXPECT_EQ(state().global_task_first, 8);
  EXPECT_FALSE(Obj("gho_talesofthepast_thousandarmedstatue"));
}

TEST_F(StatueTest, NoArrowShowsWhileTheOpeningPanHoldsTheInput) {
  SkipTo("opn_thousandarmedstatue");
  StartIn("rm_talesofthepast");
  Do("click gho_talesofthepast_thousandarmedstatue\nwait 2");
  // A negative x means that the background has moved left. Without this check the test could pass
  // before the pan has begun.
  ASSERT_LT(Obj("obj_thousandarmedstatue_back").x(), 0) << "the pan shows the right view";
  Shot("statue_pan");
  for (const char* side : {"left", "right"}) {
    EXPECT_EQ(Obj(Name("grm_thousandarmedstatue_{}", side)).alpha(), 0) << side;
  }
  LetPanelRest();
  EXPECT_EQ(Obj("grm_thousandarmedstatue_right").alpha(), 1);
  EXPECT_TRUE(CanClick("grm_thousandarmedstatue_right"));
  EXPECT_FALSE(CanClick("grm_thousandarmedstatue_left"));
}

TEST_F(StatueTest, SavesAListOfFlagsForEachSymbol) {
  Enter("talesofthepast", "opn_thousandarmedstatue");
  Light({11, 23, 43});
  Resume();
  LetPanelRest();
  const Layout none{0};
  // One list for each symbol, indexed by piece: 11 sets the first flag of list 1, 23 the third of
  // list 2 and 43 the third of list 4. The last four symbols have a single piece each.
  EXPECT_EQ(state().played().records["win_thousandarmedstatue"].state,
            Layout({Layout({1, 0, 0}), Layout({0, 0, 1}), Layout({0, 0, 0}), Layout({0, 0, 1}),
                    none, none, none, none}));
  EXPECT_EQ(Obj("spr_thousandarmedstatue_symbol23").alpha(), 1);
  EXPECT_TRUE(CanClick("spr_thousandarmedstatue_symbol21"));
}

TEST_F(StatueTest, DrawsTheFlagsThatItsRecordHolds) {
  ProgressRecord& saved = profile_.played().records["win_thousandarmedstatue"];
  saved.stage = Stage{1, 3};
  // Only the second flag of symbol 1 is set, so piece 12 must be lit and not 11; a scene that
  // merely counted the flags would light the wrong one.
  saved.state = Layout({Layout({0, 1, 0}), Layout({0, 0, 0}), Layout({0, 0, 0}), Layout({0, 0, 0}),
                        Layout{0}, Layout{0}, Layout{0}, Layout{0}});
  Enter("talesofthepast", "opn_thousandarmedstatue");
  EXPECT_EQ(Obj("spr_thousandarmedstatue_symbol12").alpha(), 1);
  EXPECT_EQ(Obj("spr_thousandarmedstatue_symbol11").alpha(), 0);
}

TEST_F(StatueTest, TheHintForAPieceInTheOtherViewPointsAtTheGate) {
  Enter("talesofthepast", "opn_thousandarmedstatue");
  EXPECT_FALSE(CanClick("grm_thousandarmedstatue_left"));
  // Piece 11 is in view and the hint lies on it; piece 12 is not, so its hint lies on the right
  // arrow.
  EXPECT_EQ(HintFor(11), (Vec2{171, 543}));
  EXPECT_EQ(HintFor(12), (Vec2{1109, 360}));

  Scroll("right");
  EXPECT_FALSE(CanClick("grm_thousandarmedstatue_right"));
  // Now the roles change: the hint for 11 has moved to the left arrow and the one for 12 to the
  // piece itself.
  EXPECT_EQ(HintFor(11), (Vec2{600, 360}));
  EXPECT_EQ(HintFor(12), (Vec2{1341, 503}));
}

TEST_F(StatueTest, ANarrowScreenReachesEveryPalm) {
  screen_size_ = {1024, 768};
  Enter("talesofthepast", "opn_thousandarmedstatue");
  // The right arrow stands further in than on the wide screen, where the same hint is at 1109.
  EXPECT_EQ(HintFor(12), (Vec2{939, 360}));
  ClearLeftAndScroll();
  // Goes back and forth once more, to show that both arrows can be clicked at this width.
  Scroll("left");
  Scroll("right");
  ClearRight();
  EXPECT_TRUE(CanClick("spr_thousandarmedstatue_symbol51"));
}

TEST_F(StatueTest, HintsAloneLeadThroughBothViewsToTheTime) {
  Enter("talesofthepast", "opn_thousandarmedstatue");
  WinByHints();
}

TEST_F(StatueTest, TheGatesFollowTheWideScreenOption) {
  Enter("talesofthepast", "opn_thousandarmedstatue");
  // The wide view is the starting point, so the first change of the option gives the narrow
  // position and the second restores the wide one.
  for (const double hint_x : {939, 1109}) {
    Do("click int_button_menu\nsettle\nclick dialog_options_widescreen\nsettle");
    Do("click dialog_options_button_right\nsettle\nwait 1");
    Shot(Name("statue_width_{}", hint_x));
    EXPECT_EQ(HintFor(12).x, hint_x);
    Scroll("right");
    Scroll("left");
  }
}

TEST_F(StatueTest, TheGatesStayInReachWhenTheWindowIsMadeNarrow) {
  // The window has to exist before the scene is entered, so that its size can be changed while the
  // scene is open.
  window_.emplace();
  Enter("talesofthepast", "opn_thousandarmedstatue");
  window_->pixels = {1024, 768};
  Wait(1);
  EXPECT_EQ(HintFor(12).x, 939);
  Scroll("right");
  Scroll("left");
}

// A side arrow is the way to the other view: it covers no palm's sign, neither one to find nor one
// that is only drawn, nor a palm's arm, on a wide screen or a narrow one.
class StatueArrowTest : public StatueTest, public testing::WithParamInterface<Vec2> {
 protected:
  // A quadratic curve: its two ends, the control point between them, and the width of its stroke.
  struct Arm {
    Vec2 from, bend, to;
    double width;
  };
  // The arms as the backdrop draws them, in its own units: a curve from the torso to each palm.
  std::vector<Arm> Arms() {
    const auto source = engine().pictures().Source(Obj("spr_thousandarmedstatue_back").picture());
    EXPECT_TRUE(source);
    // An ASSERT cannot be used in a function that returns a value, so a missing source gives an
    // empty list, which the count in the test then catches.
    if (!source) return {};
    // Takes M x y Q x y x y from a path and the stroke width that follows in the same tag; the
    // first six groups are the three points and the seventh is the width.
    static const std::regex kArm(
        R"re(d="M(-?[\d.]+)[ ,](-?[\d.]+)Q(-?[\d.]+)[ ,](-?[\d.]+) (-?[\d.]+)[ ,](-?[\d.]+)"[^>]*?stroke-width="([\d.]+)")re");
    std::vector<Arm> arms;
    for (std::sregex_iterator it(source->svg.begin(), source->svg.end(), kArm), end; it != end;
         ++it) {
      const auto at = [&](int i) { return std::stod((*it)[i].str()); };
      const Arm arm{{at(1), at(2)}, {at(3), at(4)}, {at(5), at(6)}, at(7)};
      // Each is drawn twice, its outline under its colour: the outline is the wider.
      const auto same = std::ranges::find_if(arms, [&](const Arm& other) {
        return other.from == arm.from && other.bend == arm.bend && other.to == arm.to;
      });
      if (same == arms.end()) {
        arms.push_back(arm);
      } else {
        // Keeping the wider of the two strokes makes the check cover the outline as well.
        same->width = std::max(same->width, arm.width);
      }
    }
    return arms;
  }
  // Whether the arm's stroke, drawn under the scrolling background at `origin`, reaches into the
  // arrow's square.
  static bool Covers(const Arm& arm, Vec2 origin, const Object& arrow) {
    // Compares the middle line of the stroke with a square widened by half the stroke: an arrow 60
    // wide and a stroke of 20 give a reach of 40 each way from the arrow's centre.
    const Vec2 centre = arrow.AbsolutePos();
    const double half = arrow.DrawnSize().x / 2 + arm.width / 2;
    // Tests 201 points along the curve. Halfway, at t = 0.5, the ends weigh a quarter each and the
    // bend a half.
    for (int step = 0; step <= 200; ++step) {
      const double t = step / 200.0;
      const double x =
          (1 - t) * (1 - t) * arm.from.x + 2 * t * (1 - t) * arm.bend.x + t * t * arm.to.x;
      const double y =
          (1 - t) * (1 - t) * arm.from.y + 2 * t * (1 - t) * arm.bend.y + t * t * arm.to.y;
      if (std::abs(origin.x + x - centre.x) < half && std::abs(origin.y + y - centre.y) < half)
        return true;
    }
    return false;
  }
};

TEST_P(StatueArrowTest, StandsClearOfThePalmsSigns) {
  screen_size_ = GetParam();
  Enter("talesofthepast", "opn_thousandarmedstatue");
  const std::vector<Arm> arms = Arms();
  // Without this count a pattern that no longer matched the backdrop would leave nothing to check,
  // and the test would pass.
  ASSERT_EQ(arms.size(), 29u);
  // Looks up the arrow, the signs and the origin anew at each call, because scrolling moves the
  // background.
  const auto expect_clear = [&](std::string_view side) {
    const Object arrow = Arrow(side);
    ASSERT_TRUE(arrow) << side;
    for (const Object& sign : Drawn("")) {
      EXPECT_FALSE(arrow.Overlaps(sign.name()))
          << side << " arrow over the sign " << sign.picture() << " at " << sign.AbsolutePos().x
          << " " << sign.AbsolutePos().y;
    }
    const Vec2 origin = Obj("obj_thousandarmedstatue_back").AbsolutePos();
    for (const Arm& arm : arms) {
      EXPECT_FALSE(Covers(arm, origin, arrow))
          << side << " arrow over the arm of the palm at " << arm.to.x << " " << arm.to.y;
    }
  };
  // The left view has only the right arrow and the right view only the left one, so each is
  // checked in the view where it is shown.
  expect_clear("right");
  Scroll("right");
  expect_clear("left");
}

INSTANTIATE_TEST_SUITE_P(Screens, StatueArrowTest,
                         testing::Values(Vec2{1366, 768}, Vec2{1024, 768}), [](const auto& screen) {
                           return screen.param.x > 1024 ? "Wide" : "Narrow";
                         });

// Every palm, its fingers too, stands wholly below the screen's top edge.
TEST_F(StatueTest, EveryPalmHasRoomUnderTheTopEdge) {
  Enter("talesofthepast", "opn_thousandarmedstatue");
  const std::vector<Object> palms = Drawn("assets/levels/level1/ho_thousandarmedstatue/palm");
  // Guards the loop below, which would check nothing if the palms were drawn from another picture.
  ASSERT_EQ(palms.size(), 29u);
  for (const Object& palm : palms) {
    // The position is the palm's middle, so one that is 120 high needs a y of at least 60.
    EXPECT_GE(palm.AbsolutePos().y - palm.DrawnSize().y / 2, 0)
        << palm.AbsolutePos().x << " " << palm.AbsolutePos().y;
  }
}

TEST_F(StatueTest, Replays) {
  // The first function stops in the right view with the first stage unfinished; the second goes on
  // through the single symbols to the time.
  ExpectReplays(
      "grm_thousandarmedstatue_talesofthepast", [this] { ClearLeftAndScroll(); },
      [this] {
        ClearLeftAndScroll();
        ClearRight();
        Light({51, 61, 71, 81});
        Find("time");
      });
}

}  // namespace
}  // namespace wh
