/*
 * Registers the lobby's coins counter with the shared counters' container, then binds the view and
 * the lobby's states for other objects to resolve.
 */
#include "game/Sources/Runtime/Activities/Lobby/LobbyInstaller.h"

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/Lobby/States/SelectedChapterState.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyCounterViewStateContainer.h"
#include "game/Sources/Runtime/System/State/LobbyStates.h"

namespace Client::Runtime {

void LobbyInstaller::InstallBindings(Engine::DiContainer& container) {
    if (!m_softCurrencyCounterViewStateContainer)
        m_softCurrencyCounterViewStateContainer = container.TryResolve<SoftCurrencyCounterViewStateContainer>();
    // Comes after the lookup, so a container set beforehand and a resolved one are treated alike.
    // If either piece is missing, the counter stays unregistered but the bindings below are still
    // made.
    if (m_softCurrencyCounterViewStateContainer && m_currencyCounterViewState)
        m_softCurrencyCounterViewStateContainer->AddView(GetScene().Name(), m_currencyCounterViewState);
    if (m_softCurrencyView)
        container.Bind<SoftCurrencyView>().FromInstance(m_softCurrencyView);
    // AsSingle shares one instance among all who resolve it, so writers and readers see the same
    // state.
    container.Bind<ShowLobbyNavigationEffectsState>().AsSingle();
    container.Bind<LobbyNavigationBlockState>().AsSingle();
    container.Bind<SelectedChapterState>().AsSingle();
}

} // namespace Client::Runtime
