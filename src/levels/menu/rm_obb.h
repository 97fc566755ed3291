#pragma once

#include <string>
#include <string_view>

#include "game/core/module.h"

namespace wh {
struct DownloadProgress;
struct DownloadStateChanged;
}  // namespace wh

namespace wh::menu {

// Follows the download of Android's expansion file. Once that is complete, the phone bridge starts
// the game again.
class DownloadRoom : public Room {
 public:
  explicit DownloadRoom(Level& level) : Room(level, "rm_obb") {}

  void Init() override;
  void PreOpen() override;
  void Open() override;
  void PreClose() override;
  void Close() override { Trace("Close"); }

 private:
  bool IsFilePresent() const { return expansion_ != "download" && expansion_ != "error"; }
  void FollowDownload();
  void OnStateChanged(const DownloadStateChanged& change) const;
  void OnProgress(const DownloadProgress& progress) const;
  void OnCompleted();
  void Trace(std::string_view step) const;

  std::string expansion_ = "ready";
  Subscription on_state_changed_;
  Subscription on_progress_;
  Subscription on_completed_;
};

}  // namespace wh::menu
