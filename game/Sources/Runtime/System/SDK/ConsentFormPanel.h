#pragma once

#include <functional>
#include <memory>

#include "packages/consent/GoogleCMP/ConsentFormBridgeStandIn.h"

namespace Client::Runtime::ConsentFormPanel {

inline constexpr const char* CanvasName = "ConsentForm";
// Over the loading screen (1100), just under the ad input blocker (1200).
inline constexpr int SortingOrder = 1199;

// The consent form of the desktop's form stand-in: a full-screen canvas, kept across scene
// loads, with "Your privacy", one line, "Accept" (answer true) and "Decline" (false). A press
// destroys the canvas, then answers once.
void Show(std::function<void(bool accepted)> answer);

// Makes the form stand-in the consent wrapper's bridge: consent required as given; the form
// drawn for the player (`drawn`) or accepted by script.
std::shared_ptr<SolVendar::GoogleCMP::ConsentFormBridgeStandIn> InstallStandIn(bool consentRequired, bool drawn);

} // namespace Client::Runtime::ConsentFormPanel
