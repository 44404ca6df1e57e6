// The progress rules behind a won level. Targets: an idle pass of the streak dispatcher and of
// the weekly-quests dispatcher (waiting for the next streak, respectively the week's end) under
// 2 µs each and without allocation; GenerateNewWeek over 200 quest templates of five ranks
// under 200 µs. Counters: allocations per tick.

#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/support/BenchRuntime.h"
#include "bench/support/CountingAllocator.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/Streak/StreakDispatcherBehaviorTree.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/WeeklyQuestsDispatcherBehaviorTree.h"

namespace {

using namespace Client::Runtime;

std::shared_ptr<WeeklyQuestsService> Service(const std::shared_ptr<PlayerProfile>& profile,
                                             const WeeklyQuestsConfiguration& configuration) {
    auto provider = std::make_shared<WeeklyQuestsConfigurationProvider>();
    provider->SetDownloaded(std::make_shared<const WeeklyQuestsConfiguration>(configuration));
    return std::make_shared<WeeklyQuestsService>(profile, provider, nullptr, nullptr);
}

// Five ranks of 40 templates, each in a group of its own, of 40 types; three quests a rank.
WeeklyQuestsConfiguration TwoHundredTemplates() {
    WeeklyQuestsConfiguration configuration;
    for (int n = 0; n < 200; ++n) {
        WeeklyQuestsConfiguration::WeeklyQuest quest;
        quest.Description = "Quest {n}";
        quest.Objective = 5 + n % 7;
        quest.Reward = 10 + n % 3 * 5;
        quest.Rank = "rank" + std::to_string(n % 5);
        quest.Group = "group" + std::to_string(n);
        quest.Type = "type" + std::to_string(n);
        configuration.WeeklyQuests.Set("quest" + std::to_string(n), quest);
    }
    for (int rank = 0; rank < 5; ++rank) configuration.QuestsNumberByRank.Set("rank" + std::to_string(rank), 3);
    for (int chest : {20, 50, 100}) configuration.WeeklyRewards.push_back({chest, RewardsMap{{"coins", chest}}});
    return configuration;
}

void BM_StreakDispatcherIdlePass(benchmark::State& state) {
    BenchSupport::BenchRuntime host;
    const auto profile = std::make_shared<PlayerProfile>("Player 1");
    profile->StreakTutorialStarted = true;
    const auto ready = std::make_shared<LiveOpsReadyState>(true);
    const auto provider = std::make_shared<StreaksConfigurationProvider>(profile, ready, std::filesystem::temp_directory_path());
    StreakConfiguration streak;
    streak.Id = "A";
    streak.Duration = 86400;
    streak.WinStreak.Set(3, RewardsMap{{"coins", 10}});
    provider->SetStreaksConfiguration(std::make_shared<const StreaksConfiguration>(std::vector<StreakConfiguration>{streak}, 3600));
    profile->Streak()->Set("A", {}, 86400, false); // offered: nothing is due for a day
    auto& tree = Engine::GameObject::Create("StreakDispatcher").AddComponent<StreakDispatcherBehaviorTree>();
    tree.m_playerProfile = profile;
    tree.m_streaksConfigurationProvider = provider;
    tree.m_gameConfigurationProvider = std::make_shared<GameConfigurationProvider>();
    const auto root = tree.Execute();
    root->OnStart();
    BenchSupport::MeasureAllocations(state, "allocs_per_tick", [&] { benchmark::DoNotOptimize(root->Execute()); });
}
BENCHMARK(BM_StreakDispatcherIdlePass);

void BM_WeeklyQuestsDispatcherIdlePass(benchmark::State& state) {
    BenchSupport::BenchRuntime host;
    const auto profile = std::make_shared<PlayerProfile>("Player 1");
    const auto service = Service(profile, TwoHundredTemplates());
    service->GenerateNewWeek();
    auto& tree = Engine::GameObject::Create("WeeklyQuestsDispatcher").AddComponent<WeeklyQuestsDispatcherBehaviorTree>();
    tree.m_playerProfile = profile;
    tree.m_weeklyQuestsService = service;
    const auto root = tree.Execute();
    root->OnStart();
    BenchSupport::MeasureAllocations(state, "allocs_per_tick", [&] { benchmark::DoNotOptimize(root->Execute()); });
}
BENCHMARK(BM_WeeklyQuestsDispatcherIdlePass);

void BM_GenerateNewWeekOverTwoHundredTemplates(benchmark::State& state) {
    BenchSupport::BenchRuntime host;
    const auto profile = std::make_shared<PlayerProfile>("Player 1");
    const auto service = Service(profile, TwoHundredTemplates());
    for (auto _ : state) service->GenerateNewWeek();
    state.counters["quests"] = static_cast<double>(profile->WeeklyQuests()->Quests().size());
}
BENCHMARK(BM_GenerateNewWeekOverTwoHundredTemplates);

} // namespace

BENCHMARK_MAIN();
