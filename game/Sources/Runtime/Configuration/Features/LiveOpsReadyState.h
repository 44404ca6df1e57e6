#pragma once

#include "game/Sources/Runtime/_FuturePackages/BehaviorTree/State/ValueState.h"

namespace Client::Runtime {

// True once the live-operations start has ended (also after a failure or a time-out).
class LiveOpsReadyState final : public ValueState<bool> {
public:
    using ValueState::ValueState;
};

// The error of the providers fed by live operations when read before that.
inline constexpr const char* LiveOpsNotReadyMessage =
    "LTEs configurations wasn't downloaded yet. Configuration provider should not be used before "
    "LiveOpsEventsService finish configurations download";

} // namespace Client::Runtime
