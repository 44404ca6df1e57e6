#pragma once

#include <memory>

#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// One action node writing into the profile's LastActiveTime the UTC time read when the tree
// is built. Hosted with m_disableCache set so that each run stamps its own time. The profile
// is injected unless set.
class SetLastActiveTimeBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<PlayerProfile> m_playerProfile;

    SetLastActiveTimeBehaviorTree() { m_disableCache = true; }
    SetLastActiveTimeBehaviorTree(const SetLastActiveTimeBehaviorTree& other)
        : ComponentBehaviorTree(other), m_playerProfile(other.m_playerProfile) {}
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<SetLastActiveTimeBehaviorTree>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
