#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/Sources/Runtime/Configuration/Features/LeaderboardSave.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/RaceData.h"

namespace Client::Runtime {

class LeaguesConfigurationProvider;
class PlayerProfile;
struct LeagueLeaderboardConfiguration;
struct LeaguesConfiguration;
struct LeaguesSetConfiguration;

namespace LeaguePlace {

// The player in the running league as the leaderboard tab's trees fix it at build.
struct Standing {
    int place = 1;        // 1 + the other rows scoring strictly above the player
    int aboveCount = 0;   // those rows
    int savedPosition = 0; // the Position of the first row marked as the player's
    int size = 0;
    int topPlaces = 0;
    int bottomPlaces = 0;
    bool highestLeague = false; // the last league of the player's set
    bool lowestLeague = false;  // its first
    int leagueIndex = -1;       // the league among its set's leagues; -1 when not there
    int leagueCount = 0;        // the set's leagues
    int timeDuration = 0;       // the league's seconds from LeagueStartDate
    // RewardDue at the saved position.
    bool hasReward = false;
};

// The zones of a final place: promotion (place <= LeagueTopPlaces), tried first, and demotion
// (place >= LeagueSize - LeagueBottomPlaces).
bool Promotes(const Standing& standing);
bool Demotes(const Standing& standing);

// The screen a league's end leads to, by the zones and the league's place in its set: the
// next league (promotion below the top league), the top league's (promotion or the middle in
// the top league), relegation (demotion above the lowest league), not enough rank otherwise.
enum class Outcome { NextLeague, TopLeague, Relegation, NotEnoughRank };
Outcome OutcomeOf(const Standing& standing);
const char* OutcomeName(Outcome outcome);

// 1 + the rows not marked as the player's scoring strictly more than `score`.
int FinalPlace(const LeagueRows& rows, int score);

// A reward is due at `position`: it has a LeaguePlaceRewards entry (an empty one counts), or
// it lies within LeagueTopPlaces and RewardUp holds something.
bool RewardDue(const LeagueLeaderboardConfiguration& league, int position);

// The reward of a final position: its LeaguePlaceRewards entry, else RewardUp.
const RewardsMap& PlaceReward(const LeagueLeaderboardConfiguration& league, int position);

// The Position of the first row marked as the player's; none without one.
std::optional<int> SavedPosition(const LeagueRows& rows);

// The first set of that id in file order; null when none.
const LeaguesSetConfiguration* FindSet(const LeaguesConfiguration* configuration, const std::string& setId);

// The first league of that id among the set's leagues; -1 when none.
int IndexOf(const LeaguesSetConfiguration& set, const std::string& leagueId);

// The standing, or none with a warning (prefixed by `what`) naming the league set the profile
// names when LeaguesSet has no such set, or the league when the save holds no row of the
// player. A profile in no league gives none without a warning.
std::optional<Standing> Find(const std::shared_ptr<PlayerProfile>& profile, const std::shared_ptr<LeaguesConfigurationProvider>& leagues,
                             const std::shared_ptr<LeaderboardSave>& save, const std::string& what);

} // namespace LeaguePlace
} // namespace Client::Runtime
