/*
 * Publishes the scene's row factories and its scrolling state to the container, which later hands
 * them to the code that builds the lists.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/LeaderboardInstaller.h"

#include "game/Sources/Runtime/Activities/Leaderboard/Global/LeaderboardGlobalItemFactory.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeagueLeaderboardItemFactory.h"

namespace Client::Runtime {

void LeaderboardInstaller::InstallBindings(Engine::DiContainer& container) {
    // The row reference is copied into the factory function, but the container is held by address,
    // so it has to outlive both the function and the row factory made from it.
    container.Bind<ILeaderboardGlobalItemFactory, LeaderboardGlobalItemFactory>()
        .FromMethod([row = m_globalItemView, scene = &container](Engine::DiContainer&) {
            return std::make_shared<LeaderboardGlobalItemFactory>(row, *scene);
        })
        .AsSingle();
    container.Bind<ILeagueLeaderboardItemFactory, LeagueLeaderboardItemFactory>()
        .FromMethod([row = m_leagueItemView, scene = &container](Engine::DiContainer&) {
            return std::make_shared<LeagueLeaderboardItemFactory>(row, *scene);
        })
        .AsSingle();
    // An unset reference adds no binding, rather than binding an empty instance.
    if (m_leaderboardLeagueScrollingState)
        container.Bind<LeaderboardLeagueScrollingState>().FromInstance(m_leaderboardLeagueScrollingState);
}

} // namespace Client::Runtime
