#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Di/Installer.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/ISoftCurrencyCounterViewState.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyCounterViewState.h"

namespace Client::Runtime {

// The coins counters of the loaded screens, by scene name; one for the whole run. A scene
// registers its counter when it is installed; registering a name again replaces its counter
// in the name's first place (a scene loaded anew). A counter whose scene is gone counts as
// none: it is never written to and never read.
// As a counter itself: Value reads the first live counter (0 without one), a write goes to
// every live counter in order, WorldPosition is the first live counter's (the origin without
// one).
class SoftCurrencyCounterViewStateContainer final : public ISoftCurrencyCounterViewState {
public:
    void AddView(const std::string& sceneName, Engine::Ref<SoftCurrencyCounterViewState> viewState);
    // The counter of a scene; none when the scene registered none or it is gone.
    Engine::Ref<SoftCurrencyCounterViewState> Find(const std::string& sceneName) const;
    // Every registered counter still alive, in the order of first registration.
    std::vector<Engine::Ref<SoftCurrencyCounterViewState>> Views() const;

    int Value() const override;
    void SetValue(int value) override;
    Engine::Vector3 WorldPosition() const override;

private:
    Engine::Ref<SoftCurrencyCounterViewState> First() const;

    std::vector<std::pair<std::string, Engine::Ref<SoftCurrencyCounterViewState>>> m_views;
};

// Binds the one container, in the application context, as itself and as the counter that
// trees write the new balance to.
class SoftCurrencyInstaller final : public Engine::IInstaller {
public:
    void InstallBindings(Engine::DiContainer& container) override;
};

} // namespace Client::Runtime
