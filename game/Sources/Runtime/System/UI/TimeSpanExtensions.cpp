#include "game/Sources/Runtime/System/UI/TimeSpanExtensions.h"

#include "game/Sources/Runtime/System/UI/TwoDigits.h"

namespace Client::Runtime {

std::string TimeSpanExtensions::ToFriendlyFormat(const Engine::TimeSpan& duration) {
    std::string text;
    if (duration.Days() > 0) {
        text.append(std::to_string(duration.Days())).append("d ").append(std::to_string(duration.Hours())).append("h");
        return text;
    }
    text.append(Detail::TwoDigits(duration.Hours())).append(":").append(Detail::TwoDigits(duration.Minutes())).append(":");
    text.append(Detail::TwoDigits(duration.Seconds()));
    return text;
}

} // namespace Client::Runtime
