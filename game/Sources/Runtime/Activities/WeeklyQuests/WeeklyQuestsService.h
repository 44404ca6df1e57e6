#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/Sources/Runtime/Configuration/FeatureConfigurationProviders.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendLiveEventAnalyticsEventCommands.h"
#include "game/Sources/Runtime/System/Analytics/SendRewardsAnalyticsCommand.h"
#include "game/Sources/Runtime/System/VersionCheck/IWeeklyQuestsService.h"
#include "packages/behaviortree/Core/Nodes/INode.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"

namespace Client::Runtime {

// The week of quests over the profile's WeeklyQuests record: generation and rollover, chest
// targets, quest and chest claims. Now is the clock's UTC time; quest draws use Engine::Random.
class WeeklyQuestsService final : public IWeeklyQuestsService, public std::enable_shared_from_this<WeeklyQuestsService> {
public:
    WeeklyQuestsService(std::shared_ptr<PlayerProfile> playerProfile,
                        std::shared_ptr<WeeklyQuestsConfigurationProvider> weeklyQuestsConfigurationProvider,
                        std::shared_ptr<Analytics::SendEventCompleteAnalyticsEventCommand> sendEventCompleteAnalyticsEventCommand,
                        std::shared_ptr<Analytics::SendRewardsAnalyticsCommand> sendRewardsAnalyticsCommand);

    // GenerateNewWeek when the week's end is not later than now.
    void TryGenerateNewWeek();
    // Installs the next week (index + 1, ending 7 days from now, earned unclaimed chests
    // carried) in one WeeklyQuests::Set. A configuration that cannot make a week (a missing or
    // repeated start quest, too few candidates of a rank, two quests of one type, two chest
    // rewards of one id) leaves the stored week as it is; its reason is logged once, until a
    // week is made again.
    void GenerateNewWeek() override;
    // The chest target in stars: target % of the stars, rounded half to even, then to a
    // multiple of 5 (a remainder of 3 or 4 up, else down).
    static int RoundRewardTarget(int target, int sumStarReward);
    // Marks the quest of that type claimed (an unknown type is logged by the record).
    void ClaimQuest(const std::string& questId);
    // Pays the chest (PlayerProfile::AddRewards, then its analytics) and marks it claimed;
    // Event_Complete once every chest of the week is claimed. No chest, or a claimed one, is
    // logged and pays nothing.
    void ClaimWeeklyReward(const std::shared_ptr<WeeklyRewardData>& chest);

    // Action nodes that run the operation and succeed; they hold the service (made shared).
    BehaviorTree::NodePtr TryGenerateNewWeekAsNode();
    BehaviorTree::NodePtr ClaimQuestAsNode(std::string questId);
    BehaviorTree::NodePtr ClaimWeeklyRewardAsNode(BehaviorTree::ReadOnlyPropertyPtr<std::shared_ptr<WeeklyRewardData>> chest);

private:
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<WeeklyQuestsConfigurationProvider> m_weeklyQuestsConfigurationProvider;
    std::shared_ptr<Analytics::SendEventCompleteAnalyticsEventCommand> m_sendEventCompleteAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendRewardsAnalyticsCommand> m_sendRewardsAnalyticsCommand;
    std::optional<std::string> m_loggedError; // the last generation error logged
};

} // namespace Client::Runtime
