/*
 * Re-ranks the player by the profile's current league score and returns a list for display. The
 * true standings are built and saved first; only then is the extra old-place row put into the
 * local list. Both lists share row objects, so renumbering the display list has to copy the rows
 * it changes. The list is turned round at the end, because the table is kept lowest first.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/League/UpdateLeagueLeaderboardCommand.h"

#include <algorithm>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeagueStandings.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"

namespace Client::Runtime {

void UpdateLeagueLeaderboardCommand::Inject(Engine::DiContainer& container) {
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_leaderboardSave, container);
}

LeagueStandingsUpdate UpdateLeagueLeaderboardCommand::Execute() {
    if (!m_playerProfile || !m_leaderboardSave) throw Engine::InvalidOperationError("The league standings are missing a dependency.");
    const LeagueRows& stored = m_leaderboardSave->PlayersLeague();
    const auto found = std::find_if(stored.begin(), stored.end(), [](const auto& row) { return row && row->IsMe; });
    if (found == stored.end()) {
        Engine::Log::Error("League standings: the table has no player's row");
        LeagueRows rows(stored.rbegin(), stored.rend());
        return {std::move(rows), 0};
    }
    const std::shared_ptr<LeagueLeaderboardPlayerModel> player = *found;
    const std::size_t oldIndex = static_cast<std::size_t>(found - stored.begin());
    // Place and score are read now because player is the stored row itself, and the steps below
    // overwrite both.
    const int oldPosition = player->Position;
    const int oldScore = player->Score;
    const int score = m_playerProfile->LeagueScore();

    LeagueRows rows = LeagueStandings::SortedBots(stored);
    const std::size_t playerIndex = LeagueStandings::InsertPlayer(rows, player, score);
    LeagueStandings::Number(rows);
    player->Score = score;
    const int position = player->Position;
    m_playerProfile->SetLastLeaguePlayerPosition(position);
    m_leaderboardSave->SetPlayersLeague(rows);

    int moved = 0;
    if (position != oldPosition) {
        std::size_t index = 0;
        if (position < oldPosition) {
            const auto above = std::find_if(rows.begin(), rows.end(), [oldScore](const auto& row) { return row->Score > oldScore; });
            index = static_cast<std::size_t>(above - rows.begin());
        } else {
            // The cap matters because SortedBots drops null rows and further player rows, so rows
            // can be shorter than the stored table.
            index = std::min(oldIndex + 1, rows.size());
        }
        rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(index), std::make_shared<LeagueLeaderboardPlayerModel>(0, oldScore, true, nullptr));
        const int count = static_cast<int>(rows.size());
        for (int i = 0; i < count; ++i) {
            auto& row = rows[static_cast<std::size_t>(i)];
            if (row->Position == count - i) continue;
            // The old-place row is new and can be changed directly. The others may be the saved
            // table's own rows, and writing to them would spoil the true places.
            if (i != static_cast<int>(index)) row = std::make_shared<LeagueLeaderboardPlayerModel>(*row);
            row->Position = count - i;
        }
        // An insertion at or before the player pushes the player one index on. With six rows,
        // playerIndex 4 and index 1, the player is at 5 of now seven rows and shows place 2;
        // coming from 5, moved is 3.
        const std::size_t shown = playerIndex + (index <= playerIndex ? 1 : 0);
        moved = oldPosition - rows[shown]->Position;
    }
    std::reverse(rows.begin(), rows.end());
    return {std::move(rows), moved};
}

} // namespace Client::Runtime
