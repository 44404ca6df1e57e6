#pragma once

#include <memory>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

// The star tapped, n counted from 1 (built per tap: the cache is off). A sequence: every show
// effect completed, every hide effect completed, then for each star k from 0 its show effect
// started when k < n and the star is off, else its hide effect when the star is on; the effects
// are not awaited. A show effect turns its star on, a hide effect off. Always Success.
class SelectStarBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<int> {
public:
    std::vector<Engine::Ref<Engine::GameObject>> m_stars;
    std::vector<Engine::Ref<Effects::Effect<>>> m_showStarEffects;
    std::vector<Engine::Ref<Effects::Effect<>>> m_hideStarEffects;

    SelectStarBehaviorTree() { m_disableCache = true; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<SelectStarBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    BehaviorTree::NodePtr Build(int n) override;
};

} // namespace Client::Runtime
