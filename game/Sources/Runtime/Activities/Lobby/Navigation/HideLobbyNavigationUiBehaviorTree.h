#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

// Plays the effect that hides the navigation bar's panel, without waiting for it.
class HideLobbyNavigationUiBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Effects::Effect<>> m_hidePanelEffect;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<HideLobbyNavigationUiBehaviorTree>(*this); }

protected:
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_hidePanelEffect); }
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
