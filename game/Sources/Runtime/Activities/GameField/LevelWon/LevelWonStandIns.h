#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/Sources/Runtime/Activities/GameField/LevelWon/LevelWonServices.h"
#include "game/Sources/Runtime/System/Interfaces/LevelEndStandIns.h"

namespace Client::Runtime {

class WinnersWheelConfigurationProvider;

// The level-won services the game field binds until the piggy bank and the race exist. Each
// records its calls in order and logs nothing.

// "ContributeToPiggyBank:<trigger>:<amount>".
class PiggyBankContributionStandIn final : public IPiggyBankContribution, public LevelEndCallLog {
public:
    void ContributeToPiggyBank(const std::string& trigger, int amount) override;
};

// "JoinRaceNotice:<source>" (ends at once), "RaceLeaderboard".
class RaceNoticesStandIn final : public IRaceNotices, public LevelEndCallLog {
public:
    Engine::Task<> ShowJoinRaceNoticeAsync(JoinRaceDisplaySource source) override;
    void StartRaceLeaderboard() override { Record("RaceLeaderboard"); }
};

// The wheels of the configuration provider (none without one); the wheel in force is the last
// whose StartLevelMin is at most the profile's LevelStartedAt, else the first.
class WinnersWheelConfigurationsStandIn final : public IWinnersWheelConfigurations {
public:
    explicit WinnersWheelConfigurationsStandIn(std::shared_ptr<WinnersWheelConfigurationProvider> provider)
        : m_provider(std::move(provider)) {}

    std::shared_ptr<const WinnersWheelLevelConfig> CurrentConfiguration(const PlayerProfile& profile) override;
    std::vector<WinnersWheelLevelConfig> RewardList() override;

private:
    std::shared_ptr<WinnersWheelConfigurationProvider> m_provider;
};

} // namespace Client::Runtime
