#pragma once

#include <memory>

#include "engine/Di/Installer.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyCounterViewState.h"

namespace Client::Runtime {

// The "WinnersWheel" scene's installer: registers the popup's coins counter in the shared
// counters under the scene's name, so the coins a spin pays reach it.
class WinnersWheelInstaller final : public Engine::MonoInstaller {
public:
    Engine::Ref<SoftCurrencyCounterViewState> m_currencyCounterViewState;

    void InstallBindings(Engine::DiContainer& container) override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<WinnersWheelInstaller>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_currencyCounterViewState); }
};

} // namespace Client::Runtime
