/*
 * Declares a button's tree that holds one effect reference and plays it.
 */
#pragma once

#include <memory>

#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/EffectEntries.h"

namespace Client::Runtime {

// The reward popup's collect button: plays the popup's hide effect, Success.
class CloseWinnersWheelRewardBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Effects::EffectRef m_hidePopupEffect;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CloseWinnersWheelRewardBehaviorTree>(*this); }
    // Clone copies the reference as it stands, so it still points at the source's effect until
    // this call maps it to the clone's own.
    void RemapReferences(const Engine::CloneMap& map) override {
        ComponentBehaviorTree::RemapReferences(map);
        map.Remap(m_hidePopupEffect);
    }

protected:
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
