#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "app/folders.h"
#include "engine/base/names.h"
#include "engine/content/xml_file.h"
#include "game/core/saved_state.h"
#include "game/interface/extras/flower_counter.h"

namespace wh {
namespace {

// The one plan of the bonus flowers, as docs/flowers.md tells it. A place is a location, whose
// map record counts the flower, or a scene or mini-game; numbers without a place are kept for
// scenes and mini-games not written yet.
struct Stretch {
  int chapter;
  int first;
  int last;
  int worth;
  const char* place = nullptr;
};

constexpr Stretch kPlan[] = {
    {1, 1, 1, 1, "rm_neartown"},
    {1, 2, 2, 3, "rm_neartown"},
    {1, 3, 4, 3, "rm_townsquare"},
    {1, 5, 6, 3, "rm_store"},
    {1, 7, 8, 3, "rm_cafe"},
    {1, 9, 11, 3, "rm_monsterhouse"},
    {1, 12, 13, 3, "rm_memoryshard"},
    {1, 14, 15, 3, "rm_talesofthepast"},
    {2, 16, 18, 3, "rm_nearbridge"},
    {2, 19, 20, 3, "rm_nearstation"},
    {2, 21, 22, 3, "rm_policestation"},
    {2, 23, 25, 3, "rm_nearchapel"},
    {2, 26, 26, 3, "rm_swamp"},
    {2, 27, 29, 3, "rm_dreams"},
    {3, 30, 31, 4, "rm_evacuationcamp"},
    {3, 32, 32, 1, "ho_notwaiting"},
    {3, 33, 35, 4, "rm_insidetent"},
    {3, 36, 38, 4, "rm_outsideterminal"},
    {3, 39, 41, 4, "rm_terminal"},
    {3, 42, 43, 4, "rm_outsideinstitute"},
    {3, 44, 44, 4, "rm_underdome"},
    {4, 45, 46, 2, "rm_lvl4neartown"},
    {4, 47, 48, 2, "rm_lvl4townsquare"},
    {4, 49, 49, 2, "rm_altar"},
    {4, 50, 51, 2, "rm_outsidestation"},
    {4, 52, 53, 2, "rm_lvl4policestation"},
    {4, 54, 55, 2, "rm_lvl4street"},
    {4, 56, 56, 2, "rm_townoutskirts"},
    {4, 57, 58, 2, "rm_outsidenightmarehouse"},
    {4, 59, 59, 2, "rm_oldbridge"},
    {4, 60, 61, 2, "rm_altar"},
    {2, 62, 91, 1},
    {3, 92, 121, 1},
    {4, 122, 150, 1},
};

// The total at which the last flower achievement is earned.
constexpr int kLastAchievement = 156;

bool IsLocation(const Stretch& stretch) {
  return stretch.place && std::string_view(stretch.place).starts_with("rm_");
}

struct Planned {
  int chapter = 0;
  int worth = 0;
  std::string place;
  bool placed = false;
};

std::array<Planned, kFlowerCount + 1> PlanByNumber() {
  std::array<Planned, kFlowerCount + 1> plan{};
  for (const Stretch& stretch : kPlan) {
    for (int num = stretch.first; num <= stretch.last; ++num) {
      plan.at(num) = {stretch.chapter, stretch.worth, stretch.place ? stretch.place : "", true};
    }
  }
  return plan;
}

TEST(FlowerPlan, EveryNumberHasOnePlaceAndTheLocationsAloneEarnEverything) {
  std::array<int, kFlowerCount + 1> seen{};
  int all = 0;
  std::map<int, int> by_chapter;
  for (const Stretch& stretch : kPlan) {
    for (int num = stretch.first; num <= stretch.last; ++num) ++seen.at(num);
    const int worth = (stretch.last - stretch.first + 1) * stretch.worth;
    all += worth;
    if (IsLocation(stretch)) by_chapter[stretch.chapter] += worth;
  }
  for (int num = 1; num <= kFlowerCount; ++num) EXPECT_EQ(seen.at(num), 1) << num;
  EXPECT_GE(all, kLastAchievement);

  // A chapter's locations open its portal, and the four together earn the last achievement.
  int so_far = 0;
  for (const auto& [chapter, worth] : by_chapter) {
    so_far += worth;
    if (chapter <= std::ssize(kPortalCosts)) {
      EXPECT_GE(so_far, kPortalCosts[chapter - 1]);
    }
  }
  EXPECT_GE(so_far, kLastAchievement);

  const auto plan = PlanByNumber();
  EXPECT_EQ(plan[1].place, "rm_neartown");
  EXPECT_EQ(plan[32].place, "ho_notwaiting");
}

// Every flower of the scene data is written out as the plan has it, in the folder of its place,
// and a location that is built holds all of its flowers.
TEST(FlowerPlan, TheSceneDataFollowsThePlan) {
  const auto plan = PlanByNumber();
  const std::filesystem::path levels = ExecutableFolder() + "/assets/levels";
  std::array<int, kFlowerCount + 1> found{};
  for (const auto& entry : std::filesystem::recursive_directory_iterator(levels)) {
    const std::string file = entry.path().filename().string();
    if (!file.starts_with("mod_") || entry.path().extension() != ".xml") continue;
    const std::string place = entry.path().parent_path().filename().string();
    const std::function<void(const XmlElement&)> visit = [&](const XmlElement& element) {
      for (const XmlElement& child : element.children) visit(child);
      if (element.tag != "flower") return;
      SCOPED_TRACE(Name("{}:{}", element.file, element.line));
      const int num = element.Integer("num", 0);
      ASSERT_TRUE(num >= 1 && num <= kFlowerCount);
      ++found.at(num);
      const Planned& planned = plan.at(num);
      EXPECT_EQ(place, planned.place);
      EXPECT_EQ(element.Integer("worth", 1), planned.worth);
      EXPECT_EQ(element.Text("room"), planned.place.starts_with("rm_") ? planned.place : "");
    };
    visit(LoadXmlFile(entry.path().string(), "scene"));
  }
  for (int num = 1; num <= kFlowerCount; ++num) {
    const Planned& planned = plan.at(num);
    const bool is_built =
        std::filesystem::exists(levels / Name("level{}", planned.chapter) / planned.place);
    if (is_built && planned.place.starts_with("rm_")) {
      EXPECT_EQ(found.at(num), 1) << num;
    }
    EXPECT_LE(found.at(num), 1) << num;
  }
}

}  // namespace
}  // namespace wh
