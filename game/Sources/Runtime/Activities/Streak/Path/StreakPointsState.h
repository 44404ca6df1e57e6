#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakPointView.h"
#include "packages/behaviortree-engine/Core/State/ComponentStateList.h"

namespace Client::Runtime {

// The laid-out path: entry n is the point of n wins (0 the first point, a milestone's point at
// its target), milestone points held through their base.
class StreakPointsState final : public BehaviorTree::Engine::ComponentStateList<Engine::Ref<StreakPointView>> {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<StreakPointsState>(*this); }
};

} // namespace Client::Runtime
