#pragma once

#include <memory>
#include <string>

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/behaviortree-engine/Core/Runners/BaseRunner.h"
#include "packages/behaviortree-engine/Core/Runners/EventSubscription.h"

namespace Client::Runtime {

// While enabled, runs its tree at every Changed of a state of the shop screen; a change while
// the tree still runs restarts it, so the last one decides. The tree is asserted present on
// wake; the state is injected unless set.
template <typename TState>
class ShopStateRunner : public BehaviorTree::Engine::BaseRunner {
public:
    std::shared_ptr<TState> m_state;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_tree;

    void RemapReferences(const Engine::CloneMap& map) override {
        BaseRunner::RemapReferences(map);
        map.Remap(m_tree);
    }

protected:
    explicit ShopStateRunner(const char* name) : m_name(name) { m_stopOnRepeat = true; }

    void Inject(Engine::DiContainer& container) override {
        BaseRunner::Inject(container);
        Engine::ResolveIfUnset(m_state, container);
    }
    void Awake() override {
        if (!m_tree) throw Engine::ArgumentNullError(std::string(m_name) + " m_tree is not set.");
    }
    void OnEnable() override {
        if (!m_state) return;
        Engine::Ref<ShopStateRunner> self(*this);
        m_changed.Subscribe(m_state->Changed, [self](const auto&...) {
            if (self && self->Wanted()) self->Execute();
        });
    }
    void OnDisable() override { m_changed.Unsubscribe(); }
    // Whether the state's current value calls for a run.
    virtual bool Wanted() const { return true; }
    BehaviorTree::NodePtr Tree() override { return Engine::Deref(m_tree, "m_tree").Execute(); }

private:
    const char* m_name;
    BehaviorTree::Engine::Detail::EventSubscription m_changed;
};

} // namespace Client::Runtime
