#pragma once

#include <cstdint>
#include <string>

#include "engine/Json/Json.h"
#include "engine/Json/JsonTextWriter.h"

namespace SolVendar::LiveOpsSdk {

// One content of a catalogue item or one reward of an event. "quantity" is read as 64-bit;
// "payload" must be a JSON object (held as its compact text) or absent/null, anything else
// fails the record.
struct ItemContent {
    std::string Uuid;
    std::string ItemType; // "gacha_box" marks a chest
    std::int64_t Quantity = 0;
    std::string Payload; // a JSON object held as its compact text; "" when none
};

void to_json(Engine::Json& json, const ItemContent& value);
void to_json(Engine::JsonTextWriter& json, const ItemContent& value);
void from_json(const Engine::Json& json, ItemContent& value);

} // namespace SolVendar::LiveOpsSdk
