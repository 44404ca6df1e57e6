/*
 * Fills in for the league services with a command that logs and returns no rows, and a source of
 * empty leaderboard saves.
 */
#include "game/Sources/Runtime/Activities/Bootstrap/StandIns/FeatureServiceStandIns.h"

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"

namespace Client::Runtime::StandIns {


LeagueRows LoggingCreateLeagueCommand::Execute(const std::string& leagueId) {
    Engine::Log::Info("League command (not built yet): create league '{}'", leagueId);
    return {};
}

// Each call makes a new save, so callers never share one.
std::shared_ptr<LeaderboardSave> EmptyLeaderboardSaveProvider::GetLeaderboard() { return std::make_shared<LeaderboardSave>(); }

void BindFeatureServices(Engine::DiContainer& container) {
    // Another command has to be bound before this call to take precedence.
    if (!container.HasBinding<ICreateLeagueCommand>())
        container.Bind<ICreateLeagueCommand>().To<LoggingCreateLeagueCommand>().AsSingle();
}

} // namespace Client::Runtime::StandIns
