/*
 * Checks which sounds run, stop and follow one another, and how a fullscreen video takes over the
 * screen and the music and gives them back. The fake mixer records what was started and stopped,
 * and the tests read those records beside the current music. The video tests play a storyboard of
 * three seconds with a callback that counts its endings, so they can tell a video that ended from
 * one whose fade is also over.
 */
#include "game/mechanics/audio.h"

#include <algorithm>

#include "engine/input/pointer.h"
#include "game/fixture_level.h"
#include "game/mechanics/fullscreen_video.h"

namespace wh {
namespace {

constexpr char kWind[] = "assets/levels/common/audio/aud_wind_env";
constexpr char kRain[] = "assets/levels/common/audio/aud_rain_env";
constexpr char kTheme[] = "assets/levels/common/audio/aud_theme_mus";

class AudioTest : public FixtureLevelTest {
 protected:
  Audio& audio() { return level().audio; }
  // Both helpers read records that grow through the whole test: Plays counts starts, and Stopped
  // stays true even if the sound has been started again since.
  int Plays(const std::string& path) const {
    return std::ranges::count(mixer_.played, path, &FakeMixer::Played::id);
  }
  bool Stopped(const std::string& path) const { return std::ranges::count(mixer_.stopped, path); }
  bool IsBackgroundMusicOn() { return audio().mus().find("aud_mus_env_") != std::string::npos; }
};

TEST_F(AudioTest, AnAmbienceRunsOnUntilItIsStopped) {
  StartChapter();
  audio().PlayAudio(Channel::kEnv, kWind);
  audio().PlayAudio(Channel::kEnv, kRain);
  // The name given is the one to spare: the rain stops and the wind runs on. Playing the wind
  // again must then not restart it, so it has one start and the rain has two.
  audio().StopAllEnv(kWind);
  audio().PlayAudio(Channel::kEnv, kWind);
  audio().PlayAudio(Channel::kEnv, kRain);
  EXPECT_FALSE(Stopped(kWind));
  EXPECT_TRUE(Stopped(kRain));
  EXPECT_EQ(Plays(kWind), 1);
  EXPECT_EQ(Plays(kRain), 2);
}

TEST_F(AudioTest, MusicHandsOverUnlessItLoops) {
  StartMenu();
  audio().PlayAudio(Channel::kMus, kTheme, {.mus_time = 2});
  // The theme was given two seconds. Just after that the background music must have taken over and
  // the theme must be stopped.
  Wait(2.1);
  EXPECT_TRUE(IsBackgroundMusicOn());
  EXPECT_TRUE(Stopped(kTheme));
  audio().PlayAudio(Channel::kMus, kTheme, {.need_loop = true, .dont_stop_mus = true});
  // With looping asked for, nothing may replace the theme, even after two and a half minutes.
  Wait(151);
  EXPECT_EQ(audio().mus(), kTheme);
}

TEST_F(AudioTest, EachCycleHasAllEightSoundtracks) {
  StartMenu();
  for (int cycle = 0; cycle < 2; ++cycle) {
    NameSet heard;
    for (int i = 0; i < 8; ++i) {
      audio().PlayBackgroundMusic();
      heard.insert(audio().mus());
    }
    // A set drops repeats, so a size of eight means that no soundtrack came twice within the
    // cycle. The second cycle shows that the choice starts over in full.
    EXPECT_EQ(heard.size(), 8u);
  }
}

TEST_F(AudioTest, MusicUnderAVideoCanOutliveIt) {
  StartChapter();
  audio().PlayBackgroundMusic();
  const std::string background = audio().mus();
  // Cleared so that the comparison below sees only what the video's music causes. The record must
  // hold the theme alone, which shows that the background music was stopped neither by the start
  // nor by the first stop.
  mixer_.stopped.clear();
  audio().PlayAudio(Channel::kVidMus, kTheme, {.dont_stop_mus = true});
  audio().StopAllMus(false, true);
  EXPECT_EQ(mixer_.stopped, std::vector<std::string>{kTheme});
  audio().StopAllMus();
  EXPECT_TRUE(Stopped(background));
}

class FullscreenVideoTest : public AudioTest {
 protected:
  static constexpr char kSkip[] = "obj_int_dialog_video_skip";

  // Writes the asset and starts the chapter, so it is called once per test. A further video in the
  // same test goes through PlayAgain.
  void Play(bool skipmus = true) {
    WriteAsset("assets/vid_dream.xml", R"(
      <storyboard>
        <shot seconds="3" caption="str_dream">
          <svg viewBox="-171 0 1366 768"><part name="nightmare_sky"/></svg>
        </shot>
      </storyboard>)");
    AddStrings({{"str_dream", "The sky turned violet."}});
    StartChapter();
    PlayAgain(skipmus);
  }
  void PlayAgain(bool skipmus = true) {
    level().video.PlayFullscreenVideo(
        "assets/vid_dream",
        {.trg = [this] { ++endings_; }, .mus = kTheme, .skipmus = skipmus, .skiptime = 1});
  }

