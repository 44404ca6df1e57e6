/*
 * Turns the saved rows, the profile and the league configuration into a Standing, and a Standing
 * into the outcome of the league. Find gathers the values through the lookup helpers and gives
 * none as soon as one source is lacking; Promotes, Demotes and OutcomeOf then work on the Standing
 * alone. Two places are kept apart throughout: the one counted from the current score and the one
 * stored in the player's row.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaguePlace.h"

#include <algorithm>

#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Configuration/Features/LeaderboardSave.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"

namespace Client::Runtime::LeaguePlace {

bool Promotes(const Standing& standing) { return standing.place <= standing.topPlaces; }

// The bound itself is in the zone: with size 20 and 5 bottom places, 15 demotes and 14 does not.
bool Demotes(const Standing& standing) { return standing.place >= standing.size - standing.bottomPlaces; }

Outcome OutcomeOf(const Standing& standing) {
    // Promotion has to be tried first because the zones can overlap in a small league: with size
    // 4, 3 top and 2 bottom places, place 2 meets both tests and counts as promotion.
    if (Promotes(standing)) return standing.highestLeague ? Outcome::TopLeague : Outcome::NextLeague;
    if (Demotes(standing)) return standing.lowestLeague ? Outcome::NotEnoughRank : Outcome::Relegation;
    return standing.highestLeague ? Outcome::TopLeague : Outcome::NotEnoughRank;
}

const char* OutcomeName(Outcome outcome) {
    switch (outcome) {
    case Outcome::NextLeague: return "NextLeague";
    case Outcome::TopLeague: return "TopLeague";
    case Outcome::Relegation: return "Relegation";
    case Outcome::NotEnoughRank: return "NotEnoughRank";
    }
    // Reached only by a value outside the enumerators.
    return "";
}

int FinalPlace(const LeagueRows& rows, int score) {
    // Ties do not push the player down: a score of 70 against others with 90, 70 and 40 gives
    // place 2.
    return 1 + static_cast<int>(std::count_if(rows.begin(), rows.end(),
                                              [score](const auto& row) { return row && !row->IsMe && row->Score > score; }));
}

bool RewardDue(const LeagueLeaderboardConfiguration& league, int position) {
    if (league.LeaguePlaceRewards.Find(position)) return true;
    return position <= league.LeagueTopPlaces && !league.RewardUp.empty();
}

const RewardsMap& PlaceReward(const LeagueLeaderboardConfiguration& league, int position) {
    const RewardsMap* entry = league.LeaguePlaceRewards.Find(position);
    // The result refers into `league` and must not outlive it. RewardUp is returned even for a
    // position beyond the top places, so whether anything is due is for RewardDue to say.
    return entry ? *entry : league.RewardUp;
}

std::optional<int> SavedPosition(const LeagueRows& rows) {
    const auto me = std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row && row->IsMe; });
    if (me == rows.end()) return std::nullopt;
    return (*me)->Position;
}

// The pointer leads into `configuration` and is valid only while that object lives.
const LeaguesSetConfiguration* FindSet(const LeaguesConfiguration* configuration, const std::string& setId) {
    if (!configuration) return nullptr;
    for (const auto& [key, value] : configuration->LeaguesSet)
        if (key == setId) return &value;
    return nullptr;
}

int IndexOf(const LeaguesSetConfiguration& set, const std::string& leagueId) {
    const auto index = std::find_if(set.Leagues.begin(), set.Leagues.end(), [&](const auto& l) { return l.LeagueId == leagueId; });
    return index == set.Leagues.end() ? -1 : static_cast<int>(index - set.Leagues.begin());
}

std::optional<Standing> Find(const std::shared_ptr<PlayerProfile>& profile, const std::shared_ptr<LeaguesConfigurationProvider>& leagues,
                             const std::shared_ptr<LeaderboardSave>& save, const std::string& what) {
    if (!profile || !profile->LeagueId()) return std::nullopt;
    const std::string& leagueId = *profile->LeagueId();
    // Held in a local for the whole call, since `set` points into it.
    const auto configuration = leagues ? leagues->Configuration() : nullptr;
    const std::string setId = profile->LeagueSetId.value_or("");
    const LeaguesSetConfiguration* set = FindSet(configuration.get(), setId);
    if (!set) {
        Engine::Log::Warning("{}: the league set '{}' is not among the league sets; the place is not shown.", what, setId);
        return std::nullopt;
    }
    const auto rows = save ? save->PlayersLeague() : LeagueRows{};
    const auto me = std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row && row->IsMe; });
    if (me == rows.end()) {
        Engine::Log::Warning("{}: the league '{}' has no row of the player; the place is not shown.", what, leagueId);
        return std::nullopt;
    }
    // `leagues` cannot be null here: a null one yields no configuration, hence no set, and has
    // already returned above.
    const auto league = leagues->ActiveLeagueLeaderboardConfiguration(leagueId);
    if (!league) {
        Engine::Log::Warning("{}: the league '{}' has no configuration; the place is not shown.", what, leagueId);
        return std::nullopt;
    }
    Standing standing;
    // Counted from the profile's present score, so it can differ from savedPosition, which the
    // reward below goes by.
    standing.place = FinalPlace(rows, profile->LeagueScore());
    standing.aboveCount = standing.place - 1;
    standing.savedPosition = (*me)->Position;
    standing.size = league->LeagueSize;
    standing.topPlaces = league->LeagueTopPlaces;
    standing.bottomPlaces = league->LeagueBottomPlaces;
    standing.timeDuration = league->LeagueTimeDuration;
    standing.hasReward = RewardDue(*league, standing.savedPosition);
    standing.leagueIndex = IndexOf(*set, leagueId);
    standing.leagueCount = static_cast<int>(set->Leagues.size());
    // Without this test an index of -1 would make an empty set look like the highest league, as -1
    // + 1 equals its count of 0. In a set of one league both flags are true.
    if (standing.leagueIndex >= 0) {
        standing.highestLeague = standing.leagueIndex + 1 == standing.leagueCount;
        standing.lowestLeague = standing.leagueIndex == 0;
    }
    return standing;
}

} // namespace Client::Runtime::LeaguePlace
