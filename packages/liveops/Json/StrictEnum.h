#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/Core/Errors.h"
#include "engine/Json/Json.h"
#include "engine/Json/JsonEnum.h"

namespace SolVendar::LiveOpsSdk {

// Enums with no none value on the wire. They are declared without HEX_JSON_ENUM (whose
// reading is lenient) and give their own to_json / from_json over a table of entries:
// - writing: the wire string;
// - reading: the exact wire string, else FormatError (an unknown string or any other JSON
//   type fails the record that holds it).
template <typename E>
E ReadStrictEnum(const Engine::Json& json, std::span<const Engine::JsonEnumEntry<E>> entries, std::string_view what) {
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        for (const auto& entry : entries)
            if (entry.wire == text) return entry.value;
    }
    throw Engine::FormatError("[SVDLiveOps] " + std::string(what) + ": " + json.dump() + " names no member.");
}

template <typename E>
const Engine::JsonEnumEntry<E>* FindStrictEnum(E value, std::span<const Engine::JsonEnumEntry<E>> entries) noexcept {
    for (const auto& entry : entries)
        if (entry.value == value) return &entry;
    return nullptr;
}

} // namespace SolVendar::LiveOpsSdk
