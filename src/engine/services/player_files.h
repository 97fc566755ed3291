#pragma once

#include <string>
#include <string_view>

namespace wh {

class Engine;

// Gives the player copies of the extras, in "<documents>/Wickhollow/". `name` is a plain file name
// without extension; the copy gets that of its source. Each call is false, and logs why, when no
// whole copy was made.
class PlayerFiles {
 public:
  explicit PlayerFiles(Engine& engine) : engine_(engine) {}

  // A stand-in picture is written as its SVG.
  bool SavePicture(std::string_view picture, std::string_view name);
  // A stand-in sound is written as its cue.
  bool SaveSound(std::string_view path, std::string_view name);
  // `path` is an asset path, with or without its extension. The copy keeps the file's name.
  bool InstallScreensaver(std::string_view path);

  // Empty when the player has no documents folder.
  std::string Folder() const;

 private:
  bool Copy(const std::string& file, std::string_view name);
  bool Write(std::string_view name, std::string_view extension, std::string_view content);
  bool Fail(std::string_view name, std::string_view why);

  Engine& engine_;
};

}  // namespace wh
