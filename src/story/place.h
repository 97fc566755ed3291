#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/module.h"
#include "story/story_event.h"

namespace wh {

inline constexpr char kSceneMusic[] = "assets/levels/common/audio/aud_ho_1_mus";

// Somewhere that story events happen: a location's own view, one of its zones, a scene or game
// behind a gate, or a complex item's close-up. It knows what its objects are called, how the hint
// gets there and what a drop must hit, so a declaration only says what is special.
class Place {
 public:
  enum class Kind { kView, kZone, kScene, kCloseUp };

  struct Address {
    Kind kind = Kind::kView;
    std::string chapter;   // "level1"
    std::string module;    // whose handlers they are: "rm_cafe", "mg_backsupply", "inventory1"
    std::string location;  // "rm_cafe"; empty for a close-up
    std::string id;        // "rm_cafe", "zz_table", "mg_backsupply", "inv_complex_radio"
  };

  Place(Level& level, Address address);

  Cmn& cmn() { return cmn_; }
  Kind kind() const { return address_.kind; }
  const std::string& id() const { return address_.id; }
  const std::string& location() const { return address_.location; }
  const std::string& module() const { return address_.module; }
  // As it stands in its objects' names: "cafe", "table", "complex_radio".
  std::string name() const;
  // The object that leads in: "gzz_cafe_table", "gmg_cafe_backsupply", "inv_radio".
  std::string gate() const;
  // A scene's or game's way out: "grm_backsupply_cafe".
  std::string exit_gate() const;

  PickupEvent& Pickup(const std::string& thing) { return Add<PickupEvent>(thing); }
  UseEvent& Use(const std::string& item) { return Add<UseEvent>(item); }
  // One of several uses of the item, under its own event name: "use_tweezers2".
  UseEvent& Use(const std::string& item, const std::string& event) {
    return static_cast<UseEvent&>(
        *events_.emplace_back(std::make_unique<UseEvent>(*this, item, event)));
  }
  ClickEvent& Click(const std::string& name) { return Add<ClickEvent>(name); }
  WinEvent& Win(const std::string& name) { return Add<WinEvent>(name); }
  PlainEvent& Event(const std::string& event) { return Add<PlainEvent>(event); }

  // A handler for scene data that runs the steps: "<module>.<handler>".
  void Handler(const std::string& handler, auto&&... steps) {
    Bind(handler, [this, all = InOrder(steps...)] { cmn_.Run(all); });
  }
  // "<handler>(num)" runs the choice of that number, counted from 1.
  void NumberedHandler(const std::string& handler, Steps choices);
  // "touch_<thing>": a remark on something that needs an item first, with input locked.
  void Touch(const std::string& thing, auto&&... steps) {
    Handler("touch_" + thing, steps::Locked(steps...));
  }

  // A drop of the item on the target, which wants something else, answers with the steps rather
  // than the plain wrong-use remark, so that the player learns what is missing.
  void Refuses(const std::string& item, const std::string& target, auto&&... steps) {
    AddRefusal(item, target, steps::Locked(steps...));
  }

  // Events that the place's own steps mark, with no declaration of their own.
  void Marks(const auto&... events) {
    for (const std::string& event : steps::Names(events...)) Declare(event);
  }

  // When the last of these events is done there is nothing left here: the player leaves, and the
  // gate goes, or the complex item.
  void EmptiedBy(const auto&... events) { emptied_by_ = steps::Names(events...); }
  // The same, but the gate stays, inactive and unseen (active 0, alpha 0).
  void SwitchedOffBy(const auto&... events) {
    EmptiedBy(events...);
    gate_stays_ = true;
  }

