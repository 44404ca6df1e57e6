/*
 * Settles a streak in a fixed order: it collects the milestones still owed, claims them through
 * the service, reports the reset, then either starts a new streak or tears the old one down.
 * Claims come before the teardown, so they are made while the streak has not yet been finished or
 * reset.
 */
#include "game/Sources/Runtime/System/VersionCheck/ResetStreakProgressCommand.h"

#include <vector>

#include "engine/Core/Errors.h"
#include "game/Sources/Runtime/Configuration/Features/StreaksConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/PlayerProfile/ProfileAnalytics.h"
#include "game/Sources/Runtime/System/VersionCheck/IStreakService.h"

namespace Client::Runtime {

void ResetStreakProgressCommand::Execute() {
    if (!m_profile || !m_service || !m_provider) throw Engine::InvalidOperationError("The streak reset is missing a dependency.");
    const std::shared_ptr<Streak> streak = m_profile->Streak();
    if (!streak) throw Engine::InvalidOperationError("The profile holds no streak record.");

    // Positions first: claiming changes the map's flags, never its order.
    std::vector<int> reached;
    if (streak->Rewards()) {
        int position = 0;
        for (const auto& [wins, claimed] : *streak->Rewards()) {
            if (!claimed && streak->Progress() >= wins) reached.push_back(position);
            // Claimed entries advance the position too, so it stays an index into the whole map:
            // with milestones at 3 (claimed), 5 and 10 wins and a progress of 7, only position 1
            // is collected.
            ++position;
        }
    }
    for (int position : reached) m_service->ClaimStreakReward(position);

    if (streak->Joined() && m_analytics) m_analytics->SendConfigurationReset({"Streak"});

    // An end exactly equal to now counts as ended.
    if (streak->EndDate() > Engine::DateTime::UtcNow()) {
        m_service->GenerateNewStreak();
    } else {
        m_service->FinishStreak();
        streak->Reset();
        m_provider->DeleteStreakConfiguration();
    }
}

} // namespace Client::Runtime
