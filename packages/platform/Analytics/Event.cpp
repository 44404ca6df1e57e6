/*
 * Converts payloads between their typed form and JSON. Integer widths don't survive a round trip:
 * ToJson writes plain numbers, and PayloadFromJson stores integers as 64-bit values and
 * floating-point numbers as double.
 */
#include "packages/platform/Analytics/Event.h"

#include <cmath>
#include <string>

#include "engine/Core/Text.h"

namespace SolVendar::Analytics {

Engine::Json PayloadValue::ToJson() const {
    return std::visit(
        [](const auto& value) -> Engine::Json {
            using T = std::decay_t<decltype(value)>;
            // For example, 0.1f becomes 0.1 and not 0.10000000149011612.
            if constexpr (std::is_same_v<T, float>) {
                // JSON has no NaN or infinity, so these become null.
                if (!std::isfinite(value)) return nullptr;
                // The shortest text that reads back as the float, not the double's digits.
                return std::stod(Engine::Strings::ToString(value));
            } else if constexpr (std::is_same_v<T, double>) {
                if (!std::isfinite(value)) return nullptr;
                return value;
            } else {
                return Engine::Json(value);
            }
        },
        m_value);
}

std::shared_ptr<ObjectPayload> PayloadFromJson(const Engine::Json& object) {
    if (!object.is_object()) return nullptr;
    auto payload = std::make_shared<ObjectPayload>();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const Engine::Json& value = it.value();
        if (value.is_boolean()) {
            payload->Set(it.key(), value.get<bool>());
        } else if (value.is_number_unsigned()) {
            // Tested before the signed case because is_number_integer is also true for unsigned
            // values; in the other order, numbers above the int64 maximum would not fit.
            payload->Set(it.key(), value.get<std::uint64_t>());
        } else if (value.is_number_integer()) {
            payload->Set(it.key(), value.get<std::int64_t>());
        } else if (value.is_number_float()) {
            payload->Set(it.key(), value.get<double>());
        } else if (value.is_string()) {
            payload->Set(it.key(), value.get<std::string>());
        } else {
            // Null, arrays and nested objects are kept whole as JSON.
            payload->Set(it.key(), PayloadValue(value));
        }
    }
    return payload;
}

Engine::Json ToJson(const ObjectPayload& payload) {
    // Starting from an object makes an empty payload {} rather than null.
    Engine::Json json = Engine::Json::object();
    for (const auto& [key, value] : payload) json[key] = value.ToJson();
    return json;
}

Engine::Json ToJson(const TextPayload& payload) {
    Engine::Json json = Engine::Json::object();
    for (const auto& [key, value] : payload) json[key] = value;
    return json;
}

} // namespace SolVendar::Analytics
