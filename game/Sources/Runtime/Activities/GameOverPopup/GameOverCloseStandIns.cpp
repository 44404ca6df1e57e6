/*
 * Only records and logs the call; the record is made first, and no popup is opened here.
 */
#include "game/Sources/Runtime/Activities/GameOverPopup/GameOverCloseStandIns.h"

#include "engine/Core/Log.h"

namespace Client::Runtime {

void StreakBrokenWarningPopupStandIn::ShowStreakBrokenWarningPopup() {
    Record("StreakBrokenWarningPopup");
    Engine::Log::Info("Streak broken warning popup");
}

} // namespace Client::Runtime
