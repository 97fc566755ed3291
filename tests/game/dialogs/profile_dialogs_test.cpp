/*
 * Tests how profiles are added, chosen and deleted, with names entered by the on-screen keys or
 * the keyboard. The list and the name field are separate dialogs: the list's centre button opens
 * the field, and confirming there adds the profile and makes it the current one. Without any
 * profile the field comes up by itself and cannot be cancelled. The results are read from the
 * engine's profiles and from what is stored, so that the dialogs and the data are checked against
 * each other.
 */
#include "engine/input/keyboard.h"
#include "engine/services/profiles.h"
#include "game/dialogs/dialog_test.h"

namespace wh {
namespace {

using Names = std::vector<std::string>;

class ProfileDialogs : public DialogTest {
 protected:
  Profiles& profiles() { return engine().profiles(); }
  std::string Field() { return Obj("ted_dialog_addprofile").ShownText(); }
  // Clicks one key for each char, so the text must consist of single-byte characters that have a
  // key of that name.
  void Tap(std::string_view keys) {
    for (const char key : keys) Click(Name("wnd_dialog_addprofile_{}", key));
  }
  void TapBackspace() { Click("wnd_dialog_addprofile_backspace"); }
  // Empties the field with the on-screen backspace, then types by keyboard, which also reaches
  // letters that have no on-screen key. The name dialog must be open and on top.
  void Replace(std::string_view name) {
    while (!Field().empty()) TapBackspace();
    engine().keyboard().Type(name);
  }
  // Slots count from 1, and the list must be open. The right button asks, and the left button of
  // the question confirms.
  void Delete(int slot) {
    Click(Name("txt_dialog_profile_names_{}", slot));
    Press("profile", "right");
    Press("common", "left");
  }
};

TEST_F(ProfileDialogs, TheFirstProfileIsMadeWithTheMouseAlone) {
  StartMenuWithoutProfile();
  EXPECT_EQ(Field(), "PLAYER");
  EXPECT_FALSE(CanClick("dialog_addprofile_button_right"));
  Shot("first_profile");
  // The first tap replaces the preset instead of adding to it, and the first letter becomes a
  // capital.
  Tap("abc4567890z");
  EXPECT_EQ(Field(), "Abc4567890");
  TapBackspace();
  Press("addprofile", "center");
  EXPECT_EQ(profiles().current(), "Abc456789");
  EXPECT_FALSE(level().dialogs.is_open());
  EXPECT_EQ(Stored().played().common.chapter, "level1");
}

// One click does one thing: a click begun on what lay there before the keyboard came up under the
// pointer, as the menu's Play lies under it at the first launch, presses no key.
TEST_F(ProfileDialogs, AKeyTakesOnlyAClickThatBeganOnIt) {
  StartMenuWithoutProfile();
  std::vector<std::pair<std::string, Vec2>> keys;
  for (const std::string key : {"g", "backspace"}) {
    // The places are noted while the keys are on screen, because later the pointer has to be there
    // before the dialog opens.
    keys.emplace_back(key, Obj("wnd_dialog_addprofile_" + key).AbsolutePos());
  }
  Tap("ann");
  Press("addprofile", "center");
  for (const auto& [key, at] : keys) {
    // The press lands before the dialog exists and the release after it has come up, with the
    // pointer now over a key. The preset must survive this, while the complete click that follows
    // must change it.
    Do(Name("move {} {}\npress", at.x, at.y));
    Show("addprofile", "add");
    Do("release\nwait 0.5");
    EXPECT_EQ(Field(), "PLAYER") << key;
    Click("wnd_dialog_addprofile_" + key);
    EXPECT_NE(Field(), "PLAYER") << key;
    // Cancels, so that the next key starts again from the preset.
    Press("addprofile", "right");
  }
}

// The field takes fourteen letters, and fourteen of the widest fit in it and in the list.
TEST_F(ProfileDialogs, FourteenWideLettersFitTheFieldAndTheList) {
  StartMenuWithoutProfile();
  const double field = Obj("ted_dialog_addprofile").input_rect()->w;
  int made = 0;
  for (const std::string letter : {"W", "M", "Ш", "Ｗ", "鬱", "@"}) {
    std::string name;
    // Appends whole letters, so the limit is tested in characters and not in bytes: fourteen times
    // "Ш" is 28 bytes in UTF-8, and fourteen times "鬱" is 42.
    for (int i = 0; i < 14; ++i) name += letter;
    Replace(name);
    ASSERT_EQ(Field(), name);
    EXPECT_LE(Obj("ted_dialog_addprofile").DrawnSize().x, field) << name;
    if (letter == "Ш") Shot("wide_name");
    // The first profile cannot be cancelled, and confirms in the middle.
    Press("addprofile", made == 0 ? "center" : "left");
    ++made;
    Show("profile", "");
    // Looks at the earlier names again too, since each new profile adds a row to the list.
    for (int slot = 1; slot <= made; ++slot) {
      const Object label = Obj(Name("txt_dialog_profile_names_{}", slot));
      EXPECT_LE(label.DrawnSize().x, label.input_rect()->w) << label.ShownText();
    }
    // All six letters are done. Leaving here skips the press that would open the name field once
    // more.
    if (made == 6) {
      Shot("wide_names");
      break;
    }
    Press("profile", "center");
  }
}

TEST_F(ProfileDialogs, ThePresetFollowsTheLanguageAndGoesAtTheFirstBackspace) {
  platform_ = PlatformName::kIos;
  config_["phone.language"] = "fr";
  StartMenuWithoutProfile();
  EXPECT_EQ(Field(), "JOUEUR");
  Shot("first_profile_ios");
  // One backspace removes the whole preset, not just its last letter.
  TapBackspace();
  EXPECT_EQ(Field(), "");
  Do("type Zoë");
  // After typing, a backspace takes one letter: the "ë" goes as a whole, though it takes two bytes
  // in UTF-8.
  TapBackspace();
  EXPECT_EQ(Field(), "Zo");
  // The key confirms the name just as the dialog's button does.
  Do("key 13");
  EXPECT_EQ(profiles().current(), "Zo");
}

TEST_F(ProfileDialogs, ANameIsTrimmedCheckedAndNeverReadAsAKeyOrPath) {
  platform_ = PlatformName::kAndroid;
  StartMenu();
  Show("profile");
  Press("profile", "center");
  Shot("add_profile_android");
  // Names are trimmed before they are checked: three spaces count as empty, and "tESTER " is
  // refused as a name in use in spite of its odd case and trailing space.
  for (const auto& [name, message] :
       {std::pair{"   ", "emptyfield"}, {"tESTER ", "existprofile"}}) {
    Replace(name);
    Press("addprofile", "left");
    EXPECT_EQ(Message(), message);
    Press("common", "center");
  }
  // Loses its outer spaces but keeps the dots and the slash, as a name is plain text and not part
  // of a path.
  Replace("  ../Sky ");
  Press("addprofile", "left");
  Press("profile", "center");
  Replace("str_common_ok");
  Press("addprofile", "left");

  EXPECT_EQ(profiles().names(), (Names{kPlayer, "../Sky", "str_common_ok"}));
  // The name happens to be a text key, yet the list must show it as typed and not look it up.
  EXPECT_EQ(Obj("txt_dialog_profile_names_3").ShownText(), "str_common_ok");
  EXPECT_EQ(Obj("spr_dialog_profile_names_focus").y(), Obj("txt_dialog_profile_names_3").y());
}

TEST_F(ProfileDialogs, ChoosingAProfileLoadsItAndNineFillTheList) {
  profile_.gamemode = GameMode::kHardcore;
  StartMenu();
  // Adds seven names to the one from StartMenu, which makes eight. The ninth comes through the
  // dialog, and after it the button for adding is gone.
  for (int i = 2; i <= 8; ++i) profiles().Add(Name("Player {}", i));
  Show("profile");
  EXPECT_FALSE(CanClick("txt_dialog_profile_names_9"));
  Press("profile", "center");
  Press("addprofile", "left");
  // The new profile is current at once and starts in the casual mode, not in the hardcore mode of
  // the one before.
  EXPECT_EQ(state().gamemode, GameMode::kCasual);
  EXPECT_FALSE(CanClick("dialog_profile_button_center"));
  Shot("profiles_full");

  Click("txt_dialog_profile_names_1");
  EXPECT_TRUE(Heard("aud_menu_click_username"));
  // The click marks the row; the left button then loads that profile, and its own mode returns.
  Press("profile", "left");
  EXPECT_EQ(profiles().current(), kPlayer);
  EXPECT_EQ(state().gamemode, GameMode::kHardcore);
}

TEST_F(ProfileDialogs, DeletingKeepsTheOthersWholeAndTheLastAsksForANewName) {
  profile_.gamemode = GameMode::kHardcore;
  StartMenu();
  Show("profile");
  for (const char* name : {"b", "c"}) {
    Press("profile", "center");
    Tap(name);
    Press("addprofile", "left");
  }
  // Removes "B", the second of three. "C" moves up into slot 2 and stays current, so the next call
  // with the same slot removes "C".
  Delete(2);
  EXPECT_EQ(profiles().current(), "C");
  Delete(2);
  EXPECT_EQ(profiles().names(), Names{kPlayer});
  // The remaining profile must still hold its own data, and not that of a deleted neighbour.
  EXPECT_EQ(Stored().gamemode, GameMode::kHardcore);

  Delete(1);
  // With no profile left, the name field opens by itself and offers no way to cancel.
  EXPECT_FALSE(CanClick("dialog_addprofile_button_right"));
  Press("addprofile", "center");
  Press("profile", "left");
  EXPECT_EQ(profiles().current(), "PLAYER");
  // The new profile takes the slot of the deleted one but must not inherit its hardcore mode.
  EXPECT_EQ(Stored().gamemode, GameMode::kCasual);
  EXPECT_FALSE(level().dialogs.is_open());
}

}  // namespace
}  // namespace wh
