/*
 * Turns each declared event of the story into queue subscriptions, object handlers, a hint record
 * and a live action. The constructor subscribes the phases while their lists are still empty;
 * options fill the lists, and Finish, run after all declarations, puts the built-in steps in
 * front. A click goes through Played and Perform to the kind's Action, a dropped item through Drop
 * and TryDrop to Perform. Actions mark the event and fire names, and the queue leads these back to
 * the phase lists. The handlers hold `this`, so an event must outlive them at a fixed address.
 */
#include "story/story_event.h"

#include <algorithm>

#include "game/core/event_queue.h"
#include "game/core/object_names.h"
#include "game/interface/interface.h"
#include "game/mechanics/texts.h"
#include "story/conversation.h"
#include "story/place.h"

namespace wh {

using namespace steps;

namespace {

Step SoundIfAny(const std::string& file) { return file.empty() ? Step(Steps()) : Sfx(file); }

// Built-in steps run ahead of the declared ones this way. Of two calls on one list, the later
// call's step runs first.
void Prepend(Steps& list, Step step) { list.insert(list.begin(), std::move(step)); }

}  // namespace

StoryEvent::StoryEvent(Place& place, std::string name) : place_(place), name_(std::move(name)) {
  Cmn& cmn = place.cmn();
  place.Declare(name_);
  // The handlers read the phase lists when they run, so steps added after construction still
  // count.
  Subscribe("beg", cmn.room(), [this, &cmn] { cmn.Run(beg_); });
  Subscribe("inv", EventQueue::kInstant, [this, &cmn] { cmn.Run(inv_); });
  Subscribe("mid", cmn.room(), [this, &cmn] { cmn.Run(mid_); });
  Subscribe("end", cmn.room(), [this, &cmn] { cmn.Run(end_); });
  place.Bind(name_, [this, &cmn] { cmn.Run(Played()); });
}

// A click that does what it should answers itself: the remark on the one before goes.
Step StoryEvent::Played() const {
  return InOrder([](Cmn& cmn) { cmn.level.interface.BBTHideRemark(); }, Perform());
}

// The sequence is built when the step runs, so it sees the final options and the place as it is
// then. A script replaces only Action; `before_` and `then_` still run around it.
Step StoryEvent::Perform() const {
  return [this](Cmn&, Callback next) {
    Step(InOrder(before_, script_ ? *script_ : Action(), then_))(place_.cmn(), next);
  };
}

// The steps are fixed here, unlike the four standard lists. The phase also answers to the bare
// event name, so a load replays it.
void StoryEvent::AddPhase(const std::string& phase, const std::string& room, Steps steps) {
  Subscribe(phase, room, [this, steps = std::move(steps)] { place_.cmn().Run(steps); });
}

void StoryEvent::SetTalk(Conversation& talk, steps::Names held, Steps lead_in) {
  // What the event plays comes before its mark, as in any other action, so that a game closed
  // meanwhile has it still to do; the lead-in and the talk come after.
  const Step plays = [this](Cmn& cmn, Callback next) {
    // Read at run time, since Plays may be declared after Talks. No Unlock follows in these steps,
    // so the lock carries on past the mark into the lead-in.
    Step(plays_.empty() ? Steps() : InOrder(Lock(), plays_))(cmn, next);
  };
  script_ = InOrder(FirePhase("inv"), FirePhase("beg"), plays, Mark(name_), std::move(lead_in),
                    talk.Begin());
  Prepend(end_, talk.Stand());
  // With two `held` events and one done, a visit still resumes the talk; once both are done it
  // does not.
  place_.OnOpen(If(Done(name_) && !AllDone(std::move(held)), {talk.Resume()}));
}

void StoryEvent::Subscribe(const std::string& phase, const std::string& room, Callback run) const {
  // Applies is asked at each firing, not here: this runs inside the base constructor, where a
  // derived override is not yet in force.
  const Callback guarded = [this, run = std::move(run)] {
    if (Applies()) run();
  };
  EventQueue& queue = place_.cmn().level.queue;
  // Each handler listens to both the bare name and its phase name, so an action that fired both
  // would run the phase twice.
  queue.AddSubscriber(name_, guarded, room);
  queue.AddSubscriber(PhaseName(phase), guarded, room);
}

void StoryEvent::BindTo(const std::string& name, Trigger trigger) const {
  Cmn& cmn = place_.cmn();
  const Object object = cmn.Obj(name);
  if (object.handler(trigger)) return;
  object.On(trigger, [this, &cmn] {
    // Objects that outlive their event stay clickable, so a done event must ignore the click.
    if (!cmn.IsEventDone(name_)) cmn.Run(Played());
  });
}

std::string StoryEvent::PhaseName(std::string_view phase) const {
  return Name("{}_{}", name_, phase);
}

Step StoryEvent::FirePhase(std::string_view phase) const { return Fire(PhaseName(phase)); }

HintRecord& StoryEvent::WriteHint(HintRecord::Type type) const {
  // Replaces the whole record, so fields set through an earlier reference are lost; callers set
  // theirs after this call.
  return place_.cmn().level.game.hint[name_] = place_.Hint(type);
}

Steps PlainEvent::Action() const {
  if (plays_.empty()) return InOrder(MarkAndFire(name()));
  // Marked before the animation, so a game closed during it has the event done, and the phases
  // come with the replay.
  return InOrder(Mark(name()), Locked(plays_), Fire(name()));
}

WinEvent::WinEvent(Place& place, const std::string& name) : EventOptions(place, "win_" + name) {
  WriteHint(HintRecord::Type::kWin);
}

WinEvent& WinEvent::HintsAt(std::string object) {
  WriteHint(HintRecord::Type::kClick).use_place = std::move(object);
  return *this;
}

WinEvent& WinEvent::FiresPhases(std::vector<std::string> phases) {
  fired_phases_ = std::move(phases);
  return *this;
}

bool WinEvent::Applies() const { return place_.cmn().IsEventDone(name()); }

Steps WinEvent::Action() const {
  if (fired_phases_.empty()) return InOrder(MarkAndFire(name()));
  // The mark must come first: Applies drops every phase of a win that is not done yet.
  Steps steps = {Mark(name())};
  for (const std::string& phase : fired_phases_) steps.push_back(FirePhase(phase));
  return steps;
}

PickupEvent::PickupEvent(Place& place, const std::string& thing)
    : EventOptions(place, "get_" + thing),
      thing_(thing),
      item_(thing),
      at_(Name("spr_{}_{}", place.name(), thing)) {}

PickupEvent& PickupEvent::At(std::string object) {
  // The sprite still flies when another object takes the click. With no such sprite, Finish lets
  // the clicked object itself fly, unless From names one.
  if (from_.empty() && place_.cmn().Obj(at_)) from_ = at_;
  at_ = std::move(object);
  return *this;
}

PickupEvent& PickupEvent::From(std::string object) {
  from_ = std::move(object);
  return *this;
}

PickupEvent& PickupEvent::Gives(std::string item) {
  item_ = std::move(item);
  return *this;
}

PickupEvent& PickupEvent::PartOf(std::string item, int count) {
  parts_ = count;
  return Gives(std::move(item));
}

PickupEvent& PickupEvent::Complex() {
  complex_ = true;
  return *this;
}

PickupEvent& PickupEvent::Lights(std::string complex_item) {
  return Inv(SetMarker(std::move(complex_item), true));
}

PickupEvent& PickupEvent::CountsMapTask() { return Inv(CountMapTask(place_.location())); }

void PickupEvent::Finish() {
  if (from_.empty()) from_ = at_;
  WriteHint(HintRecord::Type::kGet).get_obj = at_;
  BindTo(at_, Trigger::kPress);

  // A part count wins over Complex. As the next call prepends too, the order is BeforeTaking, the
  // item, then the declared `Inv` steps, so a marker lit by Lights follows the item.
  Prepend(inv_, parts_ > 0 ? AddItemPart(item_, parts_, from_)
                : complex_ ? AddComplexItem(item_, from_)
                           : AddItem(item_, from_));
  Prepend(inv_, place_.BeforeTaking(name()));
  // Scenes may lack the highlight or the shadow, hence IfPresent.
  Prepend(mid_, [this](Cmn& cmn) {
    cmn.Obj(Name("gfx_{}_{}", place_.name(), thing_)).IfPresent().Delete();
    cmn.Obj(Name("spr_{}_{}_sh", place_.name(), thing_)).IfPresent().Delete();
  });
}

// The mark leads in both forms, so a second click during the animation does nothing. With `Leaves`
// the item flies first and "end" waits; otherwise the bare name fires after the animation and runs
// every phase at once.
Steps PickupEvent::Action() const {
  const Step leave_if_empty = place_.LeaveIfEmptiedBy(name());
  if (!leaves_.empty()) {
    return InOrder(Mark(name()), FirePhase("inv"), FirePhase("mid"), TakeSound(), Locked(leaves_),
                   FirePhase("end"), leave_if_empty);
  }
  return InOrder(Mark(name()), plays_.empty() ? Step(Steps()) : Locked(plays_), Fire(name()),
                 TakeSound(), leave_if_empty);
}

UseEvent::UseEvent(Place& place, const std::string& item) : UseEvent(place, item, "use_" + item) {}

UseEvent::UseEvent(Place& place, const std::string& item, std::string event)
    : EventOptions(place, std::move(event)),
      object_("inv_" + item),
      targets_{Name("obj_{}_use_{}", place.name(), item)},
      sound_("aud_use_" + item) {
  // The base class offers Played under this name; a use must first test where the item landed.
  place.Bind(name(), [this] { Drop(); });
}

UseEvent& UseEvent::Takes(std::string object) {
  object_ = std::move(object);
  return *this;
}

UseEvent& UseEvent::Requires(Condition condition) {
  // Requirements add up, whereas GateRequires replaces the condition before it.
  requires_ = requires_ && std::move(condition);
  return *this;
}

UseEvent& UseEvent::GateRequires(Condition condition) {
  gate_requires_ = std::move(condition);
  return *this;
}

UseEvent& UseEvent::SharesGatesWith(Place& other, Condition here) {
  // Kept as a bare pointer, so the other place must live as long as this event.
  gate_partner_ = &other;
  opens_here_ = std::move(here);
  return *this;
}

UseEvent& UseEvent::SharedBy(steps::Names uses) {
  shared_by_ = std::move(uses);
  return *this;
}

UseEvent& UseEvent::Sound(std::string file) {
  sound_ = std::move(file);
  return *this;
}

void UseEvent::Finish() {
  HintRecord& hint = WriteHint(HintRecord::Type::kUse);
  hint.inv_obj = object_;
  hint.use_place = targets_.front();
  const Object dragged = place_.cmn().Obj(object_);
  const bool is_item = GetObjectPrefix(object_) == "inv";
  // A use of the same item declared before this one has its drop handler on the item already.
  const auto& hints = place_.cmn().level.game.hint;
  // Sees only siblings whose Finish has already written a hint, and only those that drag the same
  // object.
  const bool follows_sibling = std::ranges::any_of(shared_by_, [&](const std::string& use) {
    const auto found = hints.find(use);
    return use != name() && found != hints.end() && found->second.inv_obj == object_;
  });
  if (follows_sibling) {
    // The earlier handler is taken before it is replaced. With uses A, B and C finished in that
    // order, a drop tries C, then B, then A, whose Drop alone gives the remarks.
    dragged.On(Trigger::kDrop, [this, others = dragged.handler(Trigger::kDrop)] {
      if (!TryDrop()) others();
    });
  } else if (is_item || !dragged.handler(Trigger::kDrop)) {
    dragged.On(Trigger::kDrop, [this] { Drop(); });
  }

  if (is_item && shared_by_.empty()) Prepend(inv_, RemoveItem(GetObjectName(object_)));
  if (is_item && !shared_by_.empty()) {
    // "inv" fires before this use is marked, so the test leaves out its own name. Of two shared
    // uses, the first keeps the item and the second removes it.
    Prepend(inv_, If(OthersDone(shared_by_, name()), {RemoveItem(GetObjectName(object_))}));
  }
  Prepend(beg_, Delete(targets_));
  for (const std::string& target : targets_) place_.WantsAt(target);
}

// A refused drop on a place that wants an item says what the place wants, as a click on it does,
// rather than the plain wrong-use remark, which is left for a drop that hit no such place.
void UseEvent::Drop() const {
  // The first call that returns true ends the chain, so a drop gets one answer.
  if (TryDrop() || place_.AnswerRefusal(object_) || AnswerWaiting() ||
      place_.AnswerWithClickLine(object_)) {
    return;
  }
  place_.cmn().level.texts.WrongApply();
}

bool UseEvent::AnswerWaiting() const {
  const auto is_hit = [this](const std::string& target) {
    return place_.IsDroppedOn(object_, target);
  };
  if (waits_for_.empty() || !std::ranges::any_of(targets_, is_hit)) return false;
  const auto& hints = place_.cmn().level.game.hint;
  const auto awaited = hints.find(waits_for_);
  // An awaited event of another kind returns false here, which leaves the drop to the click line.
  if (awaited == hints.end() || awaited->second.type != HintRecord::Type::kUse) return false;
  return place_.SayLineOf(awaited->second.use_place);
}

bool UseEvent::TryDrop() const {
  Cmn& cmn = place_.cmn();
  // Shared gates come before all requirements: a drop on either one opens a place even while the
  // use itself cannot be done.
  if (gate_partner_ &&
      (place_.IsDroppedOnGate(object_) || gate_partner_->IsDroppedOnGate(object_))) {
    cmn.Run(opens_here_.Holds(cmn) ? place_.Open() : gate_partner_->Open());
    return true;
  }
  // Must precede the plain gate test below, which would open the zone without performing the use.
  if (gate_requires_.Holds(cmn) && place_.takes_drops_on_gate() && requires_.Holds(cmn) &&
      place_.IsDroppedOnGate(object_)) {
    cmn.Run(place_.OpenThen({Perform()}));
    return true;
  }
  if (gate_requires_.Holds(cmn) && place_.OpenIfDroppedOnGate(object_)) return true;

  const auto is_hit = [this](const std::string& target) {
    return place_.IsDroppedOn(object_, target);
  };
  if (std::ranges::any_of(targets_, is_hit) && requires_.Holds(cmn)) {
    cmn.Run(Perform());
    return true;
  }
  return false;
}

// The mark follows the animation, unlike in a pickup, so a game closed meanwhile has the use still
// to do.
Steps UseEvent::Action() const {
  // A thing of the scene itself moves no item: only the place's beginning and end are told.
  if (GetObjectPrefix(object_) != "inv") {
    return InOrder(FirePhase("beg"), Locked(SoundIfAny(sound_), plays_), Mark(name()),
                   FirePhase("end"), place_.LeaveIfEmptiedBy(name()));
  }
  return InOrder(FirePhase("inv"), FirePhase("beg"), Locked(SoundIfAny(sound_), plays_),
                 Mark(name()), FirePhase("mid"), FirePhase("end"), place_.LeaveIfEmptiedBy(name()));
}

ClickEvent::ClickEvent(Place& place, const std::string& name)
    : EventOptions(place, "clk_" + name),
      area_(Name("obj_{}_clk_{}", place.name(), name)),
      sound_("aud_clk_" + name) {}

ClickEvent& ClickEvent::At(std::string object) {
  area_ = std::move(object);
  // Finish then does not delete the object, which may serve other purposes in the scene.
  area_goes_ = false;
  return *this;
}

ClickEvent& ClickEvent::Sound(std::string file) {
  sound_ = std::move(file);
  return *this;
}

ClickEvent& ClickEvent::HintsAt(std::string object) {
  hint_place_ = std::move(object);
  return *this;
}

void ClickEvent::Finish() {
  WriteHint(HintRecord::Type::kClick).use_place = hint_place_.empty() ? area_ : hint_place_;
  BindTo(area_, Trigger::kPress);
  if (area_goes_) Prepend(beg_, Delete(area_));
}

// Without `Plays` no sound is played either. With it, "beg" removes the usual click area before
// the animation, and the mark waits for its end.
Steps ClickEvent::Action() const {
  if (plays_.empty()) return InOrder(MarkAndFire(name()), place_.LeaveIfEmptiedBy(name()));
  return InOrder(FirePhase("beg"), Locked(SoundIfAny(sound_), plays_), Mark(name()),
                 FirePhase("inv"), FirePhase("mid"), FirePhase("end"),
                 place_.LeaveIfEmptiedBy(name()));
}

}  // namespace wh
