/*
 * Stores the stuck count and, when it becomes 1, freezes the level's counters beside it. The
 * counters must be supplied before that moment, as missing ones are recorded as 0.
 */
#include "game/Sources/Runtime/System/Analytics/LevelStuckCountState.h"

namespace Client::Runtime::Analytics {

void LevelStuckCountState::Inject(Engine::DiContainer& container) { m_counters = LevelAnalyticsCounters::Resolve(container); }

void LevelStuckCountState::SetValue(int value) {
    // Setting 1 again while it is already 1 must not replace the snapshot with later counts.
    if (value == m_data.Value) return;
    m_data.Value = value;
    // A jump from 0 to 2 takes no snapshot, while a return to 1 from another value takes a new
    // one.
    if (value != 1) return;
    using C = LevelAnalyticsCounters;
    m_data.MovesToFirstStuck = C::Read(m_counters.Moves);
    m_data.ChipsToFirstStuck = C::Read(m_counters.Score);
    m_data.WoodRemovesToFirstStuck = C::Read(m_counters.WoodPlanks);
    m_data.EggsToFirstStuck = C::Read(m_counters.Eggs);
    m_data.EggsBrownToFirstStuck = C::Read(m_counters.EggsBrown);
    m_data.GemsToFirstStuck = C::Read(m_counters.Gems);
    m_data.HeartGemsToFirstStuck = C::Read(m_counters.HeartGems);
    m_data.StarGemsToFirstStuck = C::Read(m_counters.StarGems);
    m_data.SleepingTileToFirstStuck = C::Read(m_counters.SleepingTile);
}

} // namespace Client::Runtime::Analytics
