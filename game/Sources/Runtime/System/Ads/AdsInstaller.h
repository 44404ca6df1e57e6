#pragma once

#include "engine/Di/Installer.h"

namespace Client::Runtime {

// One RetryAdLoadingState for the run, so the rewarded-video flow and the "AdLoading" popup's
// trees see the same one. The flow itself is a component of the scenes that run it.
class AdsInstaller final : public Engine::IInstaller {
public:
    void InstallBindings(Engine::DiContainer& container) override;
};

} // namespace Client::Runtime
