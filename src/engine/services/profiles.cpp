/*
 * Maps player names to numbered files and keeps the entries in memory, the list file and the
 * profile files in step. The constructor fills the entries from the list, or from the numbered
 * files when the list cannot be used, and Add, Delete and Select write changes back through
 * WriteList. Load, Save and KeepCopy reach a file through Current, which looks up the current
 * number. A number other than 0 must belong to an entry, because current() dereferences the search
 * result without a test.
 */
#include "engine/services/profiles.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/engine.h"
#include "engine/services/files.h"
#include "engine/services/json_file.h"

// "profiles.json" is {"current": 1, "profiles": [{"number": 1, "name": "Ann"}]}, and
// "profile_1.json" is {"name": "Ann", "state": {...}}, without a state until the first save. Both
// end in a checksum.
namespace wh {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::string_view kFilePrefix = "profile_";
// Small enough for an int, so a checked number can be narrowed and increased by one without
// overflow.
constexpr int kMaxNumber = 1'000'000'000;

std::string FileName(int number) { return Name("{}{}.json", kFilePrefix, number); }

// An absent key, or a value that is no object, gives a shared null. Callers can then test the type
// directly, and the reference outlives the call.
const json& Field(const json& object, const char* key) {
  static const json kAbsent;
  const auto found = object.find(key);
  return found == object.end() ? kAbsent : *found;
}

// The parser stores whole numbers from 0 up as unsigned, so -1 and 1.5 fail here. The comparison
// is made in 64 bits, before a caller narrows the value.
bool IsWholeNumberUpTo(const json& value, int most) {
  return value.is_number_unsigned() && value.get<uint64_t>() <= static_cast<uint64_t>(most);
}

// JSON strings must be UTF-8, so any other name is kept as a list of its bytes.
json NameToJson(const std::string& name) {
  json text = name;
  // Dumping replaces each invalid sequence by U+FFFD, so the text comes back unchanged just when
  // it was valid UTF-8. The default error handler would throw instead.
  const bool is_utf8 =
      json::parse(text.dump(-1, ' ', false, json::error_handler_t::replace)) == text;
  return is_utf8 ? text : json(std::vector<uint8_t>(name.begin(), name.end()));
}

bool HasName(const json& object) {
  const json& name = Field(object, "name");
  const auto is_byte = [](const json& value) { return IsWholeNumberUpTo(value, UINT8_MAX); };
  if (name.is_string()) return !name.get<std::string>().empty();
  return name.is_array() && !name.empty() && std::all_of(name.begin(), name.end(), is_byte);
}

// Needs HasName to have passed: a missing name would make the conversion to bytes throw.
std::string NameIn(const json& object) {
  const json& name = Field(object, "name");
  if (name.is_string()) return name;
  const auto bytes = name.get<std::vector<uint8_t>>();
  return {bytes.begin(), bytes.end()};
}

// The name is also in the list, so a file whose own name is broken still holds a saved state.
bool IsProfile(const json& object) {
  if (!object.contains("state")) return HasName(object);
  return object["state"].is_object();
}

bool IsList(const json& object) {
  const json& profiles = Field(object, "profiles");
  if (!profiles.is_array() || !IsWholeNumberUpTo(Field(object, "current"), kMaxNumber))
    return false;
  // Starting with 0 makes a profile numbered 0 fail as a duplicate, since 0 stands for no current
  // profile.
  std::set<int> numbers{0};
  NameSet names;
  return std::all_of(profiles.begin(), profiles.end(), [&](const json& profile) {
    const json& number = Field(profile, "number");
    // The order matters: NameIn needs a valid name, and get<int> needs a number already known to
    // fit.
    return HasName(profile) && names.insert(NameIn(profile)).second &&
           IsWholeNumberUpTo(number, kMaxNumber) && numbers.insert(number.get<int>()).second;
  });
}

}  // namespace

struct Profiles::Entry {
  // Leaves out the state, so on an existing file this also discards what was saved.
  bool WriteName() {
    return file.Write(WithChecksum(Name(R"({{"name":{}}})", NameToJson(name).dump())));
  }
  // The state is pasted in as raw text, so it must already be valid JSON; Save checks that.
  bool WriteState(std::string_view state) {
    return file.Write(
        WithChecksum(Name(R"({{"name":{},"state":{}}})", NameToJson(name).dump(), state)));
  }

