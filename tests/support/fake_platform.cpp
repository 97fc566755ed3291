/*
 * Stands in for graphics, sound, window and system calls by recording what was asked, so tests can
 * inspect it afterwards. Pictures and videos become FakeTexture objects that remember their
 * source, and the draw calls store copies of their arguments until the next BeginFrame(). A file
 * whose content holds the word "broken" fails to load, which lets a test provoke errors through
 * its assets.
 */
#include "support/fake_platform.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "support/temp_folder.h"

namespace wh {
namespace {

bool IsBroken(std::string_view content) { return content.find("broken") != content.npos; }

// Reads the number after name=" in the first svg tag: width="80" gives 80, as atof stops at the
// closing quote. The leading space in the search keeps "width" from matching inside
// "stroke-width". When the attribute or the tag is absent the search yields npos, which is never
// below the position of '>', so the fallback is returned.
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
  // Every moment shows the same texture, so only its source can be checked, not the time asked
  // for.
  Texture& FrameAt(double) override { return frame_; }

 private:
  FakeTexture frame_;
};

}  // namespace

// Remembers the verdict for each file, so repeated plays do not read it again. The entry counts
// only while both size and write time match; otherwise the file is read and the entry replaced.
bool BrokenFiles::Has(const std::string& file) {
  std::error_code no_size;
  std::error_code no_time;
  const uintmax_t size = std::filesystem::file_size(file, no_size);
  const auto written = std::filesystem::last_write_time(file, no_time);
  // Without a size or time there is nothing to compare later, so the answer is not stored.
  if (no_size || no_time) return IsBroken(ReadWholeFile(file));
  const auto seen = seen_.find(file);
  if (seen != seen_.end() && seen->second.size == size && seen->second.written == written) {
    return seen->second.broken;
  }
  const bool broken = IsBroken(ReadWholeFile(file));
  seen_.insert_or_assign(file, Seen{size, written, broken});
  return broken;
}

std::unique_ptr<Texture> FakeGraphics::LoadPicture(const PictureSource& source) {
  const std::string content = source.svg.empty() ? ReadWholeFile(source.file) : source.svg;
  // Returns before the counter, so pictures_loaded holds successful loads only.
  if (IsBroken(content)) return nullptr;
  ++pictures_loaded;
  return std::make_unique<FakeTexture>(
      source, Vec2{SvgAttribute(content, "width", kDefaultPictureSize.x),
                   SvgAttribute(content, "height", kDefaultPictureSize.y)});
}

std::unique_ptr<VideoStream> FakeGraphics::OpenVideo(const std::string& file) {
  if (broken_videos_.Has(file)) return nullptr;
  return std::make_unique<FakeVideo>(file);
}

double FakeGraphics::TextWidth(std::string_view utf8, const Font&) {
  // In UTF-8 the bytes after a character's first have the form 10xxxxxx. Skipping them makes "é",
  // two bytes long, count as one character.
  const auto starts_character = [](char byte) { return (byte & 0xc0) != 0x80; };
  return kCharacterWidth * std::ranges::count_if(utf8, starts_character);
}

// Drops the previous frame's records and clip, so the lists describe just the latest frame.
void FakeGraphics::BeginFrame(Rect shown) {
  view = shown;
  pictures.clear();
  texts.clear();
  clip_.reset();
}

void FakeGraphics::DrawPicture(Texture& texture, Rect part, const Quad& to, const Paint& paint) {
  // The cast relies on textures being FakeTexture, as LoadPicture() and FakeVideo make them. The
  // clip in force is stored with the picture, since it may change before the next draw.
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
  if (broken_.Has(file)) return false;
  played.push_back({id, file, kind, loop, fade_seconds});
  return true;
}

bool FakeWindow::SetFullScreen(bool on) {
  if (can_change_mode) full_screen = on;
  // Tells whether the window is now in the mode asked for, so a window that cannot change still
  // answers true when it is already there.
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
