#pragma once

#include <filesystem>
#include <optional>

#include "engine/Di/Installer.h"

namespace Client::Runtime {

// Binds, each single: OpenRaceFromNotificationState, ShowLobbyRaceUpdateState,
// RaceBotsCheckupCommand, RaceBotsPromotionCommand and RaceService (also as IRaceService, and
// initialised by the container).
class RaceFeatureInstaller final : public Engine::IInstaller {
public:
    // folder: the persistent-data folder (default: the application's).
    explicit RaceFeatureInstaller(std::optional<std::filesystem::path> folder = std::nullopt) : m_folder(std::move(folder)) {}
    void InstallBindings(Engine::DiContainer& container) override;

private:
    std::optional<std::filesystem::path> m_folder;
};

} // namespace Client::Runtime
