/*
 * Chooses between the streak warning and the restart-level popup. The configuration is tested
 * before the tree and the instruction, so the restart popup can still appear when the warning
 * itself is not set.
 */
#include "game/Sources/Runtime/Activities/StreakBrokenWarningPopup/StreakBrokenWarningPopupOpener.h"

#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Activities/Shared/Streak/StreakMilestoneSegment.h"

namespace Client::Runtime {

void StreakBrokenWarningPopupOpener::ShowStreakBrokenWarningPopup() {
    const Streak* streak = m_profile ? m_profile->Streak().get() : nullptr;
    // A missing profile gives a null streak, which is passed on as it is. The result is only
    // tested here and not handed to the show tree.
    if (!StreakMilestoneSegment::ActiveConfiguration(streak, m_provider.get(), "StreakBrokenWarningPopup")) {
        Engine::Log::Error("The streak has no configuration; the restart-level popup shows instead of the streak warning.");
        if (m_restart) m_restart->ShowRestartLevelPopup();
        return;
    }
    if (!m_show || !m_instruction) {
        Engine::Log::Error("The streak warning is not in the scene; nothing warns of the streak.");
        return;
    }
    m_instruction->Run(m_show->Execute());
}

} // namespace Client::Runtime
