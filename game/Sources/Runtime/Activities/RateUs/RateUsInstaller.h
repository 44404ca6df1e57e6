#pragma once

#include "engine/Di/Installer.h"

namespace Client::Runtime {

// The rate-us popup's services for the run: the review manager (the scripted stand-in: no
// store exists here), the one StoreReviewService over it, and the support configuration
// unless another installer bound it first.
class RateUsInstaller final : public Engine::IInstaller {
public:
    void InstallBindings(Engine::DiContainer& container) override;
};

} // namespace Client::Runtime
