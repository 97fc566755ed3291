#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/core/module.h"

namespace wh {

struct VideoOptions {
  Callback trg{};  // runs once, as the video ends or is skipped
  std::string mus{};
  std::string voc{};
  bool skipmus = true;  // a skip stops the video's music
  double skiptime = 3.5;
  bool no_stripes = false;
  bool no_mus_after = false;
  bool dont_stop_mus = false;
};

// Plays a story video over the scene.
class FullscreenVideo : public Module {
 public:
  explicit FullscreenVideo(Level& level) : Module(level, "common_impl") {}

  void Init() override;

  // Asked for while the last video fades out, it starts when that one has gone.
  void PlayFullscreenVideo(std::string_view path, VideoOptions options = {});
  // Until the closing fade has ended.
  bool video_inprogress() const { return video_inprogress_ || is_waiting_; }

 private:
  void Start(const std::string& path, VideoOptions options);
  void ShowStripes(bool shown) const;
  void StopFullscreenVideo(bool skipped);

  std::optional<VideoOptions> playing_;
  bool video_inprogress_ = false;
  bool is_waiting_ = false;
};

}  // namespace wh
