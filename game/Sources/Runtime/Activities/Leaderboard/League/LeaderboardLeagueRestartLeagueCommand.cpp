/*
 * Starts a new league run: rows are made, the player's place is noted, the rows go into the shared
 * table, and the table is saved. Inject has to run before Execute.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardLeagueRestartLeagueCommand.h"

#include "engine/Core/Errors.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeagueStandings.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/VersionCheck/ICreateLeagueCommand.h"

namespace Client::Runtime {

void LeaderboardLeagueRestartLeagueCommand::Inject(Engine::DiContainer& container) {
    Engine::ResolveIfUnset(m_createLeagueCommand, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_leaderboardSave, container);
    Engine::ResolveIfUnset(m_leaderboardSaveFile, container);
}

void LeaderboardLeagueRestartLeagueCommand::Execute(std::string leagueId) {
    // Checked before anything changes, so a missing dependency leaves profile and table as they
    // were.
    if (!m_createLeagueCommand || !m_playerProfile || !m_leaderboardSave)
        throw Engine::InvalidOperationError("The league restart is missing a dependency.");
    LeagueRows rows = m_createLeagueCommand->Execute(leagueId);
    // Read before the move below gives rows away. If no player row is found, the last position
    // keeps its old value.
    if (const auto player = LeagueStandings::Player(rows)) m_playerProfile->SetLastLeaguePlayerPosition(player->Position);
    m_leaderboardSave->SetPlayersLeague(std::move(rows));
    m_playerProfile->LeagueBotsUpdateCount = 0;
    // Without a file the new rows exist only in memory.
    if (m_leaderboardSaveFile) m_leaderboardSaveFile->Write(*m_leaderboardSave);
}

} // namespace Client::Runtime
