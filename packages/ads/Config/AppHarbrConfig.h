/*
 * Plain configuration data with its JSON mapping; the limit struct comes first because the outer
 * one holds it by value.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/JsonFields.h"

namespace SolVendar::Ads {

// The "app_harbr" section of the ad configuration: parsed, read by nothing.
struct InterstitialTimeLimit {
    std::int32_t Time = 0;
    bool AllNetworks = false;
    // Optional, so an unset list stays distinct from an empty one.
    std::optional<std::vector<std::string>> Networks;
};
HEX_JSON_FIELDS(InterstitialTimeLimit, (Time, "time"), (AllNetworks, "all_networks"), (Networks, "networks"));

struct AppHarbrConfig {
    std::string IOSSdkKey;
    std::string AndroidSdkKey;
    // The Ads:: qualifier is needed because the member has its type's name.
    std::optional<Ads::InterstitialTimeLimit> InterstitialTimeLimit;
};
HEX_JSON_FIELDS(AppHarbrConfig, (IOSSdkKey, "ios_sdk_key"), (AndroidSdkKey, "android_sdk_key"),
                (InterstitialTimeLimit, "interstitial_time_limit"));

} // namespace SolVendar::Ads
