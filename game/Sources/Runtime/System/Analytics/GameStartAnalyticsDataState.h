#pragma once

#include <optional>

#include "game/Sources/Runtime/System/Analytics/SendGameStartAnalyticsCommand.h"
#include "game/Sources/Runtime/_FuturePackages/BehaviorTree/State/ValueState.h"

namespace Client::Runtime::Analytics {

// The pending Game_Start: set by the flow that opens a level, consumed (and emptied) by the
// level's start-up. Empty at first; one for the whole application.
class GameStartAnalyticsDataState final : public ValueState<std::optional<SendGameStartAnalyticsCommand::EventData>> {};

} // namespace Client::Runtime::Analytics
