/*
 * Chooses between the two looks of a tab button with a selector, which stops at its first child
 * that succeeds. Build captures the view and the services, and the nodes read the selected tab and
 * the lock when they run, so one built tree serves later selections too.
 */
#include "game/Sources/Runtime/Activities/Lobby/Navigation/LobbyNavigationButtonBehaviorTree.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/Lobby/Navigation/LobbyNavigationButtonView.h"
#include "game/Sources/Runtime/Activities/Lobby/Navigation/LobbyNavigationLocks.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

void LobbyNavigationButtonBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_selectedLobbyNavigationState, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_gameConfigurationProvider, container);
}

BehaviorTree::NodePtr LobbyNavigationButtonBehaviorTree::Build() {
    using BehaviorTree::NodeList;
    using TreeNodes::Action;
    using TreeNodes::Condition;
    const Engine::Ref<LobbyNavigationButtonView> view = m_view;
    const auto tab = m_selectedLobbyNavigationState;
    const auto profile = m_playerProfile;
    const auto game = m_gameConfigurationProvider;
    // Makes a node for one fixed outcome. It sets both objects in opposite directions, so
    // whichever look was shown before, the pair ends up consistent.
    const auto show = [view](bool selected) {
        return Action([view, selected] {
            const LobbyNavigationButtonView& button = Engine::Deref(view, "m_view");
            TreeNodes::SetActive(button.Active(), selected);
            TreeNodes::SetActive(button.Inactive(), !selected);
        });
    };
    // The lock test must come first: its success ends the selector with neither look touched, even
    // if the locked tab is the selected one. For the Home button while Shop is selected, the lock
    // test fails, the comparison fails its sequence, and show(false) runs.
    return std::make_shared<BehaviorTree::Selector>(NodeList{
        Condition([view, profile, game] {
            // The tab is compared first, so the league level is looked up only for the Leaderboard
            // button.
            return Engine::Deref(view, "m_view").Tab() == LobbyNavigation::Leaderboard && LobbyNavigationLocks::LeaderboardLocked(profile, game);
        }),
        std::make_shared<BehaviorTree::Sequence>(NodeList{
            Condition([view, tab] { return Engine::Deref(tab, "m_selectedLobbyNavigationState").Value() == Engine::Deref(view, "m_view").Tab(); }),
            show(true),
        }),
        show(false),
    });
}

} // namespace Client::Runtime
