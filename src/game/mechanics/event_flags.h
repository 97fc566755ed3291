#pragma once

#include <string>
#include <string_view>

#include "game/core/module.h"

namespace wh {

// Marks and tests the story's events. Marking runs no subscriber and saves nothing. An event
// without a record is logged, stays unmarked and reads as not done.
class EventFlags : public Module {
 public:
  explicit EventFlags(Level& level) : Module(level, "common_impl") {}

  void SetEventDone(std::string_view event);
  bool IsEventDone(std::string_view event) const;
  void SetEventStart(std::string_view event);
  bool IsEventStart(std::string_view event) const;

  // `picture`, or the variant "<picture>_<event>" of the story's last done event that has one:
  // a place that an event changes for all to see, drawn as it stands now.
  std::string PictureAsItStands(const std::string& picture) const;

  // The event's record on the flags' track; null, and not logged, when it has none.
  ProgressRecord* FindRecord(std::string_view event) const;

  // The track whose records the flags use.
  Track current() const { return current_; }
  void SetCurrentProgress(Track track) { current_ = track; }
  // Gives each of the level's events a record on `track`, unless it has one.
  void CreateMenuProgress(Track track);

 private:
  ProgressRecord* RequireRecord(std::string_view event) const;
  void Report(std::string_view event) const;

  Track current_ = Track::kStd;
};

}  // namespace wh
