#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/Lobby/SwipeDetection/SwipeDirection.h"
#include "game/Sources/Runtime/Activities/Lobby/Shared/StateChangedRunner.h"

namespace Client::Runtime {

// Runs its tree (SwipeDetectionBehaviorTree) at every SwipeDetectionState change.
class SwipeDetectionRunner final : public StateChangedRunner<SwipeDetectionState> {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<SwipeDetectionRunner>(*this); }
};

} // namespace Client::Runtime
