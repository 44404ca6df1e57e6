#pragma once

#include "engine/Di/Installer.h"

namespace Client::Runtime {

// One GetWinnersWheelCurrentConfigurationCommand (also as IWinnersWheelConfigurations), one
// ShowLobbyWinnersWheelUpdateState and one WinnersWheelActiveState for the run, so the level
// payout, the lobby and the wheel popup share them.
class WinnersWheelFeatureInstaller final : public Engine::IInstaller {
public:
    void InstallBindings(Engine::DiContainer& container) override;
};

} // namespace Client::Runtime
