#pragma once

#include <string>

namespace SolVendar::Analytics {

enum class GameStartType { New = 0, Replay = 1, Continue = 2, PlayOn = 3 };
enum class GameEndReason { Win = 0, Lose = 1, Abandon = 2, Discontinue = 3, Draw = 4 };

namespace GameStartTypeExtensions {
// "new", "replay", "continue", "play_on"; ArgumentOutOfRangeError naming "value" otherwise.
std::string ToAnalyticsString(GameStartType value);
} // namespace GameStartTypeExtensions

// The member's name in lower case ("win", ...); ArgumentOutOfRangeError for another value.
std::string ToAnalyticsString(GameEndReason reason);

} // namespace SolVendar::Analytics
