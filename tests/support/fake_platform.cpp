#include "support/fake_platform.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "support/temp_folder.h"

namespace wh {
namespace {

bool IsBroken(std::string_view content) { return content.find("broken") != content.npos; }

double SvgAttribute(const std::string& svg, const std::string& name, double fallback) {
  const size_t tag = svg.find("<svg");
  const size_t at = svg.find(" " + name + "=", tag);
  if (at >= svg.find('>', tag)) return fallback;
  return std::atof(svg.c_str() + at + svg.substr(at).find('=') + 2);
}

class FakeVideo : public VideoStream {
 public:
  explicit FakeVideo(const std::string& file) : frame_({.file = file}, kFieldSize) {}

  double duration() const override { return FakeGraphics::kVideoSeconds; }
  double frames_per_second() const override { return FakeGraphics::kVideoFramesPerSecond; }
  Texture& FrameAt(double) override { return frame_; }

 private:
  FakeTexture frame_;
};

}  // namespace

std::unique_ptr<Texture> FakeGraphics::LoadPicture(const PictureSource& source) {
  const std::string content = source.svg.empty() ? ReadWholeFile(source.file) : source.svg;
  if (IsBroken(content)) return nullptr;
  ++pictures_loaded;
  return std::make_unique<FakeTexture>(
      source, Vec2{SvgAttribute(content, "width", kDefaultPictureSize.x),
                   SvgAttribute(content, "height", kDefaultPictureSize.y)});
}

std::unique_ptr<VideoStream> FakeGraphics::OpenVideo(const std::string& file) {
  if (IsBroken(ReadWholeFile(file))) return nullptr;
  return std::make_unique<FakeVideo>(file);
}

double FakeGraphics::TextWidth(std::string_view utf8, const Font&) {
  const auto starts_character = [](char byte) { return (byte & 0xc0) != 0x80; };
  return kCharacterWidth * std::ranges::count_if(utf8, starts_character);
}

void FakeGraphics::BeginFrame(Rect shown) {
  view = shown;
  pictures.clear();
  texts.clear();
  clip_.reset();
}

void FakeGraphics::DrawPicture(Texture& texture, Rect part, const Quad& to, const Paint& paint) {
  pictures.push_back({static_cast<FakeTexture&>(texture).source, part, to, paint, clip_});
}

void FakeGraphics::DrawText(std::string_view utf8, const Font& font, const Transform& to,
                            const Paint& paint) {
  texts.push_back({std::string(utf8), font, to, paint, clip_});
}

bool FakeGraphics::SaveFrame(const std::string& file) {
  return (std::ofstream(file) << "frame " << frames).good();
}

bool FakeMixer::Play(const std::string& id, const std::string& file, SoundKind kind, bool loop,
                     double fade_seconds) {
  if (IsBroken(ReadWholeFile(file))) return false;
  played.push_back({id, file, kind, loop, fade_seconds});
  return true;
}

bool FakeWindow::SetFullScreen(bool on) {
  if (can_change_mode) full_screen = on;
  return full_screen == on;
}

void FakeWindow::SetCursor(const PictureSource* picture, SystemCursor fallback) {
  cursor_picture = picture ? std::optional(*picture) : std::nullopt;
  system_cursor = fallback;
}

bool FakeSystem::OpenWebPage(const std::string& url) {
  opened_pages.push_back(url);
  return true;
}

}  // namespace wh
