/*
 * Tries the sources of a video in a fixed order and stops at the first that serves. The result may
 * hold neither stream nor storyboard: that is how an empty path, a failure and an object with its
 * own clips all look to callers, and its duration is then zero.
 */
#include "engine/scene/videos.h"

#include "engine/base/unknown_names.h"
#include "engine/content/assets.h"
#include "engine/engine.h"

namespace wh {

VideoSource OpenVideoSource(Engine& engine, const Properties& video) {
  VideoSource source;
  const std::string& path = video.picture;
  if (path.empty()) return source;

  const auto file = engine.assets().Find(path, {".webm", ".mp4", ".ogv", ".mkv"});
  if (file) {
    source.stream = engine.platform().graphics.OpenVideo(*file);
    if (source.stream) return source;
    engine.log().Once(Name("broken video: {}", *file));
  }
  if (video.clips && !video.clips->empty()) return source;

  try {
    source.storyboard = LoadStoryboard(engine, path);
    // A file that was found but would not open has been logged already, so its path is not
    // unknown.
    if (!source.storyboard && !file) engine.unknown().Record("video", path);
  } catch (const ContentError& error) {
    engine.log().Once(error.what());
  }
  return source;
}

double DurationOf(const VideoSource& source) {
  if (source.stream) return source.stream->duration();
  double seconds = 0;
  if (source.storyboard) {
    for (const Storyboard::Shot& shot : source.storyboard->shots) seconds += shot.seconds;
  }
  return seconds;
}

}  // namespace wh
