#include "levels/level1/ho_instroller.h"

#include <algorithm>

#include "engine/input/pointer.h"
#include "game/mechanics/items.h"
#include "story/tracks.h"

namespace wh::level1 {

using namespace steps;

namespace {

struct Thing {
  std::string_view task;
  Vec2 start;
  Vec2 pile;                        // where it lies in the stroller once found
  std::string_view put_sound = {};  // only for a thing that misses a part

  bool is_picture() const { return !put_sound.empty(); }
  std::string sprite() const { return Name("spr_instroller_{}", task); }
  std::string part() const { return sprite() + "_2"; }
  std::string panel_picture() const { return sprite() + "_task_img"; }
  std::string dragged_part() const { return panel_picture() + "_2"; }
};

// One for each stage but the last, which is the leopard's. The task panel and its tabs cover the
// bottom of the basket, so the pile lies higher than the story's places; and no found thing lies
// over the block, over the hood or on the rim, nor over a thing that is still to be found.
constexpr Thing kThings[] = {
    {"cube", {453, 582}, {445, 581}, "cube"},       {"comforter", {355, 492}, {335, 585}},
    {"pyramid", {601, 504}, {567, 495}, "toy"},     {"cup", {595, 309}, {520, 200}},
    {"socks", {723, 567}, {627, 536}, "socks"},     {"wool", {478, 511}, {410, 451}},
    {"collar", {495, 432}, {880, 560}, "branch"},   {"butterfly", {195, 490}, {88, 347}},
    {"mill", {824, 374}, {235, 222}, "paper"},      {"heart", {694, 512}, {848, 473}},
    {"can", {354, 502}, {263, 473}, "fish"},        {"bow", {826, 444}, {905, 245}},
    {"car", {754, 378}, {762, 241}, "wheel"},       {"hat", {658, 395}, {822, 305}},
    {"glasses", {578, 455}, {633, 251}, "glasses"}, {"cat", {660, 445}, {771, 402}},
};

constexpr int kLeopardStage = std::ssize(kThings) + 1;
constexpr char kLeopard[] = "spr_instroller_leopard";
constexpr char kLeopardShadow[] = "spr_instroller_leopard_sh";

constexpr double kPartFadeTime = 0.3;
constexpr double kSlideTime = 0.5;
// A thing put in the stroller sinks back among the toys that were there, darker than they are, so
// that it no longer reads as one still to find.
constexpr Color kPutAway{0.5, 0.5, 0.55};

constexpr Vec2 kDollFace{506, 350};
constexpr double kStraightAhead = 20;
constexpr Vec2 kEyeTravel{4, 2};
constexpr double kEyeInterval = 0.1;
constexpr double kEyeMoveTime = 0.3;

const Thing& ThingOf(std::string_view task) {
  return *std::ranges::find(kThings, task, &Thing::task);
}

int SideOf(double offset) { return (offset >= kStraightAhead) - (offset <= -kStraightAhead); }

}  // namespace

InStroller::InStroller(Level& level)
    : HiddenObjectScene(level, {.chapter = "level1",
                                .name = "ho_instroller",
                                .location = "rm_townsquare",
                                .stages = kLeopardStage}) {}

void InStroller::Declare() {
  change_stage_anim_type = StageChange::kFade;
  task_count_show = kLeopardStage;
  for (const Thing& thing : kThings) {
    if (thing.is_picture()) tasks_img.emplace(thing.task);
  }
  Bind("ItemUse", [this](const std::string& task) { ItemUse(task); });
  Bind("LeoFound", [this] { LeoFound(); });
  win_event_.Inv(AddItem("leopardfigurine", "spr_instroller_win"), CountMapTask("rm_townsquare"));
}

void InStroller::PreOpen() {
  HiddenObjectScene::PreOpen();
  MoveDollEyes();
}

void InStroller::Open() {
  HiddenObjectScene::Open();
  if (!cmn_.IsReplay() && stage() == 1) {
    cmn_.Run(Tutorial("tutor_19", {560, 450}, {{{0, 160}, 3.14}}));
  }
}

TaskList InStroller::Tasks(int stage) {
  double_hint.clear();
  std::string task = "leopard";
  if (stage < kLeopardStage) {
    const Thing& thing = kThings[stage - 1];
    task = thing.task;
    if (thing.is_picture()) double_hint.push_back({{{thing.sprite()}, {thing.dragged_part()}}});
  }
  Obj("spr_instroller_{}", task).SetInput(true);
  return SimpleTasks({task});
}

void InStroller::DrawScene() {
  for (int number = 1; const Thing& thing : kThings) {
    const bool is_found = number < stage();
    Obj(thing.sprite())
        .SetPos(is_found ? thing.pile : thing.start)
        .SetInput(number == stage())
        .SetColor(is_found ? kPutAway : Color{});
    if (thing.is_picture()) Obj(thing.part()).SetAlpha(is_found);
    ++number;
  }
  if (stage() > kLeopardStage) Obj(kLeopardShadow).Delete();
}

void InStroller::ItemUse(const std::string& task) {
  const Thing& thing = ThingOf(task);
  if (!level_.items.ApplyObj(thing.dragged_part(), thing.sprite())) {
    return cmn_.Run(Sfx("aud_ho_instroller_drop"));
  }
  cmn_.Run(Locked(Sfx(Name("aud_ho_instroller_put_{}", thing.put_sound)),
                  Conceal(thing.panel_picture()), FadeIn(thing.part(), kPartFadeTime)),
           [this, task] { ItemFound(task); });
}

void InStroller::ItemFound(const std::string& task) {
  const Thing& thing = ThingOf(task);
  cmn_.Run(Sfx("aud_ho_instroller_slide"));
  Obj(thing.sprite())
      .SetInput(false)
      .MoveTo(thing.pile, kSlideTime)
      .Animate(Prop::kColor, Over(kSlideTime, Color{}, kPutAway));
  level_.ho.HoTaskFind("obj_instroller_" + task, task);
}

void InStroller::LeoFound() const {
  Obj(kLeopardShadow).Delete();
  level_.ho.HoTaskFind(kLeopard, "leopard");
}

void InStroller::MoveDollEyes() {
  Obj("tmr_instroller_timer").StartTimer(kEyeInterval, [this] { MoveDollEyes(); });
  const std::optional<Transform> unzoom = root().ToField().Inverse();
  if (!unzoom) return;
  const Vec2 offset = unzoom->Apply(engine().pointer().pos()) - kDollFace;
  const auto look = [this](Prop axis, double& now, double next) {
    if (now == next) return;
    Obj("obj_instroller_doll_eyes")
        .Animate(axis, {{0, kLinear, now}, {kEyeMoveTime, kLinear, next}});
    now = next;
  };
  look(Prop::kX, doll_eyes_.x, kEyeTravel.x * SideOf(offset.x));
  look(Prop::kY, doll_eyes_.y, kEyeTravel.y * SideOf(offset.y));
}

}  // namespace wh::level1
