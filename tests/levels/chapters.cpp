/*
 * Keeps the table of chapters that the whole-game tests run on, and prepares the saved data from
 * which a later chapter's play starts. The `continues` names link the chapters into a chain, which
 * WalkthroughsBefore follows back to the new game. DataAtStartOf then either copies a folder left
 * by an earlier run or plays that chain through the shell, one script after another on the same
 * folder. The result is kept for the life of the process and shared by its callers, so a test that
 * plays on needs its own copy, which CopyFiles can make.
 */
#include "levels/chapters.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <ranges>
#include <sstream>
#include <stdexcept>

#include "app/folders.h"
#include "levels/level1/story_order.h"
#include "levels/level2/story_order.h"
#include "levels/level3/story_order.h"
#include "levels/level4/story_order.h"

namespace wh {

// The first entry must be a chapter with an empty `continues`: the tests take front() as the one
// that begins with a new game. Tests also keep pointers to the entries, so the table must stay
// unchanged once built.
const std::vector<TestedChapter>& TestedChapters() {
  // Built on the first call, so it is ready even for test suites that ask for their parameters
  // during static initialisation. In `irregular_items` the first list names the events by which an
  // item comes, the second those by which it goes; the second is empty for "inv_mindypass", which
  // no event takes.
  static const std::vector<TestedChapter> kChapters{
      {.name = "level1",
       .fill_story_order = level1::FillStoryOrder,
       .irregular_items = {{"inv_dancer", {{"win_incave"}, {"get_moneysymbol", "get_snakehead"}}}},
       .staged_scene = "win_incave",
       .late_event = "win_housedoors",
       .menu_room = "rm_neartown",
       .replays = {{"ho_getoutofcar", "grm_getoutofcar_neartown",
                    "until obj_getoutofcar_curtains\nclick obj_getoutofcar_curtains"},
                   {"ho_instroller", "grm_instroller_townsquare",
                    "drag spr_instroller_cube_task_img_2 to spr_instroller_cube"},
                   {"ho_incave", "grm_incave_monsterhouse", "click spr_incave_perfume"},
                   {"ho_thousandarmedstatue", "grm_thousandarmedstatue_talesofthepast",
                    "click spr_thousandarmedstatue_symbol11"},
                   {"mg_insidefridge", "grm_insidefridge_store", "click 358 428"},
                   {"mg_backsupply", "grm_backsupply_cafe", "click obj_backsupply_crosspoint_21"},
                   {"mg_infilecabinet", "grm_infilecabinet_memoryshard",
                    "click obj_infilecabinet_shadow_4_1"}}},
      {.name = "level2",
       .fill_story_order = level2::FillStoryOrder,
       .continues = "level1",
       // The start items are used in places that this build may lack.
       .irregular_items = {{"inv_lvl2stethoscope", {{"beg_level2"}, {"use_lvl2stethoscope"}}},
                           {"inv_pigeonmedallion", {{"beg_level2"}, {"use_pigeonmedallion"}}},
                           {"inv_mindypass", {{"beg_level2"}, {}}},
                           // Maya's call takes the station's radio.
                           {"inv_lvl2radio2", {{"get_lvl2radio2"}, {"clk_turngeneratoron2"}}}},
       .staged_scene = "win_intrunk",
       .late_event = "win_garage",
       .menu_room = "rm_nearbridge",
       .replays = {{"ho_intrunk", "grm_intrunk_nearbridge",
                    "drag spr_intrunk_phone to spr_intrunk_panel_doors_sil_2\nsettle\nwait 1\n"
                    "settle\nclick spr_intrunk_column"},
                   {"ho_cctv", "grm_cctv_policestation",
                    "click obj_cctv_stroller\nclick obj_cctv_control_2"}}},
      {.name = "level3",
       .fill_story_order = level3::FillStoryOrder,
       .continues = "level2",
       // The two passes open the institute's door, which this build lacks.
       .irregular_items = {{"inv_lvl3torrespass", {{"beg_level3"}, {"use_lvl3torrespass"}}},
                           {"inv_lvl3charlespass", {{"beg_level3"}, {"use_lvl3charlespass"}}},
                           // The desk's scene gives the little box.
                           {"inv_littlebox",
                            {{"win_ondesk"}, {"get_eaglelocket", "get_safecode"}}}},
       .staged_scene = "win_notwaiting",
       .late_event = "win_lvl3safe",
       .menu_room = "rm_evacuationcamp",
       .replays =
           {{"ho_notwaiting", "grm_notwaiting_evacuationcamp", "click spr_notwaiting_rope"},
            {"ho_ondesk", "grm_ondesk_insidetent", "click spr_ondesk_watch"},
            {"ho_insidesuitcases", "grm_insidesuitcases_terminal",
             "click obj_insidesuitcases_case_1_closed\nsettle\n"
             "click obj_insidesuitcases_case_2_closed\nsettle\n"
             "click spr_insidesuitcases_toothbrush_1\nclick spr_insidesuitcases_toothbrush_2"},
            {"ho_innightmare", "grm_innightmare_outsideterminal", "click spr_innightmare_leg1"},
            {"mg_flowers", "grm_flowers_terminal", "click obj_flowers_cell_1_3\nsettle"},
            {"mg_final", "grm_final_underdome", "drag spr_final_lever_1 to 545 240\nsettle"}}},
      {.name = "level4",
       .fill_story_order = level4::FillStoryOrder,
       .continues = "level3",
       .is_bonus = true,
       .staged_scene = "win_checkpoint",
       .late_event = "win_bridgemechanism",
       .menu_room = "rm_lvl4neartown",
       .replays = {{"ho_checkpoint", "grm_checkpoint_lvl4neartown",
                    "drag spr_checkpoint_compasses_4 to spr_checkpoint_panel_doors_sil_1\nsettle"},
                   {"ho_insidebush", "grm_insidebush_lvl4townsquare",
                    "click spr_insidebush_butterfly"},
                   {"ho_beasthouse", "grm_beasthouse_outsidenightmarehouse",
                    "click spr_beasthouse_necklace"},
                   {"ho_insidekiosk", "grm_insidekiosk_lvl4street", "click spr_insidekiosk_candy"},
                   // The battle's first move is a traced line: its own tests replay it. The deer
                   // game's computer opens on the same column of chance at every opening.
                   {"mg_ondoor", "grm_ondoor_outsidestation", "drag 582 384 to 512 314\nsettle"},
                   {"mg_deerandbears", "grm_deerandbears_oldbridge",
                    "click obj_deerandbears_input_1\nsettle"}}},
  };
  return kChapters;
}

std::string WalkthroughOf(const TestedChapter& chapter) {
  return Name("{}/{}.txt", WALKTHROUGHS, chapter.name);
}

// `chapter` itself need not be in the table, only the chapters that it goes on from.
std::vector<std::string> WalkthroughsBefore(const TestedChapter& chapter) {
  std::vector<std::string> scripts;
  // Walks backwards by name until a chapter continues nothing. For level3 it visits level2, then
  // level1. The links must not form a ring, or the loop would not end.
  for (std::string before = chapter.continues; !before.empty();) {
    const auto found = std::ranges::find(TestedChapters(), before, &TestedChapter::name);
    if (found == TestedChapters().end()) throw std::logic_error("no tested chapter " + before);
    // Put in front because the walk meets the latest chapter first: level3 gets {level2} and then
    // {level1, level2}, the order in which they must be played.
    scripts.insert(scripts.begin(), WalkthroughOf(*found));
    before = found->continues;
  }
  return scripts;
}

// As the walkthrough test does: with the options that the script's line "# options: ..." gives.
std::string WalkthroughCommand(const std::string& script, const std::string& data) {
  std::string options;
  std::istringstream lines(ReadWholeFile(script));
  for (std::string line; std::getline(lines, line);) {
    // The test includes the space after the colon but the cut does not, so the options keep a
    // leading space. "# options: --a" gives " --a", which can follow the program's quoted name
    // directly. With several such lines the last one counts; with none the text stays empty.
    if (line.starts_with("# options: "))
      options = line.substr(std::string_view("# options:").size());
  }
  // Double quotes around the data folder let the shell expand a variable there, while the single
  // quotes take the program and script paths literally. The fixed seed makes each run draw the
  // same chances.
  return Name("'{}/wickhollow-dev'{} --headless --seed 1 --data-dir \"{}\" --script '{}'",
              ExecutableFolder(), options, data, script);
}

namespace {

// The data folder that CTest's run made once for all its tests, if it is one.
bool CopyChapterEnd(const TestedChapter& chapter, const TempFolder& to) {
  const char* ends = std::getenv("WICKHOLLOW_CHAPTER_ENDS");
  // False sends the caller on to play the walkthroughs itself.
  if (!ends) return false;
  // Only the folder of the chapter directly before is needed, since its own play already went on
  // from the earlier ones.
  const std::filesystem::path from = std::filesystem::path(ends) / chapter.continues;
  // Missing when its walkthrough failed: so does every game that starts from it.
  if (!std::filesystem::is_directory(from)) {
    throw std::runtime_error("no data folder left by the walkthrough of " + chapter.continues);
  }
  for (const auto& entry : std::filesystem::recursive_directory_iterator(from)) {
    if (entry.is_regular_file()) {
      // Written under the path relative to `from`, so that subfolders survive:
      // "kept/saves/slot.json" becomes "saves/slot.json".
      to.Write(std::filesystem::relative(entry.path(), from).string(),
               ReadWholeFile(entry.path().string()));
    }
  }
  return true;
}

}  // namespace

const TempFolder* DataAtStartOf(const TestedChapter& chapter) {
  // Owns the folders until the process ends, so the returned pointers stay valid throughout.
  static std::map<std::string, std::unique_ptr<TempFolder>> played;
  if (chapter.continues.empty()) return nullptr;
  // A reference to the map's own slot, which is null at first and filled below. The key is the
  // name alone: a second chapter of the same name would get the first one's folder. If the
  // preparation throws, the slot stays null and the next call tries again.
  std::unique_ptr<TempFolder>& data = played[chapter.name];
  if (data) return data.get();

  auto folder = std::make_unique<TempFolder>();
  if (CopyChapterEnd(chapter, *folder)) {
    data = std::move(folder);
    return data.get();
  }
  // Each script goes on from what the one before it saved in this folder, so the order matters and
  // a failure ends the whole attempt.
  for (const std::string& script : WalkthroughsBefore(chapter)) {
    const std::string command = WalkthroughCommand(script, folder->path()) + " >/dev/null";
    // Kept only once whole: a half-played folder would start the next game in the wrong chapter.
    if (std::system(command.c_str()) != 0) throw std::runtime_error("failed to play " + script);
  }
  data = std::move(folder);
  return data.get();
}

// Removes nothing: files that `to` holds under other names stay beside the copied ones.
void CopyFiles(const TempFolder& from, const TempFolder& to) {
  for (const std::string& file : from.Files()) to.Write(file, from.Read(file));
}

// GoogleTest finds this by the argument's namespace, so it must stay in the same one as
// TestedChapter.
void PrintTo(const TestedChapter& chapter, std::ostream* out) { *out << chapter.name; }

}  // namespace wh
