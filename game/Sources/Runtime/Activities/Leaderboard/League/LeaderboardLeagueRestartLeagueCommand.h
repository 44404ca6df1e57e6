#pragma once

#include <memory>
#include <string>

#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardSaveFile.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentCommand.h"

namespace Client::Runtime {

class ICreateLeagueCommand;
class PlayerProfile;

// A new league run: the league command's rows replace the shared table's league rows (its
// global rows stay), LastLeaguePlayerPosition = the player's Position, LeagueBotsUpdateCount 0,
// and the whole shared table, global rows included, is written.
class LeaderboardLeagueRestartLeagueCommand final : public Commands::Engine::NoResponseComponentCommand<std::string> {
public:
    std::shared_ptr<ICreateLeagueCommand> m_createLeagueCommand;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<LeaderboardSave> m_leaderboardSave;
    std::shared_ptr<LeaderboardSaveFile> m_leaderboardSaveFile;

    void Inject(Engine::DiContainer& container) override;
    void Execute(std::string leagueId) override;
};

} // namespace Client::Runtime
