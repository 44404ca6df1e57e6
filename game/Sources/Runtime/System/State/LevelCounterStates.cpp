/*
 * Applies each counter's write rule against a target read anew from the level record, then raises
 * Changed for every write that was not ignored.
 */
#include "game/Sources/Runtime/System/State/LevelCounterStates.h"

#include <algorithm>

namespace Client::Runtime {

int LevelTargetCounterState::Target() const noexcept {
    if (!m_level || !m_target) return 0;
    return ((*m_level).*m_target)();
}

void LevelTargetCounterState::SetValue(int value) {
    const int target = Target();
    switch (m_rule) {
    case Rule::Score:
        if (m_value >= target) return;
        // The check above leaves target > m_value >= 0, so the clamp's bounds are in order. With
        // target 10, writing 12 stores 10.
        m_value = std::clamp(value, 0, target);
        break;
    case Rule::Floored:
        if (value == m_value || m_value >= target) return;
        m_value = std::clamp(value, 0, target);
        break;
    case Rule::Capped:
        if (value == m_value || m_value >= target) return;
        m_value = std::min(value, target);
        break;
    case Rule::Uncapped:
        if (value == m_value) return;
        m_value = value;
        break;
    }
    Changed.Invoke();
}

} // namespace Client::Runtime