  int number;
  std::string name;
  JsonFile file;
};

Profiles::Profiles(Engine& engine)
    : log_(engine.log()),
      folder_(engine.options().data_folder),
      list_file_(std::make_unique<JsonFile>(log_, folder_ + "/profiles.json", IsList)) {
  RemoveAbandonedTemporaries(folder_);
  json list;
  const JsonFile::Result result = list_file_->Read(list);
  if (result != JsonFile::Result::kOk) {
    // No list and no numbered files is simply a first start, which is not reported as damage. A
    // missing list beside existing files, or one that is damaged or altered, is rebuilt.
    if (result != JsonFile::Result::kMissing || !NumbersOnDisk().empty()) RebuildList();
    return;
  }
  for (const json& profile : list["profiles"]) {
    entries_.push_back(MakeEntry(profile["number"], NameIn(profile)));
  }
  current_number_ = list["current"];
  // The list may name a number that none of its profiles has, such as 4 among 1 and 2. The first
  // profile then takes over.
  if (!Current()) current_number_ = entries_.empty() ? 0 : entries_.front().number;
}

Profiles::~Profiles() = default;

Profiles::Status Profiles::status() const {
  if (list_was_damaged_) return Status::kDamagedList;
  return current_number_ == 0 ? Status::kNoProfiles : Status::kReady;
}

std::vector<std::string> Profiles::names() const {
  std::vector<std::string> names;
  for (const Entry& entry : entries_) names.push_back(entry.name);
  return names;
}

std::string Profiles::current() const {
  if (status() != Status::kReady) return {};
  return std::ranges::find(entries_, current_number_, &Entry::number)->name;
}

bool Profiles::Add(const std::string& name) {
  if (name.empty() || Find(name)) return false;
  // A file that the list does not know is still somebody's, so its number is taken too.
  int highest = 0;
  // With 1 and 2 in the list and a stray profile_5.json on disk, the new profile gets 6 and the
  // stray file is not overwritten.
  for (const int number : NumbersOnDisk()) highest = std::max(highest, number);
  for (const Entry& entry : entries_) highest = std::max(highest, entry.number);

  Entry added = MakeEntry(highest + 1, name);
  // The file is written before the list, so a failure here leaves the list untouched. If the list
  // then fails, both the file and the entry are taken back.
  if (!added.WriteName()) return false;
  entries_.push_back(added);
  if (WriteList()) return true;
  std::error_code ignored;
  fs::remove(added.file.path(), ignored);
  entries_.pop_back();
  return false;
}

void Profiles::Delete(std::string_view name) {
  const auto doomed = std::ranges::find(entries_, name, &Entry::name);
  if (doomed == entries_.end()) return;
  std::error_code error;
  // A file that is already gone sets no error, so its entry still leaves the list. On a real error
  // the entry stays, matching the file that is still there.
  fs::remove(doomed->file.path(), error);
  if (error) {
    log_.Write("cannot delete {}: {}", doomed->file.path(), error.message());
    return;
  }
  // Must be read before the erase, which invalidates the iterator.
  const bool was_current = doomed->number == current_number_;
  entries_.erase(doomed);
  if (was_current) current_number_ = entries_.empty() ? 0 : entries_.front().number;
  WriteList();
}

bool Profiles::Select(std::string_view name) {
  const Entry* entry = Find(name);
  if (!entry) return false;
  // The exchange yields the old number, so selecting the current profile again writes nothing.
  if (std::exchange(current_number_, entry->number) != entry->number) WriteList();
  return true;
}

void Profiles::AcceptRepairedList() { list_was_damaged_ = false; }

