/*
 * Binds the popup scene's two timeout holders as singles and, when the component starts, hands the
 * popup's coins counter to the shared counters it looked up during injection.
 */
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/DailyRewardTimeoutsInstaller.h"

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/DailyRewardTimeoutStates.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyCounterViewStateContainer.h"

namespace Client::Runtime {

void DailyRewardTimeoutsInstaller::InstallBindings(Engine::DiContainer& container) {
    container.Bind<FreeDailyRewardTimeoutSecondsState>().AsSingle();
    container.Bind<RvDailyRewardsResetTimeoutSecondsState>().AsSingle();
}

void DailyRewardTimeoutsInstaller::Inject(Engine::DiContainer& container) {
    MonoInstaller::Inject(container);
    // An optional lookup: without shared counters the pointer stays null, which Start checks
    // before registering.
    m_counters = container.TryResolve<SoftCurrencyCounterViewStateContainer>();
}

void DailyRewardTimeoutsInstaller::Start() {
    if (m_currencyCounterViewState && m_counters) m_counters->AddView(GetScene().Name(), m_currencyCounterViewState);
}

} // namespace Client::Runtime
