#include "app/folders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "app/options.h"
#include "engine/content/assets.h"

namespace wh {
namespace {

namespace fs = std::filesystem;

constexpr char kFolderName[] = "wickhollow";

// As the identity that will open the files, which plain access() is not.
bool MayUse(const fs::path& path, int mode) {
  return faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) == 0;
}

bool IsReadableFolder(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(path, error) && MayUse(path, R_OK | X_OK);
}

// The folder that stands for "assets/" may be given itself, or by the folder that holds it.
fs::path OverlayRoot(const fs::path& overlay) {
  if (!IsReadableFolder(overlay)) {
    throw UsageError(fmt::format("--assets: {} is not a readable folder", overlay.string()));
  }
  return IsReadableFolder(overlay / "assets") ? overlay / "assets" : overlay;
}

fs::path UserDataFolder() {
  // The XDG rules say to ignore a relative path.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute()) {
    return fs::path(data) / kFolderName;
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return fs::path(home) / ".local/share" / kFolderName;
  }
  throw UsageError("there is no home folder to save in; name a folder with --data-dir");
}

// A link in the lock's place is no lock of ours: it is removed rather than followed, which could
// make a file outside the folder.
int OpenLock(const fs::path& file) {
  constexpr int kFlags = O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW;
  const int lock = open(file.c_str(), kFlags, 0644);
  if (lock >= 0 || errno != ELOOP || unlink(file.c_str()) != 0) return lock;
  return open(file.c_str(), kFlags, 0644);
}

}  // namespace

std::string ExecutableFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

std::vector<std::string> FindAssetFolders(const std::string& executable_folder,
                                          const std::string& overlay) {
  std::vector<std::string> folders;
  if (!overlay.empty()) folders.push_back(OverlayRoot(overlay));

  const fs::path beside(executable_folder);
  const fs::path installed = (beside / "../share" / kFolderName / "assets").lexically_normal();
  if (IsReadableFolder(beside / "assets") && IsReadableFolder(beside / "generated")) {
    folders.push_back(beside / "assets");
    folders.push_back(beside / "generated");
  } else if (IsReadableFolder(installed)) {
    folders.push_back(installed);
  } else {
    throw ContentError(fmt::format("the game's content is neither in {} nor in {}",
                                   executable_folder, installed.string()));
  }
  return folders;
}

std::string PrepareDataFolder(const std::string& chosen) {
  const fs::path folder = chosen.empty() ? UserDataFolder() : fs::path(chosen);
  std::error_code error;
  fs::create_directories(folder, error);
  if (!error && !MayUse(folder, R_OK | W_OK | X_OK)) {
    error.assign(errno, std::generic_category());
  }
  if (error) {
    throw UsageError(
        fmt::format("cannot use the data folder {}: {}", folder.string(), error.message()));
  }
  return folder;
}

DataFolderLock::DataFolderLock(const std::string& folder)
    : file_(OpenLock(fs::path(folder) / "wickhollow.lock")) {
  // A folder that takes no lock file is still played: the lock only guards against a second copy.
  if (file_ < 0 || flock(file_, LOCK_EX | LOCK_NB) == 0) return;
  const int why = errno;
  close(file_);
  if (why != EWOULDBLOCK) {
    file_ = -1;
    return;
  }
  throw std::runtime_error(
      fmt::format("the game is already running on the data folder {}; close it first", folder));
}

DataFolderLock::~DataFolderLock() {
  if (file_ >= 0) close(file_);
}

}  // namespace wh
