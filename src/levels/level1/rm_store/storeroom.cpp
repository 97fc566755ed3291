/*
 * Shows the button panel and drives StoreRoomRules through it. A press goes to a copy of the rules
 * and then to Move; Proceed decides what follows, which is a reset after a wrong button, the next
 * picture on the strip, or the base class's own handling. The zone's opening and closing events
 * prepare and leave the puzzle, and closing also conceals the panel.
 */
#include "levels/level1/rm_store/storeroom.h"

namespace wh::level1 {

using namespace steps;

namespace {

constexpr char kPanel[] = "obj_storeroom_game";
constexpr char kScenery[] = "obj_storeroom_layer_1";
constexpr char kDoor[] = "anm_storeroom_door";
constexpr double kFade = 0.3;
constexpr double kZoomTime = 0.7;

std::string Button(int button) { return Name("obj_storeroom_button_{}", button); }
std::string Light(int button) { return Name("spr_storeroom_button_{}_on", button); }
std::string Picture(int position) { return Name("spr_storeroom_game_hint_{}", position); }

// Fades the lights and pictures in which the two layouts differ, all at once.
Steps FadeBetween(const StoreRoomRules& before, const StoreRoomRules& after) {
  Steps fades;
  const auto add = [&](const std::string& object, bool from, bool to) {
    // The flags serve as alpha values, so false to true fades from 0 to 1. Objects that do not
    // change get no fade.
    if (from != to) fades.push_back(Meanwhile(Fade(object, from, to, kFade)));
  };
  for (int n = 1; n <= StoreRoomRules::kButtons; ++n)
    add(Light(n), before.IsLit(n), after.IsLit(n));
  for (int n = 1; n <= StoreRoomRules::kPictures; ++n) {
    add(Picture(n), before.IsPictureShown(n), after.IsPictureShown(n));
  }
  return fades;
}

Step ClearStrip() {
  Steps fades;
  for (int n = 1; n <= StoreRoomRules::kPictures; ++n) {
    fades.push_back(Meanwhile(FadeOut(Picture(n), kFade)));
  }
  // The fades run together, and the last wait covers them so that the next picture comes up on an
  // empty strip.
  return InOrder(Wait(kFade), fades, Wait(kFade));
}

Step Blink(const std::string& light) {
  // Two dips to dark, ending fully lit after 0.8.
  return Animate(light, Prop::kAlpha,
                 {{0, kLinear, 1},
                  {0.2, kLinear, 0},
                  {0.4, kLinear, 1},
                  {0.6, kLinear, 0},
                  {0.8, kLinear, 1}});
}

}  // namespace

void StoreRoomPuzzle::Init() {
  Bind("OpenMg", [this] { cmn_.Run(OpenMg()); });
  Bind("ChooseButton", [this](int button) { ChooseButton(button); });
  Bind("FocusButton",
       [this](int button, bool on) { Hover(Name("spr_storeroom_button_{}_focus", button), on); });

  place_.OnPreOpen([this] { Prepare(); });
  place_.OnPreClose([this] { Leave(); });
  place_.OnClose(Conceal(kPanel));
}

Step StoreRoomPuzzle::OpenMg() {
  const Keys zoom = {{0, kLinear, Vec2{1, 1}}, {kZoomTime, kLinear, Vec2{1.5, 1.5}}};
  // Undoes the zoom on the scenery once the panel is up; running animations are stopped first so
  // they cannot overwrite the restored scale and position.
  const auto zoom_out = [this] { Obj(kScenery).StopAnimations().SetScale(1).SetPos({}); };
  return InOrder(Lock(), Meanwhile(MoveTo(kScenery, {0, 60}, kZoomTime)),
                 Animate(kScenery, Prop::kScale, zoom), FadeIn(kPanel, 0.5), Enable(kPanel),
                 zoom_out, Begin());
}

void StoreRoomPuzzle::ChooseButton(int button) {
  StoreRoomRules after = rules();
  after.Press(button);
  // Even a wrong button is disabled and lit, since Press lights it before checking it. The rules
  // after the press choose the sound.
  Move(after, Disable(Button(button)),
       Sfx(after.wrong_button() ? "aud_mmg_zz_storeroom_wrong" : "aud_mmg_zz_storeroom_right"),
       FadeIn(Light(button), kFade));
}

void StoreRoomPuzzle::Draw() {
  const StoreRoomRules now = rules();
  for (int n = 1; n <= StoreRoomRules::kButtons; ++n) {
    Obj(Light(n)).SetAlpha(now.IsLit(n));
    // A lit button takes no input, so it cannot be pressed twice in one attempt.
    Obj(Button(n)).SetInput(!now.IsLit(n));
  }
  for (int n = 1; n <= StoreRoomRules::kPictures; ++n) {
    Obj(Picture(n)).SetAlpha(now.IsPictureShown(n));
  }
}

void StoreRoomPuzzle::Proceed() {
  const StoreRoomRules now = rules();
  // Checked first, because a wrong press leaves the picture showing and would otherwise fall
  // through to the base class. The wait of 1 outlasts the blinking, which runs alongside for 0.8.
  if (now.wrong_button()) {
    return cmn_.Run(Lock(), Meanwhile(Blink(Light(now.wrong_button()))), Wait(1),
                    [this] { Reset(); });
  }
  if (!now.AwaitsPicture()) return Puzzle::Proceed();

  StoreRoomRules after = now;
  after.ShowPicture();
  // The old state decides whether to clear the strip, since ShowPicture has already moved the new
  // one on. After a full pass the position goes from 6 to 1, so the five pictures fade out and the
  // first one comes in; within a pass the step is empty.
  Move(after, now.IsPassComplete() ? ClearStrip() : Step(Steps()),
       FadeIn(Picture(after.position()), kFade));
}

Steps StoreRoomPuzzle::ShowReset(const StoreRoomRules& before) {
  // The empty braces are a fresh set of rules, with no light on and no picture shown.
  return InOrder(FadeBetween(before, {}), Wait(2 * kFade));
}

Steps StoreRoomPuzzle::ShowSkip(const StoreRoomRules& before) {
  // The solved state stands one past the last picture, so all five pictures fade in as well as the
  // missing lights.
  return InOrder(FadeBetween(before, StoreRoomRules::Solved()), Wait(kFade));
}

Steps StoreRoomPuzzle::Finale() {
  return {Delete("anm_storeroom_use_mosaic", "gmg_storeroom_mosaic"),
          Rewind(kDoor, "func_door_knob"),
          Wait(1),
          FadeOut(kPanel, 0.5),
          Sfx("aud_zz_storeroom_open_door"),
          Play(kDoor)};
}

}  // namespace wh::level1
