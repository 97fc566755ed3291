/*
 * Enlarges the listed videos of a room when asked to. VideoResizeInRoom walks the table for the
 * room's entries and doubles an object that still has the scale the table gives. The current scale
 * is the sole record of what has been done, so a repeated call finds nothing left to fit.
 */
#include <cmath>

#include "game/core/object_names.h"
#include "game/port/port.h"

namespace wh {
namespace {

// A video that is stored at about half its size on screen.
struct SmallVideo {
  std::string_view room;  // without its prefix
  std::string_view object;
  double scale;  // in the scene file
};

constexpr SmallVideo kSmallVideos[] = {
    {"cafe", "vid_cafe_fan", 1},
    {"monsterhouse", "vid_monsterhouse_nurseflashback1_2", 1.34},
    {"monsterhouse", "vid_monsterhouse_nurseflashback1_3", 1.34},
    {"monsterhouse", "vid_monsterhouse_nurseflashback1_1", 1.34},
    {"store", "vid_store_fan", 1},
    {"talesofthepast", "vid_talesofthepast_nurseflashback2_2", 1.34},
    {"talesofthepast", "vid_talesofthepast_nurseflashback2_3", 1.34},
    {"talesofthepast", "vid_talesofthepast_nurseflashback2_1", 1.34},
    {"townsquare", "vid_townsquare_clown_burn", 1},
    {"cube", "vid_cube_side_1", 1.34},
    {"cube", "vid_cube_side_2", 1.34},
    {"dreams", "vid_dreams_dialog_charlesflashback2_2", 1.34},
    {"dreams", "vid_dreams_dialog_charlesflashback2_3", 1.34},
    {"dreams", "vid_dreams_dialog_charlesflashback2_1", 1.34},
    {"nearchapel", "vid_nearchapel_dialog_charlesflashback1_2", 1.34},
    {"nearchapel", "vid_nearchapel_dialog_charlesflashback1_3", 1.34},
    {"nearchapel", "vid_nearchapel_dialog_charlesflashback1_1", 1.34},
    {"policestation", "vid_generator_wrench", 1},
    {"outsideterminal", "vid_infobooth_use_explosivereagent", 1},
    {"altar", "vid_altar_dialog_flashbackvuvidu2_2", 1.34},
    {"altar", "vid_altar_dialog_flashbackvuvidu2_3", 1.34},
    {"altar", "vid_altar_dialog_flashbackvuvidu2_1", 1.34},
    {"lvl4neartown", "vid_lvl4towngate_use_chainsaw", 1},
    {"lvl4street", "spr_lvl4street_helicopter_blades", 1},
    {"lvl4street", "vid_lvl4street_helicopter_blades", 1},
    {"lvl4street", "vid_lvl4street_helicopter_blades_stop", 1},
    {"oldbridge", "vid_lvl4bridge_water", 1},
    {"outsidenightmarehouse", "vid_outsidenightmarehouse_dialog_flashbackvuvidu1_2", 1.34},
    {"outsidenightmarehouse", "vid_outsidenightmarehouse_dialog_flashbackvuvidu1_3", 1.34},
    {"outsidenightmarehouse", "vid_outsidenightmarehouse_dialog_flashbackvuvidu1_1", 1.34},
    {"outsidestation", "vid_outsidestation_use_lasso", 1},
};

// A scale of 1 has to be exact; any other counts to its first decimal.
bool IsUnfitted(double scale, double listed) {
  // A listed 1.34 matches from 1.3 up to just below 1.4, as both give 13, so a slightly inexact
  // stored scale still counts. Once fitted, 1.34 has become 2.78, which gives 27, and 1 has become
  // 2.1, so neither matches again.
  return listed == 1 ? scale == 1 : std::floor(scale * 10) == std::floor(listed * 10);
}

}  // namespace

void Port::VideoResizeInRoom(std::string_view room) const {
  constexpr Vec2 kOverlap{0.1, 0.1};
  const std::string place = GetObjectName(room);
  for (const SmallVideo& listed : kSmallVideos) {
    // A room may have several entries, as "cube" has two, so the search goes on after a match.
    if (listed.room != place) continue;
    const Object video = Obj(listed.object);
    // The test looks at x alone, but both axes are enlarged. The overlap is added to the scale,
    // not to the position.
    if (IsUnfitted(video.scale().x, listed.scale)) video.SetScale(video.scale() * 2 + kOverlap);
  }
}

}  // namespace wh
