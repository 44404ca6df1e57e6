#include "packages/liveops/Popup/PopupInteraction.h"

#include <string>

#include "packages/liveops/LiveOps/EngineLiveOpsLogger.h"

namespace SolVendar::LiveOpsSdk::PopupInteraction {

void LogBeforePopulate(std::string_view internalName) {
    // An unpopulated component has no services of its creative; the engine's log serves.
    EngineLiveOpsLogger logger(false);
    logger.LogError("[SVDLiveOps][Popup] Interaction before populate (" + std::string(internalName) + ").");
}

} // namespace SolVendar::LiveOpsSdk::PopupInteraction
