/*
 * Puts the daily-rewards ladder back to its starting state in the profile, then has the provider
 * switch to a new active configuration.
 */
#include "game/Sources/Runtime/System/VersionCheck/ResetDailyQuestsProgressCommand.h"

#include "engine/Core/Errors.h"
#include "game/Sources/Runtime/Configuration/Features/DailyRewardsConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/PlayerProfile/ProfileAnalytics.h"

namespace Client::Runtime {

void ResetDailyQuestsProgressCommand::Execute() {
    if (!m_profile || !m_provider) throw Engine::InvalidOperationError("The daily-rewards reset is missing a dependency.");
    const std::shared_ptr<DailyRewardsData>& data = m_profile->DailyRewards();
    if (!data) throw Engine::InvalidOperationError("The profile holds no daily-rewards record.");
    const DailyRewardsData& defaults = DailyRewardsData::Default();
    // Has to compare before the id is overwritten below, or progress would never be seen; a ladder
    // still at the default id is reset without an event, as is one without analytics.
    if (data->CompletedRvRewardId() != defaults.CompletedRvRewardId() && m_analytics)
        m_analytics->SendConfigurationReset({"DailyRewards"});
    data->LteAutoShowNumber = 0;
    data->AllRewardsResetAt = Engine::DateTime::MinValue();
    data->SetFreeRewardResetAt(Engine::DateTime::MinValue());
    data->SetCompletedRvRewardId(defaults.CompletedRvRewardId());
    m_provider->AssignNewActiveConfiguration();
}

} // namespace Client::Runtime
