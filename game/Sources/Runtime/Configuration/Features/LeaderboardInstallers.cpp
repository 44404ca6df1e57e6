/*
 * Readies the saved leaderboard for injection in two steps: the installer binds the command, and
 * executing the command binds the table over a provider that the factory makes.
 */
#include "game/Sources/Runtime/Configuration/Features/LeaderboardInstallers.h"

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"

namespace Client::Runtime {

void CreateLeaderboardSaveCommand::Execute(std::shared_ptr<PlayerProfile> playerProfile) {
    std::shared_ptr<ILeaderboardSaveProvider> provider = m_makeProvider(m_container, std::move(playerProfile), m_avatars);
    if (!provider) {
        Engine::Log::Error("CreateLeaderboardSaveCommand: no leaderboard provider");
        return;
    }
    // The result is dropped here; the call makes the provider load or create its table before the
    // binding below exists. The lambda's copy of the pointer then keeps the provider alive after
    // this method returns.
    provider->GetLeaderboard();
    m_container.Bind<LeaderboardSave>()
        .FromMethod([provider](Engine::DiContainer&) { return provider->GetLeaderboard(); })
        .AsTransient();
}

void LeaderboardSaveInstaller::InstallBindings(Engine::DiContainer& container) {
    container.Bind<CreateLeaderboardSaveCommand>()
        .FromMethod([avatars = m_avatars, make = m_makeProvider](Engine::DiContainer& c) {
            return std::make_shared<CreateLeaderboardSaveCommand>(c, avatars, make);
        })
        .AsSingle();
}

} // namespace Client::Runtime
