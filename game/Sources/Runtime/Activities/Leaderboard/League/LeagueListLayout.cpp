/*
 * Works out the rows and separator places of the league list in one pass without changing the
 * table. Make first finds the player's upper and lower rows, derives start and target from the
 * sign of `moved`, and then builds the two lists and the separators from those. The lists share
 * the row objects with the table.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeagueListLayout.h"

#include <algorithm>
#include <memory>

#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"

namespace Client::Runtime {

LeagueListLayout LeagueListLayout::Make(const LeagueRows& rows, int moved, int above, int below,
                                        const LeagueLeaderboardConfiguration* league,
                                        const LeaguesSetConfiguration* set, const std::string& leagueId) {
    LeagueListLayout layout;
    std::vector<std::shared_ptr<LeagueLeaderboardPlayerModel>> players;
    for (const auto& row : rows)
        if (row && row->IsMe)
            players.push_back(row);
    const auto byPosition = [](const auto& a, const auto& b) { return a->Position < b->Position; };
    std::shared_ptr<LeagueLeaderboardPlayerModel> upper;
    std::shared_ptr<LeagueLeaderboardPlayerModel> lower;
    if (!players.empty()) {
        upper = *std::min_element(players.begin(), players.end(), byPosition);
        lower = *std::max_element(players.begin(), players.end(), byPosition);
        // Only the sign of `moved` counts; the places come from the rows. Player rows at 5 and 9
        // give start 9 and target 5 when moving up, start 5 and target 9 when moving down.
        if (moved > 0) {
            layout.target = upper->Position;
            layout.start = lower->Position;
        } else if (moved < 0) {
            layout.start = upper->Position;
            layout.target = lower->Position;
        } else {
            layout.start = layout.target = players.front()->Position;
        }
    }
    const int s = layout.start;
    const int t = layout.target;
    const bool twoRows = players.size() > 1 && s != t;
    const std::shared_ptr<LeagueLeaderboardPlayerModel> oldPlace = !twoRows ? nullptr : moved > 0 ? lower : upper;

    for (const auto& row : rows) {
        if (layout.top3Leaderboard.size() == 3)
            break;
        if (row && row != oldPlace)
            layout.top3Leaderboard.push_back(row);
    }

    auto& ordered = layout.orderedLeaderboard;
    const auto taken = [&](const std::shared_ptr<LeagueLeaderboardPlayerModel>& row) {
        // Rows are compared by pointer, so the same object is not listed twice when the ranges
        // below overlap.
        return std::find(ordered.begin(), ordered.end(), row) != ordered.end();
    };
    const auto at = [&](int position) {
        for (const auto& row : rows)
            if (row && row->Position == position && !taken(row))
                ordered.push_back(row);
    };
    const int lo = std::min(s, t);
    const int hi = std::max(s, t);
    if (t > 3)
        for (int p = 1; p <= 3; ++p)
            at(p);
    // A position without a row adds nothing, so the range may begin before the table does: lo = 2
    // with above = 2 asks for 0 and 1.
    for (int p = lo - above; p <= lo - 1; ++p)
        at(p);
    if (upper) {
        // The upper row can already be in the list: on a fall from 2 to 8 the first three places
        // were added above, its own among them.
        if (!taken(upper))
            ordered.push_back(upper);
    } else {
        // No player's row: the list shows the top of the table.
        for (int p = 1; p <= 3 + above + below; ++p)
            at(p);
    }
    if (twoRows) {
        for (int p = lo + 1; p <= hi - 1; ++p)
            at(p);
        // Needs no taken test, as only positions below hi have been added so far.
        ordered.push_back(lower);
    }
    if (upper)
        for (int p = hi + 1; p <= hi + below; ++p)
            at(p);

    if (league) {
        int top = league->LeagueTopPlaces;
        int bottom = league->LeagueSize - league->LeagueBottomPlaces;
        // With 3 top places, size 20 and 5 bottom places the bounds begin at 3 and 15. A start of
        // 2 gives 4 and 16; 8 to 2 gives 3 and 14; 8 to 17 gives 3 and 16; 8 to 10, or a start
        // from 15 on, leaves them.
        if (twoRows) {
            if (s <= top) {
                ++top;
                ++bottom;
            } else if (s < bottom) {
                if (t <= top)
                    --bottom;
                else if (t >= bottom)
                    ++bottom;
            }
        }
        layout.positionToMoveToNextLeague = top;
        layout.positionToRelegationFromLeague = bottom;
    }
    if (set) {
        layout.leagueCount = static_cast<int>(set->Leagues.size());
        for (int i = 0; i < layout.leagueCount; ++i)
            if (set->Leagues[static_cast<std::size_t>(i)].LeagueId == leagueId) {
                layout.leagueIndex = i;
                break;
            }
    }
    return layout;
}

} // namespace Client::Runtime
