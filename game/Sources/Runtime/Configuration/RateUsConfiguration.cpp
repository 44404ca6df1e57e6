/*
 * Fills the popup's rules from JSON: Parse passes text and the type name to the shared ParseRecord
 * template, while from_json reads the keys one by one into an existing record.
 */
#include "game/Sources/Runtime/Configuration/RateUsConfiguration.h"

#include "game/Sources/Runtime/Configuration/FeatureConfigurationJson.h"

namespace Client::Runtime {

void from_json(const nlohmann::ordered_json& json, RateUsConfiguration& c) {
    using namespace FeatureConfigurationJson;
    using ConfigurationJson::ReadInt;
    // Passed to each read as the name of the record that the key belongs to.
    constexpr std::string_view record = RateUsConfiguration::TypeName;
    // The reset comes before the check, so a reused target given something that is no record ends
    // with the defaults, not with rules from an earlier read.
    c = RateUsConfiguration{};
    if (!IsRecord(json, record)) return;
    ReadInt(json, "UnlockLevel", c.UnlockLevel, record);
    ReadInt(json, "MinSessionCount", c.MinSessionCount, record);
    ReadInt(json, "ShowCount", c.ShowCount, record);
    ReadInt(json, "ShowLevelInterval", c.ShowLevelInterval, record);
    ReadInt(json, "RedirectToEmailMinStarsCount", c.RedirectToEmailMinStarsCount, record);
    ReadInt(json, "RedirectToStoreMinStarsCount", c.RedirectToStoreMinStarsCount, record);
    ReadInt(json, "StartStarsCount", c.StartStarsCount, record);
    ConfigurationJson::ReadBool(json, "ShowAfterWinLevel", c.ShowAfterWinLevel, record);
}

std::optional<RateUsConfiguration> RateUsConfiguration::Parse(std::string_view text) {
    return HandConfigurationJson::ParseRecord<RateUsConfiguration>(text, TypeName);
}

} // namespace Client::Runtime
