#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Lobby/States/SelectedChapterState.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/behaviortree-engine/Core/Runners/BaseRunner.h"
#include "packages/behaviortree-engine/Core/Runners/EventSubscription.h"

namespace Client::Runtime {

// While enabled, runs its chapter tree, built anew with the selected chapter, at every
// SelectedChapterState change but the first one of its life (the chapter view's first write
// at lobby entry only arms it). The state is injected unless set.
class SelectedChapterChangedRunner final : public BehaviorTree::Engine::BaseRunner {
public:
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<int>> m_tree;
    std::shared_ptr<SelectedChapterState> m_selectedChapterState;

    bool Armed() const noexcept { return m_armed; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<SelectedChapterChangedRunner>(*this); }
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
    bool m_armed = false;
};

} // namespace Client::Runtime