  int endings_ = 0;
};

TEST_F(FullscreenVideoTest, CoversTheSceneAndHandsBackToTheMusic) {
  Play();
  Wait(2.5);
  Shot("fullscreen_video");
  EXPECT_FALSE(CanClick("spr_yard_key"));
  EXPECT_EQ(endings_, 0);
  Wait(0.7);
  EXPECT_EQ(endings_, 1);
  // The ending is reported when the video runs out, before the fade. The video therefore still
  // counts as in progress here and is over only 0.6 seconds later.
  EXPECT_TRUE(level().video.video_inprogress());
  EXPECT_TRUE(IsBackgroundMusicOn());
  Wait(0.6);
  EXPECT_FALSE(level().video.video_inprogress());
  EXPECT_TRUE(CanClick("spr_yard_key"));
}

// The stripes hide what lies under them, the bar included, and the picture shows only between
// them and fills all of that, also while they slide in, when no click gets past them to the room
// either and no sliver of the room shows between a stripe and the picture.
TEST_F(FullscreenVideoTest, ThePictureShowsOnlyBetweenOpaqueStripes) {
  Play();
  const Object top = Obj("spr_int_dialog_video_top");
  const Object bottom = Obj("spr_int_dialog_video_bot");
  const Object video = Obj("vid_fullscreen_video");
  // An ASSERT returns from the enclosing function, so a missing crop ends only this lambda and the
  // test goes on.
  const auto expect_the_picture_meets_the_stripes = [&] {
    const std::optional<Rect> crop = video.crop();
    ASSERT_TRUE(crop);
    // The crop is relative to the video, while a stripe's position is its centre. Adding half the
    // stripe's height gives its lower edge, which has to coincide with the top of the visible
    // picture.
    EXPECT_NEAR(video.AbsolutePos().y + crop->y, top.AbsolutePos().y + top.DrawnSize().y / 2, 1e-9);
    EXPECT_NEAR(video.AbsolutePos().y + crop->y + crop->h,
                bottom.AbsolutePos().y - bottom.DrawnSize().y / 2, 1e-9);
    EXPECT_LE(video.AbsolutePos().x + crop->x, -kWideMargin);
    EXPECT_GE(video.AbsolutePos().x + crop->x + crop->w, kFieldSize.x + kWideMargin);
  };
  Wait(0.3);
  // Makes sure that the checks that follow really see the stripes in motion; if they slid faster,
  // those checks would pass without proving anything.
  EXPECT_LT(top.AbsolutePos().y, kFieldCentre.y - 352) << "the stripes are still sliding in";
  expect_the_picture_meets_the_stripes();
  for (const Vec2 point : {Vec2{512, 20}, Vec2{512, 62}, Vec2{300, 475}, Vec2{512, 740}}) {
    // The topmost object at each point has to belong to the dialog or be the video itself. Any
    // other name means that a click there would get through.
    const std::string under = engine().pointer().ObjectAt(point);
    EXPECT_TRUE(under.find("_int_dialog_video") != std::string::npos ||
                under == "vid_fullscreen_video")
        << point.y << " " << under;
  }
  Wait(1.2);
  EXPECT_EQ(top.alpha(), 1);
  EXPECT_EQ(bottom.alpha(), 1);
  expect_the_picture_meets_the_stripes();
}

TEST_F(FullscreenVideoTest, EndsOnceWhenItRunsOutDuringTheSkipsFade) {
  Play(/*skipmus=*/false);
  Wait(2.7);
  // The click leaves about 0.3 seconds of video, so it runs out while the skip is still fading.
  // The ending has been reported at the click and must not be reported again.
  Click(kSkip);
  EXPECT_EQ(endings_, 1);
  Wait(1);
  EXPECT_EQ(endings_, 1);
  EXPECT_EQ(audio().mus(), kTheme);
}

TEST_F(FullscreenVideoTest, OneAskedForDuringTheLastOnesFadeIsPlayedInFull) {
  Play();
  Wait(2.7);
  Click(kSkip);
  PlayAgain();
  Wait(0.52);
  // The old video's fade must not clear the flag on finishing, since by then it belongs to the new
  // one.
  EXPECT_TRUE(level().video.video_inprogress());
  Wait(2.5);
  // The new video was asked for 3.02 seconds ago and lasts three, yet it has not ended: its time
  // starts after the call, so nothing is cut off by the old fade.
  EXPECT_EQ(endings_, 1);
  EXPECT_TRUE(CanClick(kSkip));
  Wait(1.5);
  EXPECT_EQ(endings_, 2);
  EXPECT_FALSE(level().video.video_inprogress());
  Do("click spr_yard_key\nuntil inv_key");
}

}  // namespace
}  // namespace wh
