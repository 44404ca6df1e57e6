/*
 * Converts the sequential offers' positions to and from JSON. Both directions share one layout: an
 * object under "currentPositionDatas" whose keys are creative ids as text, each with a position
 * and an optional end. Reading is strict about types but lenient about absent fields.
 */
#include "packages/liveops/Expiration/SequentialOffersCurrentPositionsData.h"

#include <string>

#include "engine/Core/Errors.h"
#include "engine/Core/Text.h"

namespace SolVendar::LiveOpsSdk {

void to_json(Engine::Json& json, const SequentialOffersCurrentPositionsData& data) {
    Engine::Json positions = Engine::Json::object();
    for (const auto& [id, entry] : data.CurrentPositionDatas) {
        Engine::Json item = Engine::Json::object();
        item["currentPosition"] = entry.CurrentPosition;
        // No end is written as null, which from_json reads the same way as an absent field.
        item["validTo"] = entry.ValidTo ? Engine::Json(*entry.ValidTo) : Engine::Json(nullptr);
        positions[Engine::Strings::ToString(id)] = std::move(item);
    }
    json = Engine::Json::object();
    json["currentPositionDatas"] = std::move(positions);
}

void from_json(const Engine::Json& json, SequentialOffersCurrentPositionsData& data) {
    // Cleared first, so nothing old survives. An error thrown later leaves the entries read up to
    // then, so a caller should not use the data after a failure.
    data.CurrentPositionDatas.clear();
    if (!json.is_object()) throw Engine::FormatError("the positions must be an object");
    const auto positions = json.find("currentPositionDatas");
    // Absent or null positions give an empty set, not an error.
    if (positions == json.end() || positions->is_null()) return;
    if (!positions->is_object()) throw Engine::FormatError("\"currentPositionDatas\" must be an object");
    for (const auto& [key, item] : positions->items()) {
        const std::optional<std::int64_t> id = Engine::Strings::TryParse<std::int64_t>(key);
        if (!id) throw Engine::FormatError("\"" + key + "\" is no creative id");
        if (!item.is_object()) throw Engine::FormatError("a position must be an object");
        SequentialOffersCurrentPositionData entry;
        // Without this field the entry keeps its default position.
        if (const auto position = item.find("currentPosition"); position != item.end()) {
            // Refuses text, fractions and negative numbers such as -1.
            if (!position->is_number_unsigned()) throw Engine::FormatError("\"currentPosition\" must be an unsigned integer");
            const auto value = position->get<std::uint64_t>();
            // Checked at 64 bits before narrowing: 4294967295 passes, while 4294967296 would turn
            // into 0 in the cast.
            if (value > UINT32_MAX) throw Engine::FormatError("\"currentPosition\" is out of range");
            entry.CurrentPosition = static_cast<std::uint32_t>(value);
        }
        if (const auto validTo = item.find("validTo"); validTo != item.end() && !validTo->is_null()) {
            if (!validTo->is_string()) throw Engine::FormatError("\"validTo\" must be a date text or null");
            entry.ValidTo = Engine::DateTime::Parse(validTo->get<std::string>());
        }
        data.CurrentPositionDatas[*id] = entry;
    }
}

} // namespace SolVendar::LiveOpsSdk
