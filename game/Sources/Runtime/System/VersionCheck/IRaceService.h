#pragma once

#include "game/Sources/Runtime/Configuration/PlayerProfile/RaceData.h"

namespace Client::Runtime {

// What the progress resets use of the race service.
class IRaceService {
public:
    virtual ~IRaceService() = default;
    // Grants a race reward map to the profile, with its analytics; returns what it was given.
    virtual RewardsMap CollectRewards(const RewardsMap& rewards) = 0;
    // Ends the stage (StageStarted and StageFinished false) and drops the race snapshot.
    virtual void ResetEvent() = 0;
};

} // namespace Client::Runtime
