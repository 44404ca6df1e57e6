/*
 * Builds the common ground for league tests: a profile, the configurations and the real commands,
 * wired to one another through shared pointers. The member initialisers connect the objects first,
 * and the constructor body then fills the configurations with their contents. Tests change those
 * contents through Bronze() or SetNames, call the commands or a Provider(), and look through the
 * log with Warned and Lines. The free function Table builds leaderboard rows by hand, without the
 * commands.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/Sources/Runtime/Activities/Bots/Command/GenerateBotCommand.h"
#include "game/Sources/Runtime/Activities/Bots/Command/GenerateBotNameCommand.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/CreateLeagueCommand.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardSaveFile.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardSaveProvider.h"
#include "game/Sources/Runtime/Configuration/Features/Competitions/CalculateBetaDistributionCommand.h"
#include "game/Sources/Runtime/Configuration/Features/Competitions/LeagueLeaderboardBotsPromotionCommand.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "tests/game/Sources/Runtime/Activities/Race/RaceWorld.h"

namespace Client::Runtime::Testing {

// A league over the real commands on a fake clock at 2024-03-10 14:05:09.25 UTC, in a
// temporary folder: ten bot names "0".."9", the "techname" template, one bot type "a" (100
// levels a day, win rate 1, no rubber band), three avatars; the leagues configuration (Version
// 2, the only one taken) has the set "s1" with the leagues "bronze" (5 bots of type "a", a week in hourly checks,
// a head start of half the bots over 24 periods, its own Version 1) and "silver", and the set
// "s2" with "gold".
struct LeagueWorld : ProfileWorld {
    // Members are initialised in the order of declaration, and later ones copy the pointers of
    // earlier ones. The profile has to stay above leagues, and names, templates, behaviour and
    // avatars above create, or uninitialised pointers would be passed on.
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("Player 1");
    std::shared_ptr<LeaguesConfiguration> leaguesConfiguration = std::make_shared<LeaguesConfiguration>();
    // The lambda returns the fixture's own configuration object, so an edit made after
    // construction is in what the provider receives the next time it asks.
    std::shared_ptr<LeaguesConfigurationProvider> leagues = std::make_shared<LeaguesConfigurationProvider>(
        profile, folder.path, [this] { return std::shared_ptr<const LeaguesConfiguration>(leaguesConfiguration); });
    std::shared_ptr<FixedConfiguration<BotNamesConfiguration>> names = std::make_shared<FixedConfiguration<BotNamesConfiguration>>();
    std::shared_ptr<FixedConfiguration<BotNamesGenerationConfiguration>> templates =
        std::make_shared<FixedConfiguration<BotNamesGenerationConfiguration>>();
    std::shared_ptr<FixedConfiguration<BotsBehaviorConfiguration>> behaviour = std::make_shared<FixedConfiguration<BotsBehaviorConfiguration>>();
    std::shared_ptr<AvatarsCollection> avatars = std::make_shared<AvatarsCollection>();
    std::shared_ptr<CreateLeagueCommand> create = std::make_shared<CreateLeagueCommand>(
        leagues, names, std::make_shared<GenerateBotCommand>(std::make_shared<GenerateBotNameCommand>(templates), behaviour, avatars),
        std::make_shared<LeagueLeaderboardBotsPromotionCommand>(behaviour, profile), std::make_shared<CalculateBetaDistributionCommand>(behaviour),
        profile);
    // Uses the same temporary folder as the leagues provider, so both work on one set of files.
    std::shared_ptr<LeaderboardSaveFile> file = std::make_shared<LeaderboardSaveFile>(folder.path);
    std::shared_ptr<GlobalLeaderboardConfiguration> global = std::make_shared<GlobalLeaderboardConfiguration>();

    LeagueWorld() {
        SetNames(10);
        templates->value->Weights.Set("techname", 1.0f);
        // The key "a" ties three places together: this behaviour, the BotTypes of League and the
        // bots made by the free Table function. Renaming it in one place means renaming it in the
        // others.
        behaviour->value->BotsBehavior.Set("a", Behaviour("a", 100, 1.0f));
        avatars->Avatars = {{"av0", nullptr}, {"av1", nullptr}, {"av2", nullptr}};
        leaguesConfiguration->Version = LeaguesConfiguration::AcceptedVersion;
        LeaguesSetConfiguration first;
        first.StartLevelMax = -1;
        first.Leagues = {League("bronze", 5), League("silver", 5)};
        LeaguesSetConfiguration second;
        second.StartLevelMax = -1;
        second.Leagues = {League("gold", 5)};
        leaguesConfiguration->LeaguesSet.Set("s1", first);
        leaguesConfiguration->LeaguesSet.Set("s2", second);
        // The id must name a league of the sets above. A test for a player without a league clears
        // it again.
        profile->SetLeagueId("bronze");
    }

    static LeagueLeaderboardConfiguration League(std::string id, int bots) {
        LeagueLeaderboardConfiguration league;
        league.LeagueId = std::move(id);
        // In seconds: 604800 / 3600 gives 168 check periods over the life of the league.
        league.LeagueTimeDuration = 7 * 86400;
        league.BotsNumber = bots;
        league.BotsSpeedUp = 1.0f;
        league.BotsCheckPeriod = 3600;
        league.BotsHandicapPart = 0.5f;
        // Counted in check periods, not hours; with a period of 3600 s the 24 periods make up
        // exactly one day, and a different BotsCheckPeriod would stretch or shrink that span.
        league.BotsHandicapSize = 24;
        league.BotTypes = BotsMix{{"a", {1, 0, 100}}};
        league.Version = 1;
        return league;
    }
    // The first set's first league.
    LeagueLeaderboardConfiguration& Bronze() { return leaguesConfiguration->LeaguesSet.Find("s1")->Leagues[0]; }

    void SetNames(int count) {
        // The old list is dropped first, so the count is the new total and not an addition; zero
        // leaves no names at all. For i = 3 the entry has the key "3" and the full name "First3
        // Last".
        names->value->Names = {};
        for (int i = 0; i < count; ++i) names->value->Names.Set(std::to_string(i), {"1990", "First" + std::to_string(i) + " Last", "nick"});
    }

    // Each call makes a new provider over the same profile, configurations and file. Whatever a
    // second provider knows of the first one's work must come through those shared objects.
    std::shared_ptr<LeaderboardSaveProvider> Provider() {
        return std::make_shared<LeaderboardSaveProvider>(profile, avatars, global, names, create, file);
    }

    bool Warned(std::string_view part) {
        // Matches by level value, so levels ordered before Warning in the enum count too, not
        // Warning alone. The search covers the whole log, including entries from the set-up.
        for (const auto& entry : log->Entries())
            if (entry.level <= Engine::LogLevel::Warning && entry.message.find(part) != std::string::npos) return true;
        return false;
    }
    int Lines(std::string_view part) {
        int count = 0;
        // Levels are ignored here, and an entry counts once even if it contains the text several
        // times.
        for (const auto& entry : log->Entries())
            if (entry.message.find(part) != std::string::npos) ++count;
        return count;
    }
};

// A table from (score, is the player) pairs, lowest first, numbered count - index.
inline LeagueRows Table(const std::vector<std::pair<int, bool>>& rows) {
    LeagueRows table;
    const int count = static_cast<int>(rows.size());
    // The rows are not sorted here, so the caller has to pass the scores in rising order for the
    // places to fit. With three rows, index 0 gets place 3 and index 2 gets place 1.
    for (int i = 0; i < count; ++i) {
        const auto& [score, me] = rows[static_cast<std::size_t>(i)];
        // The player's row has no bot. Bot ids come from the row index, so they skip the player's
        // position: with the player at index 1 of three, the bots are "0" and "2".
        auto bot = me ? nullptr : std::make_shared<BotSaveModel>(BotSaveModel{std::to_string(i), "Bot" + std::to_string(i), "", "a", 1, 0.5f});
        table.push_back(std::make_shared<LeagueLeaderboardPlayerModel>(count - i, score, me, bot));
    }
    return table;
}

} // namespace Client::Runtime::Testing
