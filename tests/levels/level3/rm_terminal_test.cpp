#include <string>
#include <vector>

#include "game/core/level.h"
#include "game/core/saved_state.h"
#include "game/dialogs/dialogs.h"
#include "game/mechanics/character_buttons.h"
#include "game/port/phone/promotion_dialog.h"
#include "levels/level3/terminal_test.h"

namespace wh {
namespace {

constexpr char kOverlay[] = "obj_terminal_dialog_vuvidu2";
constexpr char kPhoto[] = "spr_terminal_vuviduphoto";

class TerminalHallTest : public TerminalTest {
 protected:
  std::string CurrentDialog() { return level().character_buttons.current_dialog; }
  std::string Phrase(int number) { return Name("bbt_dlg_lvl3vuvidu2_phrase_{}", number); }
  // A drop on the fountain's gate, which opens the zone whenever items can be used.
  bool DropOpensAZone(const std::string& item) {
    mixer_.played.clear();
    Apply(item, "gzz_terminal_drinkingfountain");
    EXPECT_EQ(status().zone.empty(), Heard("aud_game_use_stuff_wrong"));
    const bool opened = status().zone == "zz_drinkingfountain";
    if (opened) CloseZone();
    return opened;
  }
  // Vuvidu has spoken to the end, or been skipped, and holds out her photo.
  void ExpectPhotoHeldOut() {
    EXPECT_FALSE(status().locked);
    EXPECT_EQ(Caption(), "bbt_terminal_after_dialog_1");
    EXPECT_EQ(CurrentDialog(), kOverlay);
    EXPECT_TRUE(CanClick(kPhoto));
    EXPECT_TRUE(Obj("anm_terminal_dialog_vuvidu2_body_2").playing());
    EXPECT_FALSE(Obj("anm_terminal_dialog_vuvidu2_body"));
    for (int line = 1; line <= 4; ++line) {
      EXPECT_FALSE(Obj(Name("vid_terminal_dialog_vuvidu2_lipsync{}", line)));
    }
    EXPECT_TRUE(CanClick("int_button_map"));
  }
};

TEST_F(TerminalHallTest, TheFirstVisitPlaysTheExaminationAndLightsTheHallAfterIt) {
  SkipTo("opn_terminal");
  StandIn("rm_outsideterminal", "terminal");
  StartIn("rm_terminal", "wait 0.3");
  EXPECT_TRUE(status().locked);
  EXPECT_EQ(Obj("rm_terminal").color(), (Color{0, 0, 0}));
  EXPECT_FALSE(HallOnMap().opened);
  Wait(1);
  EXPECT_TRUE(Heard("aud_vid_examination_mus"));
  EXPECT_TRUE(IsDone("opn_terminal"));
  EXPECT_EQ(Obj("rm_terminal").color(), (Color{0, 0, 0}));
  EXPECT_FALSE(HallOnMap().opened);
  Settle();
  Shot("terminal");
  EXPECT_EQ(Obj("rm_terminal").color(), (Color{1, 1, 1}));
  EXPECT_EQ(Caption(), "bbt_terminal_open");
  EXPECT_TRUE(HallOnMap().opened);
  EXPECT_TRUE(Heard("aud_rm_terminal_env"));

  // A load does not play it again.
  mixer_.played.clear();
  Resume();
  EXPECT_FALSE(Heard("aud_vid_examination_mus"));
  EXPECT_NE(Caption(), "bbt_terminal_open");
  EXPECT_TRUE(HallOnMap().opened);
}

// On a narrow screen every way in, the flowers and the collectables are within reach.
TEST_F(TerminalHallTest, EverythingIsInReachOnANarrowScreen) {
  screen_size_ = {1024, 768};
  StartAt("get_vuviduphoto");
  Play({"get_vuviduphoto"});
  Shot("terminal_narrow");
  for (const char* name :
       {"gzz_terminal_piledsuitcases", "gzz_terminal_onbench", "gzz_terminal_drinkingfountain",
        "obj_terminal_use_vuviduphoto", "grm_terminal_outsideterminal", "spr_bonus_39",
        "spr_bonus_40", "spr_bonus_41"}) {
    EXPECT_TRUE(CanClick(name)) << name;
  }
}

TEST_F(TerminalHallTest, VuvidusLinesRunByThemselvesAndOnlyHerButtonsTakeClicks) {
  StartAt("clk_terminalfirst");
  EXPECT_FALSE(CanClick("gzz_terminal_onbench"));
  Click("obj_terminal_clk_terminalfirst");
  EXPECT_TRUE(IsDone("clk_terminalfirst"));
  EXPECT_FALSE(Obj("obj_terminal_clk_terminalfirst"));
  Until("spr_character_dialog_continue");
  Shot("terminal_vuvidu");
  EXPECT_EQ(Caption(), Phrase(1));
  EXPECT_EQ(CurrentDialog(), kOverlay);
  EXPECT_FALSE(status().locked);

  // Mid-dialog, the way out and the bar do nothing: the conversation covers the hall.
  for (const char* name :
       {"grm_terminal_outsideterminal", "gzz_terminal_onbench", "int_button_map"}) {
    EXPECT_FALSE(CanClick(name)) << name;
  }
  const Vec2 gate = Obj("grm_terminal_outsideterminal").AbsolutePos();
  Do(Name("click {} {}\nwait 1", gate.x, gate.y));
  EXPECT_EQ(status().room, "rm_terminal");
  EXPECT_EQ(Caption(), Phrase(1));

  Wait(9.8);
  EXPECT_EQ(Caption(), Phrase(2));
  Click("spr_character_dialog_continue");
  Wait(0.5);
  EXPECT_EQ(Caption(), Phrase(3));
  Wait(7.8);
  EXPECT_EQ(Caption(), Phrase(4));
  Wait(9.4);
  // Her hand-over, with the bar still out of reach and the hall not locked.
  EXPECT_TRUE(Heard("aud_dlg_spirit_take_stuff_1"));
  EXPECT_FALSE(CanClick("spr_character_dialog_skip"));
  EXPECT_FALSE(CanClick("int_button_map"));
  EXPECT_FALSE(status().locked);
  Wait(1.5);
  ExpectPhotoHeldOut();
  Shot("terminal_vuvidu_photo");
}

// A skip at any line ends as the whole conversation does.
class VuviduSkipTest : public TerminalHallTest, public testing::WithParamInterface<int> {};

TEST_P(VuviduSkipTest, TheSkipEndsWithThePhotoHeldOut) {
  StartAt("clk_terminalfirst");
  Click("obj_terminal_clk_terminalfirst");
  Until("spr_character_dialog_continue");
  for (int line = 1; line < GetParam(); ++line) {
    Click("spr_character_dialog_continue");
    Wait(0.6);
  }
  ASSERT_EQ(Caption(), Phrase(GetParam()));
  Click("spr_character_dialog_skip");
  EXPECT_TRUE(Heard("aud_menu_clk"));
  // The bar takes input again at once; the hall waits for the hand-over.
  EXPECT_TRUE(status().locked);
  Settle();
  ExpectPhotoHeldOut();
}

INSTANTIATE_TEST_SUITE_P(, VuviduSkipTest, testing::Values(1, 3, 4));

// While she holds the photo out no item can be used anywhere, also after a load; once it is
// taken she fades, and items work again.
TEST_F(TerminalHallTest, NothingCanBeUsedUntilHerPhotoIsTaken) {
  StartAt("clk_terminalfirst");
  Give({"cannedfood"});
  Play({"clk_terminalfirst"});
  Until("spr_character_dialog_skip");
  Click("spr_character_dialog_skip");
  Settle();
  EXPECT_FALSE(DropOpensAZone("inv_cannedfood"));

  // A load in the middle of the conversation resumes with the photo held out.
  profile_.played().records["clk_terminalfirst"].done = true;
  StartOverIn("rm_terminal");
  Give({"cannedfood"});
  EXPECT_EQ(CurrentDialog(), kOverlay);
  EXPECT_TRUE(CanClick(kPhoto));
  EXPECT_TRUE(Obj("anm_terminal_dialog_vuvidu2_body_2").playing());
  EXPECT_FALSE(Obj("spr_character_dialog_continue").IfPresent() &&
               CanClick("spr_character_dialog_continue"));
  EXPECT_FALSE(DropOpensAZone("inv_cannedfood"));

  Click(kPhoto);
  EXPECT_TRUE(IsDone("get_vuviduphoto"));
  EXPECT_TRUE(CurrentDialog().empty());
  Settle();
  EXPECT_TRUE(Holds("inv_vuviduphoto"));
  EXPECT_TRUE(Heard("aud_rm_evacuationcamp_anim_spirit_diss"));
  EXPECT_FALSE(Obj(kOverlay));
  EXPECT_FALSE(Obj("anm_terminal_vuvidu"));
  EXPECT_TRUE(DropOpensAZone("inv_cannedfood"));
  Resume();
  Give({"cannedfood"});
  EXPECT_TRUE(CurrentDialog().empty());
  EXPECT_FALSE(Obj(kOverlay));
  EXPECT_TRUE(DropOpensAZone("inv_cannedfood"));
}

TEST_F(TerminalHallTest, ThePhotoAmongTheFlowersLeadsIntoThem) {
  StartAt("use_vuviduphoto");
  EXPECT_EQ(Obj("gmg_terminal_flowers").alpha(), 0);
  Apply("inv_vuviduphoto", "obj_terminal_use_vuviduphoto");
  EXPECT_TRUE(IsDone("use_vuviduphoto"));
  EXPECT_TRUE(Heard("aud_use_vuviduphoto"));
  EXPECT_FALSE(Holds("inv_vuviduphoto"));
  EXPECT_EQ(status().room, "mg_flowers");
  Do("tap grm_flowers_terminal");
  EXPECT_EQ(status().room, "rm_terminal");
  EXPECT_TRUE(CanClick("gmg_terminal_flowers"));
  EXPECT_EQ(Obj("spr_terminal_flowers_vuviduphoto").alpha(), 1);
  Resume();
  EXPECT_TRUE(CanClick("gmg_terminal_flowers"));
  EXPECT_EQ(Obj("spr_terminal_flowers_vuviduphoto").alpha(), 1);
}

}  // namespace
}  // namespace wh
