/*
 * Checks that player profiles survive restarts, damaged files, full disks and killed processes.
 * The list is kept in profiles.json and each profile's state in a numbered file such as
 * profile_1.json. Damaged files are renamed with a numbered .damaged suffix, so their content is
 * kept. Restart drops the engine, and the next call that needs one builds it from the files on
 * disk; tests therefore spoil files between the two.
 */
#include "engine/services/profiles.h"

#include <gmock/gmock.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>

#include "engine/base/names.h"
#include "engine/services/files.h"
#include "engine/services/json_file.h"
#include "engine/services/settings.h"
#include "support/engine_test.h"

namespace wh {
namespace {

namespace fs = std::filesystem;
using testing::AnyOf;
using testing::ElementsAre;
using Result = Profiles::Loaded::Result;
using Status = Profiles::Status;

constexpr char kState[] = R"({"room":"rm_cafe"})";

class ProfilesTest : public EngineTest {
 protected:
  Profiles& profiles() { return engine().profiles(); }

  // Leaves the profile selected, so a Save or Load that follows concerns it. A failed ASSERT ends
  // only this helper, and the calling test goes on.
  void Play(const std::string& name, std::string_view state = kState) {
    ASSERT_TRUE(profiles().Add(name));
    ASSERT_TRUE(profiles().Select(name));
    ASSERT_TRUE(profiles().Save(state));
  }
};

TEST_F(ProfilesTest, EachProfileKeepsItsOwnStateAcrossRuns) {
  EXPECT_EQ(profiles().status(), Status::kNoProfiles);
  EXPECT_FALSE(profiles().Save(kState));
  Play("Zoe", R"({"n":1})");
  Play("Ann", R"({"n":2})");
  EXPECT_FALSE(profiles().Add("Ann"));
  EXPECT_FALSE(profiles().Select("Nobody"));
  EXPECT_TRUE(profiles().Add("Bob"));
  Restart();

  EXPECT_THAT(profiles().names(), ElementsAre("Zoe", "Ann", "Bob"));
  // Bob was added but not selected, so Ann is still current.
  EXPECT_EQ(profiles().current(), "Ann");
  EXPECT_EQ(profiles().Load().json, R"({"n":2})");
  profiles().Select("Bob");
  EXPECT_EQ(profiles().Load().result, Result::kNothingSaved);
}

TEST_F(ProfilesTest, ADeletedProfileIsGoneForGood) {
  Play("Zoe");
  Play("Ann");
  profiles().Delete("Ann");
  EXPECT_EQ(profiles().current(), "Zoe");
  profiles().Add("Ann");
  profiles().Select("Ann");
  // The new Ann has the old name but must not find the old state.
  EXPECT_EQ(profiles().Load().result, Result::kNothingSaved);
  profiles().Delete("Zoe");
  profiles().Delete("Ann");
  Restart();
  EXPECT_EQ(profiles().status(), Status::kNoProfiles);
}

TEST_F(ProfilesTest, AnyNameIsKeptAndNoneIsAPath) {
  // The last two are not valid UTF-8: one stops in the middle of a character, the other holds a
  // byte that UTF-8 does not use. Both have to come back byte for byte.
  const std::vector<std::string> names = {"../../x", "a\"b\\", "Ёж", "cut\xd0", "cut\xff"};
  for (const std::string& name : names) Play(name);
  Restart();
  EXPECT_EQ(profiles().names(), names);
  EXPECT_EQ(profiles().Load().json, kState);
  // Files are named by number, so the text of a name has no part in any path.
  EXPECT_THAT(data_.Files(), testing::Each(testing::MatchesRegex("profile(s|_[1-5])\\.json")));
}

TEST_F(ProfilesTest, EveryDamagedFileIsReportedAndSetAsideUnderItsOwnName) {
  Play("Ann");
  const std::string whole = data_.Read("profile_1.json");
  // The brackets balance, so this is well-formed JSON that has to be refused for its depth.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  std::vector<std::string> damaged = {"[]",
                                      R"({"name":7})",
                                      R"({"name":[]})",
                                      R"({"name":"Ann","state":3})",
                                      whole + '\0' + "junk",
                                      R"({"name":"Ann","state":{"a":)" + deep + "}}"};
  // Adds every beginning of the good file, from the empty one up to the one that lacks the closing
  // brace.
  for (size_t size = 0; size <= whole.rfind('}'); ++size) damaged.push_back(whole.substr(0, size));

