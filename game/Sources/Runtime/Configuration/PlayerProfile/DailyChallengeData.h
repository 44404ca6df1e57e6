#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Enum.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Configuration/OrderedMap.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/DailyChallengeMilestone.h"

namespace BehaviorTree {
class INode;
}

namespace Client::Runtime {

class DailyChallengeConfiguration;
struct DailyChallengeGeneralConfiguration;

HEX_ENUM(DailyChallengeDayStatus, int, (Default, 0), (Unlocked, 1), (Completed, 2));

// The player's daily-challenge calendar, milestone track and per-day bookkeeping (profile key
// "DailyChallengeData"). Days are keyed by their date. No member raises an event.
class DailyChallengeData final {
public:
    static constexpr std::string_view JsonName = "DailyChallengeData";

    OrderedMap<Engine::DateTime, std::string> TutorialLevels; // day -> tutorial level id
    std::optional<OrderedMap<Engine::DateTime, int>> LevelsAttempts; // null until the first month starts
    int LastPlayedDayNum = -1;
    int PreviousRewardProgress = 0;
    int ReceivedRewardsNum = 0; // the next chest is Milestones()[ReceivedRewardsNum]
    bool Unlocked = false;
    Engine::DateTime LastOpenDate;
    bool IsNotificationsEnabled = true;
    bool IsFTUEMilestonesPassed = false;

    const std::optional<std::string>& CurrentConfigId() const noexcept { return m_currentConfigId; }
    const OrderedMap<Engine::DateTime, DailyChallengeDayStatus>& ProgressionStatus() const noexcept { return m_progressionStatus; }
    const OrderedMap<Engine::DateTime, Engine::DateTime>& SaveTime() const noexcept { return m_saveTime; }
    int RewardProgress() const noexcept { return m_rewardProgress; }
    Engine::DateTime ActiveMonth() const noexcept { return m_activeMonth; }
    const std::optional<std::vector<DailyChallengeMilestone>>& Milestones() const noexcept { return m_milestones; }

    // A completed day keeps its status. Unlocked records the local time the day's level was
    // started; Completed counts one day toward the milestone track. Days are keyed by date.
    void UpdateDayStatus(const Engine::DateTime& day, DailyChallengeDayStatus dayStatus);
    // An action node that calls UpdateDayStatus with these arguments; the data must outlive it.
    std::shared_ptr<BehaviorTree::INode> UpdateDayStatusAsNode(Engine::DateTime day, DailyChallengeDayStatus dayStatus);
    // Forgets the day's status and start time.
    void RemoveProgression(const Engine::DateTime& day);
    // The regular track once the first track was handed out, else the first track.
    void SetMilestonesRewards(const DailyChallengeGeneralConfiguration& general);
    // A new track from nothing: progress and received chests back to 0.
    void AssignNewRewards(const DailyChallengeGeneralConfiguration& general);
    // Starts the current local month on this configuration: a track when none is set, the
    // saved-level files of the days started before deleted, attempts and start times
    // cleared. Statuses, progress, received chests and tutorial days stay.
    void StartNewMonth(const DailyChallengeConfiguration& configuration, const DailyChallengeGeneralConfiguration& general);

    template <typename Self, typename V>
    static void VisitJson(Self& s, V& v) {
        v.Field("m_currentConfigId", s.m_currentConfigId);
        v.Field("m_progressionStatus", s.m_progressionStatus);
        v.Field("m_saveTime", s.m_saveTime);
        v.Field("m_rewardProgress", s.m_rewardProgress);
        v.Field("m_activeMonth", s.m_activeMonth);
        v.Field("m_milestones", s.m_milestones);
        v.Field("TutorialLevels", s.TutorialLevels);
        v.Field("LevelsAttempts", s.LevelsAttempts);
        v.Field("LastPlayedDayNum", s.LastPlayedDayNum);
        v.Field("PreviousRewardProgress", s.PreviousRewardProgress);
        v.Field("ReceivedRewardsNum", s.ReceivedRewardsNum);
        v.Field("Unlocked", s.Unlocked);
        v.Field("LastOpenDate", s.LastOpenDate);
        v.Field("IsNotificationsEnabled", s.IsNotificationsEnabled);
        v.Field("IsFTUEMilestonesPassed", s.IsFTUEMilestonesPassed);
    }

private:

    std::optional<std::string> m_currentConfigId;
    OrderedMap<Engine::DateTime, DailyChallengeDayStatus> m_progressionStatus;
    OrderedMap<Engine::DateTime, Engine::DateTime> m_saveTime; // day -> local time its level was started
    int m_rewardProgress = 0;
    Engine::DateTime m_activeMonth; // local time the current month was started
    std::optional<std::vector<DailyChallengeMilestone>> m_milestones;
};

} // namespace Client::Runtime
