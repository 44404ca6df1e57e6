/*
 * Declares the tree that hides the join screen. The view has to be assigned from outside, since
 * the class adds no injection of its own.
 */
#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Race/View/JoinScreenView.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {


// A button of the join screen: the join screen off.
class CloseJoinScreenBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<JoinScreenView> m_joinScreenView;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CloseJoinScreenBehaviorTree>(*this); }
    // Lets a cloned button hide the cloned screen instead of the original's.
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_joinScreenView); }

protected:
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
