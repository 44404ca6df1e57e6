/*
 * Translates a game mode into its analytics text; a value that matches neither case gets an empty
 * string.
 */
#include "game/Sources/Runtime/System/Analytics/Analytics.h"

namespace Client::Runtime::Analytics {

std::string GameModeName(GameMode mode) {
    switch (mode) {
    case GameMode::Journey:
        return GameTypes::Journey;
    case GameMode::DailyChallenge:
        return GameTypes::DailyChallenge;
    }
    return std::string();
}

} // namespace Client::Runtime::Analytics
