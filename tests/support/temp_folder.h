#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wh {

// Empty when the file cannot be read.
std::string ReadWholeFile(const std::string& file);

// A fresh folder that is removed, with all that is in it, at the end of its scope. Names are
// relative to it and may lead through subfolders.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string PathOf(std::string_view name) const { return path_ + "/" + std::string(name); }

  // Makes the folders on the way, and returns the file's full path.
  std::string Write(std::string_view name, std::string_view content) const;
  std::string Read(std::string_view name) const { return ReadWholeFile(PathOf(name)); }
  bool Has(std::string_view name) const;
  void Remove(std::string_view name) const;
  // The names of all files at any depth, sorted.
  std::vector<std::string> Files() const;

 private:
  std::string path_;
};

}  // namespace wh
