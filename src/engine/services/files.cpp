#include "engine/services/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <filesystem>

#include "engine/base/names.h"

namespace wh {
namespace {

namespace fs = std::filesystem;

// A temporary file is "<file>.<writer's process id>.tmp".
constexpr std::string_view kTemporaryMark = ".";
constexpr std::string_view kTemporaryEnd = ".tmp";

std::error_code LastError() { return {errno, std::generic_category()}; }

// The process that was writing `name`, or none when it is no temporary file of ours.
std::optional<pid_t> WriterOf(std::string_view name) {
  if (!name.ends_with(kTemporaryEnd)) return std::nullopt;
  name.remove_suffix(kTemporaryEnd.size());
  const size_t mark = name.rfind(kTemporaryMark);
  if (mark == name.npos || mark == 0) return std::nullopt;
  const std::string_view digits = name.substr(mark + kTemporaryMark.size());
  pid_t writer = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), writer);
  if (error != std::errc() || end != digits.data() + digits.size() || writer <= 0) {
    return std::nullopt;
  }
  return writer;
}

bool IsRunning(pid_t process) { return kill(process, 0) == 0 || errno != ESRCH; }

class OpenFile {
 public:
  OpenFile(const std::string& file, int flags)
      : descriptor_(open(file.c_str(), flags | O_CLOEXEC, 0666)) {}
  ~OpenFile() {
    if (is_open()) close(descriptor_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  bool is_open() const { return descriptor_ >= 0; }
  int descriptor() const { return descriptor_; }

 private:
  int descriptor_;
};

// `file` is made anew: whatever has its name, a link above all, could lead the write out of the
// data folder, and would take the place of the saved file at the rename.
std::error_code WriteAndFlush(const std::string& file, std::string_view content) {
  if (unlink(file.c_str()) != 0 && errno != ENOENT) return LastError();
  const OpenFile out(file, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
  if (!out.is_open()) return LastError();
  while (!content.empty()) {
    const ssize_t written = write(out.descriptor(), content.data(), content.size());
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) content.remove_prefix(written);
  }
  return fsync(out.descriptor()) == 0 ? std::error_code() : LastError();
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& file, size_t most_bytes) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return std::nullopt;
  const OpenFile in(file, O_RDONLY);
  struct stat status;
  if (!in.is_open() || fstat(in.descriptor(), &status) != 0 || !S_ISREG(status.st_mode) ||
      static_cast<uintmax_t>(status.st_size) > most_bytes) {
    return std::nullopt;
  }
  std::string content;
  content.reserve(status.st_size);
  char block[1 << 16];
  while (const ssize_t count = read(in.descriptor(), block, sizeof block)) {
    if (count < 0 && errno != EINTR) return std::nullopt;
    // The file may grow while it is read.
    if (count > 0 && static_cast<size_t>(count) > most_bytes - content.size()) return std::nullopt;
    if (count > 0) content.append(block, count);
  }
  return content;
}

bool MayExist(const std::string& file) {
  std::error_code error;
  return fs::symlink_status(file, error).type() != fs::file_type::not_found;
}

std::error_code WriteFileAtomically(const std::string& file, std::string_view content) {
  const fs::path folder = fs::path(file).parent_path();
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return error;

  // Two running games must not write into the same temporary file.
  const std::string temporary = Name("{}{}{}{}", file, kTemporaryMark, getpid(), kTemporaryEnd);
  error = WriteAndFlush(temporary, content);
  if (!error) fs::rename(temporary, file, error);
  if (error) {
    unlink(temporary.c_str());
    return error;
  }
  // Makes the rename itself last, where the file system can.
  if (const OpenFile parent(folder, O_RDONLY); parent.is_open()) fsync(parent.descriptor());
  return {};
}

void RemoveAbandonedTemporaries(const std::string& folder) {
  std::error_code error;
  for (fs::directory_iterator at(folder, error), end; !error && at != end; at.increment(error)) {
    const auto writer = WriterOf(at->path().filename().string());
    if (writer && *writer != getpid() && !IsRunning(*writer)) {
      std::error_code ignored;
      fs::remove(at->path(), ignored);
    }
  }
}

std::string UnusedFileName(std::string_view stem, std::string_view extension) {
  for (int number = 1;; ++number) {
    std::string file = Name("{}{}{}", stem, number, extension);
    struct stat status;
    if (lstat(file.c_str(), &status) != 0) return file;
  }
}

}  // namespace wh
