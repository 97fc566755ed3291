/*
 * Writes a short test video to a temporary folder, opens it through the graphics object and
 * compares the frame drawn for a given time with the grey expected of that frame. The second test
 * covers files that must not open.
 */
#include "desktop/canvas_test.h"
#include "desktop/tiny_video.h"

namespace wh {
namespace {

using VideoFileTest = CanvasTest;

TEST_F(VideoFileTest, ShowsTheRightFrameWhereverItIsAskedToGo) {
  // Frames last a tenth of a second, so 1.25 falls in frame 12. The visits go forwards, back
  // within one frame (1.21), back to an earlier one (1.15), past the end, which holds frame 29,
  // and before the start, which gives frame 0.
  const std::pair<double, int> kVisits[] = {
      {0, 0},    {0.05, 0},  {0.1, 1}, {1.25, 12}, {1.21, 12}, {1.15, 11},
      {0.35, 3}, {2.75, 27}, {9, 29},  {1.6, 16},  {-1, 0},
  };
  for (const char* name : {"film.mp4", "film.mkv", "film.ogv"}) {
    SCOPED_TRACE(name);
    WriteTinyVideo(folder_.PathOf(name));
    const auto video = graphics_.OpenVideo(folder_.PathOf(name));
    ASSERT_TRUE(video);
    EXPECT_NEAR(video->duration(), 3, 0.01);
    EXPECT_NEAR(video->frames_per_second(), kTinyVideoRate, 0.01);
    EXPECT_EQ(video->FrameAt(0).size(), Vec2(50, 30));
    for (const auto& [seconds, frame] : kVisits) {
      Draw(video->FrameAt(seconds), kView);
      EXPECT_NEAR(Finish().At(100, 50)[1], TinyVideoGrey(frame), 3.5) << "at " << seconds;
    }
  }
}

TEST_F(VideoFileTest, OpensNothingButALocalVideo) {
  WriteTinyVideo(folder_.PathOf("film.mkv"));
  // The playlist and the concat address both lead to film.mkv, which is a whole video, so their
  // refusal cannot be put down to a missing target.
  for (const std::string& file : {
           folder_.PathOf("missing.mp4"),
           folder_.Write("words.mp4", "not a video"),
           folder_.Write("cut.mkv", folder_.Read("film.mkv").substr(0, 200)),
           folder_.Write("playlist.mp4", "ffconcat version 1.0\nfile film.mkv\n"),
           "concat:" + folder_.PathOf("film.mkv"),
       }) {
    EXPECT_FALSE(graphics_.OpenVideo(file)) << file;
  }
}

}  // namespace
}  // namespace wh