  for (const std::string& content : damaged) {
    data_.Write("profile_1.json", content);
    EXPECT_EQ(profiles().Load().result, Result::kDamaged) << content.substr(0, 60);
    // The first Load has moved the file away, so the second finds nothing.
    EXPECT_EQ(profiles().Load().result, Result::kNothingSaved);
  }
  for (size_t i = 0; i < damaged.size(); ++i) {
    // Plain == inside EXPECT_TRUE keeps a failure from printing contents of 200,000 characters.
    EXPECT_TRUE(data_.Read(Name("profile_1.json.damaged-{}", i + 1)) == damaged[i]) << i;
  }
}

// Parsed, these take many times their size: a short value in a list costs a fixed part of memory.
std::string StateWithEmptyObjects(size_t count) {
  std::string state = R"({"name":"Ann","state":{"a":[)";
  // Each object takes three characters with its comma, so 5,000,000 of them make about 15 MB of
  // text and 900,000 about 2.7 MB.
  for (size_t i = 0; i < count; ++i) state += i == 0 ? "{}" : ",{}";
  return state + "]}}";
}

// Runs `part` in a process of its own whose memory may grow by `bytes` at most: the exit status
// that it gives, or 101 when it throws.
int RunWithinMemory(size_t bytes, const std::function<int()>& part) {
  const pid_t child = fork();
  if (child == 0) {
    size_t pages = 0;
    // The first number in statm is the address space in use, counted in pages. RLIMIT_AS limits
    // the total, so what the process already holds is added to the growth allowed.
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
      if (std::fscanf(statm, "%zu", &pages) != 1) pages = 0;
      std::fclose(statm);
    }
    const rlimit most{pages * sysconf(_SC_PAGESIZE) + bytes, RLIM_INFINITY};
    // Exit status 100 tells a limit that could not be set from the results of part.
    if (pages == 0 || setrlimit(RLIMIT_AS, &most) != 0) _exit(100);
    try {
      // _exit skips the exit handlers and the flushing of buffers that the child has copied from
      // its parent, so test output is not written twice.
      _exit(part());
    } catch (...) {
      _exit(101);
    }
  }
  int status = 0;
  waitpid(child, &status, 0);
  // A child ended by a signal, as in a crash, has no exit status and gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(ProfilesTest, AFileFarBeyondAnySaveIsSetAsideWithoutFillingMemory) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer reserves more address space than any limit here";
#endif
  constexpr size_t kMostMemory = 256 << 20;
  // Widened before the shift, since 8 << 30 does not fit in an int. The file is sparse and takes
  // up almost no disk space.
  constexpr uintmax_t kHuge = uintmax_t{8} << 30;
  struct Case {
    const char* file;
    uintmax_t sparse_size;  // or else the content
    std::string content;
    bool is_set_aside;
  };
  // The last case is the counterpart: a large state that still has to load within the same memory.
  const Case cases[] = {
      {"profile_1.json", kHuge, "", true},
      {"profiles.json", kHuge, "", true},
      {"settings.json", kHuge, "", true},
      {"profile_1.json", 0, StateWithEmptyObjects(5'000'000), true},
      {"profile_1.json", 0, StateWithEmptyObjects(900'000), false},
  };
  Play("Ann");
  std::map<std::string, std::string> whole;
  // Good copies from which the files are restored after each case. A file that is missing here is
  // only removed.
  for (const std::string& file : data_.Files()) whole[file] = data_.Read(file);
  for (const Case& test : cases) {
    Restart();
    if (test.sparse_size > 0) {
      data_.Write(test.file, "");
      fs::resize_file(data_.PathOf(test.file), test.sparse_size);
    } else {
      data_.Write(test.file, test.content);
    }
    const std::string aside = std::string(test.file) + ".damaged-1";
    // The check of the log has to run in the child, because what the child logs stays in its own
    // memory. Files on disk are seen by both processes.
    const int set_aside = RunWithinMemory(kMostMemory, [&] {
      // Building the engine covers the list and the settings; the profile's own file is covered by
      // Load.
      engine();
      profiles().Load();
      const bool is_named = CountLogged(Name("{} is damaged; set aside as ", test.file)) == 1;
      return data_.Has(aside) && is_named ? 1 : 0;
    });
    EXPECT_EQ(set_aside, test.is_set_aside ? 1 : 0) << test.file << " " << test.sparse_size;
    // Without this, the next case on the same file would find damaged-1 already there.
    if (data_.Has(aside)) data_.Remove(aside);
    if (data_.Has(test.file)) data_.Remove(test.file);
    if (whole.contains(test.file)) data_.Write(test.file, whole[test.file]);
  }
  Restart();
  EXPECT_EQ(profiles().names(), std::vector<std::string>{"Ann"});
}

// The list names the profile too, so a broken name loses nothing.
TEST_F(ProfilesTest, AProfileWhoseNameIsBrokenKeepsItsStateAndTakesItsNameFromTheList) {
  Play("Ann");
  for (const std::string& content :
       {WithChecksum(R"({"name":7,"state":{"room":"rm_cafe"}})"),
        std::string(R"({"name":{"first":"Ann"},"state":{"room":"rm_cafe"}})")}) {
    data_.Write("profile_1.json", content);
    EXPECT_EQ(profiles().Load().json, kState) << content;
    EXPECT_EQ(profiles().Load().result, Result::kOk) << content;
    // With the list gone, the name can come only from the profile's file, so it must have been
    // written back there by now.
    data_.Remove("profiles.json");
    Restart();
    profiles().AcceptRepairedList();
    EXPECT_THAT(profiles().names(), ElementsAre("Ann"));
    EXPECT_EQ(profiles().Load().json, kState);
  }
  // With no list to take it from, a name that cannot be told from the others.
  data_.Write("profile_1.json", R"({"name":[],"state":{}})");
  data_.Remove("profiles.json");
  Restart();
  // The name is made from the profile's number, 1.
  EXPECT_THAT(profiles().names(), ElementsAre("Player 1"));
}

TEST_F(ProfilesTest, ASaveWithoutALoadDoesNotOverwriteADamagedFile) {
  Play("Ann");
  Restart();
  data_.Write("profile_1.json", "{torn");
  // Save has to look at the old file first, although nobody asked to load it.
  EXPECT_TRUE(profiles().Save(kState));
  EXPECT_EQ(data_.Read("profile_1.json.damaged-1"), "{torn");
}

TEST_F(ProfilesTest, AFileWithoutReadPermissionIsKept) {
  Play("Ann");
  Restart();
  const std::string whole = data_.Read("profile_1.json");
  // Renaming a file needs rights to its folder and not to the file itself, so an unreadable file
  // can still be set aside once the folder is open to all.
  fs::permissions(data_.path(), fs::perms::all);
  fs::permissions(data_.PathOf("profile_1.json"), fs::perms::none);
  // Builds the engine while the process still has its full rights; only the profile's file is to
  // be unreadable.
  profiles();

  // Permissions do not bind the superuser.
  constexpr uid_t kNobody = 65534;
  // Asked before seteuid, after which geteuid would give the new user and the way back would be
  // skipped.
  const bool is_superuser = geteuid() == 0;
  if (is_superuser && seteuid(kNobody) != 0) GTEST_SKIP() << "cannot give up privileges";
  EXPECT_EQ(profiles().Load().result, Result::kDamaged);
  EXPECT_TRUE(profiles().Save("{}"));
  ASSERT_TRUE(!is_superuser || seteuid(0) == 0);

  fs::permissions(data_.PathOf("profile_1.json.damaged-1"), fs::perms::owner_read);
  EXPECT_EQ(data_.Read("profile_1.json.damaged-1"), whole);
}

TEST_F(ProfilesTest, ALostListIsRebuiltFromTheFiles) {
  Play("Zoe");
  Play("Ann", "{}");
  profiles().Add("Bob");
  // A rebuilt list makes the profile with the newest file current. The hour ahead makes that Ann,
  // although Bob was added last.
  fs::last_write_time(data_.PathOf("profile_2.json"),
                      fs::file_time_type::clock::now() + std::chrono::hours(1));
  const std::string twice =
      R"({"current":1,"profiles":[{"number":1,"name":"Zoe"},{"number":1,"name":"Ann"}]})";

  // The third list parses, but gives the number 1 to two profiles, so it counts as damaged as
  // well.
  for (const std::string& list : {std::string("missing"), std::string("{\"curr"), twice}) {
    Restart();
    data_.Write("profiles.json", list);
    if (list == "missing") data_.Remove("profiles.json");
    EXPECT_EQ(profiles().status(), Status::kDamagedList);
    // Nothing is saved until the repaired list has been accepted.
    EXPECT_FALSE(profiles().Save(kState));
    profiles().AcceptRepairedList();
    EXPECT_THAT(profiles().names(), ElementsAre("Zoe", "Ann", "Bob"));
    EXPECT_EQ(profiles().current(), "Ann");
    EXPECT_EQ(profiles().Load().json, "{}");
  }
  // The missing list left nothing to set aside, so the third round makes the second damaged file.
  EXPECT_EQ(data_.Read("profiles.json.damaged-2"), twice);
  Restart();
  EXPECT_EQ(profiles().status(), Status::kReady);
}

TEST_F(ProfilesTest, AFailedSaveLeavesTheOldFileWhole) {
  Play("Ann");
  // Pasted unparsed after "state":, this text would close the state early and add a second name,
  // and the file would still be valid JSON.
  EXPECT_FALSE(profiles().Save(R"({"a":1},"name":"Eve")"));
  EXPECT_FALSE(profiles().Save("[]"));

  // As on a disk that fills up half-way.
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit tiny{10, usual.rlim_max};
  // Writing past the limit raises SIGXFSZ, which ends the process by default. When it is ignored,
  // the write fails with an error instead.
  const auto handler = signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tiny);
  const bool saved = profiles().Save("{}");
  const bool added = profiles().Add("Bob");
  // The limit holds for every file of the process, so it is lifted before any check can write
  // output.
  setrlimit(RLIMIT_FSIZE, &usual);
  signal(SIGXFSZ, handler);

  EXPECT_FALSE(saved);
  EXPECT_FALSE(added);
  // Two refused states, one failed save and one failed Add make four.
  EXPECT_EQ(CountLogged("cannot save"), 4);
  EXPECT_EQ(profiles().Load().json, kState);
  EXPECT_THAT(data_.Files(), ElementsAre("profile_1.json", "profiles.json"));
}

TEST_F(ProfilesTest, AKillDuringASaveLeavesTheOldOrTheNewFile) {
  // Two states of equal length, each of one repeated letter: a cut or mixed file would match
  // neither.
  const auto state = [](char filler) { return R"({"a":")" + std::string(5'000, filler) + "\"}"; };
  const std::string states[] = {state('x'), state('y')};
  Play("Ann", states[0]);

