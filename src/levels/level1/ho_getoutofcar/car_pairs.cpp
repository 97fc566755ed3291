/*
 * Pairs the torn halves of two pictures. The first click selects a half and sets it pulsing; a
 * click on its counterpart slides both to a common point, where they are deleted and the task is
 * reported found. Progress is one flag in the record for each entry of the picture table, and
 * drawing rebuilds the stage from those flags and the selected name.
 */
#include "levels/level1/ho_getoutofcar/car_pairs.h"

#include "game/mechanics/hidden_objects.h"

namespace wh::level1 {
namespace {

struct Picture {
  std::string_view name;
  std::array<Vec2, 2> halves;
  Vec2 join;
};

// In the order of the record's flags.
constexpr std::array<Picture, 2> kPictures{{
    {"calendar", {{{-229, 184}, {-531, -146}}}, {-413, 28}},
    {"portrait", {{{-49, -37}, {316, 161}}}, {92, 48}},
}};

constexpr char kLayer[] = "obj_getoutofcar_stage_2";
constexpr double kDeselectTime = 0.15;
constexpr double kJoinTime = 0.5;
constexpr double kShadowFadeTime = 0.2;

std::string Sprite(std::string_view picture, int half) {
  return Name("spr_getoutofcar_{}_{}", picture, half);
}

}  // namespace

std::vector<HoScene::Pair> CarPairs::Halves() {
  std::vector<HoScene::Pair> pairs;
  pairs.reserve(std::size(kPictures));
  for (const Picture& picture : kPictures) {
    pairs.push_back({{{Sprite(picture.name, 1)}, {Sprite(picture.name, 2)}}});
  }
  return pairs;
}

void CarPairs::Start() const { scene_.record().complete = std::vector<int>(kPictures.size(), 0); }

// A record that does not hold one number from 0 to 1 for each picture reads as nothing joined.
std::vector<int> CarPairs::Joined() const {
  return scene_.record()
      .complete.Numbers(kPictures.size(), 0, 1)
      .value_or(std::vector<int>(kPictures.size(), 0));
}

void CarPairs::Draw() const {
  const std::vector<int> joined = Joined();
  for (const Picture& picture : kPictures) {
    if (joined[&picture - kPictures.data()] == 1) Remove(picture.name);
    for (const int half : {1, 2}) {
      const std::string sprite = Sprite(picture.name, half);
      const Vec2 pos = picture.halves[half - 1];
      cmn_.Obj(sprite + "_sh").SetPos(pos).SetAlpha(1);
      cmn_.Obj(sprite).SetPos(pos).SetScale(1).SetAlpha(1).SetInput(true);
      cmn_.Obj(sprite).AttachTo(sprite == selected() ? kFly : kLayer);
    }
  }
}

// With calendar half 1 selected, a click on calendar half 2 joins them, another click on half 1
// just puts it back, and a click on a portrait half moves the selection there.
void CarPairs::PairItemFound(const std::string& picture, int half) const {
  // Deselect empties the selection, so the old name is kept for the comparisons below.
  const std::string before = selected();
  Deselect();
  if (before == Sprite(picture, half == 1 ? 2 : 1)) {
    Join(picture);
  } else if (before != Sprite(picture, half)) {
    Select(Sprite(picture, half));
  }
}

void CarPairs::Select(const std::string& sprite) const {
  selected() = sprite;
  cmn_.Obj(sprite).AttachTo(kFly).AnimateLoop(
      Prop::kScale,
      {{0, kLinear, Vec2{1, 1}}, {0.4, kLinear, Vec2{1.2, 1.2}}, {0.8, kLinear, Vec2{1, 1}}});
}

void CarPairs::Deselect() const {
  cmn_.Obj(std::exchange(selected(), {})).AttachTo(kLayer).ScaleTo(1, kDeselectTime);
}

void CarPairs::Join(const std::string& picture) const {
  const Vec2 join = std::ranges::find(kPictures, picture, &Picture::name)->join;
  const auto index = std::ranges::find(kPictures, picture, &Picture::name) - kPictures.begin();
  // Runs when the slide ends, after Join has returned, so the capture copies the string that
  // picture refers to. The flag is set here and not at the click: a join that Leave calls off
  // still counts as unjoined.
  const Callback found = [=, this] {
    Remove(picture);
    cmn_.level.ho.HoTaskFind(TaskObject(picture), "pairs");
    std::vector<int> joined = Joined();
    joined[index] = 1;
    scene_.record().complete = joined;
  };
  // Both halves slide, but just the first carries the callback, so the find is reported once.
  for (const int half : {1, 2}) {
    cmn_.Obj(Sprite(picture, half) + "_sh").FadeTo(0, kShadowFadeTime);
    cmn_.Obj(Sprite(picture, half))
        .AttachTo(kFly)
        .SetInput(false)
        .Animate(Prop::kAlpha, {{0, kLinear, 1}, {0.4, kLinear, 1}, {0.6, kLinear, 0}})
        .MoveTo(join, kJoinTime, kEaseOut, half == 1 ? found : Callback());
  }
}

void CarPairs::Remove(std::string_view picture) const {
  for (const int half : {1, 2}) {
    cmn_.Run(steps::Delete(Sprite(picture, half), Sprite(picture, half) + "_sh"));
  }
}

void CarPairs::Leave() const {
  for (const Picture& picture : kPictures) {
    for (const int half : {1, 2}) cmn_.Obj(Sprite(picture.name, half)).StopAnimations();
  }
}

}  // namespace wh::level1
