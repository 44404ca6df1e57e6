/*
 * Keeps the per-day statuses and start times, and the milestone track that completed days advance.
 * UpdateDayStatus moves a single day forward, AssignNewRewards restarts the track, and
 * StartNewMonth clears the attempts and start times while the track carries on.
 */
#include "game/Sources/Runtime/Configuration/PlayerProfile/DailyChallengeData.h"

#include <filesystem>

#include "game/Sources/Runtime/Configuration/DailyChallengeConfiguration.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeExtensions.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeGeneralConfiguration.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"

namespace Client::Runtime {

void DailyChallengeData::UpdateDayStatus(const Engine::DateTime& day, DailyChallengeDayStatus dayStatus) {
    const Engine::DateTime key = day.Date();
    // Leaving early keeps a second Completed from counting the day twice, and a later Unlocked
    // from reopening it.
    if (const DailyChallengeDayStatus* status = m_progressionStatus.Find(key); status && *status == DailyChallengeDayStatus::Completed)
        return;
    if (dayStatus == DailyChallengeDayStatus::Unlocked) m_saveTime.Set(key, Engine::DateTime::Now());
    if (dayStatus == DailyChallengeDayStatus::Completed) ++m_rewardProgress;
    m_progressionStatus.Set(key, dayStatus);
}

std::shared_ptr<BehaviorTree::INode> DailyChallengeData::UpdateDayStatusAsNode(Engine::DateTime day,
                                                                              DailyChallengeDayStatus dayStatus) {
    // The day and status are copied now, but the update happens only when the node's action runs.
    return std::make_shared<BehaviorTree::ActionNode>([this, day, dayStatus] { UpdateDayStatus(day, dayStatus); });
}

// m_rewardProgress keeps what the day has already counted.
void DailyChallengeData::RemoveProgression(const Engine::DateTime& day) {
    m_progressionStatus.Remove(day.Date());
    m_saveTime.Remove(day.Date());
}

void DailyChallengeData::SetMilestonesRewards(const DailyChallengeGeneralConfiguration& general) {
    if (IsFTUEMilestonesPassed) {
        m_milestones = general.RegularMilestones;
        return;
    }
    // The first call hands out this track and sets the flag, so the next call takes the regular
    // one.
    m_milestones = general.RegularFTUEMilestones;
    IsFTUEMilestonesPassed = true;
}

void DailyChallengeData::AssignNewRewards(const DailyChallengeGeneralConfiguration& general) {
    PreviousRewardProgress = 0;
    m_rewardProgress = 0;
    SetMilestonesRewards(general);
    ReceivedRewardsNum = 0;
}

void DailyChallengeData::StartNewMonth(const DailyChallengeConfiguration& configuration,
                                       const DailyChallengeGeneralConfiguration& general) {
    // A track that is already set carries over into the new month with its progress.
    if (!m_milestones) SetMilestonesRewards(general);
    m_currentConfigId = configuration.Id();
    for (const auto& [day, started] : m_saveTime) {
        std::error_code error;
        // The error_code overload does not throw on a file system error, so a file that cannot be
        // deleted does not stop the loop. The files must go before m_saveTime is cleared, because
        // its keys give their paths.
        std::filesystem::remove(DailyChallengeExtensions::DailyChallengeSavePath(day), error);
    }
    // Leaves an empty map, whether there was none before or one with entries.
    LevelsAttempts.emplace();
    m_saveTime.clear();
    LastPlayedDayNum = -1;
    m_activeMonth = Engine::DateTime::Now();
}

} // namespace Client::Runtime
