#pragma once

#include <filesystem>
#include <optional>

#include "engine/Di/Installer.h"

namespace Client::Runtime {

// Binds ConfigurationsVersionChecker and the five reset commands, each a single instance.
// They resolve, when first used: the profile, the five feature providers, IStreakService,
// IRaceService, IWeeklyQuestsService, ICreateLeagueCommand and IProfileAnalytics. Snapshots
// and "saved_leaderboard" are looked up in the application's persistent-data folder unless
// a folder is given.
class ConfigurationCoincidenceCheckerInstaller final : public Engine::IInstaller {
public:
    ConfigurationCoincidenceCheckerInstaller() = default;
    explicit ConfigurationCoincidenceCheckerInstaller(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    void InstallBindings(Engine::DiContainer& container) override;

private:
    std::optional<std::filesystem::path> m_folder;
};

} // namespace Client::Runtime
