#pragma once

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardLeagueItemView.h"

namespace Client::Runtime {

// Makes a new league row from the scene's row template; the caller parents and fills it.
class ILeagueLeaderboardItemFactory {
public:
    virtual ~ILeagueLeaderboardItemFactory() = default;
    virtual Engine::Ref<LeaderboardLeagueItemView> Create() = 0;
};

} // namespace Client::Runtime
