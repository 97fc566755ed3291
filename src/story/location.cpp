/*
 * Carries a chapter's screen from its declarations through each visit. `Init` sets up the
 * first-arrival event, lets the subclass declare the rest, and only then finishes the places. On a
 * visit `PreOpen` sets the ambience, the morph and the input lock before the view's hooks, and
 * `Open` performs the first arrival if it is still to be done.
 */
#include "story/location.h"

#include "game/core/object_names.h"
#include "game/mechanics/collectables.h"
#include "game/mechanics/gates.h"

namespace wh {

using namespace steps;

Location::Location(Level& level, std::string chapter, std::string name)
    : Room(level, name), chapter_(std::move(chapter)) {
  // The view goes in first because `here()` takes the front. A deque keeps references to it valid
  // as zones are added.
  places_.emplace_back(level, Place::Address{Place::Kind::kView, chapter_, name, name, name});
}

void Location::Init() {
  // The event reads this when it runs, so a remark that `Declare` sets later still counts.
  first_remark_ = here().name() + "_open";
  first_visit_ = &here().Event(FirstVisitEvent()).Inv(OpenOnMap(name())).Then([this] {
    cmn().Run(Remark(first_remark_));
  });
  Declare();
  for (Place& place : places_) place.Finish();
}

PlainEvent& Location::FirstVisit(std::string remark) {
  first_remark_ = std::move(remark);
  return FirstVisit();
}

Place& Location::AddZone(const std::string& zone) {
  return places_.emplace_back(
      level_, Place::Address{Place::Kind::kZone, chapter_, name(), name(), "zz_" + zone});
}

void Location::FirstTripSounds(const std::string& target, const std::string& file) {
  here().Handler("goto_" + target, If(!Done("opn_" + target), {Sfx(file)}), [this, target] {
    level_.gates.GotoRoomMUp(Name("{}_{}", here().name(), target), "rm_" + target);
  });
}

void Location::Load() {
  for (const Place& place : places_) place.RunLoad();
}

void Location::PreOpen() {
  cmn().PlayOnlyAmbience(Name("aud_{}_env", name()));
  if (collectable_ != 0 && level_.collectables.IsCollectableAvailible(collectable_)) Morph();
  if (first_visit_->is_staged() && !cmn().IsEventDone(first_visit_->name())) cmn().Run(Lock());
  here().RunPreOpen();
}

void Location::Open() {
  if (!cmn().IsEventDone(first_visit_->name())) cmn().Run(first_visit_->Perform());
  here().RunOpen();
  // Emptied as they start, so a later visit does not start the loops again.
  cmn().Run(std::exchange(idle_, {}));
}

void Location::Morph() const {
  constexpr double kHold = 5;
  constexpr double kFade = 0.3;
  const auto cycle = [](double first, double second) -> Keys {
    // One round lasts 10.3 seconds: `first` until 5, `second` from 5.3 to 10, `first` again at
    // 10.3, so the loop joins without a jump.
    return {{0, kLinear, first},
            {kHold, kLinear, first},
            {kHold + kFade, kLinear, second},
            {2 * kHold, kLinear, second},
            {2 * kHold + kFade, kLinear, first}};
  };
  Obj("spr_col_{}_1", collectable_).AnimateLoop(Prop::kAlpha, cycle(1, 0));
  Obj("spr_col_{}_2", collectable_).AnimateLoop(Prop::kAlpha, cycle(0, 1));
}

}  // namespace wh
