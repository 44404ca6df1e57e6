#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Client::Runtime {

// Level numbers at which the analytics commands send their attribution events; the
// record carries no logic. Keys are the member names.
struct AnalyticsConfiguration {
    static constexpr std::string_view ConfigName = "analytics_configuration";
    static constexpr std::string_view ResourceName = "AnalyticsConfiguration";
    static constexpr std::string_view TypeName = "AnalyticsConfiguration";

    std::vector<int> AppsflyerGameEndEventLevels;
    std::vector<int> AppsflyerGameStartEventLevels;
    std::vector<int> AppsflyerJourneyGameEndEventLevels;
    std::vector<int> AppsflyerJourneyLevelWonEventLevels;
    std::vector<int> AppsflyerGameCompleteEventLevels;

    // None, logged, when the text is no JSON object.
    static std::optional<AnalyticsConfiguration> Parse(std::string_view text);
};

void from_json(const nlohmann::ordered_json& json, AnalyticsConfiguration& configuration);

} // namespace Client::Runtime
