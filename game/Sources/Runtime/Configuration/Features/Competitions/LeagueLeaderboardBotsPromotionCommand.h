#pragma once

#include <memory>

#include "game/Sources/Runtime/Configuration/Features/BotsConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/Competitions/BotProgress.h"
#include "game/Sources/Runtime/Configuration/Features/LeaderboardSave.h"
#include "game/Sources/Runtime/Configuration/IConfigurationProvider.h"

namespace Client::Runtime {

class PlayerProfile;

// Applies check periods currentStage .. currentStage + updateTimes - 1 to league bot rows, in
// the order given: each won roll adds 1 to the row's Score, against the player's LeagueScore
// (BotProgress::Check). Rows without a bot are skipped (logged).
class LeagueLeaderboardBotsPromotionCommand {
public:
    LeagueLeaderboardBotsPromotionCommand(std::shared_ptr<IConfigurationProvider<BotsBehaviorConfiguration>> behaviour,
                                          std::shared_ptr<PlayerProfile> profile)
        : m_behaviour(std::move(behaviour)), m_profile(std::move(profile)) {}

    void Execute(const LeagueRows& bots, const BotProgress::Weights& weights, int currentStage, int updateTimes, float speedUp,
                 int duration) const;

private:
    std::shared_ptr<IConfigurationProvider<BotsBehaviorConfiguration>> m_behaviour;
    std::shared_ptr<PlayerProfile> m_profile;
};

} // namespace Client::Runtime
