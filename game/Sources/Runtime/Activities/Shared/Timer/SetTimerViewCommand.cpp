/*
 * Writes the remaining time to the label in the friendly format; without a label it does nothing.
 */
#include "game/Sources/Runtime/Activities/Shared/Timer/SetTimerViewCommand.h"

#include "game/Sources/Runtime/System/UI/TimeSpanExtensions.h"

namespace Client::Runtime {

void SetTimerViewCommand::Execute(Engine::TimeSpan remaining) {
    if (m_timeText) m_timeText->SetText(TimeSpanExtensions::ToFriendlyFormat(remaining));
}

} // namespace Client::Runtime