Profiles::Loaded Profiles::Load() {
  Entry* entry = Current();
  if (!entry) return {};
  json profile;
  const JsonFile::Result result = entry->file.Read(profile);
  const bool is_altered = result == JsonFile::Result::kAltered;
  // Without a usable state the file is written afresh with the name from the list, and the next
  // load reports nothing saved. An altered file that still has a state is returned below, flagged.
  if (result == JsonFile::Result::kDamaged || (is_altered && !profile.contains("state"))) {
    entry->WriteName();
    return {Loaded::Result::kDamaged};
  }
  if (!profile.contains("state")) return {};
  const std::string state = profile["state"].dump();
  // The state survived but the name did not, so the file is completed with the name from the list.
  if (!HasName(profile)) entry->WriteState(state);
  return {Loaded::Result::kOk, state, is_altered};
}

void Profiles::KeepCopy() {
  if (Entry* entry = Current()) entry->file.KeepCopyBeforeNextWrite();
}

bool Profiles::Save(std::string_view state) {
  Entry* entry = Current();
  if (!entry || !IsJsonObject(state)) {
    log_.Write("cannot save: {}", entry ? "the state is no JSON object" : "no profile is current");
    return false;
  }
  return entry->WriteState(state);
}

Profiles::Entry Profiles::MakeEntry(int number, std::string name) const {
  return {number, std::move(name), JsonFile(log_, folder_ + "/" + FileName(number), IsProfile)};
}

const Profiles::Entry* Profiles::Find(std::string_view name) const {
  const auto found = std::ranges::find(entries_, name, &Entry::name);
  return found == entries_.end() ? nullptr : &*found;
}

Profiles::Entry* Profiles::Current() {
  const auto found = std::ranges::find(entries_, current_number_, &Entry::number);
  // While the damaged list is unacknowledged this is null even if the number matches, which keeps
  // Load, Save and KeepCopy away from the files.
  return list_was_damaged_ || found == entries_.end() ? nullptr : &*found;
}

std::vector<int> Profiles::NumbersOnDisk() const {
  std::vector<int> numbers;
  std::error_code error;
  for (fs::directory_iterator at(folder_, error), end; !error && at != end; at.increment(error)) {
    const std::string file = at->path().filename();
    if (!file.starts_with(kFilePrefix)) continue;
    int number = 0;
    std::from_chars(file.data() + kFilePrefix.size(), file.data() + file.size(), number);
    // A failed or overflowing parse leaves 0. Comparing with the rebuilt name also rejects
    // profile_007.json and profile_7.json.bak, which both parse as 7. The strict upper bound
    // leaves room for the increment in Add.
    if (number > 0 && number < kMaxNumber && file == FileName(number)) numbers.push_back(number);
  }
  // Directories are listed in no particular order; sorting makes a rebuilt list repeatable.
  std::ranges::sort(numbers);
  return numbers;
}

// The profile that was saved last becomes the current one.
void Profiles::RebuildList() {
  list_was_damaged_ = true;
  auto latest = fs::file_time_type::min();
  for (const int number : NumbersOnDisk()) {
    Entry entry = MakeEntry(number, "");
    json profile;
    entry.file.Read(profile);
    if (profile.is_null()) continue;
    // Names must be unique or IsList would refuse the rebuilt list. If files 1 and 3 both say Ann,
    // the second becomes "Ann 3".
    entry.name = HasName(profile) ? NameIn(profile) : Name("Player {}", number);
    while (Find(entry.name)) entry.name += Name(" {}", number);

    std::error_code ignored;
    // A failed query returns the minimum time, which still passes for the first entry, so a
    // rebuild that finds any profile has a current one. On equal times the higher number wins.
    if (const auto saved = fs::last_write_time(entry.file.path(), ignored); saved >= latest) {
      latest = saved;
      current_number_ = number;
    }
    entries_.push_back(std::move(entry));
  }
  log_.Write("rebuilt the profile list from {} files", entries_.size());
  WriteList();
}

bool Profiles::WriteList() {
  // Starts as an array because a default value would be written as null when there are no entries,
  // and IsList would reject that.
  json profiles = json::array();
  for (const Entry& entry : entries_) {
    profiles.push_back({{"number", entry.number}, {"name", NameToJson(entry.name)}});
  }
  const json list{{"current", current_number_}, {"profiles", profiles}};
  return list_file_->Write(WithChecksum(list.dump()));
}

}  // namespace wh
