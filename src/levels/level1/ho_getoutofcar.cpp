/*
 * Runs the opening hidden-object scene as five stages in a row, handing the pairs, the luggage and
 * the mosaic to helpers and keeping the curtains and the door button itself. DrawScene puts up the
 * picture for the current stage at once, while BeginStage animates the change to a new one. On the
 * first entry PreOpen skips the base class, and PlayIntro catches up on that after the video; on
 * later entries PreOpen and Open do the usual work directly. Win then leaves for the exit room, or
 * shows the result in a replay.
 */
#include "levels/level1/ho_getoutofcar.h"

#include "engine/base/random.h"
#include "engine/services/phone_bridge.h"
#include "engine/services/sound.h"
#include "game/interface/extras/result_window.h"

namespace wh::level1 {

using namespace steps;

namespace {

// The numbers go into the layer names, and the last one doubles as the count of stages, so a new
// stage belongs before kButton.
enum StageNumber { kCurtains = 1, kPairs, kLuggage, kMosaic, kButton };

constexpr char kContent[] = "obj_getoutofcar_con";
constexpr char kCurtainAnimation[] = "anm_getoutofcar_stage_1";
constexpr char kHolder[] = "obj_getoutofcar_picparts_2";
constexpr char kPanel[] = "anm_getoutofcar_panel";
constexpr char kDoor[] = "anm_getoutofcar_door";
constexpr char kLampTimer[] = "tmr_getoutofcar_timer_light";

// The first two stages are seen from the front seats.
constexpr double kFarScale = 0.732;
constexpr double kZoomTime = 0.7;
constexpr double kMosaicFadeTime = 0.5;
constexpr double kWinPause = 0.5;

constexpr int kLampSounds = 3;
constexpr double kLampPeriod = 7.0333;
constexpr double kLampSoundFade = 0.5;

std::string Layer(int stage) { return Name("obj_getoutofcar_stage_{}", stage); }
std::string TaskObject(std::string_view task) { return Name("obj_getoutofcar_{}", task); }
std::string LampSound(int number) { return Name("aud_anm_ho_getoutofcar_lamp_env_{}", number); }

Step NextTutorial() {
  return If(!Done("tutor_enable"), {Tutorial("tutor_enable", kFieldCentre)},
            {If(!Done("tutor_6"), {Tutorial("tutor_6", {512, 450}, {{{0, 180}, 3.14}})},
                {Tutorial("tutor_7", {600, 420}, {{{280, 180}, -2.6}})})});
}

}  // namespace

GetOutOfCar::GetOutOfCar(Level& level)
    : HiddenObjectScene(level, {.chapter = "level1",
                                .name = "ho_getoutofcar",
                                .location = "rm_neartown",
                                .stages = kButton,
                                .takes_drags = true}) {}

void GetOutOfCar::Declare() {
  changed_name.emplace();
  win = [this] { Win(); };
  Bind("PairItemFound",
       [this](const std::string& picture, int half) { pairs_.PairItemFound(picture, half); });
  Bind("StartDrag", [this](int piece) { mosaic_.StartDrag(piece); });
  Bind("DropPic", [this](int piece) { mosaic_.DropPic(piece); });
  Bind("RotatePic", [this](int piece) { mosaic_.RotatePic(piece); });

  place_.Event("beg_level1").Inv(OpenOnMap("rm_neartown"), SetObjective(1));
  win_event_.Inv(SetObjective(2));
}

bool GetOutOfCar::IsFirstEntry() const {
  return !cmn_.IsReplay() && !cmn_.IsEventDone("beg_level1");
}

void GetOutOfCar::PreOpen() {
  // Win runs once per visit by its flag, so a flag left over from an earlier visit would block it.
  win_inprogress_ = door_inprogress_ = false;
  if (!IsFirstEntry()) return HiddenObjectScene::PreOpen();

  engine().phone().SetDragMode(false);
  cmn_.Run(Lock(), Blackout(), StopAmbience(), PlayWidgets(false));
  DrawScene();
}

void GetOutOfCar::Open() {
  if (IsFirstEntry()) return PlayIntro();
  BringToLife();
  if (IsComplete()) return;
  if (stage() == kMosaic) mosaic_.CheckWin();
  if (!cmn_.IsReplay()) cmn_.Run(NextTutorial());
}

// The visit proper begins when the video is over.
void GetOutOfCar::PlayIntro() {
  const auto wake_up = [this] {
    root().SetColor({});
    cmn_.Run(PlayWidgets(true));
    HiddenObjectScene::PreOpen();
    BringToLife();
  };
  // The event is marked before the video, so from then on IsFirstEntry is false and the intro does
  // not play again.
  cmn_.Run(Unlock(), MarkAndFire("beg_level1"), Video("lvl1intro"), wake_up,
           Remark("getoutofcar_open"), ShowObjective(), NextTutorial());
}

void GetOutOfCar::BringToLife() {
  HiddenObjectScene::Open();
  cmn_.Run(Start("anm_getoutofcar_lamp"));
  PlayElectricSound();
}

void GetOutOfCar::PlayElectricSound() {
  cmn_.Run(Sfx(LampSound(engine().random().Between(1, kLampSounds))));
  // The timer calls this method again, which keeps the sound going with a fresh random pick each
  // 7.0333 s until PreClose stops it.
  Obj(kLampTimer).StartTimer(kLampPeriod, [this] { PlayElectricSound(); });
}

void GetOutOfCar::PreClose() {
  HiddenObjectScene::PreClose();
  pairs_.Leave();
  // The timer stops first, or it could start a sound after the loop. Which of the three is playing
  // is not kept, so the loop stops them all.
  Obj(kLampTimer).Stop();
  for (int number = 1; number <= kLampSounds; ++number) {
    engine().sound().Stop(cmn_.AudioPath("sfx", LampSound(number)), kLampSoundFade);
  }
}

TaskList GetOutOfCar::Tasks(int stage) {
  const auto only = [this](const std::string& task) -> TaskList {
    Obj(TaskObject(task)).SetInput(true);
    return {{task, 1, false, {{TaskObject(task)}}}};
  };
  // The list is filled by the pairs here and by the mosaic in CheckWin; emptying it keeps the
  // hints of one stage out of the next.
  double_hint.clear();
  switch (stage) {
    case kCurtains: return only("curtains");
    case kPairs:
      double_hint = CarPairs::Halves();
      return {{"pairs", 2, false, {{double_hint[0][0].object}, {double_hint[1][0].object}}}};
    case kLuggage: return CarLuggage::Tasks();
    case kMosaic: return only("mosaic");
    case kButton: return only("button");
    default: return {};
  }
}

void GetOutOfCar::StartRecord() {
  luggage_.Start();
  pairs_.Start();
  mosaic_.Start();
}

void GetOutOfCar::DrawScene() {
  // The button stage has no layer, so there the loop leaves the four layers without input.
  for (int layer = kCurtains; layer < kButton; ++layer)
    Obj(Layer(layer)).SetInput(layer == stage());
  Obj(kContent).SetScale(stage() < kLuggage ? kFarScale : 1);
  Obj(Layer(kPairs)).SetAlpha(stage() <= kPairs);
  Obj(Layer(kMosaic)).SetAlpha(stage() == kMosaic);
  Obj(kHolder).SetAlpha(stage() < kButton);
  cmn_.Run(stage() == kCurtains ? Rewind(kCurtainAnimation) : Rest(kCurtainAnimation),
           stage() < kButton ? Rewind(kPanel) : Rest(kPanel), Rewind(kDoor));
  pairs_.Draw();
  luggage_.Draw();
  mosaic_.Draw();
}

void GetOutOfCar::ItemFound(const std::string& task) {
  if (task != "curtains" && task != "button") return luggage_.ItemFound(task);

  level_.ho.HoTaskFind(TaskObject(task), task, {.caption = FindCaption::kName});
  if (task == "curtains") {
    cmn_.Run(Lock(), Sfx("aud_ho_getoutofcar_open_1"), Start(kCurtainAnimation));
  } else {
    // Tells Win that the door is already opening, so that it waits instead of playing the
    // animation a second time.
    door_inprogress_ = true;
    cmn_.Run(Sfx("aud_ho_getoutofcar_open_door"), Start(kDoor));
  }
}

// The lock lasts until the panel has changed its list.
void GetOutOfCar::BeginStage(int stage) {
  Steps change;
  if (stage == kPairs) {
    change.push_back(Remark("getoutofcar_pairs"));
  } else if (stage == kLuggage) {
    // The pairs stay opaque for 0.2 s and are gone at 0.7 s, just as the scale gets from 0.732 to
    // 1.
    change = {
        Meanwhile(Animate(Layer(kPairs), Prop::kAlpha,
                          {{0, kLinear, 1}, {0.2, kLinear, 1}, {kZoomTime, kLinear, 0}})),
        Animate(kContent, Prop::kScale,
                {{0, kLinear, Vec2{kFarScale, kFarScale}}, {kZoomTime, kEaseInOut, Vec2{1, 1}}})};
  } else if (stage == kMosaic) {
    change = {Sfx("aud_ho_getoutofcar_mmg_appear"), FadeIn(Layer(kMosaic), kMosaicFadeTime)};
  } else if (stage == kButton) {
    change = {Hide(kHolder), FadeOut(Layer(kMosaic), kMosaicFadeTime),
              Sfx("aud_ho_getoutofcar_open_2"), Play(kPanel)};
  }
  // The old remark goes before the change, which for the pairs brings up a new one.
  cmn_.Run(Lock(), HideRemark(), Disable(Layer(stage - 1)), change, [=, this] {
    if (stage < kButton) Obj(Layer(stage)).SetInput(true);
    HiddenObjectScene::BeginStage(stage);
    // Tasks empties double_hint, so the mosaic may aim its hint only after the base class has
    // begun the stage.
    if (stage == kMosaic) mosaic_.CheckWin();
  });
}

void GetOutOfCar::Win() {
  if (std::exchange(win_inprogress_, true)) return;
  if (cmn_.IsReplay()) {
    if (auto* result = level_.Find<ResultWindow>()) result->ShowAnim();
    return;
  }
  // The player may look into a side room meanwhile; the next visit then ends the scene.
  const Condition still_here = [this] { return level_.ho.current() == this; };
  // The event is marked before the wait, so the win counts even if the player has left when
  // `still_here` is tested.
  cmn_.Run(MarkAndFire(win_event_.name()), door_inprogress_ ? Wait(kWinPause) : Play(kDoor),
           If(still_here, {GotoRoom(exit_room())}));
}

}  // namespace wh::level1
