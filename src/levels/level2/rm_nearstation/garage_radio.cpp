#include "levels/level2/rm_nearstation/garage_radio.h"

#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/input/pointer.h"
#include "engine/services/phone_bridge.h"
#include "engine/services/sound.h"

namespace wh::level2 {

using namespace steps;

namespace {

constexpr char kBoard[] = "obj_garage_game";
constexpr char kShade[] = "obj_garage_game_2";
constexpr char kLayer[] = "obj_garage_layer_1";
constexpr char kBeatTimer[] = "tmr_garage_check_timer";
constexpr char kBeatRing[] = "spr_garage_beat";
constexpr char kLoop[] = "assets/levels/level2/audio/sfx/aud_mmg_zz_garage_loop";
constexpr double kBeat = 60.0 / 130;
constexpr double kSnapTime = 0.2;
constexpr double kLoopFade = 0.5;
// The y of each stop on the board, and how far from one a drop still lands on it.
constexpr double kStopY[GarageRadioRules::kStops] = {-80, -40, 0, 40, 80};
constexpr double kReach = 20;
// The x of the first slider on the board, and the step to the next.
constexpr double kFirstX = -210;
constexpr double kStepX = 60;

std::string Slider(int slider) { return Name("spr_garage_slider_{}", slider); }
std::string Light(int slider, int colour) { return Name("spr_garage_color_{}_{}", slider, colour); }
// A small core of the last colour stays in each lamp after its flash, so that a reading can be
// looked at again before the beat comes round.
std::string Mark(int slider, int colour) { return Name("spr_garage_mark_{}_{}", slider, colour); }

const char* ColourSound(int colour) {
  switch (colour) {
    case GarageRadioRules::kYellow: return "yellow";
    case GarageRadioRules::kGinger: return "ginger";
    default: return "red";
  }
}

Step DragMode(bool on) {
  return [on](Cmn& cmn) { cmn.level.engine.phone().SetDragMode(on); };
}

}  // namespace

void GarageRadio::Init() {
  win().HintsAt("gmg_garage_radio");
  Bind("ChooseSlider", [this](int slider) {
    dragged_ = slider;
    cmn_.Run(Sfx(Name("aud_mmg_zz_garage_move_{}", random().Between(1, 3))));
    // A slider in hand shows no glow.
    Hover(Name("spr_garage_slider_{}_focus", slider), false);
  });
  // A slider runs in its groove only, between the end stops.
  Bind("DragSlider", [this](int slider) { cmn_.Obj(Slider(slider)).SetPos({0, PointerY()}); });
  Bind("DropSlider", [this](int slider) { Drop(slider); });
  // The sliders are dragged in the zone itself, so a phone's own drag stays off while they are
  // there.
  place_.OnPreOpen([this] {
    if (IsSettled()) return;
    Prepare();
    cmn_.Run(DragMode(false));
  });
}

void GarageRadio::Reset() {
  // With every slider where it started there is nothing to undo, and the beat goes on.
  if (rules() == GarageRadioRules()) return;
  checked_ = 1;
  PuzzleOf::Reset();
}

Step GarageRadio::Open() {
  const auto zoom = [](double to) -> Keys {
    return {{0, kLinear, Vec2{1, 1}}, {0.7, kLinear, Vec2{to, to}}};
  };
  return InOrder(
      Lock(),
      [this] {
        active_ = true;
        opening_ = true;
      },
      Meanwhile(MoveTo(kLayer, {-127, -127}, 0.7)), Animate(kLayer, Prop::kScale, zoom(1.5)),
      Meanwhile(FadeIn(kShade, 0.5)), FadeIn(kBoard, 0.5),
      [](Cmn& cmn) { cmn.level.engine.sound().Play(kLoop, SoundKind::kEffect, true); }, Begin(),
      Lock(), DragMode(false),
      [this] {
        if (!std::exchange(beating_, true))
          cmn_.Obj(kBeatTimer).StartTimer(kBeat, [this] { Beat(); });
      },
      Reveal(kBoard), Put(kLayer, {0, 0}),
      Animate(kLayer, Prop::kScale, {{0, kLinear, Vec2{1, 1}}}), Wait(0.5),
      [this] { opening_ = false; }, CheckWin());
}

void GarageRadio::Close() {
  if (active_ && !IsSettled()) {
    cmn_.level.engine.sound().Stop(kLoop, kLoopFade);
    Leave();
  }
  active_ = false;
  cmn_.Run(DragMode(true));
}

void GarageRadio::Draw() {
  const GarageRadioRules radio = rules();
  for (int slider = 1; slider <= GarageRadioRules::kSliders; ++slider) {
    const bool green = radio.IsGreen(slider);
    cmn_.Obj(Slider(slider)).SetY(kStopY[radio.stop(slider) - 1]).SetInput(!green);
    cmn_.Obj(Light(slider, GarageRadioRules::kGreen)).SetAlpha(green ? 1 : 0);
  }
}

double GarageRadio::PointerY() const {
  return std::clamp(cmn_.level.engine.pointer().pos().y - cmn_.Obj(kBoard).AbsolutePos().y,
                    kStopY[0], kStopY[GarageRadioRules::kStops - 1]);
}

void GarageRadio::Drop(int slider) {
  dragged_ = 0;
  const double y = PointerY();
  int stop = 1;
  while (std::abs(y - kStopY[stop - 1]) > kReach) ++stop;
  GarageRadioRules radio = rules();
  const int before = radio.stop(slider);
  radio.Set(slider, stop);
  Store(radio);
  // The lamp's last reading was of the old stop: it goes dark until the beat reads the new one.
  if (radio.stop(slider) != before) ShowMark(slider, 0);
  const Object sprite = cmn_.Obj(Slider(slider));
  cmn_.Run(
      Lock(), Put(sprite.name(), {0, y}), MoveTo(sprite.name(), {0, kStopY[stop - 1]}, kSnapTime),
      [this] { Draw(); },
      // A beat may have begun the win during the snap, and the win holds the input from then on.
      If([this] { return !IsSettled(); }, {Unlock()}));
}

// The next slider in turn is compared with its stop: a flash of its colour, or green for good.
void GarageRadio::Beat() {
  cmn_.Obj(kBeatTimer).StartTimer(kBeat, [this] { Beat(); });
  // The board is not up yet while the opening zooms in, so the beat waits for it.
  if (!active_ || opening_ || IsSettled()) return;
  const int slider = std::exchange(checked_, checked_ % GarageRadioRules::kSliders + 1);
  cmn_.Obj(kBeatRing).SetX(kFirstX + kStepX * (slider - 1));
  if (slider == dragged_) return;
  GarageRadioRules radio = rules();
  const bool was_green = radio.IsGreen(slider);
  const int colour = radio.Check(slider);
  ShowMark(slider, colour);
  if (colour != GarageRadioRules::kGreen) {
    const int r = random().Between(1, 3);
    cmn_.Run(
        Sfx(Name("aud_mmg_zz_garage_{}_{}", ColourSound(colour), r)),
        Meanwhile(Animate(
            Light(slider, colour), Prop::kAlpha,
            {{0, kLinear, 0.0}, {0.15, kLinear, 1.0}, {0.2, kLinear, 1.0}, {0.35, kLinear, 0.0}})));
    return;
  }
  if (was_green) return;
  // A beat never frees the input, which another sequence may hold; only the last green begins the
  // win, at once, so that the zone cannot be left while the lamp lights up.
  Store(radio);
  cmn_.Run(Sfx("aud_mmg_zz_garage_green"), Disable(Slider(slider)),
           Meanwhile(FadeIn(Light(slider, GarageRadioRules::kGreen), 0.15)),
           If([this] { return IsSolved(); }, {CheckWin()}));
}

Steps GarageRadio::Slide(const GarageRadioRules& before, const GarageRadioRules& after,
                         bool lights) {
  Steps slides;
  int longest = 0;
  for (int slider = 1; slider <= GarageRadioRules::kSliders; ++slider) {
    const int distance = std::abs(before.stop(slider) - after.stop(slider));
    longest = std::max(longest, distance);
    const std::string light = Light(slider, GarageRadioRules::kGreen);
    slides.push_back(Meanwhile(
        MoveTo(Slider(slider), {cmn_.Obj(Slider(slider)).pos().x, kStopY[after.stop(slider) - 1]},
               kSnapTime * distance)));
    if (lights && before.IsGreen(slider) != after.IsGreen(slider)) {
      slides.push_back(Meanwhile(after.IsGreen(slider) ? FadeIn(light, 0.3) : FadeOut(light, 0.3)));
    }
  }
  slides.push_back(Wait(kSnapTime * longest));
  slides.push_back([this] {
    for (int slider = 1; slider <= GarageRadioRules::kSliders; ++slider) ShowMark(slider, 0);
    Draw();
  });
  return slides;
}

void GarageRadio::ShowMark(int slider, int colour) {
  for (int other = GarageRadioRules::kYellow; other <= GarageRadioRules::kRed; ++other)
    cmn_.Obj(Mark(slider, other)).SetAlpha(other == colour ? 1 : 0);
}

Steps GarageRadio::ShowReset(const GarageRadioRules& before) {
  return Slide(before, GarageRadioRules(), true);
}

Steps GarageRadio::ShowSkip(const GarageRadioRules& before) {
  return Slide(before, GarageRadioRules::Solved(), true);
}

// The reception, the call, and the radio giving out.
Steps GarageRadio::Finale() {
  return {[this](Cmn& cmn) {
            cmn.Obj(kBeatTimer).Stop();
            cmn.level.engine.sound().Stop(kLoop, kLoopFade);
          },
          Meanwhile(Animate("anm_garage_game_wave_2", Prop::kAlpha,
                            {{0, kLinear, 0.0}, {0.5, kLinear, 0.0}, {1, kLinear, 1.0}})),
          Animate("anm_garage_game_wave_1", Prop::kAlpha,
                  {{0, kLinear, 1.0}, {0.5, kLinear, 1.0}, {1, kLinear, 0.0}}),
          Meanwhile(FadeIn("spr_garage_radio_icon_2", 0.3), Start("anm_garage_radio_big")),
          Animate("spr_garage_radio_icon_1", Prop::kAlpha,
                  {{0, kLinear, 0.0}, {0.3, kLinear, 1.0}, {0.6, kLinear, 1.0}}),
          call_,
          Rewind("anm_garage_radio_wave", "func_way_wright"),
          Meanwhile(Fade(kShade, 1, 0, 0.5)),
          Fade(kBoard, 1, 0, 0.5),
          TakeWhatIsLeft(Names("get_emptycan", "get_hook")),
          MarkWon(),
          Delete("anm_garage_door", "spr_garage_radio_1"),
          Meanwhile(Wait(0.3), Sfx("aud_zz_garage_after_win_mmg_broke")),
          Show("anm_garage_after_talk"),
          Play("anm_garage_after_talk"),
          DragMode(true)};
}

}  // namespace wh::level2
