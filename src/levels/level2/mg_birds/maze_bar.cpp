/*
 * Moves item sprites between the pool, the flying layer of a drag and the slot holders, while the
 * bar kept in the rules decides which item belongs in which slot. A drop goes through Use, which
 * changes a copy of the rules, stores it and locks the maze before the drawing starts; UseShown
 * then plays the effect and unlocks. When the item leaves no product in its slot, RemoveInvItem
 * closes the gap at the same time, on its own timer. A refused drop leaves the rules alone and
 * ends in PutBack. The flag pole_awaited_ links the two drawings: it is set while the stored bar
 * already has item 12 but its sprite has not arrived.
 */
#include "game/interface/interface.h"
#include "game/mechanics/cursor_kinds.h"
#include "game/mechanics/items.h"
#include "game/mechanics/texts.h"
#include "levels/level2/mg_birds/maze.h"

// The bar of items: an item dragged to the field, its use there, and its way back into the bar.
namespace wh::level2::maze {

void Maze::EmptyBar() const {
  for (int s = 1; s <= kSlots; ++s) Obj(SlotFrame(s)).SetAlpha(0);
  for (int n = 1; n <= MazeRules::kItems; ++n) {
    // Animations stop first, so that a fade or growth still running cannot overwrite the values
    // set after it.
    Obj(ItemSprite(n)).StopAnimations().AttachTo(kPool).SetPos({}).SetAlpha(1).SetScale(kRestScale);
  }
}

void Maze::StartDrag(int item) {
  cmn_.Run(Sfx("aud_mg_birds_click_inv"));
  const int slot = rules().SlotOf(item);
  const Object sprite = Obj(ItemSprite(item)).AttachTo(kFly);
  // Slot 0 means the stored bar does not hold the item, so there is no holder to start from and no
  // frame to fade.
  if (slot == 0) return;
  sprite.SetPos(Obj(Holder(slot)).pos());
  Obj(SlotFrame(slot)).FadeTo(0, kPutBack);
}

// The message comes even for an item outside the bar, whose sprite is then left where it is.
void Maze::PutBack(int item, int slot) const {
  level_.texts.WrongApply();
  if (slot == 0) return;
  Obj(ItemSprite(item)).AttachTo(Holder(slot)).SetPos({});
  Obj(SlotFrame(slot)).Animate(Prop::kAlpha, Over(kPutBack, 0, 1));
}

Steps Maze::Arrive(int item, int slot) const {
  return InOrder(
      [this, item, slot] {
        // The sprite may still carry values from an earlier fade or drag, so all of them are set
        // before it grows from scale 0.
        Obj(ItemSprite(item))
            .StopAnimations()
            .SetAlpha(1)
            .SetScale(0)
            .AttachTo(Holder(slot))
            .SetPos({});
        Obj(SlotFrame(slot)).Animate(Prop::kAlpha, Over(kArrival, 0, 1, kEaseOut));
      },
      Animate(ItemSprite(item), Prop::kScale, Over(kArrival, 0, kRestScale, kEaseOut)));
}

void Maze::RemoveInvItem(int slot) const {
  const MazeRules now = rules();  // already without the item
  // One past the end of the stored bar: a bar of 3 gives 4, the slot whose frame goes dark when
  // the timer ends.
  const int length = static_cast<int>(now.bar.size()) + 1;
  Obj(kBar).SetInput(false);
  for (int s = slot + 1; s <= length; ++s) {
    // The positions count from 0, so s - 2 is the place to the left of slot s. With slot 2 leaving
    // and a length of 4, holder 3 goes to kSlotX[1] and holder 4 to kSlotX[2].
    Obj(Holder(s)).MoveTo({kSlotX[s - 2], Obj(Holder(s)).y()}, kReorder);
  }
  Obj(kBarTimer).StartTimer(kReorder, [this, length] {
    // The holders jump back to their own places and the sprites change holder in the same
    // callback, so the picture stays still while slot numbers and holders agree again.
    for (int s = 1; s <= kSlots; ++s) {
      Obj(Holder(s)).StopAnimations().SetX(kSlotX[s - 1]);
    }
    // The bar is read afresh because it may have changed while the holders slid; the second bound
    // below keeps the index inside it.
    const MazeRules later = rules();
    for (int s = 1; s < length && s <= static_cast<int>(later.bar.size()); ++s) {
      // After the axe, the stored bar can already say 12 where item 4 is still on show. Item 4 is
      // kept there until its fade in UseShown, and ArriveFreed brings in 12.
      const int shown = later.bar[s - 1] == 12 && pole_awaited_ ? 4 : later.bar[s - 1];
      Obj(ItemSprite(shown)).AttachTo(Holder(s)).SetPos({});
      Obj(SlotFrame(s)).SetAlpha(1);
    }
    Obj(SlotFrame(length)).SetAlpha(0);
    Obj(kBar).SetInput(true);
  });
}

void Maze::Use(int item) {
  const MazeRules::Use* use = MazeRules::UseOf(item);
  // A copy: nothing reaches the stored rules unless the drop is accepted.
  MazeRules after = rules();
  const int slot = after.SlotOf(item);
  // The tests run from left to right, so the area is read only from a use that exists, and
  // ApplyObj is asked only when the player stands in the right cell.
  if (!use || !after.StandsToUse(use->area) ||
      !level_.items.ApplyObj(ItemSprite(item), Area(use->area))) {
    return PutBack(item, slot);
  }
  after.Apply(*use);
  Store(after);
  // Item 12 in the bar right after a use that frees 11 means that 11 was joined with a waiting
  // item 4.
  pole_awaited_ = use->frees == 11 && after.SlotOf(12) != 0;
  cmn_.Run(Lock());
  Obj(ItemSprite(item)).AttachTo(kPool).SetPos({}).SetScale(kRestScale);
  // Area 3 takes two drops, use_torch1 and use_cup2, so it must stay open after the torch. The
  // other areas in kUses serve one use each.
  if (use->flag != "use_torch1") Obj(Area(use->area)).SetInput(false);
  // A product takes over the slot of the used item, so there is no gap to close.
  if (!use->becomes) RemoveInvItem(slot);
  cmn_.Run(UseShown(use->flag, slot, after));
}

// The bar is read when the step runs, not when the list is built. The freed item must be in it by
// then, as itself or, for 11, as 12: with {12, 3} item 12 grows in slot 1, with {3, 11} item 11
// arrives in slot 2. The callback is handed on, so the following Unlock waits for the growth.
Step Maze::ArriveFreed(int freed) {
  return [this, freed](Cmn&, Callback next) {
    const MazeRules now = rules();
    const int at = now.SlotOf(freed == 11 && now.SlotOf(12) ? 12 : freed);
    const int shown = now.bar[at - 1];
    if (shown != 12) return cmn_.Run(Arrive(shown, at), std::move(next));
    // The pole grows in the hook's slot, whose frame stays lit.
    pole_awaited_ = false;
    Obj(ItemSprite(12)).StopAnimations().SetAlpha(1).SetScale(0).AttachTo(Holder(at)).SetPos({});
    cmn_.Run(Animate(ItemSprite(12), Prop::kScale, Over(kArrival, 0, kRestScale, kEaseOut)),
             std::move(next));
  };
}

// Builds the picture of one use; the slot matters just to uses whose product stays in it. No
// closure here keeps a reference to `after`, which is a local of Use. Use has already locked the
// maze, so a new entry in kUses needs a branch here that unlocks.
Steps Maze::UseShown(std::string_view flag, int slot, const MazeRules& after) {
  if (flag == "use_torch1") {
    return InOrder(Sfx("aud_mg_birds_take_inv"), Arrive(7, slot), Unlock());
  }
  if (flag == "use_torch2") {
    return InOrder(Sfx("aud_mg_birds_burn_web"), Play(kWeb, "func_fire_on web"), Unlock(),
                   [this] { Obj(kWeb).SetAlpha(0).SetClip("func_click_web").SetFrame(0); });
  }
  if (flag == "use_cup1") {
    return InOrder(Put("obj_birds_back_3", Obj(kBack).pos()), Show("anm_birds_use_inventory3"),
                   Sfx("aud_mg_birds_fill_water"), Play("anm_birds_use_inventory3", ""),
                   Meanwhile(Fade("anm_birds_use_inventory3", 1, 0, kHalfStep)),
                   Sfx("aud_mg_birds_take_inv"), Arrive(8, slot), Unlock());
  }
  if (flag == "use_cup2") {
    return InOrder(
        Sfx("aud_mg_birds_burn_off"), Show("anm_birds_use_inventory8"),
        [this] {
          // Stays opaque until 2 on the clip's clock, then fades out by 2.3.
          Obj("anm_birds_obstacle_3")
              .Animate(Prop::kAlpha, {{0, kLinear, 1}, {2, kLinear, 1}, {2.3, kLinear, 0}});
        },
        Play("anm_birds_use_inventory8", ""), Unlock(),
        [this] {
          Obj("anm_birds_obstacle_3").SetPlaying(false);
          Obj("anm_birds_use_inventory8").SetAlpha(0).SetFrame(0);
        });
  }
  if (flag == "use_axe") {
    return InOrder(Sfx("aud_mg_birds_broke_chest"), Play("anm_birds_obstacle_4", ""),
                   Meanwhile(Fade(FieldSprite(11), 1, 0, kHalfStep)),
                   Meanwhile(Fade(FieldSprite(11) + "_sh", 1, 0, kHalfStep)),
                   If([this] { return rules().SlotOf(12) != 0; }, {[this] {
                        // Item 4 has become part of 12 and is no longer in the stored bar. Its
                        // sprite fades in the slot, then goes to the pool with its alpha restored
                        // for later use.
                        Obj(ItemSprite(4)).Animate(Prop::kAlpha, Over(0.2, 1, 0, kEaseOut), [this] {
                          Obj(ItemSprite(4)).AttachTo(kPool).SetAlpha(1);
                        });
                      }}),
                   Sfx("aud_mg_birds_take_inv"), ArriveFreed(11), Unlock());
  }
  if (flag == "use_fan") {
    return InOrder(Sfx("aud_mg_birds_fan"), Show("anm_birds_use_inventory5"),
                   Meanwhile(Fade("anm_birds_obstacle_8", 1, 0, 0.8)),
                   Play("anm_birds_use_inventory5", ""), Unlock(), [this] {
                     Obj("anm_birds_obstacle_8").SetPlaying(false);
                     Obj("anm_birds_use_inventory5").SetAlpha(0).SetFrame(0);
                   });
  }
  if (flag == "use_key") {
    return InOrder(Sfx("aud_mg_birds_open_cage"), Play("anm_birds_obstacle_9", ""),
                   Meanwhile(Fade(FieldSprite(9), 1, 0, kHalfStep)), Sfx("aud_mg_birds_take_inv"),
                   ArriveFreed(9), Unlock());
  }
  if (flag == "use_bird") {
    return InOrder(Sfx("aud_mg_birds_bird_light"), Play("anm_birds_obstacle_12", ""),
                   Meanwhile(Fade("anm_birds_obstacle_12", 1, 0, kHalfStep)),
                   Sfx("aud_mg_birds_take_inv"), ArriveFreed(10), Unlock());
  }
  if (flag == "use_lantern") {
    return InOrder(Sfx("aud_mg_birds_dark"), Fade("spr_birds_obstacle_5", 1, 0, kArrival),
                   Unlock());
  }
  if (flag == "use_fishingpole") {
    // Column 1 is where Apply has put the paraplane; the row is unchanged, so from the start place
    // {4, 2} it goes to {1, 2}.
    return InOrder(Sfx("aud_mg_birds_use_rope"),
                   MoveTo(kParaplane, ParaplanePos({1, after.paraplane.y}), 1), Unlock());
  }
  return {};
}

void Maze::FocusItem(int item, bool on) {
  const Object sprite = Obj(ItemSprite(item));
  const double s = sprite.scale().x;
  const double target = on ? kHoverScale : kRestScale;
  // The time shrinks with the distance left, so the speed is the same when the pointer leaves
  // halfway: half the scale range takes half of kFocusTime.
  const double seconds = std::abs(target - s) * kFocusTime / (kHoverScale - kRestScale);
  if (on) {
    level_.interface.PopupShow(Name("pop_birdsinv{}", item));
  } else {
    level_.interface.PopupHide();
  }
  level_.cursors.ShowCursor(on ? CURSOR_GET : CURSOR_DEFAULT);
  sprite.Animate(Prop::kScale, Over(seconds, s, target, kEaseOut));
}

}  // namespace wh::level2::maze
