#include "support/temp_folder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace wh {

namespace fs = std::filesystem;

std::string ReadWholeFile(const std::string& file) {
  // Read at its size in one go: through a string stream, every byte was copied twice, which the
  // sound and data files that the tests read over and over made felt.
  std::error_code error;
  const uintmax_t size = fs::file_size(file, error);  // none for a folder or a missing file
  if (error) return {};
  std::string content(size, '\0');
  std::ifstream in(file, std::ios::binary);
  in.read(content.data(), static_cast<std::streamsize>(size));
  content.resize(static_cast<size_t>(in.gcount()));
  return content;
}

TempFolder::TempFolder() : path_(fs::temp_directory_path() / "wickhollow-test-XXXXXX") {
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

std::string TempFolder::Write(std::string_view name, std::string_view content) const {
  const fs::path file = PathOf(name);
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
  return file;
}

bool TempFolder::Has(std::string_view name) const { return fs::exists(PathOf(name)); }

void TempFolder::Remove(std::string_view name) const { fs::remove_all(PathOf(name)); }

std::vector<std::string> TempFolder::Files() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(path_)) {
    if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(path_));
  }
  std::ranges::sort(names);
  return names;
}

}  // namespace wh
