/*
 * Makes the highlights of ways out of a room blink, using a fixed table of gates by chapter and
 * room. EnterRoom starts those that are lit: a choice recorded by Switch wins over the table's own
 * `open` mark. Switch records the choice under the highlight's name and applies it at once. The
 * chapter is read from the saved state at each call, so the rows of other chapters are passed
 * over.
 */
#include "game/port/gate_lights.h"

#include <string>

#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "game/core/level.h"

namespace wh {
namespace {

// One row of the table. `room` is compared with the whole name given to EnterRoom, and `object` is
// the gate itself, whose highlight is a separate object.
struct Gate {
  int chapter;
  std::string_view room;
  std::string_view object;
  bool open = false;  // from the chapter's start

  // For "grm_cafe_townsquare" this is "grm_cafe_townsquare_focus", the name that Switch expects
  // and that keys `switched_`.
  std::string highlight() const { return Name("{}_focus", object); }
};

constexpr bool kOpen = true;
constexpr double kSwitchOffTime = 0.1;

// A room may have several rows, one for each gate, as "rm_nearchapel" does. A row without kOpen
// stays dark until Switch lights it. An object's name has to be given without "_focus", and a gate
// with no row never blinks through this code.
constexpr Gate kGates[] = {
    // Chapter 1
    {1, "ho_getoutofcar", "grm_getoutofcar_neartown"},
    {1, "ho_incave", "grm_incave_monsterhouse"},
    {1, "ho_instroller", "grm_instroller_townsquare"},
    {1, "ho_thousandarmedstatue", "grm_thousandarmedstatue_right"},
    {1, "ho_thousandarmedstatue", "grm_thousandarmedstatue_left"},
    {1, "ho_thousandarmedstatue", "grm_thousandarmedstatue_talesofthepast"},
    {1, "mg_backsupply", "grm_backsupply_cafe"},
    {1, "mg_infilecabinet", "grm_infilecabinet_memoryshard"},
    {1, "mg_insidefridge", "grm_insidefridge_store"},
    {1, "rm_cafe", "grm_cafe_townsquare", kOpen},
    {1, "rm_memoryshard", "grm_memoryshard_monsterhouse", kOpen},
    {1, "rm_store", "grm_store_townsquare", kOpen},
    {1, "rm_talesofthepast", "grm_talesofthepast_memoryshard", kOpen},
    {1, "rm_townsquare", "grm_townsquare_neartown", kOpen},
    // Chapter 2
    {2, "ho_cctv", "grm_cctv_policestation"},
    {2, "ho_cube", "grm_cube_nearchapel"},
    {2, "ho_intrunk", "grm_intrunk_nearbridge"},
    {2, "mg_birds", "grm_birds_dreams"},
    {2, "mg_insafe", "grm_insafe_policestation"},
    {2, "mg_memories", "grm_memories_swamp"},
    {2, "rm_dreams", "grm_dreams_nearchapel", kOpen},
    {2, "rm_nearbridge", "grm_nearbridge_nearstation"},
    {2, "rm_nearchapel", "grm_nearchapel_swamp"},
    {2, "rm_nearchapel", "grm_nearchapel_dreams"},
    {2, "rm_nearstation", "grm_nearstation_policestation"},
    {2, "rm_nearstation", "grm_nearstation_nearbridge", kOpen},
    {2, "rm_policestation", "grm_policestation_nearstation", kOpen},
    {2, "rm_swamp", "grm_swamp_nearchapel", kOpen},
    // Chapter 3
    {3, "ho_innightmare", "grm_innightmare_outsideterminal"},
    {3, "ho_insidesuitcases", "grm_insidesuitcases_terminal"},
    {3, "ho_notwaiting", "grm_notwaiting_evacuationcamp"},
    {3, "ho_ondesk", "grm_ondesk_insidetent"},
    {3, "mg_final", "grm_final_underdome"},
    {3, "mg_flowers", "grm_flowers_terminal"},
    {3, "rm_evacuationcamp", "grm_evacuationcamp_insidetent"},
    {3, "rm_evacuationcamp", "grm_evacuationcamp_outsideterminal"},
    {3, "rm_insidetent", "grm_insidetent_evacuationcamp", kOpen},
    {3, "rm_outsideinstitute", "grm_outsideinstitute_underdome"},
    {3, "rm_outsideinstitute", "grm_outsideinstitute_outsideterminal", kOpen},
    {3, "rm_outsideterminal", "grm_outsideterminal_terminal", kOpen},
    {3, "rm_outsideterminal", "grm_outsideterminal_outsideinstitute"},
    {3, "rm_outsideterminal", "grm_outsideterminal_evacuationcamp", kOpen},
    {3, "rm_terminal", "grm_terminal_outsideterminal", kOpen},
    {3, "rm_underdome", "grm_underdome_outsideinstitute", kOpen},
    // The bonus chapter
    {4, "ho_beasthouse", "grm_beasthouse_outsidenightmarehouse"},
    {4, "ho_checkpoint", "grm_checkpoint_lvl4neartown"},
    {4, "ho_insidebush", "grm_insidebush_lvl4townsquare"},
    {4, "ho_insidekiosk", "grm_insidekiosk_lvl4street"},
    {4, "mg_banishmonster", "grm_banishmonster_outsidenightmarehouse"},
    {4, "mg_deerandbears", "grm_deerandbears_oldbridge"},
    {4, "mg_ondoor", "grm_ondoor_outsidestation"},
    {4, "rm_altar", "grm_altar_oldbridge", kOpen},
    {4, "rm_lvl4neartown", "grm_lvl4neartown_lvl4townsquare"},
    {4, "rm_lvl4policestation", "grm_lvl4policestation_outsidestation", kOpen},
    {4, "rm_lvl4street", "grm_lvl4street_townoutskirts"},
    {4, "rm_lvl4street", "grm_lvl4street_outsidestation", kOpen},
    {4, "rm_lvl4townsquare", "grm_lvl4townsquare_outsidestation"},
    {4, "rm_lvl4townsquare", "grm_lvl4townsquare_lvl4neartown", kOpen},
    {4, "rm_oldbridge", "grm_oldbridge_altar"},
    {4, "rm_oldbridge", "grm_oldbridge_outsidenightmarehouse", kOpen},
    {4, "rm_outsidenightmarehouse", "grm_outsidenightmarehouse_oldbridge"},
    {4, "rm_outsidestation", "grm_outsidestation_lvl4policestation"},
    {4, "rm_outsidestation", "grm_outsidestation_lvl4street"},
    {4, "rm_outsidestation", "grm_outsidestation_lvl4townsquare", kOpen},
    {4, "rm_townoutskirts", "grm_townoutskirts_lvl4street", kOpen},
};

// Only the last character counts: 2, 3 and 4 give their number, a final "t" also gives 4, and any
// other name, an empty one included, gives 1.
int PlayedChapter(SavedState& state) {
  const std::string& chapter = state.played().common.chapter;
  if (chapter.ends_with('2')) return 2;
  if (chapter.ends_with('3')) return 3;
  return chapter.ends_with('4') || chapter.ends_with('t') ? 4 : 1;
}

Object WithoutHover(const Object& object) {
  // Empty handlers take the place of those for entering and leaving, which could otherwise disturb
  // the blinking on a touch.
  return object.On(Trigger::kEnter, {}).On(Trigger::kLeave, {});
}

// Each at a pace of its own, so that the gates of a room do not blink together.
void Blink(const Object& highlight, Random& random) {
  // With a beat of 2 the highlight rises until 1, stays full until 2, fades until 3 and stays dark
  // until 3.6, when the loop starts again. Since the whole cycle is 1.8 beats, it lasts from 2.7
  // to 4.5, and two gates with different beats drift apart.
  const double beat = random.Real(1.5, 2.5);
  highlight.AnimateLoop(Prop::kAlpha, {{0, kLinear, 0},
                                       {beat / 2, kLinear, 1},
                                       {beat, kLinear, 1},
                                       {1.5 * beat, kLinear, 0},
                                       {1.8 * beat, kLinear, 0}});
}

}  // namespace

void GateLights::EnterRoom(std::string_view room) const {
  const int chapter = PlayedChapter(level_.state);
  for (const Gate& gate : kGates) {
    if (gate.chapter != chapter || gate.room != room) continue;
    WithoutHover(level_.scene[gate.object].IfPresent());
    const auto switched = switched_.find(gate.highlight());
    // The table decides until the first Switch. "grm_store_townsquare" is open from the start, yet
    // once its highlight has been switched off it is not lit on later visits.
    if (switched == switched_.end() ? gate.open : switched->second) {
      Blink(WithoutHover(level_.scene[gate.highlight()]).SetActive(true).SetVisible(true),
            level_.engine.random());
    }
  }
}

void GateLights::Switch(std::string_view sprite, bool lit) {
  const int chapter = PlayedChapter(level_.state);
  for (const Gate& gate : kGates) {
    if (gate.chapter != chapter || gate.highlight() != sprite) continue;
    // Recorded whatever room the player is in, so that EnterRoom finds it later.
    switched_[gate.highlight()] = lit;
    const Object highlight = WithoutHover(level_.scene[sprite]);
    if (lit) {
      Blink(highlight, level_.engine.random());
    } else {
      highlight.FadeTo(0, kSwitchOffTime);
    }
  }
}

}  // namespace wh
