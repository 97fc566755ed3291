#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "story/steps.h"

namespace wh {

class Conversation;
class Place;

// One event of the story, declared once for live play and for the replay after a load.
//
// Its phases say what the event changes, and must not wait. Live play fires them one by one as
// "<event>_inv", "<event>_beg"...; firing the bare name, as a level load does, runs them all.
class StoryEvent {
 public:
  StoryEvent(Place& place, std::string name);
  StoryEvent(const StoryEvent&) = delete;
  StoryEvent& operator=(const StoryEvent&) = delete;
  virtual ~StoryEvent() = default;

  const std::string& name() const { return name_; }
  bool is_staged() const { return !plays_.empty(); }
  // Does what the player's click would, and waits for it.
  Step Perform() const;
  // The same, as the answer to the player's click.
  Step Played() const;
  // "<event>_<phase>", for a script that fires its phases itself.
  std::string PhaseName(std::string_view phase) const;
  Step FirePhase(std::string_view phase) const;

 protected:
  void AddPhase(const std::string& phase, const std::string& room, Steps steps);
  void SetTalk(Conversation& talk, steps::Names held, Steps lead_in);
  // Offers the handler to scene data, and gives it to `object` unless the scene has bound that.
  void BindTo(const std::string& object, Trigger trigger) const;
  HintRecord& WriteHint(HintRecord::Type type) const;

  // The phases run only while this holds.
  virtual bool Applies() const { return true; }
  // The player's action, when no script replaces it.
  virtual Steps Action() const = 0;
  // Runs after all of the module's declarations, when the options are known.
  virtual void Finish() {}

  Place& place_;
  bool unhinted_ = false;
  Steps inv_, beg_, mid_, end_;
  Steps before_, plays_, then_;
  std::optional<Steps> script_;

 private:
  friend class Place;
  void Subscribe(const std::string& phase, const std::string& room, Callback run) const;

  std::string name_;
};

// The options that all kinds of event share. Each may be given more than once, and adds.
template <typename Self>
class EventOptions : public StoryEvent {
 public:
  using StoryEvent::StoryEvent;

  // What changes wherever the player is: the inventory, the map, the objective.
  Self& Inv(auto&&... steps) { return Add(inv_, InOrder(steps...)); }
  // What changes in the place: as the action starts, in the middle, and for good.
  Self& Beg(auto&&... steps) { return Add(beg_, InOrder(steps...)); }
  Self& Mid(auto&&... steps) { return Add(mid_, InOrder(steps...)); }
  Self& End(auto&&... steps) { return Add(end_, InOrder(steps...)); }
  // Further phases, which a staged action fires itself: an instant one, and one that waits for
  // another room or close-up.
  Self& Phase(const std::string& phase, auto&&... steps) {
    return PhaseIn("instant", phase, steps...);
  }
  Self& PhaseIn(const std::string& room, const std::string& phase, auto&&... steps) {
    AddPhase(phase, room, InOrder(steps...));
    return self();
  }

  // Live play only: before the action, its animation under the lock, and what follows it. A
  // follow-up that locks takes over the lock without a gap.
  Self& Before(auto&&... steps) { return Add(before_, InOrder(steps...)); }
  Self& Plays(auto&&... steps) { return Add(plays_, InOrder(steps...)); }
  Self& Then(auto&&... steps) { return Add(then_, InOrder(steps...)); }
  // The whole action, for one that fits no pattern: it marks, fires and locks for itself.
  Self& Script(auto&&... steps) {
    script_ = InOrder(steps...);
    return self();
  }
  // The action is a talk with a character, whose conversation fires this event's "end" phase
  // after the hand-over: the "inv" and "beg" phases fire, what it `Plays` plays under the lock,
  // the event is marked, the lead-in plays and the character talks. The "end" phase leaves the
  // character holding out what they give, so a load rebuilds that too, and until all of `held` are
  // done each visit resumes the talk.
  Self& Talks(Conversation& talk, steps::Names held, auto&&... lead_in) {
    SetTalk(talk, std::move(held), InOrder(lead_in...));
    return self();
  }
  // The hint never offers it: it comes along with other actions, which may also leave it undone.
  Self& Unhinted() {
    unhinted_ = true;
    return self();
  }

 protected:
  Self& self() { return static_cast<Self&>(*this); }

 private:
  Self& Add(Steps& list, Steps more) {
    list.emplace_back(std::move(more));
    return self();
  }
};

// An event that the player does not point at: a first visit, a finale. Its action marks and fires.
class PlainEvent : public EventOptions<PlainEvent> {
 public:
  using EventOptions::EventOptions;

 private:
  Steps Action() const override;
};

// "win_<name>". A started event is replayed like a done one, so its phases wait until it is done.
class WinEvent : public EventOptions<WinEvent> {
 public:
  WinEvent(Place& place, const std::string& name);

