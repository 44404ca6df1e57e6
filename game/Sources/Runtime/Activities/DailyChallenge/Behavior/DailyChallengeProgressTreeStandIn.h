#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/IDailyChallengeProgressTree.h"
#include "packages/behaviortree/Core/Decorators/ReturnSuccess.h"

namespace Client::Runtime {

// The window's progress tree until the milestone track is built: succeeds at once.
class DailyChallengeProgressTreeStandIn final : public Engine::Behaviour, public IDailyChallengeProgressTree {
public:
    BehaviorTree::NodePtr ProgressTree() override { return std::make_shared<BehaviorTree::ReturnSuccess>(); }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<DailyChallengeProgressTreeStandIn>(*this); }
};

} // namespace Client::Runtime
