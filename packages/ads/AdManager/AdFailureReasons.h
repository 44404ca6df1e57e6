/*
 * Fixed texts that tell why an ad was not shown, kept as compile-time constants in a struct that
 * cannot be instantiated.
 */
#pragma once

namespace SolVendar::Ads {

// The reasons the show warnings name.
struct AdFailureReasons final {
    static constexpr const char* ShouldShowCheckFailed = "ShouldShowForPlacement returned false";
    static constexpr const char* NotInitialized = "Not initialized";
    static constexpr const char* NotEnabled = "Not enabled";
    static constexpr const char* NothingToShow = "No ad to show";

    AdFailureReasons() = delete;
};

} // namespace SolVendar::Ads
