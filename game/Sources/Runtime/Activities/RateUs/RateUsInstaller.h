#pragma once

#include "engine/Di/Installer.h"

namespace Client::Runtime {

// The rate-us popup's services for the run: the review manager (the scripted stand-in: no
// store exists here) and the one StoreReviewService over it.
class RateUsInstaller final : public Engine::IInstaller {
public:
    void InstallBindings(Engine::DiContainer& container) override;
};

} // namespace Client::Runtime
