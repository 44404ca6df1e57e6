#pragma once

#include <memory>
#include <string>

#include "game/Sources/Runtime/Configuration/Features/BotsConfiguration.h"
#include "game/Sources/Runtime/Configuration/IConfigurationProvider.h"
#include "game/Sources/Runtime/System/VersionCheck/ICreateLeagueCommand.h"

namespace Client::Runtime {

class CalculateBetaDistributionCommand;
class GenerateBotCommand;
class LeagueLeaderboardBotsPromotionCommand;
class LeaguesConfigurationProvider;
class PlayerProfile;

// A new league table for a league id, lowest score first:
// - the league: the next set (GetNextLeagueSetConfiguration, its id into LeagueSetId), the
//   first league of that id in it, else (logged) the first of that id in any set, else the
//   set's first league; the profile's LeagueId becomes the league made;
// - the bots: one per type of GetBotsBasedOnWeight(BotTypes, BotsNumber), named from the
//   shuffled name entries that no racer of the current race stage uses (LeaderboardBotNames);
// - the head start: round(BotsHandicapPart x bots) (halves to even) bots, chosen by one draw
//   in [0, bots) each and a stable sort, get the first BotsHandicapSize check periods
//   (LeagueLeaderboardBotsPromotionCommand; a check period below 1 s gives none, logged);
// - the bots sorted by score, then the player's row: score 1 on the first run (LeagueRunsCount
//   0, also the profile's LeagueScore and LeaguePrevScore), else 0, above the bots of its
//   score; Position = count - index;
// - the league's configuration, with the leagues configuration's Version, pinned as the new
//   "current_league_configuration".
// Without any league (logged) the table is the player's row alone and nothing is pinned.
class CreateLeagueCommand final : public ICreateLeagueCommand {
public:
    CreateLeagueCommand(std::shared_ptr<LeaguesConfigurationProvider> leagues, std::shared_ptr<IConfigurationProvider<BotNamesConfiguration>> names,
                        std::shared_ptr<GenerateBotCommand> generateBot, std::shared_ptr<LeagueLeaderboardBotsPromotionCommand> promotion,
                        std::shared_ptr<CalculateBetaDistributionCommand> beta, std::shared_ptr<PlayerProfile> profile)
        : m_leagues(std::move(leagues)), m_names(std::move(names)), m_generateBot(std::move(generateBot)), m_promotion(std::move(promotion)),
          m_beta(std::move(beta)), m_profile(std::move(profile)) {}

    LeagueRows Execute(const std::string& leagueId) override;

private:
    std::shared_ptr<LeaguesConfigurationProvider> m_leagues;
    std::shared_ptr<IConfigurationProvider<BotNamesConfiguration>> m_names;
    std::shared_ptr<GenerateBotCommand> m_generateBot;
    std::shared_ptr<LeagueLeaderboardBotsPromotionCommand> m_promotion;
    std::shared_ptr<CalculateBetaDistributionCommand> m_beta;
    std::shared_ptr<PlayerProfile> m_profile;
};

} // namespace Client::Runtime
