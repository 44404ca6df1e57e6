/*
 * Turns the level's goal counters into one percentage and records how many moves it took to reach
 * certain marks. Inject or the constructor supplies the level and counters, and Initialize then
 * hooks Recompute to the counters, so it has to come after them. Recompute stores the progress
 * first and tests the milestones against it.
 */
#include "game/Sources/Runtime/System/Analytics/LevelProgressAnalyticsInfo.h"

#include <array>
#include <utility>

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"

namespace Client::Runtime::Analytics {

void LevelProgressAnalyticsInfo::Inject(Engine::DiContainer& container) {
    m_level = container.TryResolve<LevelConfiguration>();
    m_counters = LevelAnalyticsCounters::Resolve(container);
}

void LevelProgressAnalyticsInfo::Initialize() {
    // Drops the handles of an earlier call before new ones are added.
    m_connections.clear();
    // The callbacks hold a bare pointer to this object, so it must not be moved or copied
    // elsewhere while they are connected. Missing counters are skipped.
    const auto subscribe = [this](const auto& counter) {
        if (counter) m_connections.push_back(counter->Changed.Connect([this] { Recompute(); }));
    };
    // Moves are not subscribed: a move that changes no goal counter cannot alter the progress, and
    // Recompute reads the current count itself.
    subscribe(m_counters.Score);
    subscribe(m_counters.Gems);
    subscribe(m_counters.HeartGems);
    subscribe(m_counters.StarGems);
    subscribe(m_counters.WoodPlanks);
    subscribe(m_counters.Eggs);
    subscribe(m_counters.EggsBrown);
    subscribe(m_counters.Coins);
    subscribe(m_counters.SleepingTile);
}

float LevelProgressAnalyticsInfo::ComputeProgress() const {
    if (!m_level) return 0.0f;
    using C = LevelAnalyticsCounters;
    const OverrideLevelConfiguration& level = *m_level;
    // In the order of the sum.
    const std::array<std::pair<int, int>, 9> goals{{
        {level.TargetScore(), C::Read(m_counters.Score)},
        {level.TargetCoins(), C::Read(m_counters.Coins)},
        {level.TargetWoodPlanks(), C::Read(m_counters.WoodPlanks)},
        {level.TargetEggs(), C::Read(m_counters.Eggs)},
        {level.TargetEggsBrown(), C::Read(m_counters.EggsBrown)},
        {level.TargetGems(), C::Read(m_counters.Gems)},
        {level.TargetHeartGems(), C::Read(m_counters.HeartGems)},
        {level.TargetStarGems(), C::Read(m_counters.StarGems)},
        {level.TargetSleepingTile(), C::Read(m_counters.SleepingTile)},
    }};
    int active = 0;
    for (const auto& goal : goals)
        if (goal.first >= 1) ++active;
    // Also prevents a division by zero in the weight.
    if (active == 0) return 0.0f;
    const float weight = 100.0f / static_cast<float>(active);
    float progress = 0.0f;
    // Targets of 200 points and 10 coins weigh 50 each, so 100 points and 5 coins give 25 + 25 =
    // 50.
    for (const auto& [target, collected] : goals)
        if (target >= 1) progress += weight / static_cast<float>(target) * static_cast<float>(collected);
    return progress;
}

void LevelProgressAnalyticsInfo::Recompute() {
    m_data.Progress = ComputeProgress();
    const int moves = LevelAnalyticsCounters::Read(m_counters.Moves);
    const std::array<std::pair<float, int*>, 4> milestones{{
        {10.0f, &m_data.MovesTo10PercentGoal},
        {25.0f, &m_data.MovesTo25PercentGoal},
        {50.0f, &m_data.MovesTo50PercentGoal},
        {90.0f, &m_data.MovesTo90PercentGoal},
    }};
    // The marks are tested separately, so a jump from 5 to 30 percent gives the 10 and 25 marks
    // the same move count. A mark already set survives a later drop in progress.
    for (const auto& [threshold, milestone] : milestones)
        if (*milestone == -1 && m_data.Progress >= threshold) *milestone = moves;
}

} // namespace Client::Runtime::Analytics
