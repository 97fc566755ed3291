/*
 * Checks on real temporary folders where the game looks for its assets, how it chooses and creates
 * its data folder, and how it keeps a second game off that folder. The wrong folder named by a
 * user is expected to give UsageError, missing content ContentError, and a folder already held a
 * runtime_error. Some tests change state of the whole process, namely the environment and the
 * effective user, and put it back before they end.
 */
#include "app/folders.h"

#include <gmock/gmock.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <cstdlib>
#include <filesystem>

#include "app/options.h"
#include "engine/content/assets.h"
#include "support/temp_folder.h"

namespace wh {
namespace {

using testing::ElementsAre;

// Sets an environment variable, or unsets it for null, until the end of the scope.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    // Copied into a string, because the pointer from getenv may not survive the setenv that
    // follows.
    if (const char* old = std::getenv(name)) old_ = old;
    Set(value);
  }
  // A variable that did not exist before is unset again, not left empty.
  ~ScopedVariable() { Set(old_ ? old_->c_str() : nullptr); }

  void Set(const char* value) const { value ? setenv(name_, value, 1) : unsetenv(name_); }

 private:
  // Just the pointer is kept, so the name must outlive this object, as a string literal does.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(FoldersTest, FindsTheContentOfABuildTreeAndOfAnInstallation) {
  const TempFolder root;
  root.Write("build/assets/a", "");
  root.Write("build/generated/a", "");
  root.Write("usr/share/wickhollow/assets/a", "");

  // ElementsAre also fixes the order: assets first, then generated.
  EXPECT_THAT(FindAssetFolders(root.PathOf("build"), ""),
              ElementsAre(root.PathOf("build/assets"), root.PathOf("build/generated")));
  // An installed program sits in bin, and its assets are found through the sibling share folder.
  EXPECT_THAT(FindAssetFolders(root.PathOf("usr/bin"), ""),
              ElementsAre(root.PathOf("usr/share/wickhollow/assets")));
  EXPECT_THROW(FindAssetFolders(root.PathOf("elsewhere"), ""), ContentError);
}

TEST(FoldersTest, TheOverlayLiesOnTopAndMayBeNamedByItsParent) {
  const TempFolder root;
  root.Write("share/wickhollow/assets/a", "");
  const std::string file = root.Write("art/assets/a", "");
  const std::string bin = root.PathOf("bin");

  // Given the parent, the search steps down into its assets folder; given that folder itself, it
  // takes it as it is. The front of the list is the top layer.
  EXPECT_EQ(FindAssetFolders(bin, root.PathOf("art")).front(), root.PathOf("art/assets"));
  EXPECT_EQ(FindAssetFolders(bin, root.PathOf("art/assets")).front(), root.PathOf("art/assets"));
  EXPECT_THROW(FindAssetFolders(bin, root.PathOf("missing")), UsageError);
  EXPECT_THROW(FindAssetFolders(bin, file), UsageError);
}

TEST(FoldersTest, CreatesTheDataFolderOrSaysWhyNot) {
  const TempFolder root;
  PrepareDataFolder(root.PathOf("new/saves"));
  EXPECT_TRUE(root.Has("new/saves"));

  const std::string file = root.Write("file", "");
  EXPECT_THROW(PrepareDataFolder(file), UsageError);
  // Here a file stands where a parent folder would have to be.
  EXPECT_THROW(PrepareDataFolder(file + "/below"), UsageError);
}

TEST(FoldersTest, RefusesAFolderThatCannotBeWritten) {
  namespace fs = std::filesystem;
  const TempFolder root;
  const std::string saves = root.PathOf("saves");
  fs::create_directory(saves);
  // Opens the root to everyone, so that after the change of user the refusal comes from the saves
  // folder itself.
  fs::permissions(root.path(), fs::perms::all);
  // No write bit for the owner, which covers an ordinary run, nor for others, which covers a run
  // as kNobody.
  fs::permissions(saves, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                             fs::perms::others_exec);

  // Permissions do not bind the superuser.
  constexpr uid_t kNobody = 65534;
  const bool is_superuser = geteuid() == 0;
  if (is_superuser && seteuid(kNobody) != 0) GTEST_SKIP() << "cannot give up privileges";
  EXPECT_THROW(PrepareDataFolder(saves), UsageError);
  EXPECT_THROW(PrepareDataFolder(saves + "/below"), UsageError);
  // seteuid leaves the real user alone, so the superuser can come back. Without this, later tests
  // in the process would run as kNobody.
  ASSERT_TRUE(!is_superuser || seteuid(0) == 0);
}

