/*
 * Applies the league lock to the tab's objects in one action. Build only captures the references
 * and services, so the lock is worked out again at each run of the node and follows the profile's
 * progress.
 */
#include "game/Sources/Runtime/Activities/Lobby/Navigation/Leaderboard/LeaderboardNavigationButtonUnlockBehaviorTree.h"

#include <string>

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/Lobby/Navigation/LobbyNavigationButtonView.h"
#include "game/Sources/Runtime/Activities/Lobby/Navigation/LobbyNavigationLocks.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {

void LeaderboardNavigationButtonUnlockBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_gameConfigurationProvider, container);
}

BehaviorTree::NodePtr LeaderboardNavigationButtonUnlockBehaviorTree::Build() {
    return TreeNodes::Action([icon = m_lockedIcon, view = m_view, label = m_unlockLevelText, profile = m_playerProfile,
                              game = m_gameConfigurationProvider] {
        // One reading serves the icon, the button and the look, so they cannot disagree within a
        // run.
        const bool locked = LobbyNavigationLocks::LeaderboardLocked(profile, game);
        TreeNodes::SetActive(icon, locked);
        if (locked && label) label->SetText("LVL " + std::to_string(LobbyNavigationLocks::LeagueUnlockLevel(game)));
        // The icon and label do not need the view and are already updated when it is unset.
        if (!view) return;
        if (view->SelectButton()) view->SelectButton()->SetInteractable(!locked);
        // LobbyNavigationButtonBehaviorTree skips a locked Leaderboard tab, so the Inactive look
        // has to be hidden here.
        TreeNodes::SetActive(view->Inactive(), !locked);
    });
}

} // namespace Client::Runtime
