#pragma once

#include <optional>
#include <string>

#include "game/Sources/Runtime/_FuturePackages/BehaviorTree/State/ValueState.h"

namespace Client::Runtime {

// Level ids chosen by the debug level loader for the next level choice; absent when none.
class DebugLoadLevelId final : public ValueState<std::optional<std::string>> {};
class DebugDailyChallengeLoadLevelId final : public ValueState<std::optional<std::string>> {};

} // namespace Client::Runtime
