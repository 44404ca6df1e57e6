#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Client::Runtime {

// One event of the daily-challenge event list: the month configuration it names, the
// month it starts in (start_time as a date-time text) and its priority.
struct DailyChallengeConfigurationEvent {
    int Id = 0;
    std::string DailyChallengeLevelsUrl;
    std::string StartTime;
    int Priority = 0;
};

struct DailyChallengeConfigurationEventList {
    std::vector<DailyChallengeConfigurationEvent> Events;

    // None, logged, when the text is no JSON object; an event that is no object is skipped.
    static std::optional<DailyChallengeConfigurationEventList> Parse(std::string_view text);
};

void to_json(nlohmann::ordered_json& json, const DailyChallengeConfigurationEventList& list);

} // namespace Client::Runtime
