#pragma once

#include "levels/level3/rm_outsideinstitute/switchboard_rules.h"

namespace wh::level3 {

// The switchboard's wires by the institute: dragged from row to row until each column's light
// shows at most one wire end. It is played once the fuse, the meter and the gloves are in; its
// win turns the switch and closes the zone, and the room's sparks follow.
class Switchboard : public PuzzleOf<SwitchboardRules> {
 public:
  explicit Switchboard(Place& board) : PuzzleOf(board, "switchboard") {}

  void Init() override;
  void Reset() override;
  // Waits. For the last of the three uses, with input locked: the gloves go on and the wires fade
  // in, then input is free, the use's end phase fires and the buttons come up.
  Step OpenMg(const StoryEvent& use);

 private:
  void Draw() override;
  Steps Finale() override;
  Steps ShowSkip(const SwitchboardRules& before) override;

  void FocusWire(int wire, bool on) const;
  void StartDrag(int wire);
  void DragWire() const;
  void DropWire();
  // Where the wire in hand stands: the pointer in the board's coordinates, less the grip taken
  // when it was picked up, so that the point grabbed stays under the pointer; a drop is tested
  // above a finger.
  Vec2 Cursor(bool lifted) const;
  // Waits. Columns whose light changes between the counts cross-fade, with a sound and a pause.
  Steps Relight(const SwitchboardRules::Counts& before,
                const SwitchboardRules::Counts& after) const;
  // Waits. Every wire that `from` has elsewhere than `to` fades out, all go to `to`, and the
  // faded ones come back.
  Steps Rearrange(const SwitchboardRules& from, const SwitchboardRules& to) const;

  // The wire in hand, 0 for none, and how far its centre lay from the pointer when grabbed.
  int chosen_ = 0;
  Vec2 grip_{};
};

}  // namespace wh::level3
