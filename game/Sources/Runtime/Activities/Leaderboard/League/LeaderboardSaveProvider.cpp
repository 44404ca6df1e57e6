/*
 * Obtains the league table once, from the file or from the league command, and keeps it in
 * m_cached. Later calls return that shared object, so a change made through one caller's pointer
 * is seen by the others.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardSaveProvider.h"

#include "engine/Core/Errors.h"
#include "game/Sources/Runtime/Activities/Leaderboard/Global/GlobalLeaderboardFactory.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeagueStandings.h"
#include "game/Sources/Runtime/System/VersionCheck/ICreateLeagueCommand.h"

namespace Client::Runtime {

std::shared_ptr<LeaderboardSave> LeaderboardSaveProvider::GetLeaderboard() {
    if (m_cached) return m_cached;
    if (m_file)
        if (auto saved = m_file->Read()) return m_cached = std::move(saved);
    LeagueRows rows = CreateLeagueLeaderboard();
    // Read before the rows are moved into the save. m_profile is not null here, as
    // CreateLeagueLeaderboard has already thrown without one.
    if (const auto player = LeagueStandings::Player(rows)) m_profile->SetLastLeaguePlayerPosition(player->Position);
    auto save = std::make_shared<LeaderboardSave>(std::move(rows));
    // A failed write does not stop the run: the new league is still cached and served from memory.
    if (m_file) m_file->Write(*save);
    return m_cached = std::move(save);
}

LeagueRows LeaderboardSaveProvider::CreateLeagueLeaderboard() {
    if (!m_profile || !m_createLeague) throw Engine::InvalidOperationError("The leaderboard provider is missing a dependency.");
    return m_createLeague->Execute(m_profile->LeagueId().value_or(""));
}

GlobalRows LeaderboardSaveProvider::CreateLeaderboard() const {
    const std::shared_ptr<const BotNamesConfiguration> names = m_names ? m_names->Get() : nullptr;
    return GlobalLeaderboardFactory::CreateLeaderboard(*m_profile, m_global.get(), names.get(), m_avatars.get());
}

} // namespace Client::Runtime
