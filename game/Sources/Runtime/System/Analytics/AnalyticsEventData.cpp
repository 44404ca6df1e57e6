/*
 * Turns an analytics record into JSON, and into text through that same JSON. Each field is written
 * even when it is absent, so the set of top-level keys stays the same for every record.
 */
#include "game/Sources/Runtime/System/Analytics/AnalyticsEventData.h"

namespace Client::Runtime::Analytics {

namespace {

Engine::Json TextOrNull(const AnalyticsEventData::Text& text) { return text ? Engine::Json(*text) : Engine::Json(nullptr); }

} // namespace

Engine::Json AnalyticsEventData::ToJson() const {
    Engine::Json json = Engine::Json::object();
    json["EventName"] = m_eventName;
    json["AttributionEventsNames"] = m_attributionEventsNames ? Engine::Json(*m_attributionEventsNames) : Engine::Json(nullptr);
    json["ArgumentType"] = TextOrNull(ArgumentType);
    json["ArgumentValue"] = TextOrNull(ArgumentValue);
    json["GameType"] = TextOrNull(GameType);
    json["ScreenName"] = TextOrNull(ScreenName);
    if (Payload) {
        Engine::Json payload = Engine::Json::object();
        // A key without a value stays in the object as null instead of being dropped.
        for (const auto& [key, value] : *Payload) payload[key] = value ? value->ToJson() : Engine::Json(nullptr);
        json["Payload"] = std::move(payload);
    } else {
        // No payload gives null, whereas an empty payload gives an empty object.
        json["Payload"] = nullptr;
    }
    return json;
}

std::string AnalyticsEventData::ToString() const { return ToJson().dump(); }

} // namespace Client::Runtime::Analytics
