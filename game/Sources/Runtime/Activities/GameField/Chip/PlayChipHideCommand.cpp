/*
 * Marks the chip hiding before the activity check, so the mark is set even where no animation
 * plays; the effects are optional and get their timings before the hide effect starts.
 */
#include "game/Sources/Runtime/Activities/GameField/Chip/PlayChipHideCommand.h"

namespace Client::Runtime {

void PlayChipHideCommand::Execute(float durationMultiplier, float delay) {
    m_chipHidingState->SetValue(true);
    if (!IsGameFieldActivity(m_currentActivityState)) return;
    const float duration = m_chipView->HideDuration() * durationMultiplier;
    if (m_moveEffect) m_moveEffect->SetDuration(duration).SetDelay(delay);
    if (m_scaleEffect) m_scaleEffect->SetDuration(duration).SetDelay(delay);
    if (m_rotationEffect) m_rotationEffect->SetDelay(delay);
    if (m_hideEffect) m_hideEffect->Play();
}

} // namespace Client::Runtime
