#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/behaviortree-engine/Core/Runners/BaseRunner.h"
#include "packages/behaviortree-engine/Core/Runners/EventSubscription.h"

namespace Client::Runtime {

class ShopInputBlockedState;

// While enabled, runs its tree at every write of ShopInputBlockedState, equal value or not;
// a write while the tree still runs restarts it, so the last write decides. The tree is
// asserted present on wake; the state is injected unless set.
class ShopIputBlockerRunner final : public BehaviorTree::Engine::BaseRunner {
public:
    std::shared_ptr<ShopInputBlockedState> m_shopInputBlockedState;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_tree;

    ShopIputBlockerRunner() { m_stopOnRepeat = true; }
    ShopIputBlockerRunner(const ShopIputBlockerRunner&) = default;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShopIputBlockerRunner>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        BaseRunner::RemapReferences(map);
        map.Remap(m_tree);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { m_written.Unsubscribe(); }
    BehaviorTree::NodePtr Tree() override;

private:
    BehaviorTree::Engine::Detail::EventSubscription m_written;
};

} // namespace Client::Runtime
