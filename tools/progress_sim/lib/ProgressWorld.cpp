/*
 * Wires the streak and weekly-quests services, an observer and two dispatcher trees to one profile
 * and one recorder. Win and Restart change the profile first, then tell the streak service, then
 * the observer. Tick runs the trees that the constructor has already started. The analytics
 * commands share the recorder, so the events of both activities land in one list.
 */
#include "tools/progress_sim/lib/ProgressWorld.h"

#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/Streak/StreakDispatcherBehaviorTree.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/WeeklyQuestsDispatcherBehaviorTree.h"
#include "game/Sources/Runtime/Configuration/FeatureConfigurationProviders.h"

namespace ProgressSim {

using namespace Client::Runtime;

// The provider is built from the member profile, because the parameter has been moved from by
// then. This relies on profile being declared before streaksProvider.
ProgressWorld::ProgressWorld(std::shared_ptr<PlayerProfile> playerProfile, const std::filesystem::path& folder)
    : profile(std::move(playerProfile)),
      streaksProvider(std::make_shared<StreaksConfigurationProvider>(profile, std::make_shared<LiveOpsReadyState>(true), folder)) {
    const auto currency = std::make_shared<Analytics::SendCurrencyTransactionAnalyticsEventCommand>(recorder, profile);
    const auto lives = std::make_shared<Analytics::SendInfiniteLivesUpdateAnalyticsEventCommand>(recorder, profile);
    const auto boosters = std::make_shared<Analytics::SendBoosterUpdateAnalyticsEventCommand>(recorder, profile);
    streak = std::make_shared<StreakService>(profile, streaksProvider, boosters, lives, currency,
                                             std::make_shared<Analytics::SendObjectiveProgressAnalyticsEventCommand>(recorder));
    weeklyQuests = std::make_shared<WeeklyQuestsService>(
        profile, std::make_shared<WeeklyQuestsConfigurationProvider>(),
        std::make_shared<Analytics::SendEventCompleteAnalyticsEventCommand>(recorder, profile),
        std::make_shared<Analytics::SendRewardsAnalyticsCommand>(currency, lives, boosters));
    observer = std::make_shared<WeeklyQuestsObserver>(
        profile, std::make_shared<Analytics::SendEventProgressAnalyticsEventCommand>(recorder, profile), std::make_shared<GameModeState>());

    auto& streakTree = Engine::GameObject::Create("StreakDispatcher").AddComponent<StreakDispatcherBehaviorTree>();
    // Components are created without these collaborators, so they are assigned before Execute
    // returns the tree's root node. OnStart then runs once, ahead of the first Tick.
    streakTree.m_playerProfile = profile;
    streakTree.m_streakService = streak;
    streakTree.m_streaksConfigurationProvider = streaksProvider;
    streakTree.m_gameConfigurationProvider = gameConfiguration;
    streakDispatcher = streakTree.Execute();
    streakDispatcher->OnStart();

    auto& weekTree = Engine::GameObject::Create("WeeklyQuestsDispatcher").AddComponent<WeeklyQuestsDispatcherBehaviorTree>();
    weekTree.m_playerProfile = profile;
    weekTree.m_weeklyQuestsService = weeklyQuests;
    weekTree.m_sendEventStartAnalyticsEventCommand = std::make_shared<Analytics::SendEventStartAnalyticsEventCommand>(recorder, profile);
    weekTree.m_sendEventEndAnalyticsEventCommand = std::make_shared<Analytics::SendEventEndAnalyticsEventCommand>(recorder, profile);
    weeklyQuestsDispatcher = weekTree.Execute();
    weeklyQuestsDispatcher->OnStart();
}

void ProgressWorld::Win() {
    // The profile changes before the calls below, so whatever they read from it is new: level 12
    // with a streak of 3 is already 13 and 4 when AddStreakProgress runs.
    profile->SetCurrentLevel(profile->CurrentLevel() + 1);
    profile->SetCurrentLevelLoseNumber(0);
    profile->SetWinStreak(profile->WinStreak() + 1);
    streak->AddStreakProgress();
    observer->Notify("complete_levels", 1);
    observer->Notify("complete_levels_in_row", 1);
}

void ProgressWorld::Restart() {
    profile->SetWinStreak(0);
    streak->ResetStreakProgress();
    // The level is kept and "complete_levels" is not notified, since a restart completes no level.
    observer->Notify("complete_levels_in_row", 0);
}

void ProgressWorld::Tick() {
    (void)streakDispatcher->Execute();
    (void)weeklyQuestsDispatcher->Execute();
}

} // namespace ProgressSim
