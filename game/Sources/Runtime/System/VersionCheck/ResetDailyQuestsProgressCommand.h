#pragma once

#include <memory>

namespace Client::Runtime {

class DailyRewardsConfigurationProvider;
class IProfileAnalytics;
class PlayerProfile;

// Resets the daily-rewards ladder after its configuration version changed: progress on the
// ladder (a completed rewarded-video item) sends the reset event "DailyRewards"; the ladder's
// times and progress return to their defaults (FreeRewardResetAt and CompletedRvRewardId
// through their setters, so DailyRewardsDataChanged fires); the downloaded (else built-in)
// configuration becomes the active one and is written as the new snapshot.
class ResetDailyQuestsProgressCommand final {
public:
    ResetDailyQuestsProgressCommand(std::shared_ptr<PlayerProfile> profile, std::shared_ptr<DailyRewardsConfigurationProvider> provider,
                                    std::shared_ptr<IProfileAnalytics> analytics)
        : m_profile(std::move(profile)), m_provider(std::move(provider)), m_analytics(std::move(analytics)) {}

    void Execute();

private:
    std::shared_ptr<PlayerProfile> m_profile;
    std::shared_ptr<DailyRewardsConfigurationProvider> m_provider;
    std::shared_ptr<IProfileAnalytics> m_analytics;
};

} // namespace Client::Runtime
