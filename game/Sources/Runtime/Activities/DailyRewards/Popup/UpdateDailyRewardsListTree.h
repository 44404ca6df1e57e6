#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// Redraws the video items from the record: the activation trees below the list's parent
// that are active in the hierarchy, collected when the tree is built, run one after another.
// Built afresh at every run.
class UpdateDailyRewardsListTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::Transform> m_listParent;

    UpdateDailyRewardsListTree() { m_disableCache = true; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<UpdateDailyRewardsListTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_listParent); }

protected:
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
