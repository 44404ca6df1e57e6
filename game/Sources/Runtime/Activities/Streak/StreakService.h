#pragma once

#include <memory>
#include <string>

#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Configuration/Features/StreaksConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendCurrencyTransactionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendItemTransactionAnalyticsEventCommands.h"
#include "game/Sources/Runtime/System/Analytics/SendObjectiveAnalyticsEventCommands.h"
#include "game/Sources/Runtime/System/Interfaces/LevelEndServices.h"
#include "game/Sources/Runtime/System/VersionCheck/IStreakService.h"
#include "packages/behaviortree/Core/Nodes/INode.h"

namespace Client::Runtime {

// The rules of the win streak over the profile's Streak record and the pinned configuration
// of StreaksConfigurationProvider; it keeps no state of its own. Now is the clock's UTC time.
// An operation that needs the active configuration and finds none (or a snapshot of another
// id) logs an error and changes nothing.
class StreakService final : public IStreakService, public IStreakProgress, public std::enable_shared_from_this<StreakService> {
public:
    StreakService(std::shared_ptr<PlayerProfile> playerProfile, std::shared_ptr<StreaksConfigurationProvider> streaksConfigurationProvider,
                  std::shared_ptr<Analytics::SendBoosterUpdateAnalyticsEventCommand> sendBoosterUpdateAnalyticsEventCommand,
                  std::shared_ptr<Analytics::SendInfiniteLivesUpdateAnalyticsEventCommand> sendInfiniteLivesUpdateAnalyticsEventCommand,
                  std::shared_ptr<Analytics::SendCurrencyTransactionAnalyticsEventCommand> sendCurrencyTransactionAnalyticsEventCommand,
                  std::shared_ptr<Analytics::SendObjectiveProgressAnalyticsEventCommand> sendObjectiveProgressAnalyticsEventCommand);

    // A time-based configuration that may start now: StartAt < now < EndAt (both strict, an
    // EndAt required) and its id not yet in TimeBasedEventsStarted.
    static bool TimeBasedStreakCondition(const StreakConfiguration& configuration, const Streak& streak, Engine::DateTime now);
    // now >= the streak's end + breakInterval seconds.
    static bool BreakIsOver(const Streak& streak, int breakInterval, Engine::DateTime now);
    // True when some time-based configuration of the list passes the test above.
    static bool AnyTimeBasedStreakLive(const StreaksConfiguration& configuration, const Streak& streak, Engine::DateTime now);
    // The event's objective payload: "objective" 1, "config_ref", "theming" "unthemed",
    // "event_name" "Streak".
    static std::shared_ptr<Analytics::AnalyticsPayload> ObjectivePayload(const StreakConfiguration& configuration);

    // A new streak when a time-based one is live or the break after the last one is over, and
    // no reached milestone is unclaimed.
    void TryGenerateNewStreak();
    // The first live time-based configuration, else the next of the rotation, else the first
    // non-time-based one; pinned, then installed by Streak::Set. With nothing to install a
    // warning and no change.
    void GenerateNewStreak() override;
    void FinishStreak() override;
    // One won journey level: joined, not expired, not finished; clamped to the last target;
    // Objective_Progress on every counted win.
    void AddStreakProgress() override;
    // Back to the highest milestone reached (0 below the first), while joined and not expired.
    void ResetStreakProgress() override;
    // Pays the rewardIndex-th milestone (WinStreak order) and marks it claimed. An index outside
    // the milestones or an already claimed one logs an error and pays nothing.
    void ClaimStreakReward(int rewardIndex) override;

    // Action nodes that run the operation and succeed; they hold the service (made shared).
    BehaviorTree::NodePtr TryGenerateNewStreakAsNode();
    BehaviorTree::NodePtr ResetStreakProgressAsNode();
    BehaviorTree::NodePtr FinishStreakAsNode();
    BehaviorTree::NodePtr ClaimStreakRewardAsNode(int rewardIndex);
    BehaviorTree::NodePtr JoinStreakAsNode();
    BehaviorTree::NodePtr SetCongratsWasShownAsNode();

private:
    // The pinned configuration when it belongs to the current streak id; else none.
    std::shared_ptr<const StreakConfiguration> ActiveConfiguration();
    void GrantReward(const std::string& configuredId, int amount);

    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<StreaksConfigurationProvider> m_streaksConfigurationProvider;
    std::shared_ptr<Analytics::SendBoosterUpdateAnalyticsEventCommand> m_sendBoosterUpdateAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendInfiniteLivesUpdateAnalyticsEventCommand> m_sendInfiniteLivesUpdateAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendCurrencyTransactionAnalyticsEventCommand> m_sendCurrencyTransactionAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendObjectiveProgressAnalyticsEventCommand> m_sendObjectiveProgressAnalyticsEventCommand;
};

} // namespace Client::Runtime
