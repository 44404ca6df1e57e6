/*
 * Hides or shows a set of canvas groups together, depending on two lobby states that are read anew
 * at each Apply.
 */
#include "game/Sources/Runtime/Activities/Lobby/Shared/LobbyControlsOverScreens.h"

#include "engine/Di/DiContainer.h"

namespace Client::Runtime {

void LobbyControlsOverScreens::Inject(Engine::DiContainer& container) {
    if (!m_shopActiveState) m_shopActiveState = container.TryResolve<ShopActiveState>();
    if (!m_selectedLobbyNavigationState) m_selectedLobbyNavigationState = container.TryResolve<SelectedLobbyNavigationState>();
}

// A state that could not be resolved counts as not covering, so the controls stay visible without
// it.
bool LobbyControlsOverScreens::Covered() const {
    if (m_shopActiveState && m_shopActiveState->Value()) return true;
    return m_selectedLobbyNavigationState && m_selectedLobbyNavigationState->Value() == LobbyNavigation::Leaderboard;
}

// Runs at Start and at every Update, so alpha or input flags set on these groups elsewhere last
// only until the next call.
void LobbyControlsOverScreens::Apply() {
    const bool shown = !Covered();
    for (const auto& group : m_groups) {
        if (!group) continue;
        group->SetAlpha(shown ? 1.0f : 0.0f);
        group->SetInteractable(shown);
        group->SetBlocksRaycasts(shown);
    }
}

} // namespace Client::Runtime
