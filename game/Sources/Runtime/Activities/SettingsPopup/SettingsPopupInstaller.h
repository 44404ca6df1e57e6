#pragma once

#include "engine/Di/Installer.h"

namespace Client::Runtime {

// The application's services of the settings popup: the SupportConfig read from its built-in
// resource, and the support desk (its stand-in).
class SettingsPopupInstaller final : public Engine::IInstaller {
public:
    void InstallBindings(Engine::DiContainer& container) override;
};

} // namespace Client::Runtime
