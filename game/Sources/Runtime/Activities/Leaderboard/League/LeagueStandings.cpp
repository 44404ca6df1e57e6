/*
 * Builds a league table in ascending score order: the bots are filtered and sorted, the player is
 * inserted by score, and places are numbered last, counted from the end of the list.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeagueStandings.h"

#include <algorithm>

namespace Client::Runtime::LeagueStandings {

LeagueRows SortedBots(const LeagueRows& rows) {
    LeagueRows bots;
    for (const auto& row : rows)
        if (row && !row->IsMe) bots.push_back(row);
    std::stable_sort(bots.begin(), bots.end(), [](const auto& a, const auto& b) { return a->Score < b->Score; });
    return bots;
}

std::size_t InsertPlayer(LeagueRows& rows, std::shared_ptr<LeagueLeaderboardPlayerModel> player, int score) {
    // The rows must already be sorted and free of nulls. With scores 10, 20, 20, 30 and a player
    // at 20 the search stops at 30: index 3, place 5 - 3 = 2.
    const auto above = std::find_if(rows.begin(), rows.end(), [score](const auto& row) { return row->Score > score; });
    const std::size_t index = static_cast<std::size_t>(above - rows.begin());
    rows.insert(above, std::move(player));
    return index;
}

void Number(const LeagueRows& rows) {
    const int count = static_cast<int>(rows.size());
    for (int i = 0; i < count; ++i) rows[static_cast<std::size_t>(i)]->Position = count - i;
}

std::shared_ptr<LeagueLeaderboardPlayerModel> Player(const LeagueRows& rows) {
    for (const auto& row : rows)
        if (row && row->IsMe) return row;
    return nullptr;
}

} // namespace Client::Runtime::LeagueStandings
