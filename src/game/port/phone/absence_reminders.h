#pragma once

#include <chrono>
#include <vector>

#include "engine/services/phone_messages.h"

// The notifications that call a player back who has stayed away.
namespace wh {

// The time since local midnight. `now` is in seconds since 1970.
std::chrono::seconds LocalTimeOfDay(double now);

// Each is due at seven in the evening, some days after the next such hour.
void AddAbsenceReminders(std::vector<LocalNotification>& events, std::chrono::seconds time_of_day);

}  // namespace wh
