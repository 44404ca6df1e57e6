#pragma once

#include <functional>
#include <memory>

#include "game/Sources/Runtime/Configuration/Features/LeaderboardSave.h"

namespace Client::Runtime {

class CalculateBetaDistributionCommand;
class LeagueLeaderboardBotsPromotionCommand;
class LeaguesConfigurationProvider;
class PlayerProfile;

// Applies every league check period due (BotProgress::PeriodsDue from the profile's
// LeagueStartDate over the league's LeagueTimeDuration and BotsCheckPeriod) to the bot rows
// of the saved table, with the league's BotsSpeedUp; the table keeps its rows in their order
// and LeagueBotsUpdateCount grows by the periods applied. Without a league, its
// configuration or the table nothing changes (logged).
class LeagueLeaderboardBotsCheckupCommand {
public:
    using SaveSource = std::function<std::shared_ptr<LeaderboardSave>()>;

    LeagueLeaderboardBotsCheckupCommand(std::shared_ptr<PlayerProfile> profile, std::shared_ptr<LeaguesConfigurationProvider> leagues,
                                        SaveSource save, std::shared_ptr<CalculateBetaDistributionCommand> beta,
                                        std::shared_ptr<LeagueLeaderboardBotsPromotionCommand> promotion)
        : m_profile(std::move(profile)), m_leagues(std::move(leagues)), m_save(std::move(save)), m_beta(std::move(beta)),
          m_promotion(std::move(promotion)) {}

    void Execute();

private:
    std::shared_ptr<PlayerProfile> m_profile;
    std::shared_ptr<LeaguesConfigurationProvider> m_leagues;
    SaveSource m_save;
    std::shared_ptr<CalculateBetaDistributionCommand> m_beta;
    std::shared_ptr<LeagueLeaderboardBotsPromotionCommand> m_promotion;
};

} // namespace Client::Runtime
