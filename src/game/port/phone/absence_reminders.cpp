/*
 * Works out the waits, in seconds from now, for a set of reminders and appends them to the
 * caller's list.
 */
#include "game/port/phone/absence_reminders.h"

#include <ctime>

#include "engine/base/names.h"

namespace wh {
namespace {

using std::chrono::days, std::chrono::hours, std::chrono::minutes, std::chrono::seconds;

constexpr hours kReminderHour{19};
constexpr int kDaysAway[] = {3, 6, 9, 30, 60, 90};

}  // namespace

seconds LocalTimeOfDay(double now) {
  const auto time = static_cast<std::time_t>(now);
  std::tm local{};
  localtime_r(&time, &local);
  return hours(local.tm_hour) + minutes(local.tm_min) + seconds(local.tm_sec);
}

void AddAbsenceReminders(std::vector<LocalNotification>& events, seconds time_of_day) {
  // At 18:00 the wait is 1 hour, so the first reminder comes after 262800 seconds; at 20:00 it is
  // -1 hour, and the added day makes it 23.
  seconds wait = kReminderHour - time_of_day;
  if (time_of_day > kReminderHour) wait += days(1);
  for (const int away : kDaysAway) {
    const std::string type = Name("absence_game_{}", away);
    events.push_back({type, type, static_cast<double>((days(away) + wait).count())});
  }
}

}  // namespace wh
