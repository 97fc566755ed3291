/*
 * Turns a place's declarations into handlers, zone callbacks, gate subscriptions and answers to
 * refused drops. Declarations only collect events, hooks and gates; `Finish` then hands them to
 * the level, so they must be complete by then. Much of what is handed over captures `this`, so a
 * place must stay at its address while the level can call it. The refusals and the wanting targets
 * go into lists that all places of the level share.
 */
#include "story/place.h"

#include <algorithm>
#include <utility>

#include "game/core/event_queue.h"
#include "game/core/object_names.h"
#include "game/core/zones.h"
#include "game/mechanics/gates.h"
#include "game/mechanics/items.h"

namespace wh {

using namespace steps;

// The address is moved in first and `cmn_` is built from the member. A zone works under its
// location's id, other kinds under their own.
Place::Place(Level& level, Address address)
    : address_(std::move(address)),
      cmn_(level, address_.chapter, kind() == Kind::kZone ? location() : id()) {}

std::string Place::name() const { return GetObjectName(id()); }

std::string Place::gate() const {
  switch (kind()) {
    case Kind::kView: return {};
    // The name loses a second prefix here: "inv_complex_radio" gives "complex_radio", then
    // "radio", so the gate is "inv_radio".
    case Kind::kCloseUp: return "inv_" + GetObjectName(name());
    default: return Name("g{}_{}_{}", GetObjectPrefix(id()), GetObjectName(location()), name());
  }
}

std::string Place::exit_gate() const {
  return Name("grm_{}_{}", name(), GetObjectName(location()));
}

Place& Place::FreeStanding() {
  free_standing_ = true;
  return *this;
}

Place& Place::TakesDropsOnGate() {
  takes_drops_on_gate_ = true;
  return *this;
}

// The steps wait in `after_opening_` until the callback from `DefineZone` takes them, so the zone
// needs a hook or `TakesDropsOnGate` to have that callback.
Step Place::OpenThen(Steps then) {
  return [this, then = std::move(then)] {
    after_opening_ = then;
    cmn_.Run(Open());
    // A refused opening leaves nothing waiting for the next one.
    if (cmn_.level.zones.GetCurrentSubRoom() != id()) after_opening_.clear();
  };
}

Place& Place::AlsoOpenedBy(std::string gate) {
  more_gates_.push_back(std::move(gate));
  return *this;
}

Step Place::Open(std::optional<Vec2> from) {
  return [this, from] {
    cmn_.level.zones.GotoSubRoom(id(), {.pos_beg = from, .free_zz = free_standing_});
  };
}

Step Place::BindGate() {
  return [this] {
    Gates& gates = cmn_.level.gates;
    std::vector<std::string> all = {gate()};
    all.insert(all.end(), more_gates_.begin(), more_gates_.end());
    // Every gate passes its own token but the same zone id, so all of them lead to one zone.
    for (const std::string& each : all) {
      const std::string token = GetObjectName(each);
      cmn_.Obj(each)
          .On(Trigger::kPress, [&gates, token] { gates.GotoSubRoomMDown(token); })
          .On(Trigger::kRelease,
              [&gates, token, this] { gates.GotoSubRoomMUp(token, id(), {}, free_standing_); });
    }
  };
}

void Place::Declare(const std::string& event) {
  cmn_.level.game.declared_events.emplace(event, module());
}

void Place::Finish() {
  for (const auto& event : events_) {
    event->Finish();
    // Erased after the event's own `Finish`, so a hint entered there does not survive.
    if (event->unhinted_) cmn_.level.game.hint.erase(event->name());
  }
  // Comes after the events are finished, so that hooks they add on the way count when the zone is
  // defined.
  if (kind() == Kind::kZone) DefineZone();
  if (kind() != Kind::kCloseUp) RemoveGateWhenEmpty();
}

// Covers the events this place owns. Names given through `Marks` are only declared, so their
// records stay.
void Place::ForgetProgress() {
  for (const auto& event : events_) cmn_.level.state.played().records[event->name()] = {};
}

void Place::AddRefusal(const std::string& item, const std::string& target, Step answer) {
  const std::string object = "inv_" + item;
  // False means that the drop missed this target, and lets the search go on to the next answer for
  // the item.
  cmn_.level.game.refusals[object].emplace_back([this, object, target, answer = std::move(answer)] {
    // A close-up's target is hit by the item's outline, a room's by the pointer; a close-up's
    // refusal may name a room's target too.
    if (!IsDroppedOn(object, target) && !IsDroppedInRoomOn(object, target)) return false;
    cmn_.Run(answer);
    return true;
  });
}

bool Place::AnswerRefusal(const std::string& object) const {
  const auto found = cmn_.level.game.refusals.find(object);
  if (found == cmn_.level.game.refusals.end()) return false;
  // Copied, since an answer may add refusals of its own.
  const auto answers = found->second;
  // Stops at the first answer that returns true, so of two refusals that fit one drop, the one
  // declared first speaks.
  return std::ranges::any_of(answers, [](const auto& answer) { return answer(); });
}

void Place::WantsAt(const std::string& target) {
  cmn_.level.game.wanting_places.push_back(
      {target, [this, target](const std::string& object) { return SayLine(object, target); }});
}

bool Place::SayLine(const std::string& object, const std::string& target) {
  return IsDroppedOn(object, target) && SayLineOf(target);
}

bool Place::SayLineOf(const std::string& target) {
  // Looked up at the time of the drop, so it is the handler the target has then. Without one the
  // wrong-use sound stays silent too, and the caller can try something else.
  const Callback line = ClickLine(cmn_.Obj(target));
  if (!line) return false;
  cmn_.Run(CommonSfx("aud_game_use_stuff_wrong"));
  line();
  return true;
}

Callback Place::ClickLine(const Object& target) {
  // The press wins when both are bound; with neither, the result is an empty callback.
  if (Callback press = target.handler(Trigger::kPress)) return press;
  return target.handler(Trigger::kRelease);
}

bool Place::AnswerWithClickLine(const std::string& object) const {
  // Copied, since a line may declare more.
  const auto places = cmn_.level.game.wanting_places;
  return std::ranges::any_of(places, [&](const auto& place) { return place.answer(object); });
}

void Place::AddHook(Steps Hooks::*hook, Steps steps) {
  (hooks_.*hook).push_back(Fork(std::move(steps)));
}

// A zone that two places share, such as a room's finds and an item's use in it, keeps the hooks of
// the one that has any, whichever of them is finished last; an undefined zone has empty ones.
void Place::DefineZone() {
  // A zone that takes drops on its gate is defined even without hooks, since its open callback
  // must run the steps left by `OpenThen`.
  if (hooks_.pre_open.empty() && hooks_.open.empty() && hooks_.pre_close.empty() &&
      hooks_.close.empty() && !takes_drops_on_gate_) {
    return;
  }
  // The hook is held by reference, so the callback runs what the list holds at that moment.
  const auto run = [this](const Steps& hook) { return [this, &hook] { cmn_.Run(hook); }; };
  const Callback open = [this] {
    cmn_.Run(hooks_.open);
    // Taken out before they run, so they run once, and steps that set a new `after_opening_` do
    // not have it wiped.
    const Steps then = std::exchange(after_opening_, {});
    cmn_.Run(then);
  };
  cmn_.level.zones.Define(id()) = {run(hooks_.pre_open), open, run(hooks_.pre_close),
                                   run(hooks_.close)};
}

// Every one of the events makes the test, so whichever comes last, live or in a replay, does it.
void Place::RemoveGateWhenEmpty() {
  // Chosen here, once, so `gate_stays_` must be set before `Finish`.
  const Step goes = gate_stays_ ? SwitchOff(gate()) : Delete(gate());
  const Callback remove = [this, goes] { cmn_.Run(If(AllDone(emptied_by_), {goes})); };
  // With no emptying events nothing is subscribed and the gate stays for good.
  for (const std::string& event : emptied_by_) {
    cmn_.level.queue.AddSubscriber(event, remove, location());
    cmn_.level.queue.AddSubscriber(event + "_end", remove, location());
  }
}

void Place::Bind(const std::string& handler, Callback run) {
  cmn_.level.engine.handlers().Bind(Name("{}.{}", address_.module, handler), [run] { run(); });
}

void Place::NumberedHandler(const std::string& handler, Steps choices) {
  const auto run = [this, choices](int num) {
    // Numbers outside the list do nothing: with two choices, 1 and 2 run entries 0 and 1, while 0
    // and 3 are ignored.
    if (num >= 1 && num <= std::ssize(choices)) cmn_.Run(choices[num - 1]);
  };
  cmn_.level.engine.handlers().Bind(Name("{}.{}", address_.module, handler), run);
}

HintRecord Place::Hint(HintRecord::Type type) const {
  // A close-up has no location, so its hint names the shared room of complex items. A view leaves
  // the zone empty, and its gate is empty as well.
  return {.type = type,
          .room = kind() == Kind::kCloseUp ? kComplexItemRoom : location(),
          .zz = kind() == Kind::kView ? "" : id(),
          .zz_gate = gate()};
}

bool Place::IsDroppedOn(const std::string& item, const std::string& target) const {
  if (kind() == Kind::kCloseUp) return cmn_.level.items.ObjIntersectCheck(item, target);
  return IsDroppedInRoomOn(item, target);
}

bool Place::IsDroppedInRoomOn(const std::string& item, const std::string& target) const {
  return cmn_.level.items.ApplyObj(item, target);
}

bool Place::OpenIfDroppedOnGate(const std::string& item) {
  if (!IsDroppedOnGate(item)) return false;
  cmn_.Run(Open());
  return true;
}

bool Place::IsDroppedOnGate(const std::string& item) const {
  // Other kinds answer false even when the item lies on their gate; only a zone opens for a drop.
  if (kind() != Kind::kZone) return false;
  return IsDroppedOn(item, gate()) || std::ranges::any_of(more_gates_, [&](const auto& each) {
           return IsDroppedOn(item, each);
         });
}

bool Place::IsEmptiedBy(const std::string& event) const {
  // The count keeps out events that do not empty the place, and so an empty list too. The event
  // must already be marked as done, or the second test fails on it.
  return std::ranges::count(emptied_by_, event) > 0 && AllDone(emptied_by_).Holds(cmn_);
}

// A complex item leaves the bar before its last thing flies in, so that this takes its slot.
Step Place::BeforeTaking(const std::string& event) {
  // Tested when the step runs, not when it is declared, since the answer depends on the events
  // done by then.
  return [this, event] {
    if (kind() == Kind::kCloseUp && IsEmptiedBy(event)) cmn_.Run(RemoveItem(GetObjectName(name())));
  };
}

Step Place::LeaveIfEmptiedBy(const std::string& event) {
  return [this, event] {
    // An event that leaves something to do here keeps the player in place. A view has no branch
    // below, so there the step does nothing.
    if (!IsEmptiedBy(event)) return;
    if (kind() == Kind::kZone) cmn_.Run(CloseZone());
    if (kind() == Kind::kCloseUp) cmn_.Run(CloseComplexItem());
    if (kind() == Kind::kScene) cmn_.Run(GotoRoom(location()));
  };
}

}  // namespace wh
