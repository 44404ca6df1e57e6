#pragma once

#include "engine/Di/Installer.h"

namespace Client::Runtime {

// Binds DailyChallengeDateState and ShowDailyChallengeWindowState, each single, unless the
// container already has them. Installed in the application context: the game field reads the
// date after the calendar window is unloaded.
class DailyChallengeInstaller final : public Engine::IInstaller {
public:
    void InstallBindings(Engine::DiContainer& container) override;
};

} // namespace Client::Runtime
