#pragma once

#include <memory>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Di/IInitializable.h"
#include "game/Sources/Runtime/Configuration/OverrideLevelConfiguration.h"
#include "game/Sources/Runtime/Configuration/SavedLevelConfiguration.h"
#include "game/Sources/Runtime/System/Analytics/LevelAnalyticsCounters.h"

namespace Engine {
class DiContainer;
}

namespace Client::Runtime::Analytics {

// The level's goal progress in percent and the moves made when it first reached 10, 25, 50
// and 90.
// - Initialize subscribes Recompute to the changes of the score, gems, heart gems, star gems,
//   planks, eggs, brown eggs, coins and sleeping tiles.
// - Progress: each target of at least 1 weighs 100 / k (k such targets); the sum, in the order
//   score, coins, planks, eggs, brown eggs, gems, heart gems, star gems, sleeping tiles, of
//   weight / target * collected, in single precision. Counts past a target count in full, so
//   it can pass 100; a level without targets stays at 0.
// - After each recompute every milestone still at -1 whose threshold the progress reached
//   takes the current moves, once. The MovesTo... properties read 0 for -1.
// - CopyFrom takes the saved members as they are.
class LevelProgressAnalyticsInfo final : public Engine::IInitializable {
public:
    using Data = SavedLevelConfiguration::LevelProgressAnalyticsData;

    LevelProgressAnalyticsInfo() = default;
    LevelProgressAnalyticsInfo(std::shared_ptr<const OverrideLevelConfiguration> level, LevelAnalyticsCounters counters)
        : m_level(std::move(level)), m_counters(std::move(counters)) {}
    void Inject(Engine::DiContainer& container);
    void Initialize() override;

    void Recompute();

    float Progress() const noexcept { return m_data.Progress; }
    int MovesTo10PercentGoal() const noexcept { return OrZero(m_data.MovesTo10PercentGoal); }
    int MovesTo25PercentGoal() const noexcept { return OrZero(m_data.MovesTo25PercentGoal); }
    int MovesTo50PercentGoal() const noexcept { return OrZero(m_data.MovesTo50PercentGoal); }
    int MovesTo90PercentGoal() const noexcept { return OrZero(m_data.MovesTo90PercentGoal); }

    const Data& Saved() const noexcept { return m_data; }
    void CopyFrom(const Data& saved) { m_data = saved; }
    void CopyFrom(const LevelProgressAnalyticsInfo& other) { m_data = other.m_data; }

private:
    static int OrZero(int milestone) noexcept { return milestone == -1 ? 0 : milestone; }
    float ComputeProgress() const;

    std::shared_ptr<const OverrideLevelConfiguration> m_level;
    LevelAnalyticsCounters m_counters;
    Data m_data;
    std::vector<Engine::Connection> m_connections;
};

} // namespace Client::Runtime::Analytics
