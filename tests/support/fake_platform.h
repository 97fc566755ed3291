#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/platform.h"

// A machine that shows and plays nothing, and remembers what it was asked for. A picture, sound or
// video file that holds the word "broken" counts as broken.
namespace wh {

// Which files hold that word, each read again only once it has changed: a sound is played
// thousands of times in a chapter's test, and its file may be a megabyte.
class BrokenFiles {
 public:
  bool Has(const std::string& file);

 private:
  struct Seen {
    uintmax_t size;
    std::filesystem::file_time_type written;
    bool broken;
  };
  std::map<std::string, Seen, std::less<>> seen_;
};

class FakeTexture : public Texture {
 public:
  FakeTexture(PictureSource from, Vec2 size) : source(std::move(from)), size_(size) {}

  Vec2 size() const override { return size_; }
  void Release() override { ++releases; }

  PictureSource source;
  int releases = 0;

 private:
  Vec2 size_;
};

// Pictures take their size from the SVG's width and height, and a line of text is as high as its
// font's size.
class FakeGraphics : public Graphics {
 public:
  static constexpr double kCharacterWidth = 10;
  static constexpr Vec2 kDefaultPictureSize{100, 100};
  static constexpr double kVideoSeconds = 2;
  static constexpr double kVideoFramesPerSecond = 25;

  struct DrawnPicture {
    PictureSource source;
    Rect part;
    Quad to;
    Paint paint;
    std::optional<Rect> clip;
  };
  struct DrawnText {
    std::string text;
    Font font;
    Transform to;
    Paint paint;
    std::optional<Rect> clip;
  };

  std::unique_ptr<Texture> LoadPicture(const PictureSource& source) override;
  std::unique_ptr<VideoStream> OpenVideo(const std::string& file) override;
  double TextWidth(std::string_view utf8, const Font& font) override;
  double LineHeight(const Font& font) override { return font.size; }
  void BeginFrame(Rect shown) override;
  void SetClip(std::optional<Rect> clip) override { clip_ = clip; }
  void DrawPicture(Texture& texture, Rect part, const Quad& to, const Paint& paint) override;
  void DrawText(std::string_view utf8, const Font& font, const Transform& to,
                const Paint& paint) override;
  bool SaveFrame(const std::string& file) override;
  void EndFrame() override { ++frames; }

  // Of the latest frame, from the back to the front.
  std::vector<DrawnPicture> pictures;
  std::vector<DrawnText> texts;
  Rect view;

  int frames = 0;
  int pictures_loaded = 0;

 private:
  std::optional<Rect> clip_;
  BrokenFiles broken_videos_;
};

class FakeMixer : public Mixer {
 public:
  struct Played {
    std::string id;
    std::string file;
    SoundKind kind;
    bool loop;
    double fade_seconds;
  };

  bool HasDevice() const override { return has_device; }
  bool Play(const std::string& id, const std::string& file, SoundKind kind, bool loop,
            double fade_seconds) override;
  void Stop(const std::string& id, double) override { stopped.push_back(id); }
  void StopAll() override { ++stop_alls; }
  void SetPaused(bool on) override { paused = on; }
  void SetVolume(SoundKind kind, double to) override { volumes_[static_cast<size_t>(kind)] = to; }

  double volume(SoundKind kind) const { return volumes_[static_cast<size_t>(kind)]; }

  bool has_device = true;
  std::vector<Played> played;
  std::vector<std::string> stopped;
  int stop_alls = 0;
  bool paused = false;

 private:
  std::array<double, 4> volumes_{};
  BrokenFiles broken_;
};

class FakeWindow : public Window {
 public:
  Vec2 size() const override { return pixels; }
  void SetTitle(const std::string& to) override { title = to; }
  bool SetFullScreen(bool on) override;
  bool WasFullScreenForced() const override { return full_screen_forced; }
  void SetGamma(double to) override { gamma = to; }
  void SetPerformanceMode(bool on) override { performance_mode = on; }
  void SetCursor(const PictureSource* picture, SystemCursor fallback) override;

  Vec2 pixels{1366, 768};
  std::string title;
  bool can_change_mode = true;
  bool full_screen = false;
  bool full_screen_forced = false;
  double gamma = 1;
  bool performance_mode = false;
  std::optional<PictureSource> cursor_picture;
  SystemCursor system_cursor = SystemCursor::kArrow;
};

class FakeSystem : public System {
 public:
  bool OpenWebPage(const std::string& url) override;
  std::string DocumentsFolder() const override { return documents_folder; }
  double Now() const override { return now; }

  std::vector<std::string> opened_pages;
  std::string documents_folder;
  double now = 1'700'000'000;
};

struct FakePlatform {
  Platform platform() { return {graphics, mixer, window, system}; }

  FakeGraphics graphics;
  FakeMixer mixer;
  FakeWindow window;
  FakeSystem system;
};

}  // namespace wh
