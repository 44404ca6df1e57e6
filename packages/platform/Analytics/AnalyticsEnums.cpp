/*
 * Turns a game's start type and end reason into fixed lower-case texts. Neither switch has a
 * default, so a compiler that warns about unhandled enumerators can point at one added to the enum
 * but not here.
 */
#include "packages/platform/Analytics/AnalyticsEnums.h"

#include "engine/Core/Errors.h"

namespace SolVendar::Analytics {

std::string GameStartTypeExtensions::ToAnalyticsString(GameStartType value) {
    switch (value) {
    case GameStartType::New: return "new";
    case GameStartType::Replay: return "replay";
    case GameStartType::Continue: return "continue";
    case GameStartType::PlayOn: return "play_on";
    }
    // Reached only by a number cast to the enum that matches no enumerator, such as 4.
    throw Engine::ArgumentOutOfRangeError("Specified argument was out of the range of valid values. (Parameter 'value')");
}

std::string ToAnalyticsString(GameEndReason reason) {
    switch (reason) {
    case GameEndReason::Win: return "win";
    case GameEndReason::Lose: return "lose";
    case GameEndReason::Abandon: return "abandon";
    case GameEndReason::Discontinue: return "discontinue";
    case GameEndReason::Draw: return "draw";
    }
    throw Engine::ArgumentOutOfRangeError("Specified argument was out of the range of valid values. (Parameter 'reason')");
}

} // namespace SolVendar::Analytics
