#include "levels/level4/ho_insidekiosk.h"

#include <algorithm>
#include <array>

#include "game/mechanics/items.h"

namespace wh::level4 {

using namespace steps;

namespace {

// A stage's one thing. One with a placing sound is put in its place from the panel; the others are
// found by a click.
struct Thing {
  std::string_view task;
  int put_sound = 0;               // "aud_ho_insidekiosk_<n>"
  bool has_placed_shadow = false;  // "_2_sh", which fades in with the placed picture

  bool is_placed() const { return put_sound > 0; }
  std::string sprite() const { return Name("spr_insidekiosk_{}", task); }
  std::string placed() const { return sprite() + "_2"; }
  std::string placed_shadow() const { return placed() + "_sh"; }
  std::string panel_picture() const { return sprite() + "_task_img"; }
  std::string dragged() const { return panel_picture() + "_2"; }
};

constexpr std::array<Thing, 16> kStages = {{
    {"candy"},
    {"trinket", 1, true},
    {"fork"},
    {"gloves", 2, true},
    {"sponge"},
    {"scissors", 3, true},
    {"whistle"},
    {"clock", 4},
    {"tongs"},
    {"dog", 5},
    {"key"},
    {"tap", 6},
    {"knife"},
    {"spices", 7, true},
    {"coin"},
    {"sugar"},
}};
constexpr int kLastStage = std::ssize(kStages);

constexpr double kPlaceFadeTime = 0.3;
constexpr char kWrongDropSound[] = "assets/levels/level1/audio/sfx/aud_ho_instroller_drop";

const Thing* ThingOf(std::string_view task) {
  const auto thing = std::ranges::find(kStages, task, &Thing::task);
  return thing == kStages.end() ? nullptr : &*thing;
}

}  // namespace

InsideKiosk::InsideKiosk(Level& level)
    : HiddenObjectScene(level, {.chapter = "level4",
                                .name = "ho_insidekiosk",
                                .location = "rm_lvl4street",
                                .stages = kLastStage}) {}

void InsideKiosk::Declare() {
  change_stage_anim_type = StageChange::kFade;
  task_count_show = kLastStage;
  for (const Thing& thing : kStages) {
    if (thing.is_placed()) tasks_img.emplace(thing.task);
  }
  Bind("ItemUse", [this](const std::string& task) { ItemUse(task); });
  Bind("touch_place", [this](const std::string& task) { TouchPlace(task); });
  win_event_.Inv(AddItem("twoprongedfork", "spr_insidekiosk_win"),
                 Delete("spr_lvl4street_kiosk_2_ho"));
}

void InsideKiosk::PreOpen() {
  cur_progress_ = cmn_.IsReplay() ? Track::kSecret : Track::kExt;
  HiddenObjectScene::PreOpen();
}

void InsideKiosk::PrepareReplay() { task_count_show = kLastStage; }

TaskList InsideKiosk::Tasks(int stage) {
  if (stage < 1 || stage > kLastStage) return {};
  const Thing& thing = kStages[stage - 1];
  double_hint.clear();
  if (thing.is_placed()) double_hint.push_back({{{thing.sprite()}, {thing.dragged()}}});
  Obj(thing.sprite()).SetInput(true);
  return SimpleTasks({std::string(thing.task)});
}

// A load rebuilds the scene from its data, where the placed pictures wait unseen: those of the
// stages passed show again.
void InsideKiosk::DrawScene() {
  for (int number = 1; number < std::min(stage(), kLastStage + 1); ++number) {
    const Thing& thing = kStages[number - 1];
    if (thing.is_placed()) Obj(thing.placed()).SetAlpha(1);
  }
}

void InsideKiosk::ItemUse(const std::string& task) {
  const Thing* thing = ThingOf(task);
  if (!thing || !thing->is_placed()) return;
  if (!level_.items.ApplyObj(thing->dragged(), thing->sprite())) {
    return cmn_.Run(Sfx(kWrongDropSound));
  }
  const Step shadow_fade = thing->has_placed_shadow
                               ? Meanwhile(FadeIn(thing->placed_shadow(), kPlaceFadeTime))
                               : Step(Steps());
  const Step shadow_gone =
      thing->has_placed_shadow ? Delete(thing->placed_shadow()) : Step(Steps());
  cmn_.Run(Lock(), Sfx(Name("aud_ho_insidekiosk_{}", thing->put_sound)),
           Conceal(thing->panel_picture()), shadow_fade, FadeIn(thing->placed(), kPlaceFadeTime),
           Unlock(), shadow_gone, [this, task] { ItemFound(task); });
}

// An outline is clicked rather than given its picture: the player is told to carry it over.
void InsideKiosk::TouchPlace(const std::string& task) {
  const Thing* thing = ThingOf(task);
  if (!thing || !thing->is_placed()) return;
  cmn_.Run(Remark("insidekiosk_place"));
}

// The panel is shared by every scene: a picture that it holds goes back with the scene.
void InsideKiosk::Close() {
  const std::optional<Stage>& saved =
      state().track(cur_progress_).records["win_" + short_name()].stage;
  if (!saved || saved->current >= saved->last || saved->current % 2 != 0) return;
  const Thing* thing = saved->current >= 1 ? &kStages[saved->current - 1] : nullptr;
  if (thing && thing->is_placed()) Obj(thing->panel_picture()).Detach();
}

}  // namespace wh::level4
