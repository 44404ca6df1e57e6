#pragma once

#include <string>

#include "game/Sources/Runtime/Activities/GameField/LevelWon/LevelWonServices.h"
#include "game/Sources/Runtime/System/Interfaces/LevelEndStandIns.h"

namespace Client::Runtime {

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

} // namespace Client::Runtime
