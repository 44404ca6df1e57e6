#pragma once

#include "engine/Di/Installer.h"

namespace Client::Runtime {

// The application's services of the settings and profile popups: the SupportConfig read from
// its built-in resource, the support desk (its stand-in) and the bad-word filter.
class SettingsPopupInstaller final : public Engine::IInstaller {
public:
    void InstallBindings(Engine::DiContainer& container) override;
};

} // namespace Client::Runtime
