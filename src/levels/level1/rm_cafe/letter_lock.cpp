/*
 * Shows the four wheels as sliding letter strips and turns the clicked one by a letter. OnClick
 * works out the new rules and gives them to Move with the sound and the slide; Draw then sets
 * strips, click areas, marks and hint from the current rules.
 */
#include "levels/level1/rm_cafe/letter_lock.h"

namespace wh::level1 {

using namespace steps;

namespace {

constexpr double kTurnTime = 0.5;
// The y of each wheel's strip, by the letter that it shows.
constexpr double kCodePos[LetterLockRules::kWheels][LetterLockRules::kLetters] = {
    {49, 26, 4, -20}, {45, 22, -1, -25}, {41, 17, -6, -29}, {36, 13, -10, -33}};

std::string Strip(int wheel) { return Name("obj_table_letters_{}", wheel); }
std::string ClickArea(int wheel) { return Name("obj_table_letters_input_{}", wheel); }
double StripY(const LetterLockRules& lock, int wheel) {
  return kCodePos[wheel - 1][lock.letter(wheel) - 1];
}

}  // namespace

void LetterLock::Init() {
  win().HintsAt(ClickArea(1));
  Bind("OnClick", [this](int wheel) { OnClick(wheel); });
}

void LetterLock::Draw() {
  const LetterLockRules lock = rules();
  for (int wheel = 1; wheel <= LetterLockRules::kWheels; ++wheel) {
    Obj(Strip(wheel)).SetY(StripY(lock, wheel));
    Obj(ClickArea(wheel)).SetInput(!lock.IsRight(wheel));
    Obj("spr_table_letters_right_{}", wheel).SetAlpha(lock.IsRight(wheel));
  }
  // With no wheel wrong, FirstWrong gives 1, so the hint still names an existing area.
  cmn_.Run(HintAt(win().name(), ClickArea(lock.FirstWrong())));
}

Steps LetterLock::Finale() {
  return {Sfx("aud_zz_table_open_chest"), Conceal("obj_table_minigame"), Hide("anm_table_cap"),
          Show("anm_table_cap_open"), Play("anm_table_cap_open")};
}

void LetterLock::OnClick(int wheel) {
  LetterLockRules lock = rules();
  // Turn changes the lock in place, so the old height is read first. Wheel 2 starts at letter 2
  // and needs 4: two clicks slide it from 22 to -1 to -25.
  const double from = StripY(lock, wheel);
  lock.Turn(wheel);
  Move(lock, Sfx("aud_zz_table_click_code"),
       Animate(Strip(wheel), Prop::kY,
               {{0, kLinear, from}, {kTurnTime, kLinear, StripY(lock, wheel)}}),
       [this] { Draw(); });
}

}  // namespace wh::level1
