#pragma once

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Leaderboard/Global/LeaderboardGlobalItemView.h"

namespace Client::Runtime {

// Makes a new global ranking row from the scene's row template; the caller parents and fills it.
class ILeaderboardGlobalItemFactory {
public:
    virtual ~ILeaderboardGlobalItemFactory() = default;
    virtual Engine::Ref<LeaderboardGlobalItemView> Create() = 0;
};

} // namespace Client::Runtime
