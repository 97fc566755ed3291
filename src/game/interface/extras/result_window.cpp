/*
 * StopTimer ends the stopwatch, updates the record and fills in both times; ShowAnim then reveals
 * them, so it belongs after StopTimer. MouseDwn shrinks the window and, once that is done, hands
 * over to the replay hooks to end the replay.
 */
#include "game/interface/extras/result_window.h"

#include "game/core/hooks.h"
#include "game/core/object_names.h"
#include "game/core/profile_keeper.h"
#include "game/core/rooms.h"
#include "game/interface/extras/time_format.h"
#include "game/mechanics/audio.h"

namespace wh {
namespace {

constexpr char kBody[] = "obj_int_dialog_secretroom_root";
constexpr char kExit[] = "obj_int_dialog_secretroom_exit";
constexpr double kShowTime = 0.6;

}  // namespace

void ResultWindow::Add(double layer) {
  LoadImplementation();
  Mount(layer);
  root().SetEnabled(false);
  Bind("MouseDwn", [this] { MouseDwn(); });
}

void ResultWindow::StopTimer() {
  auto* replay = level_.Find<ReplayHooks>();
  if (!replay) return;
  const ReplayTime time = replay->StopChallenge();
  const std::string win = "win_" + GetObjectName(level_.rooms.GetCurrent());

  // Without a record for this scene, the new time is inserted and is_first is true. A best of 2:10
  // against a new 1:55 is replaced, and both texts show 1:55; an equal time saves nothing.
  const auto [best, is_first] = state().replay_time.try_emplace(win, time);
  if (is_first || time < best->second) {
    best->second = time;
    level_.profile.Save();
  }
  Obj("txt_{}_time_new_count", name()).SetLiteral(FormatTime(time));
  Obj("txt_{}_time_best_count", name()).SetLiteral(FormatTime(best->second));
}

void ResultWindow::ShowAnim() {
  level_.audio.PlayCommon("aud_game_ho_win_1");
  root().SetEnabled(true).Animate(
      Prop::kAlpha, {{0, kEaseOut, 0}, {kShowTime / 2, kEaseOut, 0}, {kShowTime, kEaseOut, 1}});
  // The exit takes presses only once the window has fully grown.
  Obj(kBody).Animate(Prop::kScale, {{0, kEaseOut, Vec2{}}, {kShowTime, kEaseOut, Vec2{1, 1}}},
                     [this] { Obj(kExit).On(Trigger::kPress, [this] { MouseDwn(); }); });
}

void ResultWindow::MouseDwn() {
  level_.audio.PlayCommon("aud_menu_clk");
  // Unhooked at once, so that another press on the exit does not start the closing again.
  Obj(kExit).On(Trigger::kPress, {});
  root().SetInput(false).Animate(Prop::kAlpha, {{0, kEaseIn, 1}, {kShowTime / 2, kEaseIn, 0}});
  Obj(kBody).Animate(Prop::kScale, {{0, kEaseIn, Vec2{1, 1}}, {kShowTime, kEaseIn, Vec2{}}},
                     [this] {
                       root().SetEnabled(false);
                       if (auto* replay = level_.Find<ReplayHooks>()) replay->GoToSecretroom_end();
                     });
}

}  // namespace wh
