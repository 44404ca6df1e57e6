#pragma once

#include <filesystem>
#include <memory>

#include "engine/Di/IInitializable.h"
#include "game/Sources/Runtime/Configuration/Features/BotsConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/RaceConfiguration.h"
#include "game/Sources/Runtime/Configuration/IConfigurationProvider.h"
#include "game/Sources/Runtime/System/Analytics/SendCurrencyTransactionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendItemTransactionAnalyticsEventCommands.h"
#include "game/Sources/Runtime/System/Analytics/SendLiveEventAnalyticsEventCommands.h"
#include "game/Sources/Runtime/System/Analytics/SendObjectiveAnalyticsEventCommands.h"
#include "game/Sources/Runtime/System/VersionCheck/IRaceService.h"
#include "packages/behaviortree/Core/Nodes/INode.h"

namespace Client::Runtime {

class CalculateBetaDistributionCommand;
class GenerateBotCommand;
class RaceBotsCheckupCommand;
class RaceBotsPromotionCommand;
struct StageConfiguration;

// The rules of the staged race. It keeps no state: everything lives in the profile's RaceData
// and the configuration comes from RaceConfigurationProvider. Racer keys run 0 .. BotsNumber;
// key 2 is the player. The stage played is RaceStageChoice::Current. Main thread only.
// - StartRaceStage is refused (logged, nothing changed or sent) without a stage to play,
//   while a stage is started, when the event has no time left, and when the stage breaks a
//   limit: fewer than 4 bots, fewer than BotsNumber + 1 names, bot types that cannot supply
//   BotsNumber bots.
// - A racer reaching the last step is appended to WinnersIds and runs WinRace (the player) or
//   LoseRace (a bot), also when the stage has ended earlier in the same update.
class RaceService final : public IRaceService, public Engine::IInitializable, public std::enable_shared_from_this<RaceService> {
public:
    static constexpr int PlayerKey = 2;
    static constexpr int MinimumBots = 4;

    struct Analytics {
        std::shared_ptr<::Client::Runtime::Analytics::SendObjectiveStartAnalyticsEventCommand> objectiveStart;
        std::shared_ptr<::Client::Runtime::Analytics::SendObjectiveProgressAnalyticsEventCommand> objectiveProgress;
        std::shared_ptr<::Client::Runtime::Analytics::SendObjectiveCompleteAnalyticsEventCommand> objectiveComplete;
        std::shared_ptr<::Client::Runtime::Analytics::SendObjectiveEndAnalyticsEventCommand> objectiveEnd;
        std::shared_ptr<::Client::Runtime::Analytics::SendEventCompleteAnalyticsEventCommand> eventComplete;
        std::shared_ptr<::Client::Runtime::Analytics::SendEventEndAnalyticsEventCommand> eventEnd;
        std::shared_ptr<::Client::Runtime::Analytics::SendCurrencyTransactionAnalyticsEventCommand> currency;
        std::shared_ptr<::Client::Runtime::Analytics::SendBoosterUpdateAnalyticsEventCommand> booster;
        std::shared_ptr<::Client::Runtime::Analytics::SendInfiniteLivesUpdateAnalyticsEventCommand> infiniteLives;

        // The nine commands over one sender (tools and tests; the game resolves the bound ones).
        static Analytics Over(const std::shared_ptr<::Client::Runtime::Analytics::SendGenericAnalyticsEventCommand>& sender,
                              const std::shared_ptr<PlayerProfile>& profile);
    };
    struct Collaborators {
        std::shared_ptr<PlayerProfile> profile;
        std::shared_ptr<RaceConfigurationProvider> configuration;
        std::shared_ptr<IConfigurationProvider<BotNamesConfiguration>> names;
        std::shared_ptr<IConfigurationProvider<BotsBehaviorConfiguration>> behaviour;
        std::shared_ptr<GenerateBotCommand> generateBot;
        std::shared_ptr<CalculateBetaDistributionCommand> beta;
        std::shared_ptr<RaceBotsPromotionCommand> promotion;
        std::shared_ptr<RaceBotsCheckupCommand> checkup;
        Analytics analytics;
        std::filesystem::path folder; // where "RaceConfigurationSaved.json" lives
    };

    explicit RaceService(Collaborators collaborators);

    // A stage still marked started without the configuration snapshot is reset.
    void Initialize() override;
    void StartRaceStage();
    // Grants each entry in order ("coins", "infinite_life" seconds, "powerup_hammer",
    // "powerup_hand", "powerup_shuffle"; others are logged and not granted) and returns a copy
    // of the whole map.
    RewardsMap CollectRewards(const RewardsMap& rewards) override;
    void IncrementRacerPosition(int racerId);
    void UpdatePlaces();
    void UpdatePlayerRacer();
    void UpdateBotRacers();
    void WinRace();
    void LoseRace();
    void EndRaceByTimer();
    void FinishStage();
    void FinishRaceEvent();
    void ResetEvent() override;

    // Action nodes that run one operation per tick; they hold the service.
    std::shared_ptr<BehaviorTree::INode> StartRaceAsNode();
    std::shared_ptr<BehaviorTree::INode> UpdateBotRacersAsNode();
    std::shared_ptr<BehaviorTree::INode> UpdatePlayerRacerAsNode();
    std::shared_ptr<BehaviorTree::INode> FinishStageAsNode();
    std::shared_ptr<BehaviorTree::INode> FinishRaceEventAsNode();
    std::shared_ptr<BehaviorTree::INode> EndRaceByTimerByTimerAsNode();
    std::shared_ptr<BehaviorTree::INode> ResetEventAsNode();

private:
    struct StartPlan;
    // The configuration in force and the stage it plays (null without one).
    struct Current {
        std::shared_ptr<const RaceConfiguration> configuration;
        const StageConfiguration* stage = nullptr;
    };
    RaceData& Race() const;
    Current CurrentStage() const;
    bool PlanStart(StartPlan& plan) const;
    std::shared_ptr<::Client::Runtime::Analytics::AnalyticsPayload> ResultPayload() const;
    std::shared_ptr<BehaviorTree::INode> AsNode(void (RaceService::*operation)());

    Collaborators m_;
};

} // namespace Client::Runtime
