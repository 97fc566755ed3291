#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wh {

class Engine;
class JsonFile;
class Log;

// The named player profiles, each with one JSON object that the game lays out. A name is never
// part of a path, every write is atomic, and an unreadable file is set aside, never overwritten.
class Profiles {
 public:
  enum class Status { kReady, kNoProfiles, kDamagedList };

  explicit Profiles(Engine& engine);
  ~Profiles();

  // Not ready before the first profile has been selected.
  Status status() const;
  // In the order they were added.
  std::vector<std::string> names() const;
  // Empty unless the status is ready.
  std::string current() const;

  // A new profile with nothing saved; it does not become current. False when the name is empty or
  // taken, or the list cannot be written.
  bool Add(const std::string& name);
  // Deleting the current profile makes the first of the others current.
  void Delete(std::string_view name);
  // False when there is no such profile.
  bool Select(std::string_view name);
  // A damaged list is set aside and rebuilt from the profile files at start-up, and reported by
  // `status` until this is called.
  void AcceptRepairedList();

  struct Loaded {
    enum class Result { kOk, kNothingSaved, kDamaged };
    Result result = Result::kNothingSaved;
    std::string json;
    bool is_altered = false;  // it is not what was saved, and a copy of the file will be kept
  };
  // Reads the current profile. A damaged file is set aside, so the next load finds nothing saved.
  Loaded Load();
  // Has the next save keep a copy of the current profile's file, for damage that only the game can
  // see.
  void KeepCopy();
  // False, logged, and the old file left whole, when it fails or no profile is current.
  bool Save(std::string_view json);

 private:
  struct Entry;

  Entry MakeEntry(int number, std::string name) const;
  const Entry* Find(std::string_view name) const;
  // Null unless the status is ready.
  Entry* Current();
  std::vector<int> NumbersOnDisk() const;
  void RebuildList();
  bool WriteList();

  const Log& log_;
  std::string folder_;
  std::unique_ptr<JsonFile> list_file_;
  std::vector<Entry> entries_;
  int current_number_ = 0;  // none when 0
  bool list_was_damaged_ = false;
};

}  // namespace wh
