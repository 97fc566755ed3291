/*
 * Plays the game through the driver's commands and keeps the data folders that such play leaves. A
 * `TimedGame` starts the application, then its driver, and hands it a walkthrough's lines one at a
 * time. `StartChapter`, `StopInRoom` and `StopBefore` share one store of folders: each looks its
 * own up by a key, plays it on first use, and copies it into the caller's folder, so that later
 * play there does not change the kept one.
 */
#include "timed_game.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "app/folders.h"
#include "levels/catalogue.h"

namespace wh {
namespace {

void CopyFiles(const TempFolder& from, const TempFolder& to) {
  for (const std::string& file : from.Files()) to.Write(file, from.Read(file));
}

// The data folders played to, by what was played, kept until the process ends.
const TempFolder& Kept(const std::string& key, const std::function<void(const TempFolder&)>& play) {
  static std::map<std::string, std::unique_ptr<TempFolder>> kept;
  // This reference outlasts the nested calls that `play` makes with other keys, since inserting
  // into a map moves none of its entries.
  std::unique_ptr<TempFolder>& data = kept[key];
  if (!data) {
    // Stored only once `play` returns: if it throws, the entry stays null and the next call plays
    // again.
    auto played = std::make_unique<TempFolder>();
    play(*played);
    data = std::move(played);
  }
  return *data;
}

std::vector<std::string> WalkthroughLines(int chapter) {
  const std::string file = Name("{}/{}.txt", WALKTHROUGHS, LevelOf(chapter));
  std::ifstream script(file);
  if (!script) throw std::runtime_error("cannot read " + file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(script, line);) lines.push_back(std::move(line));
  return lines;
}

}  // namespace

// Time asleep and work done by other threads do not count. 2 s and 500,000,000 ns give 2500.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

std::string LevelOf(int chapter) { return Name("level{}", chapter); }

TimedGame::TimedGame(const std::string& data_folder, std::function<void(TimedGame&)> after_frame,
                     const DesktopOptions& desktop)
    : desktop_(desktop),
      engine_(desktop_.platform(), {.asset_folders = FindAssetFolders(ExecutableFolder(), ""),
                                    .data_folder = data_folder,
                                    .seed = 1,
                                    .log = [](std::string_view) {}}),
      application_(engine_, GameCatalogue()) {
  application_.Start();
  // `driver_` is still empty while the driver is being constructed, so a frame run by then is not
  // reported.
  driver_.emplace(engine_, view_, [this, after_frame = std::move(after_frame)] {
    if (after_frame && driver_) after_frame(*this);
  });
}

void TimedGame::Do(const std::string& command) {
  if (on_command_) on_command_();
  const Driver::Answer answer = driver_->Execute(command);
  if (!answer.ok()) throw std::runtime_error(Name("`{}` failed: {}", command, answer.error));
}

void TimedGame::PlayWalkthrough(int chapter, const std::function<bool()>& done) {
  for (const std::string& line : WalkthroughLines(chapter)) {
    // Asked before each line, so nothing is played if it holds already. A script that runs out
    // first ends without an error.
    if (done && done()) return;
    Do(line);
  }
}

void TimedGame::PlayToRoom(int chapter, const std::string& room) {
  const std::string level = LevelOf(chapter);
  PlayWalkthrough(chapter, [&] {
    const GameStatus status = application_.status();
    return status.level == level && status.room == room;
  });
  Do("settle");
  // Throws if the walkthrough ended without reaching the room, or if settling led out of it.
  Do(Name(R"(expect /room "{}")", room));
}

void StartChapter(int chapter, const TempFolder& data) {
  // Ends the recursion: chapter 3 needs the folder for chapter 2, which needs an empty one.
  if (chapter <= 1) return;
  CopyFiles(Kept(LevelOf(chapter),
                 [&](const TempFolder& played) {
                   StartChapter(chapter - 1, played);
                   TimedGame game(played.path());
                   game.PlayWalkthrough(chapter - 1);
                   game.Close();
                 }),
            data);
}

void StopInRoom(int chapter, const std::string& room, const TempFolder& data) {
  CopyFiles(Kept(Name("{}/{}", LevelOf(chapter), room),
                 [&](const TempFolder& played) {
                   StartChapter(chapter, played);
                   TimedGame game(played.path());
                   game.PlayToRoom(chapter, room);
                   game.Close();
                 }),
            data);
}

void StopBefore(int chapter, std::span<const std::string_view> lines, const TempFolder& data) {
  std::string key = LevelOf(chapter) + "/before";
  for (const std::string_view line : lines) key += Name(" / {}", line);
  CopyFiles(Kept(key,
                 [&](const TempFolder& played) {
                   const std::vector<std::string> script = WalkthroughLines(chapter);
                   // The lines must match whole and in a row: for b, c in the script a, b, d, b,
                   // c, the game plays a, b, d.
                   const auto before = std::ranges::search(script, lines).begin();
                   if (before == script.end()) {
                     throw std::runtime_error(
                         Name("{} never goes on with `{}`", LevelOf(chapter), lines.front()));
                   }
                   StartChapter(chapter, played);
                   TimedGame game(played.path());
                   for (auto line = script.begin(); line != before; ++line) game.Do(*line);
                   game.Close();
                 }),
            data);
}

}  // namespace wh
