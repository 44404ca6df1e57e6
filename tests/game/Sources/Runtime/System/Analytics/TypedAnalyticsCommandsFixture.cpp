/*
 * Turns recorded analytics events into single lines of text that tests can compare with literals.
 * DescribeEvent builds the platform form from the optional fields, through Part, and from
 * DescribePayload; DescribeAttribution handles the text maps sent to attribution.
 */
#include "tests/game/Sources/Runtime/System/Analytics/TypedAnalyticsCommandsFixture.h"

#include <type_traits>
#include <variant>

#include "engine/Core/Text.h"

namespace Client::Runtime::Analytics::Testing {

namespace {
// Absent text becomes "-" while empty text stays empty, so the two can be told apart in an
// expectation.
std::string Part(const std::optional<std::string>& text) { return text ? *text : "-"; }
} // namespace

std::string DescribePayload(const std::shared_ptr<::SolVendar::Analytics::ObjectPayload>& payload) {
    // A missing payload reads "null", whereas a payload without entries gives an empty string.
    if (!payload) return "null";
    std::string text;
    for (const auto& [key, value] : *payload) {
        if (!text.empty()) text.append(" ");
        text.append(key).append("=");
        text.append(std::visit(
            [](const auto& v) -> std::string {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::string>) {
                    std::string quoted = "\"";
                    quoted.append(v).append("\"");
                    return quoted;
                } else if constexpr (std::is_same_v<T, bool>) {
                    // Needs its own branch before the last one, where std::to_string would print a
                    // bool as 1 or 0, like an integer.
                    return v ? "True" : "False";
                } else if constexpr (std::is_floating_point_v<T>) {
                    return Engine::Strings::ToString(v) + "f";
                } else if constexpr (std::is_same_v<T, Engine::Json>) {
                    return v.dump();
                } else if constexpr (std::is_same_v<T, Engine::Decimal>) {
                    return v.ToString() + "m";
                } else {
                    // Takes the integers. A new value kind that std::to_string does not accept
                    // stops the build here until it gets a branch.
                    return std::to_string(v);
                }
            },
            value.Value()));
    }
    return text;
}

std::string DescribeEvent(const RecordingAnalyticsOutlets::PlatformEvent& event) {
    std::string text = event.name;
    text.append(" | ").append(Part(event.argumentType)).append("=").append(Part(event.argumentValue));
    text.append(" | ").append(Part(event.gameType)).append(" | ").append(Part(event.screenName));
    text.append(" | ").append(DescribePayload(event.payload));
    return text;
}

std::string DescribeAttribution(const RecordingAnalyticsOutlets::AttributionEvent& event) {
    std::string text = event.first;
    if (!event.second) return text.append(" -");
    text.append(" {");
    bool first = true;
    for (const auto& [key, value] : *event.second) {
        // A flag is needed here because text already holds the event name, so the emptiness test
        // used for payloads would not work.
        if (!first) text.append(" ");
        first = false;
        text.append(key).append("=").append(value);
    }
    return text.append("}");
}

} // namespace Client::Runtime::Analytics::Testing
