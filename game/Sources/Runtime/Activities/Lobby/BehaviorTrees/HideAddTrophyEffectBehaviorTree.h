#pragma once

#include <memory>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

// Cleans up the trophy effects outside the lobby: when the active scene (its name taken at
// build) is not "Lobby", every trophy sprite effect completed in order, then the trophy and
// text effects' objects off. Always succeeds; in the lobby nothing happens.
class HideAddTrophyEffectBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::vector<Engine::Ref<Effects::Effect<>>> m_trophySprites;
    Engine::Ref<Engine::GameObject> m_trophyEffect;
    Engine::Ref<Engine::GameObject> m_textEffect;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<HideAddTrophyEffectBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        ComponentBehaviorTree::RemapReferences(map);
        for (auto& sprite : m_trophySprites) map.Remap(sprite);
        map.Remap(m_trophyEffect);
        map.Remap(m_textEffect);
    }

protected:
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
