/*
 * Decides, from the state of the expansion file, whether to go on to the intro, follow a running
 * download or show an error. PreOpen reads the state once and Open acts on that same value, so the
 * two cannot disagree within one visit. While a download runs, bus subscriptions report it to the
 * log, and PreClose drops them.
 */
#include "levels/menu/rm_obb.h"

#include "engine/services/config.h"
#include "engine/services/phone_bridge.h"
#include "game/core/rooms.h"

namespace wh::menu {
namespace {

constexpr char kStateText[] = "txt_obb_progress_download";
constexpr char kProgressTimer[] = "tmr_obb_progress";
constexpr double kProgressTime = 1;

}  // namespace

void DownloadRoom::Init() {
  Trace("Init");
  Obj(kProgressTimer).AttachTo(kCommonTimers);
}

void DownloadRoom::PreOpen() {
  expansion_ = engine().phone().ExpansionState();
  Trace("PreOpen: " + expansion_);
  // Each state but "download" and "error" counts as present. The move to the intro is left to
  // Open.
  if (IsFilePresent()) return;

  Obj(kProgressTimer).StartTimer(kProgressTime, [this] { Trace("progress timer"); });
  if (expansion_ == "download") {
    FollowDownload();
  } else {
    Obj(kStateText).SetText("str_rm_obb_progress_error");
    Obj("txt_obb_progress").SetLiteral("");
  }
}

// The room cannot be left before the switch that brings it has ended.
void DownloadRoom::Open() {
  Trace("Open");
  if (!IsFilePresent()) return;
  Obj("txt_obb_progress").SetLiteral("");
  level_.rooms.GotoRoom("rm_intro");
}

void DownloadRoom::PreClose() {
  Trace("PreClose");
  Obj(kProgressTimer).Stop();
  // The handlers capture this room, so their subscriptions end with the visit. Those never made
  // are already empty.
  on_state_changed_ = on_progress_ = on_completed_ = nullptr;
}

void DownloadRoom::FollowDownload() {
  Bus& bus = engine().bus();
  on_state_changed_ = bus.Subscribe<DownloadStateChanged>(
      [this](const DownloadStateChanged& change) { OnStateChanged(change); });
  on_progress_ = bus.Subscribe<DownloadProgress>(
      [this](const DownloadProgress& progress) { OnProgress(progress); });
  on_completed_ = bus.Subscribe<DownloadCompleted>([this] { OnCompleted(); });
}

void DownloadRoom::OnStateChanged(const DownloadStateChanged& change) const {
  Trace(Name("state {}: {}", change.state_code, change.state));
  // Players do not see the raw states: the text changes only in a developer build or with the
  // "editor" flag, while the log gets each one.
  if (engine().options().developer_build || engine().config().Flag("editor", false)) {
    Obj(kStateText).SetText("str_rm_obb_progress_" + change.state);
  }
}

void DownloadRoom::OnProgress(const DownloadProgress& progress) const {
  Trace(Name("progress: {:.0f} of {:.0f} bytes at {:.0f} a second, {:.0f} s left",
             progress.progress, progress.total, progress.speed, progress.remaining_time));
}

void DownloadRoom::OnCompleted() {
  Trace("download completed");
  // Progress and completion have nothing more to tell. State changes are still followed until
  // PreClose.
  on_progress_ = on_completed_ = nullptr;
}

void DownloadRoom::Trace(std::string_view step) const {
  engine().log().Write("[menu::obb] {}", step);
}

}  // namespace wh::menu
