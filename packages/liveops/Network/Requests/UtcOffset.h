#pragma once

#include <string>

#include "engine/Time/TimeSpan.h"

namespace SolVendar::LiveOpsSdk::UtcOffset {

// "[-]hh:mm:ss": 05:30:00, -05:00:00, 00:00:00.
std::string Text(const Engine::TimeSpan& offset);
// The local zone's offset at the clock's local now.
std::string Current();

} // namespace SolVendar::LiveOpsSdk::UtcOffset
