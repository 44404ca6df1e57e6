#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Client::Runtime {

class LeaderboardSave;
class LeaguesConfigurationProvider;
class PlayerProfile;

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
    int timeDuration = 0;       // the league's seconds from LeagueStartDate
    // A reward map for the saved position: its LeaguePlaceRewards entry, else RewardUp.
    bool hasReward = false;
};

// The standing, or none with a warning (prefixed by `what`) naming the league set the profile
// names when LeaguesSet has no such set, or the league when the save holds no row of the
// player. A profile in no league gives none without a warning.
std::optional<Standing> Find(const std::shared_ptr<PlayerProfile>& profile, const std::shared_ptr<LeaguesConfigurationProvider>& leagues,
                             const std::shared_ptr<LeaderboardSave>& save, const std::string& what);

} // namespace LeaguePlace
} // namespace Client::Runtime
