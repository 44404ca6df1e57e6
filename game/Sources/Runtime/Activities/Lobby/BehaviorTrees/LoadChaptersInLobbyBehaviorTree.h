#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/LoadChaptersBehaviorTree.h"
#include "game/Sources/Runtime/System/AssetBundle/LoadAssetBundlesBehaviorTree.h"
#include "game/Sources/Runtime/System/State/ActivityStates.h"

namespace Client::Runtime {

// The lobby's start (a sequence): after another activity (SwitchedFromDifferentActivityState
// read when the tree starts) the chapters load; then the asset-bundle tree, which warms every
// chapter's theme and runs the lobby's entry. A failed step fails the tree. The state is
// injected unless set.
class LoadChaptersInLobbyBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<LoadChaptersBehaviorTree> m_loadChaptersBehaviorTree;
    Engine::Ref<LoadAssetBundlesBehaviorTree> m_loadAssetBundlesBehaviorTree;
    std::shared_ptr<SwitchedFromDifferentActivityState> m_switchedFromDifferentActivityState;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LoadChaptersInLobbyBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        ComponentBehaviorTree::RemapReferences(map);
        map.Remap(m_loadChaptersBehaviorTree);
        map.Remap(m_loadAssetBundlesBehaviorTree);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
