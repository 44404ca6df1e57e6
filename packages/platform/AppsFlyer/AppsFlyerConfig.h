#pragma once

#include <optional>
#include <string>

#include "engine/Json/JsonFields.h"

namespace SolVendar {

// The attribution service's settings of the app, read from the built-in resource
// "AppsFlyerConfig" (JSON with the fields "devKey", "appleAppId", "debugEnabled").
class AppsFlyerConfig final {
public:
    static constexpr const char* ResourceName = "AppsFlyerConfig";

    const std::string& DevKey() const noexcept { return devKey; }
    const std::string& AppleAppId() const noexcept { return appleAppId; }
    bool DebugEnabled() const noexcept { return debugEnabled; }

    // None when the resource is missing or unreadable (the reader logs why).
    static std::optional<AppsFlyerConfig> Load();

    std::string devKey;
    std::string appleAppId;
    bool debugEnabled = false;
};
HEX_JSON_FIELDS(AppsFlyerConfig, (devKey, "devKey"), (appleAppId, "appleAppId"), (debugEnabled, "debugEnabled"));

} // namespace SolVendar
