#pragma once

#include "game/Sources/Runtime/Configuration/SavedLevelConfiguration.h"
#include "game/Sources/Runtime/System/Analytics/LevelAnalyticsCounters.h"
#include "packages/behaviortree/Core/State/Property/BaseStateProperty.h"

namespace Engine {
class DiContainer;
}

namespace Client::Runtime::Analytics {

// How often the board got stuck in this level, and the level's counters at the first time.
// - SetValue of the current value changes nothing; a new value is stored, and a new value of
//   1 copies the moves, score, planks, eggs, brown eggs, gems, heart gems, star gems and
//   sleeping tiles into the snapshot.
// - CopyFrom takes the saved members as they are, without the setter's snapshot.
class LevelStuckCountState final : public BehaviorTree::BaseStateProperty<int> {
public:
    using Data = SavedLevelConfiguration::LevelStuckCountData;

    LevelStuckCountState() = default;
    explicit LevelStuckCountState(LevelAnalyticsCounters counters) : m_counters(std::move(counters)) {}
    void Inject(Engine::DiContainer& container);

    int Value() const override { return m_data.Value; }
    void SetValue(int value) override;

    int MovesToFirstStuck() const noexcept { return m_data.MovesToFirstStuck; }
    int ChipsToFirstStuck() const noexcept { return m_data.ChipsToFirstStuck; }
    int WoodRemovesToFirstStuck() const noexcept { return m_data.WoodRemovesToFirstStuck; }
    int EggsToFirstStuck() const noexcept { return m_data.EggsToFirstStuck; }
    int EggsBrownToFirstStuck() const noexcept { return m_data.EggsBrownToFirstStuck; }
    int GemsToFirstStuck() const noexcept { return m_data.GemsToFirstStuck; }
    int HeartGemsToFirstStuck() const noexcept { return m_data.HeartGemsToFirstStuck; }
    int StarGemsToFirstStuck() const noexcept { return m_data.StarGemsToFirstStuck; }
    int SleepingTileToFirstStuck() const noexcept { return m_data.SleepingTileToFirstStuck; }

    // The saved form.
    const Data& Saved() const noexcept { return m_data; }
    void CopyFrom(const Data& saved) { m_data = saved; }
    void CopyFrom(const LevelStuckCountState& other) { m_data = other.m_data; }

private:
    LevelAnalyticsCounters m_counters;
    Data m_data;
};

} // namespace Client::Runtime::Analytics
