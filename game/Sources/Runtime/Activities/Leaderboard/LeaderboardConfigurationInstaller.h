#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/Di/Installer.h"
#include "game/Sources/Runtime/Configuration/Features/LeaderboardInstallers.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"

namespace Client::Runtime {

// Binds, each single: the built-in GlobalLeaderboardConfiguration (a missing one logs "Failed
// to load JSON file: GlobalLeaderboardConfiguration" and is not bound), the leagues provider,
// the bots' Beta weights, the league bots' promotion and check-up commands, the table's file
// (LeaderboardSaveFile), CreateLeagueCommand (also as ICreateLeagueCommand) and
// AddLeaderboardLeagueScoreCommand (also as ILeagueScore). The leagues provider reads the
// downloaded record through the given function, else from the context's
// DownloadedConfigurations (standing alone when none is bound).
class LeaderboardConfigurationInstaller final : public Engine::IInstaller {
public:
    // folder: the persistent-data folder (default: the application's).
    explicit LeaderboardConfigurationInstaller(std::optional<std::filesystem::path> folder = std::nullopt,
                                               LeaguesConfigurationProvider::Downloaded downloaded = {})
        : m_folder(std::move(folder)), m_downloaded(std::move(downloaded)) {}
    void InstallBindings(Engine::DiContainer& container) override;

    // The start-up's leaderboard provider (LeaderboardSaveInstaller's factory): a
    // LeaderboardSaveProvider over what the context binds.
    static std::shared_ptr<ILeaderboardSaveProvider> MakeProvider(Engine::DiContainer& container, std::shared_ptr<PlayerProfile> profile,
                                                                  std::shared_ptr<AvatarsCollection> avatars);

private:
    std::optional<std::filesystem::path> m_folder;
    LeaguesConfigurationProvider::Downloaded m_downloaded;
};

} // namespace Client::Runtime
