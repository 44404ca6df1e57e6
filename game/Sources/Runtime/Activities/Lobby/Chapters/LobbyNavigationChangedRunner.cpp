/*
 * Ties a tree runner to the selected lobby tab: Inject finds the state, OnEnable subscribes to it,
 * and each change runs the tree without looking at the new tab.
 */
#include "game/Sources/Runtime/Activities/Lobby/Chapters/LobbyNavigationChangedRunner.h"

#include "engine/Di/DiContainer.h"

namespace Client::Runtime {

void LobbyNavigationChangedRunner::Inject(Engine::DiContainer& container) {
    PlainTreeRunner::Inject(container);
    if (!m_selectedLobbyNavigationState) m_selectedLobbyNavigationState = container.TryResolve<SelectedLobbyNavigationState>();
}

void LobbyNavigationChangedRunner::OnEnable() {
    if (!m_selectedLobbyNavigationState) return;
    // The callback tests a Ref instead of using this, so a change that arrives after the component
    // is gone runs nothing.
    Engine::Ref<LobbyNavigationChangedRunner> self(*this);
    m_changed.Subscribe(m_selectedLobbyNavigationState->Changed, [self](LobbyNavigation) {
        if (self) self->Execute();
    });
}

} // namespace Client::Runtime
