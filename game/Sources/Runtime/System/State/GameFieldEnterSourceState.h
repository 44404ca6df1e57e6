#pragma once

#include <optional>
#include <string>

#include "game/Sources/Runtime/_FuturePackages/BehaviorTree/State/ValueState.h"

namespace Client::Runtime {

// From where the game field was entered: absent until an entry point writes one of the
// constants. One for the whole run, no change event.
class GameFieldEnterSourceState final : public ValueState<std::optional<std::string>> {
public:
    static constexpr const char* Lobby = "Lobby";
    static constexpr const char* Streak = "Streak";
    static constexpr const char* Race = "Race";
    static constexpr const char* DailyChallenge = "DailyChallenge";
    static constexpr const char* GameField = "GameField"; // a restart or the next level
};

} // namespace Client::Runtime
