/*
 * Builds a fresh league table and pins the configuration it was built from. Execute chooses a
 * league definition, works on its own copy of it, makes the named bots, moves some of them ahead,
 * and only then sorts the rows and puts the player in. The profile is updated along the way, and
 * the pinned configuration is replaced last, once the rows are complete.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/League/CreateLeagueCommand.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Math/Random.h"
#include "game/Sources/Runtime/Activities/Bots/BotsTypeExtension.h"
#include "game/Sources/Runtime/Activities/Bots/Command/GenerateBotCommand.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeagueStandings.h"
#include "game/Sources/Runtime/Activities/Leaderboard/LeaderboardBotNames.h"
#include "game/Sources/Runtime/Configuration/Features/Competitions/CalculateBetaDistributionCommand.h"
#include "game/Sources/Runtime/Configuration/Features/Competitions/LeagueLeaderboardBotsPromotionCommand.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"

namespace Client::Runtime {

namespace {

// The ids of the bots racing in the current stage.
std::set<std::string> RaceBotIds(const PlayerProfile& profile) {
    // Stays empty when there is no race or no current stage, so no name is held back then. Racers
    // without a bot model are passed over.
    std::set<std::string> ids;
    if (!profile.RaceData || !profile.RaceData->CurrentRaceStage) return ids;
    for (const auto& [key, racer] : profile.RaceData->CurrentRaceStage->Racers)
        if (racer && racer->BotSaveModel) ids.insert(racer->BotSaveModel->Id);
    return ids;
}

// The result points into the set's own vector, so it is usable only while that set lives
// unchanged. With duplicate ids the first entry wins; null means no match.
const LeagueLeaderboardConfiguration* FindLeague(const LeaguesSetConfiguration& set, const std::string& leagueId) {
    for (const auto& league : set.Leagues)
        if (league.LeagueId == leagueId) return &league;
    return nullptr;
}

// The league of that id in the chosen set, else in any set, else the chosen set's first.
const LeagueLeaderboardConfiguration* ChooseLeague(const LeaguesConfiguration* configuration, const std::string& setId,
                                                   const LeaguesSetConfiguration& set, const std::string& leagueId) {
    if (const auto* league = FindLeague(set, leagueId)) return league;
    if (configuration)
        for (const auto& [id, other] : configuration->LeaguesSet)
            if (const auto* league = FindLeague(other, leagueId)) {
                Engine::Log::Warning("League creation: league '{}' is not in set {}; the one of set {} is made", leagueId, setId, id);
                return league;
            }
    // Guards front(), which is undefined on an empty vector; the null makes Execute build a table
    // without bots.
    if (set.Leagues.empty()) return nullptr;
    Engine::Log::Warning("League creation: league '{}' is in no set; the first league of set {} is made", leagueId, setId);
    return &set.Leagues.front();
}

// How many of the bots get the head start. With the default rounding mode, 0.25 x 10 = 2.5 gives 2
// and 0.75 x 10 = 7.5 gives 8. The negated test also turns NaN into 0, and the cap keeps a part
// above 1 from indexing past the drawn rows.
int HeadStartCount(float part, std::size_t bots) {
    const float share = std::nearbyint(part * static_cast<float>(bots));
    if (!(share > 0.0f)) return 0;
    return static_cast<int>(std::min(share, static_cast<float>(bots)));
}

} // namespace

LeagueRows CreateLeagueCommand::Execute(const std::string& leagueId) {
    // Names, promotion and beta may be null: without names the table has no bots, without either
    // of the others there is no head start.
    if (!m_profile || !m_leagues) throw Engine::InvalidOperationError("The league creation is missing a dependency.");
    PlayerProfile& profile = *m_profile;
    const std::set<std::string> raceIds = RaceBotIds(profile);

    const std::optional<std::pair<std::string, LeaguesSetConfiguration>> next = m_leagues->GetNextLeagueSetConfiguration();
    const std::shared_ptr<const LeaguesConfiguration> configuration = m_leagues->GetConfiguration();
    // Points into next or configuration, so both locals must outlive its use.
    const LeagueLeaderboardConfiguration* chosen = next ? ChooseLeague(configuration.get(), next->first, next->second, leagueId) : nullptr;
    std::optional<LeagueLeaderboardConfiguration> league;
    if (chosen) {
        // A copy, because Version is stamped on it below while the shared configuration is const.
        // The id stored in the profile is that of the league found, which can differ from the
        // leagueId argument.
        league = *chosen;
        profile.LeagueSetId = next->first;
        profile.SetLeagueId(league->LeagueId);
    } else {
        Engine::Log::Error("League creation: no league is configured; the table holds the player alone");
    }

    LeagueRows bots;
    if (league) {
        const std::vector<std::string> types = BotsTypeExtension::GetBotsBasedOnWeight(league->BotTypes, league->BotsNumber);
        const std::shared_ptr<const BotNamesConfiguration> names = m_names ? m_names->Get() : nullptr;
        const std::vector<LeaderboardBotNames::Entry> entries =
            names ? LeaderboardBotNames::Pick(*names, raceIds, types.size(), "League creation") : std::vector<LeaderboardBotNames::Entry>{};
        if (entries.size() < types.size())
            Engine::Log::Error("League creation: no bot names are configured; the league has {} of {} bots", entries.size(), types.size());
        // Taken from the bots really named, not from BotsNumber, so a short name list shrinks the
        // head start too.
        const int headStart = HeadStartCount(league->BotsHandicapPart, entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i)
            bots.push_back(std::make_shared<LeagueLeaderboardPlayerModel>(
                0, 0, false, std::make_shared<BotSaveModel>(m_generateBot->Execute(entries[i].first, entries[i].second, types[i]))));

        // Picks distinct bots at random: each row appears once with a random key, and the front of
        // the sorted list is taken. Keys 2, 0, 2, 1 for rows 0 to 3 sort to rows 1, 3, 0, 2, so a
        // head start of 2 goes to rows 1 and 3.
        std::vector<std::pair<int, std::size_t>> draws; // key, row
        for (std::size_t i = 0; i < bots.size(); ++i) draws.emplace_back(Engine::Random::Range(0, static_cast<int>(bots.size())), i);
        std::stable_sort(draws.begin(), draws.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        const int period = league->BotsCheckPeriod;
        // Must come before the division by period below, which is undefined for 0.
        if (period < 1) {
            if (headStart > 0) Engine::Log::Warning("League creation: league '{}' has a check period of {} s; no head start", leagueId, period);
        } else if (headStart > 0 && m_promotion && m_beta) {
            LeagueRows ahead;
            // Shares the row objects with bots, so the scores gained here show there as well; this
            // is why the sort comes afterwards.
            for (int i = 0; i < headStart; ++i) ahead.push_back(bots[draws[static_cast<std::size_t>(i)].second]);
            // Whole periods only: a league of 100 s checked every 30 s has 3.
            const int periods = league->LeagueTimeDuration / period;
            m_promotion->Execute(ahead, m_beta->Execute(periods, period, league->LeagueTimeDuration), 0, league->BotsHandicapSize,
                                 league->BotsSpeedUp, league->LeagueTimeDuration);
        }
    }

    LeagueRows rows = LeagueStandings::SortedBots(bots);
    // Serves both as the row's score and as the value that places it among the bots. On later runs
    // the profile's own scores are not touched here.
    int start = 0;
    if (profile.LeagueRunsCount == 0) {
        start = 1;
        profile.SetLeagueScore(1);
        profile.SetLeaguePrevScore(1);
    }
    LeagueStandings::InsertPlayer(rows, std::make_shared<LeagueLeaderboardPlayerModel>(0, start, true, nullptr), start);
    // Has to follow the insertion, since positions depend on the final row count: with four bots
    // and the player, index 0 gets 5 and the last row gets 1.
    LeagueStandings::Number(rows);

    // The old pinned league is dropped from the cache and deleted before the new one is saved, so
    // the deletion cannot hit the new one. When no league was made, the earlier pinned one stays
    // as it was.
    if (league) {
        if (configuration) league->Version = configuration->Version;
        m_leagues->ResetCachedLeague();
        m_leagues->DeleteLeagueConfiguration();
        m_leagues->SaveLeagueConfiguration(*league);
    }
    return rows;
}

} // namespace Client::Runtime
