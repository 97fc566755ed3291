/*
 * Moves objects along timed, eased paths towards targets that may themselves be moving. Start
 * records the object's pose as a Journey, and Step then counts down its time, aims it afresh and
 * places it. Journeys that have arrived are landed only after that loop, because landing runs game
 * callbacks that may start or stop flights. Journeys are therefore named by id across such calls,
 * and their nodes are held through NodeRef, which shows when one has vanished.
 */
#include "engine/scene/flights.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/engine.h"
#include "engine/input/pointer.h"
#include "engine/scene/node.h"
#include "engine/scene/playback.h"
#include "engine/scene/scene.h"

namespace wh {
namespace {

// How far a flight out of the scene rises above the straight line, as a share of its length.
constexpr double kArcHeight = 0.15;
// The last share of a flight to the task panel, over which the object fades away.
constexpr double kFadeShare = 0.25;

double UsualSeconds(FlightKind kind) {
  switch (kind) {
    case FlightKind::kSceneToInventory: return 0.5;
    case FlightKind::kSceneToTaskPanel: return 0.7;
    case FlightKind::kInventoryToCursor: return 0.1;
    case FlightKind::kCursorToInventory: return 0.2;
  }
  return 0;
}

bool LeavesScene(FlightKind kind) {
  return kind == FlightKind::kSceneToInventory || kind == FlightKind::kSceneToTaskPanel;
}

// Exact at both ends.
Vec2 Mix(Vec2 from, Vec2 to, double share) { return from * (1 - share) + to * share; }

// Never grows, and keeps a mirrored object mirrored.
Vec2 ShrunkTo(Vec2 scale, Vec2 limit) {
  // With a limit of 0.5, a scale of -1.5 becomes -0.5 and one of 0.3 stays 0.3.
  const auto shrink = [](double value, double most) {
    return std::clamp(value, -std::abs(most), std::abs(most));
  };
  return {shrink(scale.x, limit.x), shrink(scale.y, limit.y)};
}

// The absolute pose is read before AttachTo, since the new parent changes what the object's own
// values are measured from.
void Lift(const Object& object) {
  const Vec2 pos = object.AbsolutePos();
  const Vec2 scale = object.AbsoluteScale();
  const double angle = object.AbsoluteAngle();
  object.AttachTo(kFlightLayer).SetAbsolutePos(pos).SetScale(scale).SetAngle(angle);
}

}  // namespace

struct Flights::Journey {
  Flight flight;
  uint64_t id = 0;
  NodeRef node;
  double seconds_left = 0;
  double seconds = 0;
  // Set for a flight to the cursor that has called back; its journey remains so that Step keeps
  // the object on the pointer.
  bool landed = false;  // and staying on the pointer
  Vec2 from;
  Vec2 from_scale;
  double from_alpha = 1;
  // Where the target was last seen.
  Vec2 to;
  Vec2 to_scale;
};

Flights::Flights(Engine& engine) : engine_(engine) {}

Flights::~Flights() = default;

void Flights::Start(Flight flight) {
  Scene& scene = engine_.scene();
  // A missing object still gets a journey, with a null node, so that its callback comes on time.
  Node* node = scene.FindOrRecord(flight.object);
  if (flight.kind != FlightKind::kInventoryToCursor) scene.FindOrRecord(flight.target);
  // Removed before the new target is hidden below: if both flights share a target, the old one's
  // reveal would otherwise undo the hiding. The old callback is dropped.
  if (const Journey* old = JourneyOf(node)) Remove(old->id);

  const Object object = scene[flight.object];
  if (node) ++node->moves;
  // Lifted before the journey reads its starting pose, so that from_scale is the scale within the
  // flight layer.
  if (LeavesScene(flight.kind)) Lift(object);
  if (flight.reveals_target) scene[flight.target].SetVisible(false);

  const double seconds = UsualSeconds(flight.kind) - flight.reduced_time;
  journeys_.push_back({.flight = std::move(flight),
                       .id = ++started_,
                       .node = node,
                       .seconds_left = seconds,
                       .seconds = seconds,
                       .from = object.AbsolutePos(),
                       .from_scale = object.scale(),
                       .from_alpha = object.alpha(),
                       .to = object.AbsolutePos(),
                       .to_scale = object.scale()});
  // Aimed at once, so that a target which vanishes before the first step still leaves a place to
  // fly to. If there was none to begin with, `to` stays at the start and the object flies nowhere.
  Aim(journeys_.back());
}

void Flights::Stop(FlightKind kind, std::string_view object) {
  // Ids are gathered first because Remove erases from the vector being walked.
  std::vector<uint64_t> stopped;
  for (const Journey& journey : journeys_) {
    if (journey.flight.kind == kind && journey.flight.object == object)
      stopped.push_back(journey.id);
  }
  for (const uint64_t id : stopped) Remove(id);
}

bool Flights::IsAnyUnderWay() const {
  return std::ranges::count(journeys_, false, &Journey::landed) > 0;
}

void Flights::Step(double seconds) {
  // Only landed journeys go when their node is gone; one still under way stays until it has called
  // back.
  std::erase_if(journeys_, [](const Journey& old) { return old.landed && !old.node.get(); });
  std::vector<uint64_t> arrived;
  for (Journey& journey : journeys_) {
    journey.seconds_left -= seconds;
    const bool there = journey.seconds_left <= kTimeSlack;
    Aim(journey);
    // An arrived journey takes exactly 1 and skips the division, which matters when reduced_time
    // has brought the duration down to zero.
    Place(journey, there ? 1 : 1 - journey.seconds_left / journey.seconds);
    if (there && !journey.landed) arrived.push_back(journey.id);
  }
  for (const uint64_t id : arrived) Land(id);
}

void Flights::Clear() { journeys_.clear(); }

const Flights::Journey* Flights::JourneyOf(const Node* node) const {
  for (const Journey& journey : journeys_) {
    if (node && journey.node.get() == node) return &journey;
  }
  return nullptr;
}

void Flights::Aim(Journey& journey) const {
  const Flight& flight = journey.flight;
  if (flight.kind == FlightKind::kInventoryToCursor) {
    journey.to = engine_.pointer().pos();
    return;
  }
  const Object target = engine_.scene()[flight.target];
  // Without a target, `to` keeps the last position seen.
  if (target) journey.to = target.AbsolutePos();
  if (flight.kind == FlightKind::kCursorToInventory) {
    journey.to_scale = {flight.end_scale, flight.end_scale};
  } else if (target) {
    journey.to_scale = ShrunkTo(journey.from_scale, target.AbsoluteScale());
  }
}

void Flights::Place(const Journey& journey, double share) {
  Node* node = journey.node.get();
  if (!node) return;
  const FlightKind kind = journey.flight.kind;
  const double way = Eased(kEaseInOut, share);

  Vec2 pos = Mix(journey.from, journey.to, way);
  if (LeavesScene(kind)) {
    // The factor 4 * way * (1 - way) is 0 at both ends and 1 halfway, so a flight of 400 units
    // rises 60 above its line at the middle.
    pos.y -= (journey.to - journey.from).Length() * kArcHeight * 4 * way * (1 - way);
  }
  node->SetFieldPos(pos);
  if (kind != FlightKind::kInventoryToCursor) {
    node->props.scale = Mix(journey.from_scale, journey.to_scale, way);
    node->Rearranged();
  }
  if (kind == FlightKind::kSceneToTaskPanel) {
    // Uses the plain share, not the eased one: at 0.9 the alpha is 0.1 / 0.25 = 0.4 of what it
    // was, and up to 0.75 it is unchanged.
    node->SetAlpha(journey.from_alpha * std::min(1.0, (1 - share) / kFadeShare));
  }
}

void Flights::Land(uint64_t id) {
  const auto journey = std::ranges::find(journeys_, id, &Journey::id);
  // The callback of another flight landing in the same step may have removed this one.
  if (journey == journeys_.end()) return;
  const FlightKind kind = journey->flight.kind;
  const NodeRef flown = journey->node;
  // Taken out first, as Remove destroys the journey and the callback may change journeys_. From
  // here on only the local copies are used.
  Callback done = std::exchange(journey->flight.done, {});
  journey->landed = true;
  // Done before the callback, which thus finds the target visible again, and any journey found for
  // the node afterwards is a new one.
  if (kind != FlightKind::kInventoryToCursor) Remove(id);

  Run(std::move(done));
  // Unless the callback has sent it on another flight.
  const Node* node = flown.get();
  if (LeavesScene(kind) && node && !JourneyOf(node)) engine_.scene()[node->name].Delete();
}

// The id must still be in journeys_, as the result of the search is used directly. The target is
// shown before the erase, which destroys its name.
void Flights::Remove(uint64_t id) {
  const auto journey = std::ranges::find(journeys_, id, &Journey::id);
  if (journey->flight.reveals_target) engine_.scene()[journey->flight.target].SetVisible(true);
  journeys_.erase(journey);
}

}  // namespace wh
