/*
 * Runs the safe's dials, each a strip of numbers moved by an up and a down button. A click presses
 * the button in a copy of the rules, and Move takes that copy with the roll; Draw and UpdateHint
 * follow once the roll is over. Winning opens the box and enables what is inside.
 */
#include "levels/level1/rm_memoryshard/safe_dial.h"

namespace wh::level1 {

using namespace steps;

namespace {

using Rules = SafeDialRules;

constexpr char kBox[] = "anm_filecabinet_box";

constexpr double kStripY[] = {0, -35, -70, -105, -140, -175, -209, -244, -279, -314};
constexpr double kRollTime = 0.5;

// Between 10 and 1 a copy of the strip is laid beyond its end, and the strip rolls on to that.
struct Wrap {
  double copy_y;
  double strip_y;
};
// At 1 the strip is at 0; the copy goes to -362 and the strip rolls to 47, which brings the copy
// to -315, about where 10 normally shows (-314). Upwards, 362 and -362 bring the copy to 0, the
// place of 1.
constexpr Wrap kDownToTen = {-362, 47};
constexpr Wrap kUpToOne = {362, -362};

std::string Strip(int dial) { return Name("obj_filecabinet_safe_number_{}_con", dial); }

std::string NameOf(Rules::Button button) {
  return Name("spr_filecabinet_safe_button_{}_{}", button.dial, button.direction);
}

Step Roll(int dial, int from, int to) {
  const auto roll_to = [=](double y) {
    return Animate(Strip(dial), Prop::kY,
                   {{0, kLinear, kStripY[from - 1]}, {kRollTime, kLinear, y}});
  };
  // Neighbouring positions roll directly; a larger gap can only be the step between 1 and 10.
  if (std::abs(to - from) == 1) return roll_to(kStripY[to - 1]);
  const Wrap wrap = to == 1 ? kUpToOne : kDownToTen;
  return InOrder(Put(Name("spr_filecabinet_safe_number_{}_2", dial), {0, wrap.copy_y}),
                 roll_to(wrap.strip_y));
}

}  // namespace

void SafeDial::Init() {
  Bind("ClickSafeButton", [this](int dial, int direction) { ClickSafeButton({dial, direction}); });
  Bind("FocusSafeButton", [this](int dial, int direction, int on) {
    Hover(NameOf({dial, direction}) + "_focus", on != 0);
  });

  // The safe stays closed to play until the radio's wave puzzle is won.
  PlayableWhen(Done("win_filecabinet"));
  win()
      .HintsAt(NameOf({1, Rules::kDown}))
      .End(Delete("spr_memoryshard_cabinet_door_1"), Show("spr_memoryshard_cabinet_door_2"),
           Enable("obj_filecabinet_case_1", "spr_filecabinet_radio_2"),
           Disable("obj_filecabinet_safe_buttons"), Rest(kBox, "func_cover_open"));
}

void SafeDial::ClickSafeButton(Rules::Button button) {
  Rules after = rules();
  const int from = after.position(button.dial);
  after.Press(button);
  const Keys blink = {{0, kLinear, 1}, {0.15, kLinear, 0}, {0.3, kLinear, 1}};
  Move(after, Sfx("aud_zz_filecabinet_click_code"),
       Meanwhile(Animate(NameOf(button), Prop::kAlpha, blink)),
       Roll(button.dial, from, after.position(button.dial)), [this] {
         // After a wrap the strip stands off its table, at 47 or -362. Draw moves it to -314 or 0,
         // which looks the same, so the next roll starts from the right place.
         Draw();
         UpdateHint();
       });
}

// A dial stops for good at its digit.
void SafeDial::Draw() {
  const Rules now = rules();
  for (int dial = 1; dial <= Rules::kDials; ++dial) {
    Obj(Strip(dial)).SetY(kStripY[now.position(dial) - 1]);
    for (const int direction : {Rules::kUp, Rules::kDown}) {
      Obj(NameOf({dial, direction})).SetInput(!now.IsRight(dial));
    }
  }
}

void SafeDial::UpdateHint() { win().HintsAt(NameOf(rules().Advice())); }

Steps SafeDial::Finale() {
  return InOrder(Wait(0.5), Sfx("aud_zz_filecabinet_open_cell_left"),
                 Play(kBox, "func_cover_open"));
}

}  // namespace wh::level1
