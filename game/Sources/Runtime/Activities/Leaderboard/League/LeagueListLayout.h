#pragma once

#include <string>
#include <vector>

#include "game/Sources/Runtime/Configuration/Features/LeaderboardSave.h"

namespace Client::Runtime {

struct LeagueLeaderboardConfiguration;
struct LeaguesSetConfiguration;

// What the league list shows of one standings update, fixed when the popup's tree is built.
// From the moved places v: v > 0: T the smallest player Position, S the largest; v < 0 the
// reverse; 0: S = T = the first player row's. The list: the first three rows when T > 3,
// the A rows above min(S, T), the upper player row, when S != T the rows between and the
// lower player row, then the B rows below max(S, T); a Position is taken once. The top panel:
// the first three rows without the old-place row. Separators follow the rows at P =
// LeagueTopPlaces and D = LeagueSize - LeagueBottomPlaces, moved by one place where the
// old-place row shifts them; promotion never in the set's last league, demotion never in its
// first, neither when the active league is not in the set (leagueIndex -1).
struct LeagueListLayout {
    int start = 0;  // S
    int target = 0; // T
    LeagueRows top3Leaderboard;
    LeagueRows orderedLeaderboard;
    int positionToMoveToNextLeague = 0;
    int positionToRelegationFromLeague = 0;
    int leagueIndex = -1;
    int leagueCount = 0;

    // `league` or `set` may be null (no separators then; a null set is logged by the caller).
    static LeagueListLayout Make(const LeagueRows& rows, int moved, int above, int below,
                                 const LeagueLeaderboardConfiguration* league, const LeaguesSetConfiguration* set,
                                 const std::string& leagueId);

    bool DemotionSeparatorAfter(int position) const {
        return leagueIndex > 0 && position == positionToRelegationFromLeague;
    }
    bool PromotionSeparatorAfter(int position) const {
        return leagueIndex >= 0 && leagueIndex < leagueCount - 1 && position == positionToMoveToNextLeague;
    }
};

} // namespace Client::Runtime
