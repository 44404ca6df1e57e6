#include "game/Sources/Runtime/Activities/Bootstrap/StandIns/FeatureServiceStandIns.h"

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"

namespace Client::Runtime::StandIns {

void LoggingStreakService::GenerateNewStreak() { Engine::Log::Info("Streak service (not built yet): GenerateNewStreak"); }
void LoggingStreakService::FinishStreak() { Engine::Log::Info("Streak service (not built yet): FinishStreak"); }
void LoggingStreakService::ClaimStreakReward(int rewardIndex) {
    Engine::Log::Info("Streak service (not built yet): ClaimStreakReward {}", rewardIndex);
}

void LoggingWeeklyQuestsService::GenerateNewWeek() { Engine::Log::Info("Weekly-quests service (not built yet): GenerateNewWeek"); }

LeagueRows LoggingCreateLeagueCommand::Execute(const std::string& leagueId) {
    Engine::Log::Info("League command (not built yet): create league '{}'", leagueId);
    return {};
}

std::shared_ptr<LeaderboardSave> EmptyLeaderboardSaveProvider::GetLeaderboard() { return std::make_shared<LeaderboardSave>(); }

void BindFeatureServices(Engine::DiContainer& container) {
    if (!container.HasBinding<IStreakService>()) container.Bind<IStreakService>().To<LoggingStreakService>().AsSingle();
    if (!container.HasBinding<IWeeklyQuestsService>())
        container.Bind<IWeeklyQuestsService>().To<LoggingWeeklyQuestsService>().AsSingle();
    if (!container.HasBinding<ICreateLeagueCommand>())
        container.Bind<ICreateLeagueCommand>().To<LoggingCreateLeagueCommand>().AsSingle();
}

} // namespace Client::Runtime::StandIns
