#pragma once

#include <memory>
#include <string>

#include "game/Sources/Runtime/Configuration/Features/LeaderboardInstallers.h"
#include "game/Sources/Runtime/System/VersionCheck/ICreateLeagueCommand.h"
#include "game/Sources/Runtime/System/VersionCheck/IStreakService.h"
#include "game/Sources/Runtime/System/VersionCheck/IWeeklyQuestsService.h"

namespace Engine {
class DiContainer;
}

// The streak, weekly-quest and league services as the start-up needs them until those
// features exist: each logs what it is asked (Info) and does nothing.
namespace Client::Runtime::StandIns {

class LoggingStreakService final : public IStreakService {
public:
    void GenerateNewStreak() override;
    void FinishStreak() override;
    void ClaimStreakReward(int rewardIndex) override;
};

class LoggingWeeklyQuestsService final : public IWeeklyQuestsService {
public:
    void GenerateNewWeek() override;
};

class LoggingCreateLeagueCommand final : public ICreateLeagueCommand {
public:
    LeagueRows Execute(const std::string& leagueId) override;
};

// A leaderboard source that gives an empty save.
class EmptyLeaderboardSaveProvider final : public ILeaderboardSaveProvider {
public:
    std::shared_ptr<LeaderboardSave> GetLeaderboard() override;
};

// Binds the three services above (single), unless one of them is bound already.
void BindFeatureServices(Engine::DiContainer& container);

} // namespace Client::Runtime::StandIns
