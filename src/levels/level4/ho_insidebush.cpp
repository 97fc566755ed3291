#include "levels/level4/ho_insidebush.h"

#include <algorithm>
#include <array>
#include <utility>

namespace wh::level4 {

using namespace steps;

// A thing of the bush that is dragged to its place, and the task that it opens.
struct InsideBush::Use {
  std::string_view thing;
  int sound;                 // "aud_ho_insidebush_<n>"
  std::string_view task;     // unmarked once the use is over
  std::string_view home;     // where a wrong drop puts it back
  bool has_shadow;           // which fades while it is dragged
  std::string_view reveals;  // faded in, or played on when it is an animation
  std::string_view enables;  // the object of the task

  std::string dragged() const { return Name("spr_insidebush_{}", thing); }
  std::string shadow() const { return dragged() + "_shadow"; }
  std::string event() const { return Name("use_holvl4{}", thing); }
  bool is_played() const { return reveals.starts_with("anm_"); }
};

namespace {

constexpr char kScene[] = "ho_insidebush";

// Their objects take input only once their use is over.
const std::vector<std::string> kMarked = {"loupe", "soldier", "pen", "fish", "powder", "collar"};

// In the order in which the hint offers them.
constexpr std::array<InsideBush::Use, 6> kUses = {{
    {"drum", 3, "soldier", kScene, true, "spr_insidebush_soldier_2", "obj_insidebush_soldier"},
    {"compact", 4, "powder", "obj_insidebush_compact", false, "spr_insidebush_powder_2",
     "obj_insidebush_powder"},
    {"opener", 2, "fish", kScene, false, "anm_insidebush_can", "spr_insidebush_fish"},
    {"zipper", 5, "pen", kScene, true, "anm_insidebush_pocket", "spr_insidebush_pen"},
    {"bone", 6, "collar", "obj_insidebush_bone", true, "anm_insidebush_collar",
     "obj_insidebush_collar"},
    {"glass", 7, "loupe", kScene, true, "spr_insidebush_loupe_2", "obj_insidebush_loupe"},
}};

// The panel's order, and the object that each task names.
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kTasks = {{
    {"butterfly", "spr_insidebush_butterfly"},
    {"loupe", "obj_insidebush_loupe"},
    {"key", "spr_insidebush_key"},
    {"ruffle", "spr_insidebush_ruffle"},
    {"collar", "obj_insidebush_collar"},
    {"slingshot", "spr_insidebush_slingshot"},
    {"soldier", "obj_insidebush_soldier"},
    {"fish", "spr_insidebush_fish"},
    {"disk", "spr_insidebush_disk"},
    {"pen", "spr_insidebush_pen"},
    {"windmill", "spr_insidebush_windmill"},
    {"powder", "obj_insidebush_powder"},
}};

// Their things hang in holders that stand at the wide screen's left edge, so they keep their place
// when they take their absolute place for the flight.
constexpr std::array<std::string_view, 6> kShiftedTasks = {"key",       "windmill", "butterfly",
                                                           "slingshot", "fish",     "pen"};
constexpr double kWideShift = 171;

constexpr char kOpener[] = "spr_insidebush_opener";
constexpr double kOpenerDragAngle = -1.8;
constexpr double kShadowFadeTime = 0.15;
constexpr double kRevealTime = 0.3;
constexpr char kFly[] = "obj_insidebush_fly";
constexpr char kTakeSound[] = "assets/levels/level2/audio/sfx/aud_ho_hointrunk_take";

// What play changes, which a replay puts back: each use's things in the order of the uses, then
// the things that can be found at once.
const std::vector<std::string> kReplayed = {
    "obj_insidebush_soldier",       "spr_insidebush_drum",         "spr_insidebush_drum_shadow",
    "obj_insidebush_use_drum",      "spr_insidebush_soldier_2",    "spr_insidebush_soldier",
    "obj_insidebush_powder",        "spr_insidebush_compact",      "obj_insidebush_use_compact",
    "spr_insidebush_powder",        "spr_insidebush_powder_2",     "anm_insidebush_can",
    "spr_insidebush_opener",        "obj_insidebush_opener_2",     "obj_insidebush_use_opener",
    "obj_insidebush_fish",          "spr_insidebush_fish",         "obj_insidebush_fish_sh",
    "spr_insidebush_fish_shadow",   "anm_insidebush_pocket",       "spr_insidebush_zipper",
    "spr_insidebush_zipper_shadow", "obj_insidebush_use_zipper",   "obj_insidebush_pen",
    "spr_insidebush_pen",           "obj_insidebush_pen_2",        "spr_insidebush_bone",
    "spr_insidebush_bone_shadow",   "obj_insidebush_use_bone",     "obj_insidebush_collar",
    "anm_insidebush_collar",        "obj_insidebush_collar_get",   "obj_insidebush_collar_get_2",
    "spr_insidebush_glass",         "spr_insidebush_glass_shadow", "obj_insidebush_use_glass",
    "obj_insidebush_loupe",         "spr_insidebush_loupe_2",      "obj_insidebush_loupe_get",
    "spr_insidebush_loupe",         "spr_insidebush_loupe_shadow", "obj_insidebush_loupe_get_2",
    "spr_insidebush_loupe_bl",      "spr_insidebush_butterfly",    "spr_insidebush_key",
    "obj_insidebush_key_2",         "spr_insidebush_ruffle",       "spr_insidebush_slingshot",
    "obj_insidebush_slingshot_2",   "obj_insidebush_slingshot_3",  "spr_insidebush_windmill",
    "obj_insidebush_windmill_2",    "obj_insidebush_windmill_3",   "spr_insidebush_disk",
    "obj_insidebush_disk_2"};
// The shadows of the things found at once, which only their finding takes away.
const std::vector<std::string> kReplayedIfGone = {"spr_insidebush_key_shadow",
                                                  "spr_insidebush_ruffle_shadow"};

constexpr char kKitten[] = "anm_insidebush_kitten";
constexpr char kKittenTouch[] = "obj_insidebush_kitten_touch";

const InsideBush::Use* UseOf(std::string_view dragged) {
  const auto use = std::ranges::find_if(
      kUses, [&](const InsideBush::Use& each) { return each.dragged() == dragged; });
  return use == kUses.end() ? nullptr : &*use;
}

}  // namespace

InsideBush::InsideBush(Level& level)
    : HiddenObjectScene(level, {.chapter = "level4",
                                .name = kScene,
                                .location = "rm_lvl4townsquare",
                                .stages = 1,
                                .marked = kMarked,
                                .takes_drags = true,
                                .replayed = kReplayed,
                                .replayed_if_gone = kReplayedIfGone}) {}

void InsideBush::Declare() {
  for (const Use& use : kUses) DeclareUse(use);
  Bind("ItemFound",
       [this](const std::string& object, const std::string& task) { Found(object, task); });
  Bind("start_drag", [this](const std::string& object) { StartDrag(object); });
  Bind("touch_kitten", [this] { TouchKitten(); });
  win_event_.Inv(AddItem("tinsoldier", "spr_insidebush_win"), SetMarker("ladle", true),
                 Delete("spr_lvl4townsquare_bush_ho"), Show("spr_lvl4townsquare_bush_ho_2"),
                 CountMapTask("rm_lvl4townsquare"));
}

void InsideBush::DeclareUse(const Use& use) {
  const std::string dragged = use.dragged();
  UseEvent& event = place_.Use(std::string(use.thing), use.event())
                        .Takes(dragged)
                        .Sound(Name("aud_ho_insidebush_{}", use.sound));
  event.Beg(Delete(dragged));
  if (use.has_shadow) event.Beg(Delete(use.shadow()));
  const std::string reveals(use.reveals);
  if (use.is_played()) {
    event.Plays(Play(reveals)).End(Rest(reveals));
  } else {
    event.Plays(FadeIn(reveals, kRevealTime)).End(Show(reveals));
  }
  event.End(Enable(std::string(use.enables))).Then([this, task = std::string(use.task)] {
    level_.ho.UnmarkTask(short_name(), task);
  });
  ho_hint_progress_names.push_back(event.name());

  // After a good drop there is nothing left to put back.
  const Vec2 rest = Obj(dragged).pos();
  place_.Handler(
      Name("use_{}", use.thing), [&event] { event.Drop(); }, Attach(dragged, std::string(use.home)),
      Put(dragged, rest),
      [dragged](Cmn& cmn) {
        if (dragged == kOpener) cmn.Obj(dragged).SetAngle(0);
      },
      use.has_shadow ? FadeIn(use.shadow(), kShadowFadeTime) : Step(Steps()));
}

TaskList InsideBush::Tasks(int /*stage*/) {
  TaskList tasks;
  for (const auto& [task, object] : kTasks) {
    tasks.push_back(
        {std::string(task), 1, std::ranges::count(kMarked, task) > 0, {{std::string(object)}}});
  }
  return tasks;
}

void InsideBush::StartDrag(const std::string& object) const {
  cmn_.Run(Sfx(kTakeSound), Attach(object, kFly));
  const Use* use = UseOf(object);
  if (!use) return;
  if (use->has_shadow) cmn_.Run(FadeOut(use->shadow(), kShadowFadeTime));
  if (object == kOpener) Obj(object).SetAngle(kOpenerDragAngle);
}

void InsideBush::Found(const std::string& object, const std::string& task) {
  Obj("spr_insidebush_{}_shadow", task).IfPresent().Delete();
  const Object found = Obj(object);
  if (std::ranges::count(kShiftedTasks, task) == 0) return level_.ho.HoTaskFind(object, task);
  const Vec2 at = found.AbsolutePos();
  found.SetPos({at.x + kWideShift, at.y}).SetAngle(found.AbsoluteAngle());
  level_.ho.HoTaskFind(object, task, {.name_pos = at});
}

void InsideBush::TouchKitten() {
  cmn_.Run(Disable(kKittenTouch), Sfx("aud_ho_insidebush_1"), Play(kKitten, "func_kitten_click"),
           Start(kKitten, "func_kitten"), Enable(kKittenTouch));
}

}  // namespace wh::level4
