/*
 * Fills the analytics level lists from a JSON record, each list from the key that bears its member
 * name, with the record name passed along to the reading helpers.
 */
#include "game/Sources/Runtime/Configuration/AnalyticsConfiguration.h"

#include "game/Sources/Runtime/Configuration/FeatureConfigurationJson.h"

namespace Client::Runtime {

void from_json(const nlohmann::ordered_json& json, AnalyticsConfiguration& c) {
    using namespace FeatureConfigurationJson;
    constexpr std::string_view record = AnalyticsConfiguration::TypeName;
    // The reset comes before the record check, so a reused object is left with empty lists, not
    // those of an earlier read, when the JSON is no record.
    c = AnalyticsConfiguration{};
    if (!IsRecord(json, record)) return;
    ReadIntList(json, "AppsflyerGameEndEventLevels", c.AppsflyerGameEndEventLevels, record);
    ReadIntList(json, "AppsflyerGameStartEventLevels", c.AppsflyerGameStartEventLevels, record);
    ReadIntList(json, "AppsflyerJourneyGameEndEventLevels", c.AppsflyerJourneyGameEndEventLevels, record);
    ReadIntList(json, "AppsflyerJourneyLevelWonEventLevels", c.AppsflyerJourneyLevelWonEventLevels, record);
    ReadIntList(json, "AppsflyerGameCompleteEventLevels", c.AppsflyerGameCompleteEventLevels, record);
}

std::optional<AnalyticsConfiguration> AnalyticsConfiguration::Parse(std::string_view text) {
    return HandConfigurationJson::ParseRecord<AnalyticsConfiguration>(text, TypeName);
}

} // namespace Client::Runtime
