/*
 * Adds the popup's coins counter to the shared counters and binds the command by which the popup's
 * tree asks for the interstitial.
 */
#include "game/Sources/Runtime/Activities/AdBreak/AdBreakInstaller.h"

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyCounterViewStateContainer.h"
#include "game/Sources/Runtime/System/Ads/AdCommands.h"

namespace Client::Runtime {

void AdBreakInstaller::InstallBindings(Engine::DiContainer& container) {
    // Both the counter and the shared container are optional; the counter is added together with
    // its scene's name.
    if (m_currencyCounterViewState)
        if (const auto counters = container.TryResolve<SoftCurrencyCounterViewStateContainer>())
            counters->AddView(GetScene().Name(), m_currencyCounterViewState);
    container.Bind<GetInterstitialAdShowResultCommand>().AsSingle();
}

} // namespace Client::Runtime
