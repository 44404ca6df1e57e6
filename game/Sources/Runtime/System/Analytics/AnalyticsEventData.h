#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/Json.h"
#include "packages/platform/Analytics/Event.h"

namespace Client::Runtime::Analytics {

// One payload value: a value of the platform's kinds (each keeps its type; a nested map is a
// JSON object), or absent.
using AnalyticsValue = std::optional<::SolVendar::Analytics::PayloadValue>;
// A payload: keys in insertion order.
using AnalyticsPayload = ::SolVendar::Analytics::OrderedMap<AnalyticsValue>;

// One analytics event as the game describes it to the sender. The name and the attribution
// names are fixed by the constructor; the other members are set by the caller. The payload map
// is shared: the sender writes "" over its absent values in place, so the caller sees them.
class AnalyticsEventData final {
public:
    using Text = std::optional<std::string>;

    explicit AnalyticsEventData(std::string eventName, std::optional<std::vector<std::string>> attributionEventsNames = std::nullopt)
        : m_eventName(std::move(eventName)), m_attributionEventsNames(std::move(attributionEventsNames)) {}

    const std::string& EventName() const noexcept { return m_eventName; }
    const std::optional<std::vector<std::string>>& AttributionEventsNames() const noexcept { return m_attributionEventsNames; }

    Text ArgumentType;
    Text ArgumentValue; // always text (numbers in decimal)
    Text GameType;
    Text ScreenName;
    std::shared_ptr<AnalyticsPayload> Payload;

    // The record as a JSON object, members in declaration order; absent members are null.
    Engine::Json ToJson() const;
    std::string ToString() const;

private:
    std::string m_eventName;
    std::optional<std::vector<std::string>> m_attributionEventsNames;
};

// A payload from its entries, shared as the record holds it.
inline std::shared_ptr<AnalyticsPayload> MakeAnalyticsPayload(std::initializer_list<AnalyticsPayload::Entry> entries = {}) {
    return std::make_shared<AnalyticsPayload>(entries);
}

} // namespace Client::Runtime::Analytics
