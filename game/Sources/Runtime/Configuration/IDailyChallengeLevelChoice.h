#pragma once

#include <memory>

#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"

namespace Client::Runtime {

// The level of the daily-challenge day being played: the day in DailyChallengeDateState,
// chosen by DailyChallengeConfiguration::GetLevelConfiguration from the month and general
// daily-challenge configurations and the profile. Null when there is none.
class IDailyChallengeLevelChoice {
public:
    virtual ~IDailyChallengeLevelChoice() = default;
    virtual std::shared_ptr<const LevelConfiguration> GetLevelConfiguration() = 0;
};

} // namespace Client::Runtime
