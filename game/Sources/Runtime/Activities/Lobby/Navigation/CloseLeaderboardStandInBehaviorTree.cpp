#include "game/Sources/Runtime/Activities/Lobby/Navigation/CloseLeaderboardStandInBehaviorTree.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/Lobby/Navigation/LeaderboardStandInScene.h"
#include "game/Sources/Runtime/System/State/LobbyStates.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree/Core/Nodes/BehaviorTreeIf.h"

namespace Client::Runtime {

void CloseLeaderboardStandInBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_selectedLobbyNavigationState, container);
    Engine::ResolveIfUnset(m_sceneLoader, container);
}

BehaviorTree::NodePtr CloseLeaderboardStandInBehaviorTree::Build() {
    const auto tab = m_selectedLobbyNavigationState;
    auto openedByTheTab = TreeNodes::Condition(
        [tab] { return tab && tab->Value() == LobbyNavigation::Leaderboard; });
    // The unload node is created here even when the Then branch will be taken, so m_sceneLoader
    // must be set before Build. An unset tab state makes the condition false, so the Then action
    // never dereferences null.
    return BehaviorTree::BehaviorTreeIf::Create(openedByTheTab)
        ->Then(TreeNodes::Action([tab] { tab->SetValue(LobbyNavigation::Home); }))
        ->Else(Engine::Deref(m_sceneLoader, "m_sceneLoader").UnloadScene(LeaderboardStandInScene::Name));
}

} // namespace Client::Runtime
