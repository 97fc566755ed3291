#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/module.h"

namespace wh {

enum class Channel { kSnd, kEnv, kMus, kVidMus, kVoc };

struct AudioOptions {
  bool need_loop = false;
  bool dont_stop_mus = false;        // the present music plays on underneath
  std::optional<double> mus_time{};  // seconds until the background music returns
};

// The audio channels and the background music. Scene data has "common_impl.PlaySound(path)".
class Audio : public Module {
 public:
  explicit Audio(Level& level) : Module(level, "common_impl") {}

  void Init() override;

  // The options serve the two music channels.
  void PlayAudio(Channel channel, std::string_view path, AudioOptions options = {});
  // An effect of "assets/levels/common/audio/": PlayCommon("aud_menu_clk").
  void PlayCommon(std::string_view name);

  void StopVoice(double fade_seconds);
  void StopAllEnv(std::string_view keep = {});
  void StopAllMus(bool no_timer = false, bool dont_stop_additional = false);
  // The next of the soundtracks, which come in random order without repeating.
  void PlayBackgroundMusic(bool dont_stop_additional = false);

  // The last voice line, the current music and the one underneath it; empty for none.
  const std::string& voc() const { return voc_; }
  const std::string& mus() const { return mus_; }
  const std::string& additional_mus() const { return additional_mus_; }

 private:
  void PlayMusic(std::string_view path, const AudioOptions& options);
  void PlayVideoMusic(std::string_view path, bool dont_stop_mus);
  void StartMusic(std::string_view path, const AudioOptions& options);
  void StopMusic(std::string& path);

  NameSet env_;
  std::string voc_;
  std::string mus_;
  std::string additional_mus_;
  std::vector<int> availible_;  // the soundtracks not yet played in this cycle
};

}  // namespace wh
