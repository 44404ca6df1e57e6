/*
 * Turns the daily-challenge event list from text into records and back. Text that is no JSON
 * object gives none, while a missing or null list gives an empty one, so a caller can tell
 * unreadable text from a list without events. The events keep the order of the text.
 */
#include "game/Sources/Runtime/Configuration/DailyChallengeConfigurationEventList.h"

#include "engine/Core/Log.h"
#include "engine/Json/Json.h"
#include "game/Sources/Runtime/Configuration/FeatureConfigurationJson.h"

namespace Client::Runtime {

void to_json(nlohmann::ordered_json& json, const DailyChallengeConfigurationEventList& list) {
    // Made an array up front, so that an empty list is written as [] and not as null.
    nlohmann::ordered_json events = nlohmann::ordered_json::array();
    for (const DailyChallengeConfigurationEvent& e : list.Events)
        events.push_back({{"id", e.Id}, {"daily_challenge_levels_url", e.DailyChallengeLevelsUrl},
                          {"start_time", e.StartTime}, {"priority", e.Priority}});
    json = {{"events", std::move(events)}};
}

std::optional<DailyChallengeConfigurationEventList> DailyChallengeConfigurationEventList::Parse(std::string_view text) {
    constexpr std::string_view record = "DailyChallengeConfigurationEventList";
    const Engine::JsonParseResult parsed = Engine::TryParseJson(text);
    if (!parsed.Value || !parsed.Value->is_object()) {
        Engine::Log::Error("{}: the text is not a JSON object {}", record, parsed.Error);
        return std::nullopt;
    }
    DailyChallengeConfigurationEventList list;
    const Engine::Json* events = ConfigurationJson::Find(*parsed.Value, "events");
    if (!events || events->is_null()) return list;
    if (!events->is_array()) {
        ConfigurationJson::WarnType(record, "events", *events, "a list of events");
        return list;
    }
    for (const Engine::Json& item : *events) {
        if (!item.is_object()) {
            // Under strict reading WarnType throws, so one bad entry ends the whole parse instead
            // of being skipped.
            ConfigurationJson::WarnType(record, "events", item, "an event object");
            continue;
        }
        // Starts from the defaults for each item, so a missing field cannot take the value of the
        // event before it.
        DailyChallengeConfigurationEvent e;
        ConfigurationJson::ReadInt(item, "id", e.Id, record);
        FeatureConfigurationJson::ReadText(item, "daily_challenge_levels_url", e.DailyChallengeLevelsUrl, record);
        FeatureConfigurationJson::ReadText(item, "start_time", e.StartTime, record);
        ConfigurationJson::ReadInt(item, "priority", e.Priority, record);
        list.Events.push_back(std::move(e));
    }
    return list;
}

} // namespace Client::Runtime
