/*
 * Hands the popup's coins counter to the shared counters under the scene's name; without a counter
 * set, or without the shared counters bound, it does nothing.
 */
#include "game/Sources/Runtime/Activities/WinnersWheel/Popup/WinnersWheelInstaller.h"

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyCounterViewStateContainer.h"

namespace Client::Runtime {

void WinnersWheelInstaller::InstallBindings(Engine::DiContainer& container) {
    if (m_currencyCounterViewState)
        if (const auto counters = container.TryResolve<SoftCurrencyCounterViewStateContainer>())
            counters->AddView(GetScene().Name(), m_currencyCounterViewState);
}

} // namespace Client::Runtime
