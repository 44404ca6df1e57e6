/*
 * Builds a two-way choice: the selector tries the Leaderboard branch first and falls through to
 * showing the interface when its condition fails.
 */
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/OnLobbyNavigationSwitchBehaviorTree.h"

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/Lobby/Shared/LobbyNodes.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

void OnLobbyNavigationSwitchBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    if (!m_selectedLobbyNavigationState) m_selectedLobbyNavigationState = container.TryResolve<SelectedLobbyNavigationState>();
}

BehaviorTree::NodePtr OnLobbyNavigationSwitchBehaviorTree::Build() {
    using namespace LobbyNodes;
    using BehaviorTree::NodeList;
    const auto tab = m_selectedLobbyNavigationState;
    // Makes a step with the wanted setting fixed at build; both group flags move together.
    const auto hitTested = [group = m_interfaceGroup](bool on) {
        return Action([group, on] {
            if (!group) return;
            group->SetBlocksRaycasts(on);
            group->SetInteractable(on);
        });
    };
    // An absent tab state fails the condition too, so the interface is shown by default. Input is
    // restored before the show effect starts, not after it ends.
    return std::make_shared<BehaviorTree::Selector>(NodeList{
        std::make_shared<BehaviorTree::Sequence>(NodeList{
            Condition([tab] { return tab && tab->Value() == LobbyNavigation::Leaderboard; }),
            hitTested(false),
            Play(m_hideUi),
        }),
        std::make_shared<BehaviorTree::Sequence>(NodeList{hitTested(true), Play(m_showUi), WaitWhilePlaying(m_showUi)}),
    });
}

} // namespace Client::Runtime
