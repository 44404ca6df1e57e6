#include "game/Sources/Runtime/Activities/LivesPopup/LivesPanelGoToHomeBehaviorTree.h"

#include <stdexcept>

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/GameField/LevelEnd/LoggedStep.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree-engine/Extensions/BehaviorTreeExtensions.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"

namespace Client::Runtime {

void LivesPanelGoToHomeBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_exitToLobbyBehaviorTree, container);
    Engine::ResolveIfUnset(m_levelFileCommands, container);
    Engine::ResolveIfUnset(m_exitToLobbySourceState, container);
}

BehaviorTree::NodePtr LivesPanelGoToHomeBehaviorTree::Build() {
    BehaviorTree::NodeList steps{
        std::make_shared<BehaviorTree::AlwaysSuccess>(std::make_shared<LoggedStep>("Level save", [file = m_levelFileCommands] {
            if (!file) throw std::runtime_error("no level file command");
            file->SaveLevel();
        })),
        TreeNodes::Action([popup = m_livesPopup] { TreeNodes::SetActive(popup, false); }),
        TreeNodes::Action([source = m_exitToLobbySourceState] {
            if (source) source->SetValue(LevelExitSource::NoLives);
        }),
    };
    if (m_exitToLobbyBehaviorTree)
        steps.push_back(BehaviorTree::Engine::BehaviorTreeExtensions::RunWithOwnInstruction(
            Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(m_exitToLobbyBehaviorTree.Get())));
    else
        steps.push_back(TreeNodes::Action([] { Engine::Log::Error("LivesPanelGoToHomeBehaviorTree: no exit tree"); }));
    return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
}

} // namespace Client::Runtime
