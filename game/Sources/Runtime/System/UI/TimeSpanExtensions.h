#pragma once

#include <string>

#include "engine/Time/TimeSpan.h"

namespace Client::Runtime::TimeSpanExtensions {

// The countdown text: "{days}d {hours}h" when at least a day is left (minutes and seconds
// dropped), else "hh:mm:ss" of the hours, minutes and seconds components.
std::string ToFriendlyFormat(const Engine::TimeSpan& duration);

} // namespace Client::Runtime::TimeSpanExtensions
