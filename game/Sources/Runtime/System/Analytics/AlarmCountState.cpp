/*
 * Stores the alarm count and notes the move count whenever the value changes to 1.
 */
#include "game/Sources/Runtime/System/Analytics/AlarmCountState.h"

#include "engine/Di/DiContainer.h"

namespace Client::Runtime::Analytics {

void AlarmCountState::Inject(Engine::DiContainer& container) { m_moves = container.TryResolve<LevelMovesState>(); }

void AlarmCountState::SetValue(int value) {
    if (value == m_data.Value) return;
    m_data.Value = value;
    // Going from 1 to 0 and back to 1 overwrites it.
    if (value == 1) m_data.MovesToFirstAlarm = m_moves ? m_moves->Value() : 0;
}

} // namespace Client::Runtime::Analytics
