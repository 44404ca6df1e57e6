/*
 * Leaves the level for the lobby from the lives popup, as one sequence built from shared
 * settings-popup nodes. Inject fills in the exit tree and services that were not set by hand, and
 * Build then hands them to the nodes.
 */
#include "game/Sources/Runtime/Activities/LivesPopup/LivesPanelGoToHomeBehaviorTree.h"

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/Shared/Settings/SettingsPopupNodes.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

void LivesPanelGoToHomeBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_exitToLobbyBehaviorTree, container);
    Engine::ResolveIfUnset(m_levelFileCommands, container);
    Engine::ResolveIfUnset(m_exitToLobbySourceState, container);
}

BehaviorTree::NodePtr LivesPanelGoToHomeBehaviorTree::Build() {
    // The save comes first, while the level is still there to be written, and the exit last, since
    // it leaves the level.
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        SettingsPopupNodes::SaveLevel(m_levelFileCommands),
        TreeNodes::Action([popup = m_livesPopup] { TreeNodes::SetActive(popup, false); }),
        SettingsPopupNodes::ExitToLobby(m_exitToLobbySourceState, LevelExitSource::NoLives, m_exitToLobbyBehaviorTree),
    });
}

} // namespace Client::Runtime
