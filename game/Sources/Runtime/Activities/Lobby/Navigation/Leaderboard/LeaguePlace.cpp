/*
 * Gathers the player's standing from three sources: the profile names the league and its set, the
 * configuration gives the league's rules, and the save gives the rows. Find checks them in that
 * order and leaves at the first gap, so a Standing is filled only when the set, the player's row
 * and the league all exist.
 */
#include "game/Sources/Runtime/Activities/Lobby/Navigation/Leaderboard/LeaguePlace.h"

#include <algorithm>

#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Configuration/Features/LeaderboardSave.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"

namespace Client::Runtime::LeaguePlace {

std::optional<Standing> Find(const std::shared_ptr<PlayerProfile>& profile, const std::shared_ptr<LeaguesConfigurationProvider>& leagues,
                             const std::shared_ptr<LeaderboardSave>& save, const std::string& what) {
    if (!profile || !profile->LeagueId()) return std::nullopt;
    const std::string& leagueId = *profile->LeagueId();
    const auto configuration = leagues ? leagues->Configuration() : nullptr;
    const std::string setId = profile->LeagueSetId.value_or("");
    const LeaguesSetConfiguration* set = nullptr;
    // The pointer refers to an entry inside the configuration, which must stay alive until the
    // last use of set below. A null configuration leaves set null and ends in the same warning as
    // an unknown set.
    if (configuration)
        for (const auto& [key, value] : configuration->LeaguesSet)
            if (key == setId) set = &value;
    if (!set) {
        Engine::Log::Warning("{}: the league set '{}' is not among the league sets; the place is not shown.", what, setId);
        return std::nullopt;
    }
    const auto rows = save ? save->PlayersLeague() : LeagueRows{};
    // Rows may be null, so each is tested before its mark is read.
    const auto me = std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row && row->IsMe; });
    if (me == rows.end()) {
        Engine::Log::Warning("{}: the league '{}' has no row of the player; the place is not shown.", what, leagueId);
        return std::nullopt;
    }
    // No null test is needed for leagues: a set was found, which requires a configuration that
    // came from it.
    const auto league = leagues->ActiveLeagueLeaderboardConfiguration(leagueId);
    if (!league) {
        Engine::Log::Warning("{}: the league '{}' has no configuration; the place is not shown.", what, leagueId);
        return std::nullopt;
    }
    Standing standing;
    // The comparison is strict, so equal scores share a place: with a player at 50 and others at
    // 80, 50 and 40, aboveCount is 1 and place is 2. The player's score comes from the profile,
    // not from the saved row.
    standing.aboveCount = static_cast<int>(std::count_if(rows.begin(), rows.end(), [&](const auto& row) {
        return row && !row->IsMe && row->Score > profile->LeagueScore();
    }));
    standing.place = 1 + standing.aboveCount;
    standing.savedPosition = (*me)->Position;
    standing.size = league->LeagueSize;
    standing.topPlaces = league->LeagueTopPlaces;
    standing.bottomPlaces = league->LeagueBottomPlaces;
    standing.timeDuration = league->LeagueTimeDuration;
    // The reward follows the saved position, which can differ from the computed place. An entry
    // that exists but is empty means no reward and does not fall back to RewardUp.
    const auto* placeReward = league->LeaguePlaceRewards.Find(standing.savedPosition);
    standing.hasReward = placeReward ? !placeReward->empty() : !league->RewardUp.empty();
    // A league the set does not list leaves both flags false; a set of one league makes both true.
    const auto index = std::find_if(set->Leagues.begin(), set->Leagues.end(), [&](const auto& l) { return l.LeagueId == leagueId; });
    if (index != set->Leagues.end()) {
        standing.highestLeague = index + 1 == set->Leagues.end();
        standing.lowestLeague = index == set->Leagues.begin();
    }
    return standing;
}

} // namespace Client::Runtime::LeaguePlace
