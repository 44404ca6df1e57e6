/*
 * Forwards both switches to the overlay, looking Instance up on every call, so a replaced overlay
 * is picked up.
 */
#include "packages/ads/Providers/DefaultAdBlocker.h"

#include "packages/ads/AdBlocker/AdBlocker.h"

namespace SolVendar::Ads {

void DefaultAdBlocker::Enable() {
    try {
        AdBlocker::Instance->EnableAdBlocker();
    } catch (...) {
    }
}

void DefaultAdBlocker::Disable() {
    try {
        AdBlocker::Instance->DisableAdBlocker();
    } catch (...) {
    }
}

} // namespace SolVendar::Ads
