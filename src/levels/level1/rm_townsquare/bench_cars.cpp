/*
 * Runs a puzzle of three cars that drive, one at a time, into the one empty place of four. A click
 * changes a copy of the rules and gives it to Move with the steps that show the drive; Draw then
 * sets cars, lamps and click areas from rules(). Clicks belong to places and pictures to cars, so
 * the handlers look up the car first. Reset and skip share Rearrange, which fades cars across
 * instead of driving them.
 */
#include "levels/level1/rm_townsquare/bench_cars.h"

#include "engine/services/screen.h"

namespace wh::level1 {

using namespace steps;

namespace {

using Rules = BenchCarsRules;

constexpr std::array<Vec2, Rules::kPlaces> kPositions{
    {{-131, 94}, {-30, 26}, {58, -45}, {130, -116}}};
constexpr double kFade = 0.3;
constexpr char kHomeSound[] = "aud_mmg_zz_benchonstop_green";
// The cars as they were put on the lid, which the board covers.
constexpr char kParkedCars[] = "obj_benchonstop_parked";

std::string Car(int car) { return Name("obj_benchonstop_minigame_cars_{}", car); }
std::string Highlight(int car) { return Name("spr_benchonstop_minigame_cars_{}_select", car); }
std::string Lamp(int car) { return Name("spr_benchonstop_mmg_{}_lamp", car); }

Names ColourLamps() {
  return {"spr_benchonstop_green_lamp", "spr_benchonstop_red_lamp", "spr_benchonstop_blue_lamp"};
}

}  // namespace

void BenchCars::Init() {
  Bind("OnCarFocus", [this](int place, bool on) { OnCarFocus(place, on); });
  Bind("OnCarClick", [this](int place) { OnCarClick(place); });
  win().End(Delete(kBoard, kParkedCars, "spr_townsquare_bench_box_cover"), Delete(ColourLamps()),
            Enable("spr_benchonstop_jack"), Rest(kCover, "func_open_cover"));
}

void BenchCars::OnCarFocus(int place, bool on) const {
  const int car = rules().CarAt(place);
  Hover(car == Rules::kNoCar ? "" : Highlight(car), on);
}

void BenchCars::OnCarClick(int place) {
  Rules after = rules();
  if (IsSettled() || !after.CanDrive(place)) return;
  const int car = after.CarAt(place);
  after.Drive(place);

  // Once the car has left, OnCarFocus finds no car at this place and could not put its highlight
  // out, so that happens here.
  Hover(Highlight(car), false);
  const Steps arrive_home = {Sfx(kHomeSound), FadeIn(Lamp(car), kFade)};
  // The clip is named after the old place and the new: in the starting layout {3, 4, 0, 1} a click
  // on place 4 drives car 1 into the gap at 3 and plays func_way_4_3. The car rides on the tag
  // until Draw hangs it back on the board. A car that is home cannot drive, so a drive may light a
  // lamp but never has to put one out.
  Move(
      after, Sfx("aud_mmg_zz_benchonstop_click"), Attach(Car(car), "obj_benchonstop_tag_car"),
      Put(Car(car), {}),
      Play("anm_benchonstop_minigame", Name("func_way_{}_{}", place, after.PlaceOf(car))),
      [this] { Draw(); }, after.IsHome(car) ? arrive_home : Steps());
}

void BenchCars::Draw() {
  const Rules now = rules();
  for (const int car : Rules::kCars) {
    Obj(Car(car)).AttachTo(kBoard).SetPos(kPositions[now.PlaceOf(car) - 1]);
    Obj(Lamp(car)).SetAlpha(now.IsHome(car));
  }
  for (int place = 1; place <= Rules::kPlaces; ++place) {
    Obj("obj_benchonstop_minigame_inputs_{}", place).SetInput(now.CanDrive(place));
  }
}

Steps BenchCars::Rearrange(const Rules& before, const Rules& after) const {
  Steps leave, arrive;
  for (const int car : Rules::kCars) {
    if (before.PlaceOf(car) == after.PlaceOf(car)) continue;
    leave.push_back(Meanwhile(FadeOut(Car(car), kFade)));
    if (before.IsHome(car)) leave.push_back(Meanwhile(FadeOut(Lamp(car), kFade)));
    arrive.push_back(
        Meanwhile(Put(Car(car), kPositions[after.PlaceOf(car) - 1]), FadeIn(Car(car), kFade)));
    if (after.IsHome(car)) arrive.push_back(Meanwhile(FadeIn(Lamp(car), kFade)));
  }
  // The wait lets the moved cars fade out before Put sets them elsewhere, or they would jump in
  // plain sight.
  return InOrder(leave, Wait(kFade), arrive);
}

Steps BenchCars::ShowReset(const Rules& before) {
  // Without this, an unchanged board would still sit through two waits of 0.3.
  if (before.ToLayout() == Rules().ToLayout()) return {};
  return InOrder(Rearrange(before, Rules()), Wait(kFade));
}

Steps BenchCars::ShowSkip(const Rules& before) {
  return InOrder(Rearrange(before, Rules::Solved()), Sfx(kHomeSound), Wait(1));
}

Steps BenchCars::Finale() {
  // The parked cars go first, or they would come into view as the board fades.
  return {Delete(kParkedCars),  Show(ColourLamps()),
          FadeOut(kBoard, 0.5), Sfx("aud_zz_benchonstop_open_box"),
          Hide(ColourLamps()),  Play(kCover, "func_open_cover")};
}

// Points at the reset and skip buttons, which stand at the same place on every screen.
void BenchCars::Begun() {
  if (cmn_.IsEventDone("tutor_13")) return;
  constexpr double kX = 512;
  Obj("obj_tutorial_tutor_13").SetX(-kX);
  Obj("obj_tutorial_tutor_13_1").SetX(936);
  cmn_.Run(Tutorial("tutor_13", {kX, 511}, {{{320, 0}, -1.57}, {{400, 120}, -2.6}}));
}

}  // namespace wh::level1
