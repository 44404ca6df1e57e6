#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/RestartLevelPopup/RestartLevelPopupView.h"
#include "game/Sources/Runtime/System/State/LevelStates.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The level's close of the restart popup: while the level is lost the game-over popup's show
// tree first (its failure is logged and the popup still closes); then the content hidden.
class HideRestartLevelPopupBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<RestartLevelPopupView> m_popupView;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_gameOverPopupTree;
    std::shared_ptr<LoseLevelState> m_loseLevelState;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<HideRestartLevelPopupBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_popupView);
        map.Remap(m_gameOverPopupTree);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
