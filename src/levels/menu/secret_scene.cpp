/*
 * Builds three replay scenes from one table, where flags in a plan switch on what a scene does
 * beyond the shared hidden-object code. The scene number picks the plan, and each scene keeps its
 * own copy. A scene with pictures replaces both the showing of the panel and the marking of finds,
 * which have to name objects alike. The dark scene runs a timer that moves its light until
 * PreClose.
 */
#include "levels/menu/secret_scene.h"

#include <algorithm>
#include <cmath>

#include "engine/input/pointer.h"
#include "game/mechanics/audio.h"
#include "levels/menu/rm_menu.h"
#include "story/replay.h"

namespace wh::menu {
namespace {

constexpr char kDarkTimer[] = "tmr_secretho3_timer";
constexpr double kDarkTick = 0.001;
// Where the centre of the light may stand.
constexpr Vec2 kLightMin{5, 165};
constexpr Vec2 kLightMax{1034, 603};

const SecretScenePlan& PlanOf(int number) {
  // Built once, on the first call. The order of the entries is the numbering of the scenes, and
  // each name in swinging has to match a task of its own entry.
  static const SecretScenePlan kPlans[] = {
      {.tasks = {"scroll",  "eye",     "clack",   "berry",  "compass",  "elephant",
                 "lizard",  "fistula", "candle",  "bottle", "flask",    "sun",
                 "bowle",   "flute",   "chaplet", "key",    "leg",      "flower",
                 "crystal", "dagger",  "bell",    "coins",  "necklace", "fish"},
       .has_toad = true},
      {.tasks = {"comb",    "key",       "butterfly",  "bullets", "perfume",    "skullbird",
                 "watch",   "handcuffs", "bottle",     "feather", "bell",       "dragonfly",
                 "glasses", "lock",      "knife",      "bolt",    "knot",       "feather2",
                 "cone",    "skullcat",  "flashlight", "earring", "butterfly2", "gloves"},
       .shows_pictures = true,
       .swinging = {"handcuffs", "knife", "knot", "earring"}},
      {.tasks = {"fan",       "bandage",    "caduceus",  "frame",    "lamp",      "stethoscope",
                 "mousetrap", "microscope", "brain",     "case",     "hadle",     "casket",
                 "phone",     "brush",      "prothesis", "molecule", "crutch",    "cup",
                 "glasses",   "radio",      "hand",      "scales",   "radiation", "weight"},
       .is_dark = true},
  };
  // The number must be from 1 to 3, giving index 0 to 2.
  return kPlans[number - 1];
}

HiddenObjectScene::Setup SetupOf(int number) {
  HiddenObjectScene::Setup setup{
      .chapter = kSecretFolder, .name = Name("ho_secretho{}", number), .location = "rm_secretroom"};
  if (PlanOf(number).shows_pictures) setup.loose = {Name("obj_secretho{}_items", number)};
  return setup;
}

}  // namespace

SecretScene::SecretScene(Level& level, int number)
    : HiddenObjectScene(level, SetupOf(number)), plan_(PlanOf(number)) {}

void SecretScene::Declare() {
  if (plan_.has_toad) Bind("touch_toad", [this] { touch_toad(); });
}

void SecretScene::PrepareReplay() {
  if (plan_.is_dark) ShowDark();
}

void SecretScene::ShowPanel() {
  if (!plan_.shows_pictures) return HiddenObjectScene::ShowPanel();
  level_.ho.InitHo(short_name());
  std::vector<HoItem> items;
  for (const std::string& task : plan_.tasks) {
    // The panel gets the object's name here, and ItemFound later passes the name that ObjectOf
    // makes for the same task.
    level_.panels.ItemPanelItemAdd(items, task, /*marked=*/false, ObjectOf(task));
  }
  level_.panels.ItemPanelShow(std::move(items));
}

void SecretScene::ItemFound(const std::string& task) {
  if (!plan_.shows_pictures) return HiddenObjectScene::ItemFound(task);
  level_.ho.HoItemFind(ObjectOf(task));
}

void SecretScene::PreClose() {
  HiddenObjectScene::PreClose();
  if (plan_.shows_pictures) level_.panels.ItemPanelHide();
  // ShowDark starts this timer again on each tick, so it has to be stopped here or the light would
  // go on moving after the scene.
  if (plan_.is_dark) Obj(kDarkTimer).Stop();
  // The scene can be played from the menu or from within a chapter, and the music returns to the
  // one that the player came from.
  if (level_.is_inmenunow) {
    level_.audio.PlayAudio(Channel::kMus, kMainTheme, {.need_loop = true});
  } else {
    level_.audio.PlayBackgroundMusic();
  }
}

std::string SecretScene::AudioPath(std::string_view file) const {
  return Name("assets/levels/{}/{}/audio/{}", kSecretFolder, name(), file);
}

std::string SecretScene::ObjectOf(const std::string& task) const {
  // In the second scene "knife" is in swinging and gets the prefix "obj", while "comb" gets "spr".
  return Name("{}_{}_{}", plan_.swinging.contains(task) ? "obj" : "spr", short_name(), task);
}

void SecretScene::ShowDark() const {
  const Vec2 cursor = engine().pointer().pos();
  // Rounded down to whole units first, then kept within the limits: a pointer at (1200.7, 100.2)
  // becomes (1200, 100) and puts the light at (1034, 165).
  Obj("spr_secretho3_dark")
      .SetPos({std::clamp(std::floor(cursor.x), kLightMin.x, kLightMax.x),
               std::clamp(std::floor(cursor.y), kLightMin.y, kLightMax.y)});
  // Each tick calls this method again, which reads the pointer anew and restarts the timer.
  Obj(kDarkTimer).StartTimer(kDarkTick, [this] { ShowDark(); });
}

void SecretScene::touch_toad() const {
  // Touches are off while the clicked clip plays, so it cannot be restarted halfway. The callback
  // turns them on again and returns to the idle clip.
  const Object area = Obj("obj_secretho1_toad_touch").SetInput(false);
  const Object toad = Obj("anm_secretho1_toad");
  level_.audio.PlayAudio(Channel::kSnd, AudioPath("aud_xx_ho_secretho1_click"));
  toad.PlayClip("func_toad_clk", [area, toad] {
    area.SetInput(true);
    toad.PlayClip("func_toad_anm");
  });
}

}  // namespace wh::menu
