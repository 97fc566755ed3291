#pragma once

#include <string>
#include <vector>

// Where the game finds its content and keeps the player's data.
namespace wh {

std::string ExecutableFolder();

// The asset folders, topmost first: `overlay` unless it is empty, then the built-in content of the
// build tree or the installation that `executable_folder` belongs to. Throws UsageError for a bad
// overlay and ContentError when the built-in content is missing.
std::vector<std::string> FindAssetFolders(const std::string& executable_folder,
                                          const std::string& overlay);

// Creates `chosen`, or the user's data folder when that is empty, and returns it. Throws UsageError
// when the game could not save there.
std::string PrepareDataFolder(const std::string& chosen);

// Held while a game runs on a data folder, so that a second copy does not write its older state
// over the first one's. The system lets go of it when the game ends, however it ends.
class DataFolderLock {
 public:
  // Throws std::runtime_error while another game holds the folder.
  explicit DataFolderLock(const std::string& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  int file_;
};

}  // namespace wh
