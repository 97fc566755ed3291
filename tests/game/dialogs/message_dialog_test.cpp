/*
 * Tests what the messages of the common dialog say and do, together with the consent dialog. A
 * message type is passed as the parameter of Show("common", type); a question is answered with the
 * left button to go ahead or the right one to decline, and a notice is closed in the centre.
 * Effects are read from the engine, the stored state or the fake system and documents folder, not
 * from the dialog itself.
 */
#include "engine/services/phone_bridge.h"
#include "game/core/rooms.h"
#include "game/dialogs/dialog_test.h"
#include "game/interface/interface.h"
#include "game/interface/screens/chapter_map.h"
#include "game/mechanics/mini_games.h"

namespace wh {
namespace {

using Messages = DialogTest;

// A small room that counts how often a replay is ended. It starts on Track::kExt so that the
// change to Track::kStd on entry can be seen.
class SecretRoom : public Room, public SecretRoomHooks, public ReplayHooks {
 public:
  explicit SecretRoom(Level& level) : Room(level, "rm_secretroom") { cur_progress = Track::kExt; }

  ReplayTime StopChallenge() override { return {}; }
  void GoToSecretroom_end() override { ++replays_ended; }

  int replays_ended = 0;
};

TEST_F(Messages, EveryTypeHasATextThatFitsAndAWayOut) {
  StartMenu();
  for (const char* type : {"noaudio",
                           "corrupt",
                           "savefailed",
                           "nochapter",
                           "quit",
                           "emptyfield",
                           "existprofile",
                           "addfailed",
                           "delprofile",
                           "reset",
                           "secretroom_leave_challenge",
                           "secretroom_leave_challenge2",
                           "bonus_level",
                           "bonus_level_win",
                           "needmorestars",
                           "playhop",
                           "playmg",
                           "setscr",
                           "setwlp",
                           "savecart",
                           "savemusic",
                           "copyfailed",
                           "extgame",
                           "dlg_open_bonusroom",
                           "skip_confirmation",
                           "loaddata"}) {
    SCOPED_TRACE(type);
    Show("common", type);
    EXPECT_LE(Obj("txt_dialog_common").DrawnSize().y, 150);
    // A centre button marks a notice, a left button a question, and a type must have exactly one
    // of the two.
    const bool is_notice = CanClick("dialog_common_button_center");
    EXPECT_NE(CanClick("dialog_common_button_left"), is_notice);
    // Questions are declined here. That is why the engine must not be quitting after the loop,
    // though quit was among the types.
    Press("common", is_notice ? "center" : "right");
    EXPECT_FALSE(level().dialogs.is_open());
  }
  EXPECT_FALSE(engine().is_quitting());
}

TEST_F(Messages, QuitEndsTheGame) {
  for (const PlatformName platform : {PlatformName::kPc, PlatformName::kAndroid}) {
    platform_ = platform;
    StartMenu();
    Show("common", "quit");
    Shot("message_quit");
    // Press would go on to Settle, on an engine that has just been told to quit.
    Try("click dialog_common_button_left");
    EXPECT_TRUE(engine().is_quitting());
    Close();
  }
}

TEST_F(Messages, ConfirmingASkipSkipsThePuzzleAndSpendsTheCharge) {
  // Counts the skips, so that the test can tell one call from none or two.
  struct Puzzle : PuzzleControls {
    void Reset() override {}
    void Skip() override { ++skips; }
    int skips = 0;
  } puzzle;
  StartChapter();
  level().minigames.Register("rm_yard", puzzle);
  Show("common", "skip_confirmation");
  Press("common", "left");
  EXPECT_EQ(puzzle.skips, 1);
  // The skip button's time has jumped to nearly its full value, which means the charge was spent.
  // The margin below 1 allows for what passes while the dialog settles.
  EXPECT_GT(level().interface.ButtonSkipGetTime(), 0.9);
}

TEST_F(Messages, TheSecretRoomIsVisitedOffTheRecord) {
  AddRoom<SecretRoom>("rm_secretroom", R"(<obj name="rm_secretroom"/>)");
  StartChapter();
  level().interface.MapShow();
  Wait(1);
  Show("common", "dlg_open_bonusroom");
  Press("common", "left");
  // The room on screen and the room on record part here: the visit shows rm_secretroom while the
  // profile keeps rm_yard, so a saved game continues in the yard.
  EXPECT_EQ(status().room, "rm_secretroom");
  EXPECT_EQ(state().played().common.currentroom, "rm_yard");
  EXPECT_FALSE(level().Find<ChapterMap>()->is_in_map());
  EXPECT_FALSE(CanClick("int_button_menu"));
  const SecretRoom& room = *level().Find<SecretRoom>();
  EXPECT_EQ(room.cur_progress, Track::kStd);

  // The pause is set by hand. Declining must lift it and let the challenge go on without ending
  // the replay; accepting ends the replay once.
  engine().scene().SetLevelPaused(true);
  Show("common", "secretroom_leave_challenge2");
  Press("common", "right");
  EXPECT_FALSE(engine().scene().level_paused());
  EXPECT_EQ(room.replays_ended, 0);
  Show("common", "secretroom_leave_challenge2");
  Press("common", "left");
  EXPECT_EQ(room.replays_ended, 1);
}

TEST_F(Messages, TheSecretRoomsOfferLapsesDuringARoomSwitch) {
  StartChapter();
  Show("common", "dlg_open_bonusroom");
  // There is no settling after GotoRoom, so the answer falls into the switch. The offer must then
  // do nothing, or it would send the player to a second room and hide the menu button.
  level().rooms.GotoRoom("rm_shed");
  Press("common", "left");
  EXPECT_EQ(status().room, "rm_shed");
  EXPECT_TRUE(CanClick("int_button_menu"));
}

TEST_F(Messages, ExtrasAreCopiedOrTheFailureIsTold) {
  for (const char* picture :
       {"wallpaper/wall_1", "concept_art/concept_1", "screensaver/back_screensaver_1"}) {
    WriteAsset(Name("assets/levels/menu/rm_extra/{}.svg", picture), R"(<svg viewBox="0 0 8 8"/>)");
  }
  WriteAsset("assets/levels/menu/rm_extra/music/soundtrack_1.ogg", "music");
  StartMenu();
  for (const char* type : {"setwlp", "savecart", "setscr", "savemusic"}) {
    Show("common", type);
    Press("common", "left");
    EXPECT_EQ(Message(), "") << type;
  }
  // Names are compared in alphabetical order, not in the order of copying. The screen saver loses
  // its prefix on the way: back_screensaver_1 arrives as screensaver_1.svg.
  EXPECT_EQ(documents_.Files(),
            (std::vector<std::string>{"Wickhollow/concept_1.svg", "Wickhollow/screensaver_1.svg",
                                      "Wickhollow/soundtrack_1.ogg", "Wickhollow/wall_1.svg"}));

  // Without a folder the same request must end in a message and a log line instead of passing in
  // silence.
  system_.documents_folder.clear();
  Show("common", "setwlp");
  Press("common", "left");
  EXPECT_EQ(Message(), "copyfailed");
  EXPECT_TRUE(Logged("there is no documents folder"));
}

TEST_F(Messages, OnADesktopALegalLinkOpensItsPageOrElseTheBuiltInText) {
  // An address is configured for the policy alone. The policy therefore opens a page and no
  // dialog, while the terms fall back to the built-in text, shown in the privacy dialog under
  // their own title.
  config_["links.policy"] = "https://example.org/policy";
  StartMenu();
  Show("gdpr");
  Press("gdpr", "privacypolicy");
  EXPECT_EQ(system_.opened_pages, std::vector<std::string>{"https://example.org/policy"});
  EXPECT_FALSE(IsShown("privacy"));
  Press("gdpr", "termsofuse");
  EXPECT_EQ(Obj("txt_dialog_privacy_title").text(), "TERMS OF USE");
}

TEST_F(Messages, ConsentIsGivenShownAndWithdrawn) {
  platform_ = PlatformName::kAndroid;
  StartMenu();
  Show("gdpr");
  Shot("consent_phone");
  // The back key counts as no consent and leaves the dialog open, as the accept button can still
  // be pressed afterwards.
  PressBack();
  EXPECT_FALSE(engine().phone().HasConsent());
  Press("gdpr", "accept");
  EXPECT_TRUE(engine().phone().HasConsent());

  Show("common", "personaldata");
  Shot("message_question");
  // Backing out of the question changes nothing; withdrawing takes the right button.
  PressBack();
  EXPECT_TRUE(engine().phone().HasConsent());
  Show("common", "personaldata");
  // The answer reuses the common dialog: its text becomes the personal data, and the question
  // turns into a notice with a centre button.
  Press("common", "left");
  Shot("message_personal_data");
  EXPECT_EQ(Obj("txt_dialog_common").text(), engine().phone().PersonalData());
  Press("common", "center");

  Show("common", "personaldata");
  Press("common", "right");
  // Here the right button is not a harmless refusal: it withdraws consent, has the data deleted
  // once and leads back to the intro.
  EXPECT_FALSE(engine().phone().HasConsent());
  EXPECT_EQ(level().Find<FixtureMenuRoom>()->data_deletions, 1);
  EXPECT_EQ(status().room, "rm_intro");
}

}  // namespace
}  // namespace wh
