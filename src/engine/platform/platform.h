#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"
#include "engine/scene/properties.h"

// What the engine needs from the machine. src/desktop has the real thing; tests have fakes.
namespace wh {

// Where a picture comes from: an image file, or SVG text that needs no further resolving.
struct PictureSource {
  std::string file;
  std::string svg;
};

// A decoded picture, which keeps its pixels only while they are wanted.
class Texture {
 public:
  virtual ~Texture() = default;
  // In field units.
  virtual Vec2 size() const = 0;
  // Frees the pixels; drawing brings them back.
  virtual void Release() = 0;
};

// An open video file. Its sound, if it has any, is not played.
class VideoStream {
 public:
  virtual ~VideoStream() = default;
  virtual double duration() const = 0;
  virtual double frames_per_second() const = 0;
  // The frame on show at that time; valid until the next call.
  virtual Texture& FrameAt(double seconds) = 0;
};

struct Paint {
  Color color;
  double alpha = 1;
  Blend blend = Blend::kNormal;
};

class Graphics {
 public:
  virtual ~Graphics() = default;

  // Null when the data is broken. An SVG is not rasterised before it is drawn.
  virtual std::unique_ptr<Texture> LoadPicture(const PictureSource& source) = 0;
  virtual std::unique_ptr<VideoStream> OpenVideo(const std::string& file) = 0;

  // In field units, whatever the screen's density.
  virtual double TextWidth(std::string_view utf8, const Font& font) = 0;
  virtual double LineHeight(const Font& font) = 0;

  // `view` is the part of the field to fit on the screen.
  virtual void BeginFrame(Rect view) = 0;
  virtual void SetClip(std::optional<Rect> clip) = 0;
  // `part` is in shares of the picture, {0, 0, 1, 1} for all of it.
  virtual void DrawPicture(Texture& texture, Rect part, const Quad& to, const Paint& paint) = 0;
  // One run of one line, its top left corner at the transform's origin. With `font.outline` above
  // zero it is the glyphs grown by that much, to be drawn under the plain run.
  virtual void DrawText(std::string_view utf8, const Font& font, const Transform& to,
                        const Paint& paint) = 0;
  // Between the last draw and EndFrame: writes the frame as a PNG file.
  virtual bool SaveFrame(const std::string& file) = 0;
  virtual void EndFrame() = 0;
};

enum class SoundKind { kEffect, kAmbience, kMusic, kVoice };

// Sounds are known by `id`; several ids may share a file, and an effect may overlap itself.
class Mixer {
 public:
  virtual ~Mixer() = default;
  virtual bool HasDevice() const = 0;
  // False when the file is broken.
  virtual bool Play(const std::string& id, const std::string& file, SoundKind kind, bool loop,
                    double fade_seconds) = 0;
  virtual void Stop(const std::string& id, double fade_seconds) = 0;
  virtual void StopAll() = 0;
  virtual void SetPaused(bool paused) = 0;
  // 0 to 1.
  virtual void SetVolume(SoundKind kind, double volume) = 0;
};

enum class SystemCursor { kNone, kArrow, kHand, kCrosshair, kUp, kDown, kLeft, kRight, kHelp };

class Window {
 public:
  virtual ~Window() = default;
  // In pixels.
  virtual Vec2 size() const = 0;
  virtual void SetTitle(const std::string& title) = 0;
  // False when the mode cannot be had.
  virtual bool SetFullScreen(bool on) = 0;
  // The desktop is too small for a window, so the game began in full screen.
  virtual bool WasFullScreenForced() const = 0;
  // 1 leaves the picture as it is; more is brighter.
  virtual void SetGamma(double gamma) = 0;
  // Gives up smoothness for speed.
  virtual void SetPerformanceMode(bool on) = 0;
  // The picture's centre is the hot spot. Without a picture the system's cursor shows.
  virtual void SetCursor(const PictureSource* picture, SystemCursor fallback) = 0;
};

class System {
 public:
  virtual ~System() = default;
  // Only web addresses are opened.
  virtual bool OpenWebPage(const std::string& url) = 0;
  virtual std::string DocumentsFolder() const = 0;
  // Seconds since 1970.
  virtual double Now() const = 0;
};

struct Platform {
  Graphics& graphics;
  Mixer& mixer;
  Window& window;
  System& system;
};

}  // namespace wh