  // For a puzzle without a skip button, whose hint points at what to press next.
  WinEvent& HintsAt(std::string object);
  // Live play fires these phases, in this order, in place of the bare event; a load still replays
  // the bare event, which runs them all.
  WinEvent& FiresPhases(std::vector<std::string> phases);

 private:
  bool Applies() const override;
  Steps Action() const override;

  std::vector<std::string> fired_phases_;
};

// "get_<thing>": the sprite "spr_<place>_<thing>" flies into the inventory as "inv_<thing>", and
// its highlight and shadow go. With `Plays` it flies after that animation, with `Leaves` before.
class PickupEvent : public EventOptions<PickupEvent> {
 public:
  PickupEvent(Place& place, const std::string& thing);

  // The object to click and to hint at, and the one that flies, when they are not the sprite.
  PickupEvent& At(std::string object);
  PickupEvent& From(std::string object);
  // The inventory item, when it is not named like the thing.
  PickupEvent& Gives(std::string item);
  PickupEvent& PartOf(std::string item, int count);
  PickupEvent& Complex();
  PickupEvent& Lights(std::string complex_item);
  PickupEvent& CountsMapTask();
  // What plays under the lock while the item flies; the `End` phase waits for it.
  PickupEvent& Leaves(auto&&... steps) {
    leaves_ = InOrder(steps...);
    return *this;
  }

 private:
  Steps Action() const override;
  void Finish() override;

  std::string thing_;
  std::string item_;
  std::string at_;
  std::string from_;
  int parts_ = 0;
  bool complex_ = false;
  Steps leaves_;
};

// "use_<item>": "inv_<item>" is dropped on "obj_<place>_use_<item>". The item leaves the inventory
// and the target goes; the event is done when its animation has ended. A drop on the zone's gate
// opens the zone, and any other is a wrong use.
class UseEvent : public EventOptions<UseEvent> {
 public:
  UseEvent(Place& place, const std::string& item);
  // An event named otherwise than "use_<item>", for an item with several uses.
  UseEvent(Place& place, const std::string& item, std::string event);

  // What is dragged, when it is not "inv_<item>". A thing of the scene itself fires only the
  // "beg" and "end" phases.
  UseEvent& Takes(std::string object);
  // The targets, when they are not the usual one. The hint points at the first.
  UseEvent& On(const auto&... targets) {
    targets_ = steps::Names(targets...);
    return *this;
  }
  // The event that the use waits for, whose place then answers a drop of the item on its own.
  UseEvent& Requires(const char* event) {
    waits_for_ = event;
    return Requires(steps::Done(event));
  }
  UseEvent& Requires(Condition condition);
  UseEvent& GateRequires(Condition condition);
  // A zone that takes the place of `other` once `here` holds: a drop on either's gate opens this
  // one then, and `other` before.
  UseEvent& SharesGatesWith(Place& other, Condition here);
  // Instead of "aud_use_<item>"; none when empty.
  UseEvent& Sound(std::string file);

  // The item serves all of these uses, wherever they are declared, and leaves the inventory with
  // the last of them, in whichever order they are done. A drop tries each of them in turn.
  UseEvent& SharedBy(steps::Names uses);

  // The drop handler: tests where the item has landed.
  void Drop() const;

 private:
  Steps Action() const override;
  void Finish() override;
  // Whether the drop meant something here.
  bool TryDrop() const;
  // The item on its own target, which still waits for an earlier use: that use's place says what it
  // wants, where the target's own line would ask for the very item held.
  bool AnswerWaiting() const;

  std::string object_;
  std::vector<std::string> targets_;
  std::vector<std::string> shared_by_;
  std::string waits_for_;
  Condition requires_ = [] { return true; };
  Condition gate_requires_ = [] { return true; };
  Place* gate_partner_ = nullptr;
  Condition opens_here_ = [] { return false; };
  std::string sound_;
};

// "clk_<name>": a click on "obj_<place>_clk_<name>", which then goes. With `Plays` the event is
// done when that animation has ended.
class ClickEvent : public EventOptions<ClickEvent> {
 public:
  ClickEvent(Place& place, const std::string& name);

  // Another object to click and to hint at. It stays, unless a phase deletes it.
  ClickEvent& At(std::string object);
  // Instead of "aud_clk_<name>", which sounds with the animation; none when empty.
  ClickEvent& Sound(std::string file);
  // What the hint points at, when the player should look there rather than at the click place.
  ClickEvent& HintsAt(std::string object);

 private:
  Steps Action() const override;
  void Finish() override;

  std::string area_;
  bool area_goes_ = true;
  std::string sound_;
  std::string hint_place_;
};

}  // namespace wh
