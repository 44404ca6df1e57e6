#pragma once

#include <memory>

#include "game/Sources/Runtime/Configuration/DailyChallengeConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeExtensions.h"
#include "game/Sources/Runtime/Configuration/FeatureConfigurationProviders.h"
#include "game/Sources/Runtime/Configuration/IDailyChallengeLevelChoice.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"

namespace Client::Runtime {

// The level of the day in DailyChallengeDateState, read at each choice from the month and
// general daily-challenge configurations of their providers and the profile's
// DailyChallengeData (DailyChallengeConfiguration::GetLevelConfiguration; a first tutorial
// day is recorded in the profile). Null, logged, when one of them is missing; a provider
// read before the start-up download raises its not-downloaded-yet error.
class DailyChallengeLevelChoice final : public IDailyChallengeLevelChoice {
public:
    DailyChallengeLevelChoice(std::shared_ptr<DailyChallengeConfigurationProvider> month,
                              std::shared_ptr<DailyChallengeGeneralConfigurationProvider> general,
                              std::shared_ptr<PlayerProfile> profile, std::shared_ptr<DailyChallengeDateState> date)
        : m_month(std::move(month)), m_general(std::move(general)), m_profile(std::move(profile)),
          m_date(std::move(date)) {}

    std::shared_ptr<const LevelConfiguration> GetLevelConfiguration() override;

private:
    std::shared_ptr<DailyChallengeConfigurationProvider> m_month;
    std::shared_ptr<DailyChallengeGeneralConfigurationProvider> m_general;
    std::shared_ptr<PlayerProfile> m_profile;
    std::shared_ptr<DailyChallengeDateState> m_date;
};

} // namespace Client::Runtime
