/*
 * Drives the phone version of the cheat panel, whose variant, "later" or "earlier", is a config
 * value read when the chapter or menu starts. The helpers turn short names into object names and
 * click them. Tests follow the shortcuts, the progress list with its search, the frame rate
 * display, the log window and the lists of test entries. Two tests at the end check the log
 * window's text buffer by itself, without a game.
 */
#include <gmock/gmock.h>

#include "cheater/panel_test.h"
#include "cheater/phone/log_buffer.h"
#include "engine/services/profiles.h"
#include "game/core/saved_state.h"
#include "game/interface/buttons/hint_button.h"

namespace wh {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

class PhonePanelTest : public PanelTest {
 protected:
  PhonePanelTest() { config_["cheater.phone_panel"] = "later"; }

  // The half second after the click gives the panel time to react before the next check.
  void Tap(std::string_view name) { Do(Name("click {}\nwait 0.5", name)); }
  void Press(std::string_view button) { Tap(Name("wnd_dialog_cheater_{}", button)); }
  // The same button opens and closes the panel.
  void Toggle() { Tap("spr_dialog_cheater_visible"); }
  void OpenInChapter() {
    StartChapter();
    Toggle();
  }
  void Type(std::string_view keys) {
    // Each character must be the name of a key, so capitals or spaces would need keys named after
    // them.
    for (const char key : keys) Click(Name("wnd_cheater_ios_keyboard_{}", key));
  }
  std::string Text(std::string_view id) { return Obj(Name("txt_dialog_cheater_{}", id)).text(); }
  bool IsDimmed(int index) {
    // Any tint counts as dimmed: the row is compared with the default colour.
    return Obj(Name("obj_dialog_cheater_progress_{}", index)).color() != Color{};
  }
};

TEST_F(PhonePanelTest, ItsShortcutsActOnTheChapter) {
  OpenInChapter();
  EXPECT_EQ(Text("room"), "rm_yard");
  EXPECT_EQ(Text("info_prog"), "get_key");
  Press("next");
  EXPECT_THAT(status().inventory, ElementsAre("inv_key"));

  level().Find<HintButton>()->Reload(1);
  Press("hint");
  EXPECT_FALSE(level().Find<HintButton>()->charging());
  Press("finish");
  EXPECT_TRUE(state().track(Track::kExt).common.gamewin);

  Press("rooms");
  Tap("spr_dialog_cheater_room_2");
  Settle();
  EXPECT_EQ(status().room, "rm_shed");
  EXPECT_FALSE(CanClick("obj_dialog_cheater_list"));
}

TEST_F(PhonePanelTest, InTheMenuAJumpMakesAProfileAndChapterButtonsAreOff) {
  StartMenuWithoutProfile();
  Toggle();
  EXPECT_FALSE(CanClick("wnd_dialog_cheater_next"));
  Press("f5");
  EXPECT_EQ(engine().profiles().current(), "Cheater");
  // Shows that the line has not been logged yet, so that the same check after f2 means something.
  EXPECT_FALSE(Logged("level2"));
  Press("f2");
  EXPECT_TRUE(Logged("level2"));
}

TEST_F(PhonePanelTest, TheProgressListScrollsToItsLastRow) {
  // With the fixture's three there are 33 events. The first is done and gets no row, but the
  // others keep their numbers, 2 to 33.
  AddIdleEvents(30);
  StartAfter({"get_key"});
  OpenInChapter();
  Press("progress");
  EXPECT_FALSE(Obj("obj_dialog_cheater_progress_1"));
  const double bottom = Obj("obj_dialog_cheater_progress_17").AbsolutePos().y;
  Drag("spr_dialog_cheater_scroll", "900 700");
  // Rows 2 to 17 fill the window at first. Dragged to the end, the list has moved by 16 rows, and
  // row 33 stands where row 17 was.
  EXPECT_NEAR(Obj("obj_dialog_cheater_progress_33").AbsolutePos().y, bottom, 1e-6);
  Tap("spr_dialog_cheater_progress_32");
  // Tapping row 32 completes everything up to it and leaves just the last event open.
  EXPECT_EQ(DoneCount(), 32);
  EXPECT_FALSE(CanClick("obj_dialog_cheater_keyboard"));
}

TEST_F(PhonePanelTest, TheSearchDimsAndCounts) {
  AddIdleEvents(20);
  OpenInChapter();
  Press("progress");
  // Matches get_key and use_key, rows 1 and 2, but not get_gem in row 3.
  Type("_ke");
  Shot("phone_panel_search");
  EXPECT_EQ(Text("keyboard_info"), "Found: 2");
  EXPECT_TRUE(IsDimmed(3) && !IsDimmed(2));

  Type("xxxxxxxxxxxxx");
  // 3 + 13 characters were typed, and the field stops at 15.
  EXPECT_EQ(Text("keyboard").size(), 15u);
  EXPECT_EQ(Text("keyboard_info"), "Not Found");
  // A search without a match dims nothing.
  EXPECT_FALSE(IsDimmed(3));
  // One press more than there are characters, so the last falls on an empty field.
  for (int tap = 0; tap < 16; ++tap) Click("wnd_cheater_ios_keyboard_backspace");
  EXPECT_EQ(Text("keyboard_info"), "");
}

TEST_F(PhonePanelTest, APinnedFrameRateStaysWhenThePanelCloses) {
  OpenInChapter();
  Tap("spr_dialog_cheater_back_check_fps");
  Toggle();
  EXPECT_EQ(Text("fps_check"), "60");
  EXPECT_TRUE(Obj("tmr_dialog_cheater_fps").playing());
  // The pinned display can be tapped while the panel is closed, and that tap removes it and stops
  // its timer.
  Tap("spr_dialog_cheater_back_check_fps");
  EXPECT_FALSE(CanClick("spr_dialog_cheater_back_check_fps"));
  EXPECT_FALSE(Obj("tmr_dialog_cheater_fps").playing());
}

TEST_F(PhonePanelTest, TheLogWindowTakesTheLogOver) {
  OpenInChapter();
  engine().log().Line("before");
  Press("log");
  engine().log().Line("a\tb");
  Press("log");
  Press("button_highlight");
  Press("log");
  Shot("phone_panel_log");
  // The text starts with the first line after the window was first opened, so "before" is not in
  // it. The tab has become four spaces, and the last line arrived while the window was closed.
  EXPECT_EQ(Text("log_text"), " \na    b \nсheater_ios.hightlight");
  // Nothing later has reached the usual log, not even while the window was closed.
  EXPECT_EQ(log_.back(), "before");

  Drag("obj_dialog_cheater_scroll_log_drag", "700 760");
  const Object text = Obj("txt_dialog_cheater_log_text");
  // The text has moved up by its full height, as far as it goes.
  EXPECT_DOUBLE_EQ(text.y(), -text.DrawnSize().y);
  EXPECT_EQ(Obj("obj_dialog_cheater_scroll_log_drag").pos(), Vec2(0, 305));
}

TEST_F(PhonePanelTest, TheLaterTestListsRunAnEntryAndClose) {
  config_["phone.placements"] = "1";
  OpenInChapter();
  for (int press = 0; press < 5; ++press) {
    // Running an entry closes the list, so it has to be opened again for each of the five runs.
    Press("button_example");
    EXPECT_FALSE(CanClick("spr_dialog_cheater_scroll"));
    Tap("spr_dialog_cheater_example_12");
    EXPECT_GT(Obj("spr_test_mark").DrawnSize().x, 0);
  }
  EXPECT_EQ(log_.back(), "id:5");
  EXPECT_EQ(Obj("spr_test_mark").picture(), "assets/marketing/id_1_test/promo_1/1");

  Press("button_placement");
  Tap("spr_dialog_cheater_placement_6");
  EXPECT_TRUE(Logged("unlock_new_location test_room"));
  EXPECT_EQ(log_.back(), "marketing callback unlock_new_location");
  EXPECT_FALSE(CanClick("obj_dialog_cheater_list"));
}

// One variant of the panel and its entries that write a line but change nothing. The variant also
// becomes the name of the test, so it must be unique and a valid test name.
struct RecordlessEntries {
  std::string_view variant;
  std::vector<std::pair<int, std::string_view>> rows;  // and the line that each writes
};

class RecordlessEntriesTest : public PhonePanelTest,
                              public testing::WithParamInterface<RecordlessEntries> {};

// Nothing in this game keeps the collectables, achievements or counters that these entries name.
TEST_P(RecordlessEntriesTest, OnlyLog) {
  config_["cheater.phone_panel"] = std::string(GetParam().variant);
  OpenInChapter();
  // Comparing the whole state as JSON catches a change in any saved field, not just in those an
  // entry mentions.
  const std::string before = ToJson(state());
  for (const auto& [row, line] : GetParam().rows) {
    SCOPED_TRACE(line);
    Press("button_example");
    Tap(Name("spr_dialog_cheater_example_{}", row));
    EXPECT_EQ(log_.back(), line);
    EXPECT_EQ(ToJson(state()), before);
    EXPECT_THAT(status().inventory, ElementsAre());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Variants, RecordlessEntriesTest,
    testing::Values(RecordlessEntries{"later",
                                      {{3, "getAllCollect"},
                                       {4, "getAllCollectWithoutFirst"},
                                       {5, "getAllAch"},
                                       {6, "getAllAchWithoutFirst"},
                                       {7, "!!!You get all Puzzles without first!"},
                                       {8, "!!!You get all Puzzles!"},
                                       {11, "count ho win 4"}}},
                    RecordlessEntries{"earlier", {{3, "getAllAchivements"}}}),
    [](const auto& info) { return std::string(info.param.variant); });

TEST_F(PhonePanelTest, TheEarlierTestListIsShortAndStaysOpen) {
  config_["cheater.phone_panel"] = "earlier";
  OpenInChapter();
  // Drops the lines from starting the chapter, so that the check can demand exactly one line.
  log_.clear();
  Press("button_example");
  Tap("spr_dialog_cheater_example_1");
  Shot("phone_panel_earlier");
  EXPECT_THAT(log_, ElementsAre("public.testFunc() is run"));
  EXPECT_TRUE(CanClick("spr_dialog_cheater_example_3"));
  // The list ends at its third entry.
  EXPECT_FALSE(Obj("spr_dialog_cheater_example_4") || Obj("wnd_dialog_cheater_button_placement"));
}

TEST(LogBufferTest, DropsTheOldestLines) {
  cheater::LogBuffer buffer;
  for (int line = 1000; line < 2000; ++line) buffer.Append(Name("line{}", line));
  // An entry is a space, a newline and eight characters, 10 bytes in all, so 5000 bytes hold the
  // last 500 lines, 1500 to 1999.
  EXPECT_EQ(buffer.log_text().size(), 5000u);
  EXPECT_THAT(buffer.log_text(), StartsWith(" \nline1500"));
  EXPECT_THAT(buffer.log_text(), EndsWith(" \nline1999"));
}

TEST(LogBufferTest, CutsAnOverlongLineBetweenCharacters) {
  // The single "x" puts the two-byte letters at odd offsets, so that an even cut would split one.
  std::string line = "x";
  while (line.size() < 6000) line += "я";
  cheater::LogBuffer buffer;
  buffer.Append("older");
  buffer.Append(line);
  // After the two bytes of the separator 4998 are free, but 1 + 2 × 2498 = 4997 is the last whole
  // character. The older line is gone.
  EXPECT_EQ(buffer.log_text(), " \n" + line.substr(0, 4997));
}

}  // namespace
}  // namespace wh
