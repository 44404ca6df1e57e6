#pragma once

#include <string>

#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/System/UI/TimeSpanExtensions.h"

namespace Client::Runtime {

// The countdown to the week's end in the friendly format; a past end reads as no time left.
inline std::string WeeklyQuestsTimeLeft(Engine::DateTime end, Engine::DateTime now) {
    const Engine::TimeSpan left = end - now;
    return TimeSpanExtensions::ToFriendlyFormat(left < Engine::TimeSpan::Zero() ? Engine::TimeSpan::Zero() : left);
}

} // namespace Client::Runtime
