/*
 * Gathers the date, the profile's data and the two configurations, then leaves the choice itself
 * to DailyChallengeConfiguration. Nothing is cached, so a changed date or configuration counts
 * from the next call.
 */
#include "game/Sources/Runtime/Configuration/DailyChallengeLevelChoice.h"

#include "engine/Core/Log.h"

namespace Client::Runtime {

std::shared_ptr<const LevelConfiguration> DailyChallengeLevelChoice::GetLevelConfiguration() {
    const auto missing = [](const char* what) {
        Engine::Log::Error("The daily-challenge level can't be chosen: {} is missing", what);
        return nullptr;
    };
    // The date and the profile are checked before either provider is read, so when one of them is
    // missing the result is null and a provider's not-downloaded-yet error can't be raised.
    if (!m_date) return missing("DailyChallengeDateState");
    if (!m_profile || !m_profile->DailyChallengeData()) return missing("the profile's DailyChallengeData");
    const std::shared_ptr<const DailyChallengeConfiguration> month = m_month ? m_month->Configuration() : nullptr;
    if (!month) return missing("the month's daily-challenge configuration");
    const std::shared_ptr<const DailyChallengeGeneralConfiguration> general =
        m_general ? m_general->Configuration() : nullptr;
    if (!general) return missing("the general daily-challenge configuration");
    return DailyChallengeConfiguration::GetLevelConfiguration(*month, *general, *m_profile->DailyChallengeData(),
                                                              m_date->Value());
}

} // namespace Client::Runtime
