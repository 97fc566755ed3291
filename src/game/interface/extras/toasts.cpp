#include "game/interface/extras/toasts.h"

#include <algorithm>
#include <utility>

#include "engine/input/pointer.h"
#include "engine/services/screen.h"
#include "game/core/rooms.h"
#include "game/core/zones.h"
#include "game/interface/extras/extras_facade.h"
#include "game/interface/interface.h"
#include "game/mechanics/achievements.h"
#include "game/mechanics/audio.h"
#include "game/mechanics/cursor_kinds.h"
#include "game/mechanics/input_lock.h"
#include "game/mechanics/tutorials.h"

namespace wh {
namespace {

constexpr double kShownX = 170;
constexpr double kSlideDistance = 360;
constexpr double kStayTime = 4;  // from the start of the slide in
constexpr double kPanelPitch = 168;
constexpr char kWaitTimer[] = "tmr_int_achiev_wait";
constexpr double kWaitCheck = 0.25;

bool IsCollectable(std::string_view toast) { return toast.starts_with(kCollectableToast); }

void Slide(const Object& panel, double x, Callback done = {}) {
  panel.Animate(Prop::kX, {{0, kEaseOut, panel.x()}, {Toasts::kSlideTime, kEaseOut, x}},
                std::move(done));
}

}  // namespace

void Toasts::Add(double layer) {
  LoadImplementation({.direction = -1});
  Mount(layer);
  level_.scene.Create(Kind::kTimer, kWaitTimer).AttachTo(name());
  Bind("AchMouseEnter", [this](int panel) { AchMouseEnter(panel); });
  Bind("AchMouseLeave", [this](int panel) { AchMouseLeave(panel); });
  Bind("Open", [this](int panel) {
    IsCollectable(shown_[panel - 1]) ? GotoCollectable() : GotoAchievements();
  });
}

void Toasts::Announce(std::string toast) {
  stack_name_.push_back(std::move(toast));
  SetAchiev();
}

// One card at a time, on the first panel: a second one beside the first would stand over the
// room as well, so it waits until the first has slid out.
void Toasts::SetAchiev() {
  const bool out =
      std::ranges::any_of(shown_, [](const std::string& toast) { return !toast.empty(); });
  if (!out && HasWaitingToasts() && !IsHeldBack()) {
    constexpr int kPanel = 1;
    shown_[kPanel - 1] = std::move(stack_name_.front());
    stack_name_.pop_front();
    view_[kPanel - 1] = View();
    Fill(kPanel, shown_[kPanel - 1]);
    ShowAnim(kPanel);
  }
  Watch();
}

// While toasts are out or waiting, a close-up that opens on a narrow screen sends those that are
// out away, unless one is held, and keeps the rest waiting until it has closed. A collectable's
// toast belongs to the view it was found in, as a caption does: it goes when that view changes.
void Toasts::Watch() {
  const bool out =
      std::ranges::any_of(shown_, [](const std::string& toast) { return !toast.empty(); });
  if (!out && !HasWaitingToasts()) return;
  Obj(kWaitTimer).StartTimer(kWaitCheck, [this] {
    const std::string view = View();
    for (int panel = 1; panel <= kPanels; ++panel) {
      if (!busy_panel(panel) || panel == mouseon_ || leaving_[panel - 1]) continue;
      const bool moved_on = IsCollectable(shown_[panel - 1]) && view_[panel - 1] != view;
      if (IsHeldBack() || moved_on) HideAnim(panel);
    }
    SetAchiev();
  });
}

// The room, and the close-up or item that is open over it.
std::string Toasts::View() const {
  return level_.rooms.GetCurrent() + "/" + level_.zones.GetCurrentSubRoom() + "/" +
         level_.interface.GetCurrentComplexInv();
}

void Toasts::Fill(int panel, const std::string& toast) {
  Obj("spr_int_achiev_{}", panel).SetInput(true);
  passing_[panel - 1] = false;
  const Object title = Obj("txt_int_achiev_{}", panel);
  const Object text = Obj("txt_int_achiev_{}_text", panel);
  const Object counter = Obj("txt_int_achiev_{}_collectable", panel);
  const Object picture = Obj("spr_int_achiev_pic_{}", panel);
  if (IsCollectable(toast)) {
    title.SetText(toast).SetY(-27);
    text.SetText("ce_col_find").SetY(8);
    picture.SetPicture("assets/levels/common/collectable/" + toast);
    counter.SetLiteral(Name("{}/{}", state().collectable.size(), kCollectableCount)).SetAlpha(1);
  } else {
    title.SetText("ce_ach_" + toast).SetY(-25);
    text.SetText(Name("ce_ach_{}_text", toast)).SetY(20);
    picture.SetPicture("assets/levels/common/achievement/" + toast);
    counter.SetAlpha(0);
  }
}

void Toasts::ShowAnim(int panel) {
  leaving_[panel - 1] = false;
  Slide(Obj("spr_int_achiev_{}", panel), kShownX);
  if (panel == mouseon_) {
    Obj("tmr_ach_{}", panel).Stop();
  } else {
    StartStay(panel);
    level_.audio.PlayCommon("aud_game_help_appears");
  }
}

void Toasts::StartStay(int panel) {
  Obj("tmr_ach_{}", panel).StartTimer(kStayTime, [this, panel] { HideAnim(panel); });
}

void Toasts::HideAnim(int panel) {
  leaving_[panel - 1] = true;
  level_.audio.PlayCommon("aud_game_help_dissappears");
  const Object timer = Obj("tmr_ach_{}", panel).Stop();
  const Object sprite = Obj("spr_int_achiev_{}", panel);
  Slide(sprite, sprite.x() - kSlideDistance, [this, panel, timer] {
    timer.Stop();
    leaving_[panel - 1] = false;
    shown_[panel - 1].clear();
    Obj("txt_int_achiev_{}", panel).SetLiteral("");
    Obj("txt_int_achiev_{}_text", panel).SetLiteral("");
    SetAchiev();
  });
}

void Toasts::AchMouseEnter(int panel, bool from_tutor) {
  if (!busy_panel(panel)) return;
  if (!from_tutor && LiesOverPlay(panel)) {
    // It lets the pointer through for the rest of its time, which it keeps.
    if (mouseon_ == panel) AchMouseLeave(panel);
    passing_[panel - 1] = true;
    Obj("spr_int_achiev_{}", panel).SetInput(false);
    return;
  }
  if (!from_tutor) level_.cursors.Set(CURSOR_HAND);
  mouseon_ = panel;
  ShowAnim(panel);
}

void Toasts::AchMouseLeave(int panel, bool from_tutor) {
  if (!from_tutor && passing_[panel - 1]) return;
  level_.cursors.Set(CURSOR_DEFAULT);
  mouseon_ = 0;
  if (!busy_panel(panel)) return;
  if (from_tutor) {
    HideAnim(panel);
  } else {
    StartStay(panel);
  }
}

// On a screen without wings a panel would lie over the left part of a close-up that is open, so
// what comes meanwhile waits until it has closed.
bool Toasts::IsHeldBack() const {
  if (engine().screen().is_wide()) return false;
  return level_.zones.IsInSubRoom() || !level_.interface.GetCurrentComplexInv().empty();
}

// A toast must not take a click meant for what it lies over: a close-up or a zone that is open, or
// what answers a click in the room, such as a way on.
bool Toasts::LiesOverPlay(int panel) const {
  const Object sprite = Obj("spr_int_achiev_{}", panel);
  sprite.SetInput(false);
  const Object under = Obj(engine().pointer().ObjectAt(engine().pointer().pos()));
  sprite.SetInput(true);
  if (!under) return false;
  const bool framed =
      !level_.interface.GetCurrentComplexInv().empty() || level_.zones.IsInSubRoom();
  return framed || under.handler(Trigger::kPress) || under.handler(Trigger::kRelease);
}

void Toasts::ReleasePanels() {
  for (int panel = 1; panel <= kPanels; ++panel) {
    if (busy_panel(panel)) AchMouseLeave(panel);
  }
}

std::optional<int> Toasts::FindAchievementPanel() const {
  for (int panel = 1; panel <= kPanels; ++panel) {
    if (busy_panel(panel) && !IsCollectable(shown_[panel - 1])) return panel;
  }
  return std::nullopt;
}

bool Toasts::PointOutAchievement(int number) {
  if (const std::optional<int> panel = FindAchievementPanel()) {
    AchMouseEnter(*panel, true);
    ShowAchieveTutor(*panel, number);
    return true;
  }
  if (!HasWaitingToasts() || IsHeldBack()) return false;

  level_.lock.LockRoom();
  ShowAchieveTutor(1, number);
  Obj("tmr_tutorial_tutor").StartTimer(2 * kSlideTime, [this] { level_.lock.Unlock(); });
  AchMouseLeave(1, true);
  AchMouseEnterSet(1);
  return true;
}

void Toasts::ShowAchieveTutor(int panel, int number) {
  const bool wide = engine().screen().is_wide();
  const double down = kPanelPitch * (panel - 1);
  const Vec2 box{wide ? 512.0 : 700.0, 159 + down};
  Obj("obj_tutorial_tutor_{}", number).SetPos({-box.x, -box.y});
  Obj("obj_tutorial_tutor_{}_1", number)
      .SetPos({wide ? -80.0 : 69.0, 130 + down})
      .On(Trigger::kEnter, [this, panel] { AchMouseEnter(panel); });
  level_.tutorials.TutorialShow(Name("tutor_{}", number), box, {{{-320, 0}, 1.57}});
}

void Toasts::GotoAchievements() const { Visit("rm_achievements"); }

void Toasts::GotoCollectable() const { Visit("rm_collectable"); }

// A running switch would refuse the move, and nobody would give the widgets their input back.
void Toasts::Visit(const std::string& room) const {
  if (level_.rooms.change_inprogress()) return;
  level_.achievements.go_acievements = true;
  level_.extras.GotoSideRoom(room);
}

}  // namespace wh
