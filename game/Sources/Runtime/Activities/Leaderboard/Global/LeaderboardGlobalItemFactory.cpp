/*
 * Create passes the stored template and container to the copy helper for leaderboard rows, with
 * this class's name as the caller.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/Global/LeaderboardGlobalItemFactory.h"

#include "game/Sources/Runtime/Activities/Leaderboard/LeaderboardRowTools.h"

namespace Client::Runtime {

Engine::Ref<LeaderboardGlobalItemView> LeaderboardGlobalItemFactory::Create() {
    return LeaderboardRowTools::Copy(m_itemView, *m_container, "LeaderboardGlobalItemFactory");
}

} // namespace Client::Runtime
