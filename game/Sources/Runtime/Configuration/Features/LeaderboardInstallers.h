#pragma once

#include <functional>
#include <memory>

#include "engine/Di/Installer.h"
#include "game/Sources/Runtime/Configuration/AvatarsCollection.h"
#include "game/Sources/Runtime/Configuration/Features/LeaderboardSave.h"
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
    // Makes the provider over the container the command is bound in.
    using ProviderFactory = std::function<std::shared_ptr<ILeaderboardSaveProvider>(Engine::DiContainer&, std::shared_ptr<PlayerProfile>,
                                                                                   std::shared_ptr<AvatarsCollection>)>;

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

} // namespace Client::Runtime
