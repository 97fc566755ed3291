/*
 * Reads and writes the marks of story events in the saved records of one track, the one chosen
 * with SetCurrentProgress. Marks and tests go through RequireRecord, which logs a missing name,
 * while FindRecord looks it up quietly. Records have to exist beforehand, because marking an event
 * creates none.
 */
#include "game/mechanics/event_flags.h"

#include "engine/content/pictures.h"
#include "engine/engine.h"
#include "engine/services/phone_bridge.h"
#include "game/core/level.h"
#include "game/core/object_names.h"

namespace wh {
namespace {

constexpr int kPlaceOpenedReport = 13;
constexpr int kItemTakenReport = 16;

}  // namespace

std::string EventFlags::PictureAsItStands(const std::string& picture) const {
  std::string as_it_stands = picture;
  // The loop does not stop at a match, so the last one wins: with events a, b and c done and
  // pictures for a and b, the result is "<picture>_b".
  for (const std::string& event : level_.game.progress_names) {
    const std::string after = Name("{}_{}", picture, event);
    if (IsEventDone(event) && engine().pictures().Exists(after)) as_it_stands = after;
  }
  return as_it_stands;
}

void EventFlags::SetEventDone(std::string_view event) {
  ProgressRecord* record = RequireRecord(event);
  // An event without a record is not reported either.
  if (!record) return;
  record->done = true;
  Report(event);
}

bool EventFlags::IsEventDone(std::string_view event) const {
  const ProgressRecord* record = RequireRecord(event);
  return record && record->done;
}

void EventFlags::SetEventStart(std::string_view event) {
  if (ProgressRecord* record = RequireRecord(event)) record->start = true;
}

bool EventFlags::IsEventStart(std::string_view event) const {
  const ProgressRecord* record = RequireRecord(event);
  return record && record->start;
}

ProgressRecord* EventFlags::FindRecord(std::string_view event) const {
  auto& records = state().track(current_).records;
  const auto found = records.find(event);
  // Points into the saved state, so a caller that writes through it changes the record itself.
  return found == records.end() ? nullptr : &found->second;
}

void EventFlags::CreateMenuProgress(Track track) {
  for (const std::string& event : level_.game.progress_names) {
    // try_emplace leaves an existing record alone, so a repeated call loses no progress.
    state().track(track).records.try_emplace(event);
  }
}

ProgressRecord* EventFlags::RequireRecord(std::string_view event) const {
  ProgressRecord* record = FindRecord(event);
  if (!record) engine().log().Once(Name("event without a progress record: {}", event));
  return record;
}

void EventFlags::Report(std::string_view event) const {
  const std::string prefix = GetObjectPrefix(event);
  const std::string subject = GetObjectName(event);
  PhoneBridge& phone = engine().phone();
  if (prefix == "get" && engine().IsPhone()) phone.Analytics(kItemTakenReport, {subject});
  if (prefix != "opn") return;
  if (engine().IsPhone()) phone.Analytics(kPlaceOpenedReport, {subject});
  // Unlike the analytics, this request does not depend on IsPhone, only on there being placements.
  if (Placements* placements = phone.placements()) {
    placements->Request("unlock_new_location", {}, subject);
  }
}

}  // namespace wh
