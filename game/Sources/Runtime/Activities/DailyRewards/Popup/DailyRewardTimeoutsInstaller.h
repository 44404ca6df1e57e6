#pragma once

#include <memory>

#include "engine/Di/Installer.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyCounterViewState.h"

namespace Client::Runtime {

class SoftCurrencyCounterViewStateContainer;

// The "DailyRewardsPopup" scene's installer: binds FreeDailyRewardTimeoutSecondsState and
// RvDailyRewardsResetTimeoutSecondsState, each single in the popup's scene; when the
// component starts it registers the popup's coins counter in the shared counters under the
// scene's name (no counter set, or no shared counters: nothing).
class DailyRewardTimeoutsInstaller final : public Engine::MonoInstaller {
public:
    Engine::Ref<SoftCurrencyCounterViewState> m_currencyCounterViewState;

    void InstallBindings(Engine::DiContainer& container) override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<DailyRewardTimeoutsInstaller>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_currencyCounterViewState); }

protected:
    void Inject(Engine::DiContainer& container) override;
    void Start() override;

private:
    std::shared_ptr<SoftCurrencyCounterViewStateContainer> m_counters;
};

} // namespace Client::Runtime
