/*
 * Ties a list row to the model it shows. Cloning copies the model pointer, so a clone shares the
 * model until it is filled itself; only the scene references are remapped.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/Global/LeaderboardGlobalItemView.h"

#include "game/Sources/Runtime/Activities/Leaderboard/Global/InitGlobalLeaderboardItemCommand.h"

namespace Client::Runtime {

void LeaderboardGlobalItemView::Fill(const std::shared_ptr<::Client::Runtime::GlobalLeaderboardPlayerModel>& row) {
    if (!row)
        return;
    if (m_initGlobalLeaderboardItemCommand)
        m_initGlobalLeaderboardItemCommand->Execute(row);
    // Stored even without an init command, since the player's climb finds its rows by this model.
    GlobalLeaderboardPlayerModel = row;
}

std::shared_ptr<Engine::Component> LeaderboardGlobalItemView::Clone() const {
    return std::make_shared<LeaderboardGlobalItemView>(*this);
}

void LeaderboardGlobalItemView::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_initGlobalLeaderboardItemCommand);
    map.Remap(m_levelText);
    map.Remap(m_positionText);
}

} // namespace Client::Runtime
