#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/Shared/LevelEnd/ExitToLobbyBehaviorTree.h"
#include "game/Sources/Runtime/System/Interfaces/LevelEndServices.h"
#include "game/Sources/Runtime/System/State/ExitToLobbySourceState.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The level's lives popup home button: the level in progress saved (a failure is logged and
// the way home goes on), the popup hidden, ExitToLobbySourceState NoLives, ExitToLobbyBehaviorTree
// started on its own instruction. Services left unset are resolved from the scene.
class LivesPanelGoToHomeBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::GameObject> m_livesPopup;
    Engine::Ref<ExitToLobbyBehaviorTree> m_exitToLobbyBehaviorTree;
    std::shared_ptr<ILevelFileCommands> m_levelFileCommands;
    std::shared_ptr<ExitToLobbySourceState> m_exitToLobbySourceState;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LivesPanelGoToHomeBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_livesPopup);
        map.Remap(m_exitToLobbyBehaviorTree);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
