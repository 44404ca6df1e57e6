#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Di/Installer.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Lobby/SoftCurrency/SoftCurrencyCounterViewState.h"

namespace Client::Runtime {

// The coins counters of the loaded screens, by scene name; one for the whole run. A scene
// registers its counter when it is installed; registering a name again replaces its counter
// (a scene loaded anew), and a counter whose scene is gone reads as none.
class SoftCurrencyCounterViewStateContainer final {
public:
    void AddView(const std::string& sceneName, Engine::Ref<SoftCurrencyCounterViewState> viewState);
    // The counter of a scene; none when the scene registered none or it is gone.
    Engine::Ref<SoftCurrencyCounterViewState> Find(const std::string& sceneName) const;
    // Every registered counter still alive, in the order of first registration.
    std::vector<Engine::Ref<SoftCurrencyCounterViewState>> Views() const;

private:
    std::vector<std::pair<std::string, Engine::Ref<SoftCurrencyCounterViewState>>> m_views;
};

// Binds the one container, in the application context.
class SoftCurrencyInstaller final : public Engine::IInstaller {
public:
    void InstallBindings(Engine::DiContainer& container) override;
};

} // namespace Client::Runtime
