#include "game/Sources/Runtime/Activities/GameOverPopup/GameOverCloseStandIns.h"

#include "engine/Core/Log.h"

namespace Client::Runtime {

void RestartLevelPopupStandIn::ShowRestartLevelPopup() {
    Record("RestartLevelPopup");
    Engine::Log::Info("Restart level popup");
}

void StreakBrokenWarningPopupStandIn::ShowStreakBrokenWarningPopup() {
    Record("StreakBrokenWarningPopup");
    Engine::Log::Info("Streak broken warning popup");
}

} // namespace Client::Runtime