  for (int round = 0; round < 40; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child writes without end until it is killed, and turn switches between 0 and 1.
      for (int turn = 0;; turn = 1 - turn) profiles().Save(states[turn]);
    }
    // The delay grows from 2,000 to 16,430 microseconds, so the kills fall at different moments of
    // a save.
    usleep(2000 + round * 370);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    Restart();
    ASSERT_THAT(profiles().Load().json, AnyOf(states[0], states[1]));
  }
  // What the killed writers left behind is swept away, and nothing else.
  EXPECT_THAT(data_.Files(), ElementsAre("profile_1.json", "profiles.json"));
}

// A temporary file of the game's own name may be left from a game that had this process's number.
TEST_F(ProfilesTest, ALinkInTheDataFolderIsNeverWrittenThrough) {
  const TempFolder outside;
  outside.Write("theirs", "theirs");
  const std::string saved[] = {"profile_1.json", "profiles.json", "settings.json"};
  for (const std::string& file : saved) {
    const std::string temporary = data_.PathOf(Name("{}.{}.tmp", file, getpid()));
    // One link leads to a file that exists, whose content could be overwritten. The others lead to
    // names not yet taken, where opening for writing could create a file.
    const std::string target = outside.PathOf(file == "profiles.json" ? "theirs" : file);
    fs::create_symlink(target, temporary);
  }
  Play("Ann");
  ASSERT_TRUE(engine().settings().Save());
  Restart();

  EXPECT_THAT(outside.Files(), ElementsAre("theirs"));
  EXPECT_EQ(outside.Read("theirs"), "theirs");
  for (const std::string& file : saved) {
    // symlink_status looks at the entry itself; status would follow a link and report the file
    // behind it.
    EXPECT_EQ(fs::symlink_status(data_.PathOf(file)).type(), fs::file_type::regular) << file;
  }
  EXPECT_EQ(profiles().Load().json, kState);
}

TEST_F(ProfilesTest, ATemporaryFileOfARunningGameIsLeftAlone) {
  Play("Ann");
  // The number in the name belongs to this process, which is running, unlike the writers killed in
  // the earlier test.
  const std::string mine = Name("{}/profile_1.json.{}.tmp", data_.path(), getpid());
  const std::string unrelated = data_.path() + "/notes.tmp";
  // WriteFileAtomically gives a result that tests false on success, hence ASSERT_FALSE.
  for (const std::string& file : {mine, unrelated}) ASSERT_FALSE(WriteFileAtomically(file, "{}"));
  Restart();
  EXPECT_EQ(profiles().Load().json, kState);
  EXPECT_TRUE(fs::exists(mine));
  EXPECT_TRUE(fs::exists(unrelated));
}

}  // namespace
}  // namespace wh
