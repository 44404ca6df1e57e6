#pragma once

#include <memory>
#include <string>

#include "game/Sources/Runtime/Configuration/Features/LeaderboardInstallers.h"
#include "game/Sources/Runtime/System/VersionCheck/ICreateLeagueCommand.h"

namespace Engine {
class DiContainer;
}

// The league service as the start-up needs it until the leagues exist: it logs what it is
// asked (Info) and does nothing.
namespace Client::Runtime::StandIns {

class LoggingCreateLeagueCommand final : public ICreateLeagueCommand {
public:
    LeagueRows Execute(const std::string& leagueId) override;
};

// A leaderboard source that gives an empty save.
class EmptyLeaderboardSaveProvider final : public ILeaderboardSaveProvider {
public:
    std::shared_ptr<LeaderboardSave> GetLeaderboard() override;
};

// Binds the league command above (single), unless one is bound already.
void BindFeatureServices(Engine::DiContainer& container);

} // namespace Client::Runtime::StandIns
