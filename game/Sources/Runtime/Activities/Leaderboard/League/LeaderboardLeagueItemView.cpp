/*
 * Fills a league row and keeps its model. Fill draws through the init command when there is one;
 * otherwise just two texts are set, with no name, avatar or medals.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardLeagueItemView.h"

#include <string>

#include "game/Sources/Runtime/Activities/Leaderboard/League/InitLeagueLeaderboardItemCommand.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/ShowLeagueLeaderboardPlayerItemLabelCommand.h"

namespace Client::Runtime {

void LeaderboardLeagueItemView::Fill(const std::shared_ptr<::Client::Runtime::LeagueLeaderboardPlayerModel>& row) {
    if (!row)
        return;
    if (m_initLeagueLeaderboardItemCommand) {
        m_initLeagueLeaderboardItemCommand->Execute(row);
    } else {
        if (m_positionText)
            m_positionText->SetText(std::to_string(row->Position));
        if (m_scoreText)
            m_scoreText->SetText(std::to_string(row->Score));
    }
    // Stored last, so the field holds the previous row while the command runs. The object is
    // shared with the caller, not copied.
    LeagueLeaderboardPlayerModel = row;
}

std::shared_ptr<Engine::Component> LeaderboardLeagueItemView::Clone() const {
    return std::make_shared<LeaderboardLeagueItemView>(*this);
}

// The model is no scene reference: a clone shares its source's row object until filled itself.
void LeaderboardLeagueItemView::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_initLeagueLeaderboardItemCommand);
    map.Remap(m_showLeagueLeaderboardPlayerItemLabelCommand);
    map.Remap(m_scoreText);
    map.Remap(m_positionText);
    map.Remap(m_highlight);
}

} // namespace Client::Runtime
