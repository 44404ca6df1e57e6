/*
 * Declares a tree whose one action picks between two scene objects by the player's lives. The
 * objects are scene references that follow a clone, while the profile is injected and shared
 * between copies.
 */
#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The confirm button's hearts: with infinite lives the infinity mark instead of the minus-life.
class HeartRestartButtonBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::GameObject> m_minusLive;
    Engine::Ref<Engine::GameObject> m_infinityLives;
    // Resolved by Inject only when still unset, so a profile assigned beforehand is kept.
    std::shared_ptr<PlayerProfile> m_playerProfile;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<HeartRestartButtonBehaviorTree>(*this); }
    // Without this a cloned button would go on switching the marks of the object it was copied
    // from.
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_minusLive);
        map.Remap(m_infinityLives);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
