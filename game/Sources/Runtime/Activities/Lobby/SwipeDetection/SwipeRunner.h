#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Lobby/SwipeDetection/SwipeDirection.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/behaviortree-engine/Core/Runners/EventSubscription.h"
#include "packages/behaviortree-engine/Core/Runners/BaseRunner.h"

namespace Client::Runtime {

// While enabled, runs its tree at every SwipeDirectionState change, built with the current
// direction (the tree component's cache is turned off at each run, so each run sees its own
// direction). Without a tree it listens to nothing. The state is injected
// unless set.
class SwipeRunner final : public BehaviorTree::Engine::BaseRunner {
public:
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<SwipeDirection>> m_tree;
    std::shared_ptr<SwipeDirectionState> m_swipeDirectionState;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<SwipeRunner>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        BaseRunner::RemapReferences(map);
        map.Remap(m_tree);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    void OnEnable() override;
    void OnDisable() override { m_changed.Unsubscribe(); }
    BehaviorTree::NodePtr Tree() override;

private:
    BehaviorTree::Engine::Detail::EventSubscription m_changed;
};

} // namespace Client::Runtime
