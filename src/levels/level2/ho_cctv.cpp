#include "levels/level2/ho_cctv.h"

#include "engine/base/random.h"
#include "game/interface/extras/result_window.h"
#include "game/mechanics/cursor_kinds.h"
#include "game/mechanics/hidden_objects.h"
#include "game/mechanics/input_lock.h"
#include "levels/level2/ho_cctv/cctv_screens.h"
#include "story/highlight.h"

namespace wh::level2 {

using namespace steps;
using namespace cctv;

namespace {

constexpr Color kTaskColor{1, 1, 1};
constexpr Color kMarkedColor{0.517647, 0.835294, 0.960784};

constexpr char kLight[] = "spr_cctv_control_3_light";
constexpr char kSafeControl[] = "obj_cctv_control_3";
constexpr char kChange[] = "anm_cctv_change";
constexpr double kLightOffTime = 0.2;
constexpr double kDoneFadeTime = 0.3;
constexpr double kFocusTime = 0.3;
constexpr int kNoiseLeast = 5;
constexpr int kNoiseMost = 15;
// The safe's caption rises from above the console, clear of its three buttons.
constexpr Vec2 kSafeCaptionAt{915, 350};

std::string Screen(int screen) { return Name("obj_cctv_screen_{}", screen); }
std::string Control(int num) { return Name("obj_cctv_control_{}", num); }
std::string Area(std::string_view item) { return Name("obj_cctv_{}", item); }

}  // namespace

Cctv::Cctv(Level& level)
    : HiddenObjectScene(
          level,
          {.chapter = "level2", .name = "ho_cctv", .location = "rm_policestation", .stages = 2}) {}

void Cctv::Declare() {
  win = [this] { Win(); };
  Bind("ChangeScreen", [this](int dir) { ChangeScreen(dir); });
  Bind("OpenSafe", [this] { OpenSafe(); });
  Bind("FocusButton", [this](int num, int inout) { FocusButton(num, inout); });
  // The police station's objects may not be there yet: its safe's zone opens with the win.
  win_event_.Inv([](Cmn& cmn) {
    cmn.Obj("gzz_policestation_safe").IfPresent().SetActive(true).SetInput(true).SetAlpha(1);
    cmn.Obj("anm_policestation_poster_move").IfPresent().SetFrame(300);
  });
}

void Cctv::PrepareReplay() {
  win_inprogress_ = false;
  current_screen_ = 1;
  // The rebuild has stopped the noise's timer, so the next Open starts it again.
  anim_progress_ = false;
  // A replay left in the safe's stage must not leave its light blinking in the next one.
  Obj(kLight).StopAnimations().SetAlpha(0);
  Obj("spr_cctv_control_3_done").StopAnimations().SetAlpha(0);
  Obj(Screen(kSafeScreen)).StopAnimations().SetAlpha(0).SetInput(false);
  Obj(kSafeControl).SetInput(false);
  Obj(Control(1)).SetInput(true);
  Obj(Control(2)).SetInput(true);
}

void Cctv::PreOpen() {
  if (!cmn_.IsReplay()) win_inprogress_ = false;
  HiddenObjectScene::PreOpen();
}

void Cctv::Open() {
  HiddenObjectScene::Open();
  if (std::exchange(anim_progress_, true)) return;
  KeepNoiseGoing();
}

void Cctv::KeepNoiseGoing() {
  const int delay = engine().random().Between(kNoiseLeast, kNoiseMost);
  Obj("tmr_cctv_noise_timer").StartTimer(delay, [this] {
    // It rests on its first frame, where the scene data has it, between two bursts.
    Obj("anm_cctv_noise_big").Play([this] {
      Obj("anm_cctv_noise_big").SetFrame(0);
      KeepNoiseGoing();
    });
  });
}

TaskList Cctv::Tasks(int stage) {
  TaskList tasks;
  if (stage == 1) {
    for (const std::string_view item : kTaskOrder) {
      tasks.push_back({std::string(item), 1, false, {{Area(item)}}});
    }
  } else if (stage == 2) {
    tasks.push_back({"safe", 1, false, {{"obj_cctv_safe"}}});
  }
  return tasks;
}

void Cctv::DrawScene() {
  // A damaged record shows nothing found.
  WriteFinds(record().state, ReadFinds(record().state));
  if (stage() > 1) current_screen_ = kSafeScreen;
  if (current_screen_ != kSafeScreen) {
    Obj(Screen(kSafeScreen)).SetAlpha(0).SetInput(false);
    Obj(kSafeControl).SetInput(false);
    Obj(Control(1)).SetInput(true);
    Obj(Control(2)).SetInput(true);
  }
  CheckHint();
}

bool Cctv::IsFound(int screen, int slot) const {
  return ReadFinds(record().state)[screen - 1][slot - 1] == 1;
}

void Cctv::CheckHint() {
  for (int screen = 1; screen <= kCameras; ++screen) {
    const bool shown = screen == current_screen_;
    Obj(Screen(screen)).SetAlpha(shown).SetInput(shown);
    for (int slot = 1; slot <= kSlots; ++slot) {
      const Item& item = kItems[screen - 1][slot - 1];
      Obj(Area(item.name)).SetPos(shown ? item.pos : ArrowTo(screen, current_screen_));
      if (IsFound(screen, slot)) continue;
      Obj("txt_int_taskpanel_task_{}", FindTask(item.name))
          .IfPresent()
          .SetColor(shown ? kTaskColor : kMarkedColor);
    }
  }
  if (stage() == 2) {
    Obj(kLight).SetAlpha(0).AnimateLoop(
        Prop::kAlpha, {{0, kLinear, 0}, {0.8, kLinear, 1}, {1.2, kLinear, 1}, {2, kLinear, 0}});
  }
  CheckHintInput();
  if (current_screen_ == kSafeScreen) {
    Obj(Screen(kSafeScreen)).SetAlpha(1);
    Obj(kSafeControl).SetInput(true);
    Obj(Control(1)).SetInput(false);
    Obj(Control(2)).SetInput(false);
  }
}

// The hint points only at things that can be found now, or else at the arrow towards the rest.
void Cctv::CheckHintInput() {
  int left_here = 0;
  // A thing found before a load keeps no click area.
  if (current_screen_ <= kCameras) {
    for (int slot = 1; slot <= kSlots; ++slot) {
      const bool found = IsFound(current_screen_, slot);
      if (!found) ++left_here;
      Obj(Area(kItems[current_screen_ - 1][slot - 1].name)).SetInput(!found);
    }
  }
  for (int screen = 1; screen <= kCameras; ++screen) {
    if (screen == current_screen_) continue;
    for (int slot = 1; slot <= kSlots; ++slot) {
      Obj(Area(kItems[screen - 1][slot - 1].name))
          .SetInput(!IsFound(screen, slot) && left_here == 0);
    }
  }
}

void Cctv::ItemFound(const std::string& task) {
  const std::optional<Place> place = FindItem(task);
  // Its click area stays behind, and must not count a find twice.
  if (!place || IsFound(place->screen, place->slot)) return;
  const std::string sprite = Name("spr_cctv_{}", task);
  Obj(sprite + "_shadow").IfPresent().Delete();
  Finds finds = ReadFinds(record().state);
  finds[place->screen - 1][place->slot - 1] = 1;
  WriteFinds(record().state, finds);
  Obj(Area(task)).SetInput(false);
  CheckHintInput();
  level_.ho.HoTaskFind(sprite, task);
}

void Cctv::ChangeScreen(int dir) {
  if (current_screen_ > kCameras) return;
  cmn_.Run(Lock(), Sfx("aud_ho_cctv_switch"));
  const int from = current_screen_;
  current_screen_ = Switched(from, dir);
  CrossFade(from, current_screen_, [this] { cmn_.Run(Unlock(), [this] { CheckHint(); }); });
}

void Cctv::CrossFade(int from, int to, Callback done) {
  Obj(Screen(to)).Animate(Prop::kAlpha, {{0, kLinear, 0}, {0.1, kLinear, 0}, {0.4, kLinear, 1}});
  Obj(Screen(from)).Animate(Prop::kAlpha, {{0, kLinear, 1}, {0.1, kLinear, 1}, {0.4, kLinear, 0}});
  cmn_.Run(Play(kChange), std::move(done));
}

// Once the twelve are found the display turns to the safe, and the panel waits for its button.
void Cctv::BeginStage(int stage) {
  if (stage != 2) return;
  cmn_.Run(Lock(), Sfx("aud_ho_cctv_switch"));
  const int from = current_screen_;
  current_screen_ = kSafeScreen;
  CrossFade(from, kSafeScreen, [this] {
    HiddenObjectScene::BeginStage(2);
    CheckHint();
  });
}

void Cctv::OpenSafe() {
  cmn_.Run(Sfx("aud_ho_cctv_click"));
  Obj(kSafeControl).SetInput(false);
  level_.ho.HoTaskFind("obj_cctv_safe", "safe",
                       {.caption = FindCaption::kName, .name_pos = kSafeCaptionAt});
  const Object light = Obj(kLight);
  light.StopAnimations().FadeTo(0, kLightOffTime);
  Obj("spr_cctv_control_3_done").SetAlpha(0).FadeTo(1, kDoneFadeTime);
}

void Cctv::FocusButton(int num, int inout) {
  level_.cursors.Set(inout ? CURSOR_HAND : CURSOR_DEFAULT);
  FadeHighlight(Obj("spr_cctv_control_{}_focus", num).StopAnimation(Prop::kAlpha), inout != 0,
                kFocusTime);
}

void Cctv::Win() {
  if (std::exchange(win_inprogress_, true)) return;
  if (cmn_.IsReplay()) {
    record().done = true;
    if (auto* result = level_.Find<ResultWindow>()) result->ShowAnim();
    return;
  }
  // The police station is as won at once, and again when the safe has shown.
  cmn_.Run(Lock(), MarkAndFire(win_event_.name()), Sfx("aud_ho_cctv_open"),
           Play("anm_cctv_screen_4_win"), Unlock(), Fire(win_event_.name()), GotoRoom(exit_room()));
}

}  // namespace wh::level2
