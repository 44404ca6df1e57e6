#pragma once

#include "engine/Time/DateTime.h"
#include "engine/Time/TimeSpan.h"

namespace Engine::SystemTimeZone {

// The system's zone through localtime_r / mktime (TZ environment variable, /etc/localtime).
// A time the C library cannot convert gives a zero offset.
TimeSpan UtcOffset(const DateTime& utc);
TimeSpan UtcOffsetOfLocal(const DateTime& local);

} // namespace Engine::SystemTimeZone
