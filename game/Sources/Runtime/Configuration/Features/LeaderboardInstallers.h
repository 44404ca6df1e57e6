#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/Di/Installer.h"
#include "game/Sources/Runtime/Configuration/AvatarsCollection.h"
#include "game/Sources/Runtime/Configuration/Features/LeaderboardSave.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"

namespace Engine {
class DiContainer;
}

namespace Client::Runtime {

// The source of the saved leaderboard (the competitions' provider): the table it holds,
// else "saved_leaderboard", else a new league table, written.
class ILeaderboardSaveProvider {
public:
    virtual ~ILeaderboardSaveProvider() = default;
    virtual std::shared_ptr<LeaderboardSave> GetLeaderboard() = 0;
};

// Run once at start-up: asks a new provider once for the table, then binds LeaderboardSave
// to a transient factory that asks that same provider at every injection.
class CreateLeaderboardSaveCommand {
public:
    using ProviderFactory =
        std::function<std::shared_ptr<ILeaderboardSaveProvider>(std::shared_ptr<PlayerProfile>, std::shared_ptr<AvatarsCollection>)>;

    CreateLeaderboardSaveCommand(Engine::DiContainer& container, std::shared_ptr<AvatarsCollection> avatars, ProviderFactory makeProvider)
        : m_container(container), m_avatars(std::move(avatars)), m_makeProvider(std::move(makeProvider)) {}

    void Execute(std::shared_ptr<PlayerProfile> playerProfile);

private:
    Engine::DiContainer& m_container;
    std::shared_ptr<AvatarsCollection> m_avatars;
    ProviderFactory m_makeProvider;
};

// Binds CreateLeaderboardSaveCommand as a single instance with the scene's avatars.
class LeaderboardSaveInstaller final : public Engine::IInstaller {
public:
    LeaderboardSaveInstaller(std::shared_ptr<AvatarsCollection> avatars, CreateLeaderboardSaveCommand::ProviderFactory makeProvider)
        : m_avatars(std::move(avatars)), m_makeProvider(std::move(makeProvider)) {}
    void InstallBindings(Engine::DiContainer& container) override;

private:
    std::shared_ptr<AvatarsCollection> m_avatars;
    CreateLeaderboardSaveCommand::ProviderFactory m_makeProvider;
};

// Binds the built-in GlobalLeaderboardConfiguration (a missing one logs "Failed to load
// JSON file: GlobalLeaderboardConfiguration" and is not bound), the leagues provider, the
// bots' Beta weights and the league bots' promotion and check-up commands, all single. The
// provider reads the downloaded record through the given function, else from the context's
// DownloadedConfigurations (standing alone when none is bound).
class LeaderboardConfigurationInstaller final : public Engine::IInstaller {
public:
    // folder: the persistent-data folder (default: the application's).
    explicit LeaderboardConfigurationInstaller(std::optional<std::filesystem::path> folder = std::nullopt,
                                               LeaguesConfigurationProvider::Downloaded downloaded = {})
        : m_folder(std::move(folder)), m_downloaded(std::move(downloaded)) {}
    void InstallBindings(Engine::DiContainer& container) override;

private:
    std::optional<std::filesystem::path> m_folder;
    LeaguesConfigurationProvider::Downloaded m_downloaded;
};

} // namespace Client::Runtime
