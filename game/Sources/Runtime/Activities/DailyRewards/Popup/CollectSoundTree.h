#pragma once

#include <memory>

#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/EffectEntries.h"

namespace Client::Runtime {

// The popup's collect sound as a tree, for the claims' collect-sound runner: plays `m_sound`
// and succeeds when it has played. Without a sound it succeeds at once.
class CollectSoundTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Effects::EffectRef m_sound;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CollectSoundTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        ComponentBehaviorTree::RemapReferences(map);
        map.Remap(m_sound);
    }

protected:
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