  // The zone is framed by the free-standing frame.
  Place& FreeStanding();
  // An item dropped on the gate that a use here takes now is used once the zone has opened, rather
  // than left for a second drop inside.
  Place& TakesDropsOnGate();
  bool takes_drops_on_gate() const { return takes_drops_on_gate_; }
  // Opens the zone and runs the steps once it has grown.
  Step OpenThen(Steps then);
  // A second gate into the zone, for clicks and drops alike. The hint leads through the first.
  Place& AlsoOpenedBy(std::string gate);
  // A zone's hooks, around its growing and its shrinking. Each adds to what is there.
  void OnPreOpen(auto&&... steps) { AddHook(&Hooks::pre_open, InOrder(steps...)); }
  void OnOpen(auto&&... steps) { AddHook(&Hooks::open, InOrder(steps...)); }
  void OnPreClose(auto&&... steps) { AddHook(&Hooks::pre_close, InOrder(steps...)); }
  void OnClose(auto&&... steps) { AddHook(&Hooks::close, InOrder(steps...)); }
  // What the owner's `Load` does for the place, once the profile has been read.
  void OnLoad(Callback load) { loads_.push_back(std::move(load)); }
  void RunLoad() const {
    for (const Callback& load : loads_) load();
  }
  // Opens the zone, as a click on its gate does.
  Step Open(std::optional<Vec2> from = {});
  // Gives its handlers to a zone's gate that the scene left unbound.
  Step BindGate();

  // Completes the declarations. The owner calls it once, after the last.
  void Finish();
  void RunPreClose() { cmn_.Run(hooks_.pre_close); }
  // A location runs its view's hooks itself; a zone's run as it grows and shrinks.
  void RunPreOpen() { cmn_.Run(hooks_.pre_open); }
  void RunOpen() { cmn_.Run(hooks_.open); }
  void RunClose() { cmn_.Run(hooks_.close); }
  // Gives each of its events a fresh record, for a replay.
  void ForgetProgress();

  // For the events.
  void Declare(const std::string& event);
  // Runs the answer that a place gives to this refused drop; false when none has one.
  bool AnswerRefusal(const std::string& object) const;
  // A drop target of the place's, which answers any refused drop on it as a click on it does.
  void WantsAt(const std::string& target);
  // What a click on the target does: its press, or its release for one that is aimed at.
  static Callback ClickLine(const Object& target);
  // Runs that answer of the target that this refused drop hit; false when it hit none with a line.
  bool AnswerWithClickLine(const std::string& object) const;
  // Gives the target's click line with the wrong-use sound; false when it has none.
  bool SayLineOf(const std::string& target);
  void Bind(const std::string& handler, Callback run);
  HintRecord Hint(HintRecord::Type type) const;
  bool IsDroppedOn(const std::string& item, const std::string& target) const;
  bool IsDroppedInRoomOn(const std::string& item, const std::string& target) const;
  bool OpenIfDroppedOnGate(const std::string& item);
  bool IsDroppedOnGate(const std::string& item) const;
  Step BeforeTaking(const std::string& event);
  Step LeaveIfEmptiedBy(const std::string& event);

 private:
  struct Hooks {
    Steps pre_open, open, pre_close, close;
  };

  template <typename Event>
  Event& Add(const std::string& name) {
    return static_cast<Event&>(*events_.emplace_back(std::make_unique<Event>(*this, name)));
  }
  void AddHook(Steps Hooks::*hook, Steps steps);
  void AddRefusal(const std::string& item, const std::string& target, Step answer);
  // Gives the target's click line, with the wrong-use sound, when the refused drop hit it.
  bool SayLine(const std::string& object, const std::string& target);
  void DefineZone();
  void RemoveGateWhenEmpty();
  bool IsEmptiedBy(const std::string& event) const;

  Address address_;
  Cmn cmn_;
  std::vector<std::unique_ptr<StoryEvent>> events_;
  std::vector<std::string> emptied_by_;
  bool gate_stays_ = false;
  std::vector<std::string> more_gates_;
  bool free_standing_ = false;
  bool takes_drops_on_gate_ = false;
  Steps after_opening_;
  Hooks hooks_;
  std::vector<Callback> loads_;
};

}  // namespace wh
