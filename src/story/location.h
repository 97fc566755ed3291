#pragma once

#include <deque>
#include <string>

#include "story/place.h"

namespace wh {

// One painted screen of a chapter, with its zones. A subclass declares what can happen there;
// the ambience, the first visit, the collectable's morph and the idle loops are done here.
class Location : public Room {
 public:
  Location(Level& level, std::string chapter, std::string name);

  void Init() final;
  // Does what its places need once the profile is read. A subclass that adds to it calls it.
  void Load() override;
  void PreOpen() final;
  void Open() final;
  void PreClose() final { here().RunPreClose(); }
  void Close() final { here().RunClose(); }

 protected:
  virtual void Declare() = 0;

  // The location's own view.
  Place& here() { return places_.front(); }
  Cmn& cmn() { return here().cmn(); }
  // "zz_<name>", behind the gate "gzz_<location>_<name>".
  Place& AddZone(const std::string& name);

  // "opn_<location>", performed on the first arrival: it opens the room on the map and makes the
  // remark "<location>_open". Given an animation, input is locked from the black screen on.
  PlainEvent& FirstVisit() { return *first_visit_; }
  // The first arrival's event, for a location that opens a chapter: "beg_level2".
  virtual std::string FirstVisitEvent() { return "opn_" + here().name(); }
  // The same, with another remark.
  PlainEvent& FirstVisit(std::string remark);
  // The collectable that morphs here until it is found.
  void HoldsCollectable(int number) { collectable_ = number; }
  // Runs over and over from the first arrival on.
  void Idle(auto&&... steps) { idle_.push_back(steps::Fork({steps::Forever(InOrder(steps...))})); }
  // "goto_<target>", the release on a room gate that sounds the first time through.
  void FirstTripSounds(const std::string& target, const std::string& file);

  // Around the black screen of each visit. Each adds to what is there, in one list with what the
  // view's events add themselves.
  void OnPreOpen(auto&&... steps) { here().OnPreOpen(steps...); }
  void OnOpen(auto&&... steps) { here().OnOpen(steps...); }
  void OnPreClose(auto&&... steps) { here().OnPreClose(steps...); }
  void OnClose(auto&&... steps) { here().OnClose(steps...); }

 private:
  void Morph() const;

  std::string chapter_;
  std::deque<Place> places_;
  PlainEvent* first_visit_ = nullptr;
  std::string first_remark_;
  int collectable_ = 0;
  Steps idle_;
};

}  // namespace wh
