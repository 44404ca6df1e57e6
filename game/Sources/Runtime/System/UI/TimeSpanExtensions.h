#pragma once

#include <string>

#include "engine/Time/TimeSpan.h"

namespace Client::Runtime::TimeSpanExtensions {

// The countdown text: "{days}d {hours}h" when at least a day is left (minutes and seconds
// dropped), else "hh:mm:ss" of the hours, minutes and seconds components.
std::string ToFriendlyFormat(const Engine::TimeSpan& duration);
// The two-unit countdown text: "{d}d {h}h" from one whole day, "{m}m {s}s" under one hour,
// else "{h}h {m}m"; no leading zeros; a negative span reads as zero.
std::string ToTwoUnitsFormat(Engine::TimeSpan remaining);

} // namespace Client::Runtime::TimeSpanExtensions
