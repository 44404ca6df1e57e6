#pragma once

#include "engine/Di/Installer.h"

namespace Client::Runtime {

// Binds one GetCachedInitCallResponseCommand as itself, IGetCachedInitCallResponseCommand and
// its command interface.
class GetCachedInitCallResponseInstaller final : public Engine::IInstaller {
public:
    void InstallBindings(Engine::DiContainer& container) override;
};

} // namespace Client::Runtime
