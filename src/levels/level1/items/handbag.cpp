/*
 * Builds the handbag's close-up and the lessons tied to it. The locket opens the bag, whose
 * contents are then taken by clicks or given together on closing. Each opening shows the close-up
 * lesson until that is done, and only then considers the locket lesson. The opening step is also
 * run by a press on the tutor_8 lesson, so both ways in mark the same lessons.
 */
#include <cmath>

#include "engine/input/pointer.h"
#include "game/interface/interface.h"
#include "game/interface/inventory/inventory_bar.h"
#include "game/mechanics/achievements.h"
#include "game/mechanics/tutorials.h"
#include "levels/level1/items/items.h"
#include "levels/level1/tutorials1.h"

namespace wh::level1 {

using namespace steps;

namespace {

constexpr char kBag[] = "anm_complex_childhandbag_bag";
constexpr char kLargePhoto[] = "obj_complex_childhandbag_collectivephoto_2";
constexpr double kPhotoFade = 0.3;
constexpr double kSlotY = 718;

// Read when a lesson is run, not when it is declared, so the result is the locket's place in the
// bar at that moment, rounded down: 412.7 gives 412.
double LocketSlotX(const Cmn& cmn) {
  return std::floor(cmn.Obj("hub_int_inventory_mayalocket").AbsolutePos().x);
}

Step CloseUpTutorial() {
  return InOrder(
      HoldBarOpenForTutorial(),
      [](Cmn& cmn) {
        cmn.Obj("obj_tutorial_tutor_9_1").SetPos({LocketSlotX(cmn), kSlotY});
      },
      Tutorial("tutor_9", {512, 384}));
}

void DeclareTutorials(ComplexItem& handbag) {
  Level& level = handbag.cmn().level;
  // Evaluated at the opening itself, so the mode and the achievements flag count as they are then.
  // It guards the locket lesson but not the close-up one.
  const Condition may_teach = [&level] {
    return level.state.IsOn(&CustomGameMode::tutorial) && !level.achievements.go_acievements;
  };
  const Condition locket_waits = Done("get_mayalocket") && !Done("use_mayalocket");

  // Whoever has opened the bag needs no lesson on opening it.
  const Step open =
      handbag.OpenedBy("open_childhandbag", Mark("tutor_8"), Disable("obj_tutorial_tutor_8"),
                       If(!Done("tutor_9"), {CloseUpTutorial()},
                          {If(locket_waits && may_teach && !Done("tutor_4"), {LocketTutorial()})}));
  handbag.OnPreClose(FlowerOrCollectableTutorial());

  // Two lessons ask for something to be done in the bar, which their boxes would block.
  level.scene["obj_tutorial_tutor_8_1"].On(Trigger::kPress, [&level, &handbag, open] {
    level.interface.InventoryAutoHideLoad();
    // The opening step may put up the next lesson at once, so the current one has to be hidden
    // first.
    level.interface.TutorialHide();
    handbag.cmn().Run(open);
  });
  level.scene["obj_tutorial_tutor_4_2"].On(Trigger::kPress, [&level] {
    // The press lands on the lesson's own object, so the drag of the locket is started here by
    // hand before the lesson is answered.
    level.engine.pointer().StartDrag("inv_mayalocket");
    level.tutorials.Tutorial_Click("ok");
  });
}

}  // namespace

void DeclareHandbag(ComplexItem& handbag) {
  handbag.Use("mayalocket")
      .Plays(Play(kBag, "func_bag_op"))
      .End(Rest(kBag, "func_bag_op"), Enable(kBag));

  // The first click holds the photo up, and the second takes it.
  const PickupEvent& photo =
      handbag.Pickup("collectivephoto").End(Disable(kLargePhoto), [](Cmn& cmn) {
        cmn.Obj(kLargePhoto).FadeTo(0, kPhotoFade);
      });
  // The photo is enabled only after the locked fade, so the second click cannot take it before it
  // is fully shown.
  const Step hold_up = InOrder(Locked(FadeIn(kLargePhoto, kPhotoFade)), Enable(kLargePhoto),
                               HintAt(photo.name(), kLargePhoto));
  handbag.NumberedHandler(photo.name(), {hold_up, photo.Perform()});

  handbag.Pickup("batteries").Lights("brokenradio");
  handbag.Pickup("redcar");
  handbag.EmptiedBy("get_collectivephoto", "get_batteries", "get_redcar");
  handbag.GivesOnClosing(Done("use_mayalocket"), {"collectivephoto", "batteries", "redcar"});

  handbag.Touch("childhandbag", Sfx("aud_xx_inv_childhandbag"), handbag.AskFor("mayalocket"),
                Play(kBag));
  DeclareTutorials(handbag);
}

Step LocketTutorial() {
  return [](Cmn& cmn) {
    const double x = LocketSlotX(cmn);
    cmn.Obj("obj_tutorial_tutor_4_2").SetPos({x, kSlotY});
    // The second arrow follows the locket's slot: with the slot at x = 300 it goes to x - 500 =
    // -200. If an item is already being dragged, just the first arrow is kept, with 0 for its
    // angle.
    std::vector<TutorialArrow> arrows = {{{0, -140}, -0.27}, {{x - 500, 160}, 2.7}};
    if (!cmn.level.Find<InventoryBar>()->GetDraggingObject().empty()) arrows = {{{0, -140}, 0}};
    cmn.Run(HoldBarOpenForTutorial(), Tutorial("tutor_4", {512, 500}, arrows));
  };
}

}  // namespace wh::level1
