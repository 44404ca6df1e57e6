#pragma once

#include <memory>

#include "engine/Di/Installer.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyCounterViewState.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyView.h"

namespace Client::Runtime {

class SoftCurrencyCounterViewStateContainer;

// The "Lobby" scene's installer: the scene's SoftCurrencyView and one ShowLobbyNavigationEffectsState,
// LobbyNavigationBlockState and SelectedChapterState per lobby load. Its coins counter is
// registered with the counters' container (injected unless set) under its scene's name.
class LobbyInstaller final : public Engine::MonoInstaller {
public:
    Engine::Ref<SoftCurrencyView> m_softCurrencyView;
    Engine::Ref<SoftCurrencyCounterViewState> m_currencyCounterViewState;
    std::shared_ptr<SoftCurrencyCounterViewStateContainer> m_softCurrencyCounterViewStateContainer;

    void InstallBindings(Engine::DiContainer& container) override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LobbyInstaller>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_softCurrencyView);
        map.Remap(m_currencyCounterViewState);
    }
};

} // namespace Client::Runtime
