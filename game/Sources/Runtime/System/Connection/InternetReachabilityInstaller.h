#pragma once

#include "engine/Di/Installer.h"

namespace Client::Runtime {

// One CheckInternetConnectionCommand as ICheckInternetConnectionCommand, and one
// ConnectionLostState.
class InternetReachabilityInstaller final : public Engine::IInstaller {
public:
    void InstallBindings(Engine::DiContainer& container) override;
};

} // namespace Client::Runtime
