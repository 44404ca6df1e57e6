/*
 * Turns the ad break record into JSON and back. Reading goes through local values and the full
 * constructor, since the class has no setters, and Parse hands text to the shared record parser.
 */
#include "game/Sources/Runtime/Configuration/AdBreakConfiguration.h"

#include "game/Sources/Runtime/Configuration/FeatureConfigurationJson.h"

namespace Client::Runtime {

void to_json(nlohmann::ordered_json& json, const AdBreakConfiguration& c) {
    json = nlohmann::ordered_json{{"InactivityTimeoutSeconds", c.InactivityTimeoutSeconds()},
                                  {"RewardCoinsAmount", c.RewardCoinsAmount()},
                                  {"TimeoutBeforeAdMs", c.TimeoutBeforeAdMs()},
                                  {"IsEnabled", c.IsEnabled()}};
}

void from_json(const nlohmann::ordered_json& json, AdBreakConfiguration& c) {
    using namespace FeatureConfigurationJson;
    constexpr std::string_view record = AdBreakConfiguration::TypeName;
    // Reset first, so JSON that is not a record leaves the defaults (zeros and disabled), not the
    // values `c` held before.
    c = AdBreakConfiguration{};
    if (!IsRecord(json, record)) return;
    // Start values equal the class defaults, so a key that leaves its local untouched gives the
    // same result as a default-built record.
    int inactivity = 0, coins = 0, timeout = 0;
    bool enabled = false;
    ConfigurationJson::ReadInt(json, "InactivityTimeoutSeconds", inactivity, record);
    ConfigurationJson::ReadInt(json, "RewardCoinsAmount", coins, record);
    ConfigurationJson::ReadInt(json, "TimeoutBeforeAdMs", timeout, record);
    ConfigurationJson::ReadBool(json, "IsEnabled", enabled, record);
    c = AdBreakConfiguration(inactivity, coins, timeout, enabled);
}

std::optional<AdBreakConfiguration> AdBreakConfiguration::Parse(std::string_view text) {
    return HandConfigurationJson::ParseRecord<AdBreakConfiguration>(text, TypeName);
}

} // namespace Client::Runtime
