/*
 * Makes one league row per call by passing the stored template and container to
 * LeaderboardRowTools::Copy with this class's name.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeagueLeaderboardItemFactory.h"

#include "game/Sources/Runtime/Activities/Leaderboard/LeaderboardRowTools.h"

namespace Client::Runtime {

Engine::Ref<LeaderboardLeagueItemView> LeagueLeaderboardItemFactory::Create() {
    return LeaderboardRowTools::Copy(m_itemView, *m_container, "LeagueLeaderboardItemFactory");
}

} // namespace Client::Runtime
