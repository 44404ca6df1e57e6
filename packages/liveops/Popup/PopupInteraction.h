#pragma once

#include <string_view>

namespace SolVendar::LiveOpsSdk::PopupInteraction {

// A press on a component that was never populated: "[SVDLiveOps][Popup] Interaction before
// populate (<name>)." through LogError of the engine's live-ops logger.
void LogBeforePopulate(std::string_view internalName);

} // namespace SolVendar::LiveOpsSdk::PopupInteraction