TEST(FoldersTest, TheDefaultDataFolderFollowsTheXdgRules) {
  const TempFolder root;
  const ScopedVariable home("HOME", root.path().c_str());
  const ScopedVariable data("XDG_DATA_HOME", root.PathOf("data").c_str());
  EXPECT_EQ(PrepareDataFolder(""), root.PathOf("data/wickhollow"));

  // The XDG rules have a relative path ignored, so the default below HOME is used.
  data.Set("relative");
  EXPECT_EQ(PrepareDataFolder(""), root.PathOf(".local/share/wickhollow"));

  // With a relative XDG_DATA_HOME and no HOME there is no place left to fall back on.
  home.Set(nullptr);
  EXPECT_THROW(PrepareDataFolder(""), UsageError);
}

// A second copy of the game on the same data folder would write its older state over the first's.
TEST(FoldersTest, OneGameAtATimeHoldsADataFolder) {
  const TempFolder root;
  const std::string folder = root.PathOf("saves");
  const std::string other = root.PathOf("other");
  std::filesystem::create_directories(folder);
  std::filesystem::create_directories(other);
  {
    const DataFolderLock first(folder);
    // The refusal must hold within one process too, not just between two.
    EXPECT_THROW(DataFolderLock{folder}, std::runtime_error);
    const DataFolderLock elsewhere(other);
  }
  const DataFolderLock after_it_closed(folder);
}

TEST(FoldersTest, TheLockTakesNoLinkInItsPlace) {
  const TempFolder folder;
  const TempFolder outside;
  // The first target does not exist and the second is a file with content. A lock that followed
  // the link would create "made" or could change "theirs".
  for (const std::string& target : {outside.PathOf("made"), outside.Write("theirs", "theirs")}) {
    std::filesystem::create_symlink(target, folder.PathOf("wickhollow.lock"));
    {
      const DataFolderLock lock(folder.path());
      EXPECT_THROW(DataFolderLock{folder.path()}, std::runtime_error);
    }
    EXPECT_THAT(outside.Files(), ElementsAre("theirs"));
    EXPECT_EQ(outside.Read("theirs"), "theirs");
    EXPECT_FALSE(std::filesystem::is_symlink(folder.PathOf("wickhollow.lock")));
    // The lock leaves a plain file behind, and the next round could not create its link over it.
    std::filesystem::remove(folder.PathOf("wickhollow.lock"));
  }
}

TEST(FoldersTest, AGameThatDiesLetsGoOfItsDataFolder) {
  const TempFolder root;
  const std::string folder = root.path();
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t game = fork();
  ASSERT_GE(game, 0);
  if (game == 0) {
    // Holds the folder, says so, and dies without a word.
    [[maybe_unused]] DataFolderLock* held = new DataFolderLock(folder);
    // Tells the parent that the lock is held; otherwise the parent might try the folder too early.
    [[maybe_unused]] const ssize_t said = write(ready[1], "x", 1);
    pause();
    // _exit skips the destructors and exit handlers that the child copied from the test process.
    _exit(0);
  }
  char word = 0;
  ASSERT_EQ(read(ready[0], &word, 1), 1);
  EXPECT_THROW(DataFolderLock{folder}, std::runtime_error);
  kill(game, SIGKILL);
  // Waits until the process is really gone, since kill returns before that. SIGKILL runs no
  // destructor, so the release has to come from the system.
  waitpid(game, nullptr, 0);
  close(ready[0]);
  close(ready[1]);
  const DataFolderLock after_it_died(folder);
}

}  // namespace
}  // namespace wh
