#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// Empties the league list before a rebuild: both separators back under m_separatorTransform
// (world position kept) and hidden, then every active row view under the content (collected
// when the step runs) destroyed.
class LeaderboardLeagueClearItemsBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::Transform> m_contentTransform;
    Engine::Ref<Engine::Transform> m_separatorTransform;
    Engine::Ref<Engine::GameObject> m_promotionSeparator;
    Engine::Ref<Engine::GameObject> m_demotionSeparator;

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<LeaderboardLeagueClearItemsBehaviorTree>(*this);
    }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_contentTransform);
        map.Remap(m_separatorTransform);
        map.Remap(m_promotionSeparator);
        map.Remap(m_demotionSeparator);
    }

protected:
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
