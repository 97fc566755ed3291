/*
 * Lets the player find twelve things in the car, in any order, and sends a mosaic part from each
 * to the holder. One table drives it: a thing's index there picks its flag in the record and the
 * number in its sprites' names. ItemFound sets the flag and animates the change, and Draw puts up
 * the same end state from the flags alone, so the two must agree on poses, colours and visible
 * sprites.
 */
#include "levels/level1/ho_getoutofcar/car_luggage.h"

#include "game/mechanics/hidden_objects.h"
#include "story/tracks.h"

namespace wh::level1 {

using namespace steps;

namespace {

struct Pose {
  Vec2 pos;
  double angle = 0;
};

struct Thing {
  std::string_view name;
  Pose lying;
  Pose moved;
  Vec2 part_in_scene;
  Vec2 part_at_holder;
};

// The order is part of the save, since the first flag stands for the pan and the last for the
// doll: moving an entry would give its flag to another thing.
constexpr std::array<Thing, 12> kThings{{
    {"pan", {{399, 34}}, {{445, 43}}, {374, 60}, {-235, -257}},
    {"shoe", {{14, 8}}, {{-41, 25}}, {439, -268}, {-263, -314}},
    {"book", {{-449, -19}}, {{-466, -42}}, {-428, 4}, {-222, -285}},
    {"picture", {{32, -273}}, {{15, -275}, -0.25}, {54, -208}, {-244, -303}},
    {"pillow", {{239, 75}}, {{270, 56}}, {229, 106}, {-283, -254}},
    {"cap", {{-177, 16}}, {{-148, 46}, -0.26}, {-169, 27}, {-248, -247}},
    {"purse", {{-365, 157}}, {{-326, 183}}, {-364, 165}, {-289, -280}},
    {"chicken", {{99, 78}}, {{141, 62}, -0.42}, {97, 88}, {-273, -248}},
    {"bread", {{-118, 153}}, {{-60, 142}, -0.6}, {-113, 166}, {-275, -299}},
    {"skate", {{110, -76}, -0.6}, {{78, -76}}, {153, -114}, {-256, -250}},
    {"iron", {{82, 184}}, {{129, 223}}, {65, 175}, {-223, -296}},
    {"doll", {{-428, -154}}, {{-343, -135}, -0.25}, {-432, -153}, {-232, -271}},
}};

constexpr double kMoveTime = 0.3;
// A thing that has given its part sinks into the car's clutter, darker than the scenery, so that it
// no longer reads as one still to find.
constexpr Color kSpent{0.45, 0.42, 0.4};
constexpr double kCrossFadeTime = 0.3;

enum class PartAt { kScene = 1, kHolder = 2 };

std::string Part(const Thing& thing, PartAt at) {
  // The index comes from the element's address, so `thing` must refer into kThings and not to a
  // copy. The shoe's part is spr_getoutofcar_picpart_2_1 in the scene and
  // spr_getoutofcar_picpart_2_2 at the holder.
  return Name("spr_getoutofcar_picpart_{}_{}", &thing - kThings.data() + 1, static_cast<int>(at));
}

std::string Lying(const Thing& thing) { return Name("obj_getoutofcar_{}_1", thing.name); }

}  // namespace

TaskList CarLuggage::Tasks() {
  TaskList tasks;
  for (const Thing& thing : kThings) {
    tasks.push_back({std::string(thing.name), 1, false, {{TaskObject(thing.name)}}});
  }
  return tasks;
}

void CarLuggage::Start() const { scene_.record().state = std::vector<int>(kThings.size(), 0); }

// A malformed list is the start, though the finds still count on the panel.
std::vector<int> CarLuggage::Flags() const {
  return scene_.record()
      .state.Numbers(kThings.size(), 0, 1)
      .value_or(std::vector<int>(kThings.size(), 0));
}

void CarLuggage::Draw() const {
  const std::vector<int> flags = Flags();
  for (const Thing& thing : kThings) {
    const bool found = flags[&thing - kThings.data()] == 1;
    const Pose& pose = found ? thing.moved : thing.lying;
    cmn_.Obj(Lying(thing))
        .SetPos(pose.pos)
        .SetAngle(pose.angle)
        .SetInput(!found)
        .SetColor(found ? kSpent : Color{});
    cmn_.Obj(Part(thing, PartAt::kHolder)).SetPos(thing.part_at_holder).SetAlpha(found);
    // ItemFound moves the part to the flying layer; attaching it here brings it back.
    cmn_.Obj(Part(thing, PartAt::kScene))
        .AttachTo("obj_getoutofcar_picparts_1")
        .SetPos(thing.part_in_scene)
        .SetAlpha(!found);
  }
}

void CarLuggage::ItemFound(const std::string& task) const {
  const auto thing = std::ranges::find(kThings, task, &Thing::name);
  if (thing == kThings.end()) return;
  std::vector<int> flags = Flags();
  flags[thing - kThings.begin()] = 1;
  // Saved before the animation, so leaving the room in mid-flight does not lose the find.
  scene_.record().state = flags;
  cmn_.level.ho.HoTaskFind(TaskObject(task), task);

  const std::string part = Part(*thing, PartAt::kScene);
  const double flight_time = FlightTime(thing->part_in_scene, thing->part_at_holder);
  cmn_.Obj(Lying(*thing))
      .SetInput(false)
      .TurnTo(thing->moved.angle, kMoveTime)
      .Animate(Prop::kColor, Over(kMoveTime, Color{}, kSpent));
  // The thing moves aside before its part takes off. At the holder the flying sprite fades out
  // while a second one fades in on the same spot.
  cmn_.Run(MoveTo(Lying(*thing), thing->moved.pos, kMoveTime), Attach(part, kFly),
           MoveTo(part, thing->part_at_holder, flight_time), Sfx("aud_ho_getoutofcar_insert_1"),
           Meanwhile(FadeOut(part, kCrossFadeTime)),
           FadeIn(Part(*thing, PartAt::kHolder), kCrossFadeTime));
}

}  // namespace wh::level1
