#pragma once

#include <string>

namespace Client::Runtime::TimeFormatterExtension {

// The label of a timed reward of `seconds`, in the invariant culture: below one hour the
// minutes ("45m"); whole hours "3h"; else "03h05m". Hours count the whole duration, days
// included ("25h" for 90000 seconds).
std::string TimeToHoursOrMinutes(int seconds);

} // namespace Client::Runtime::TimeFormatterExtension
