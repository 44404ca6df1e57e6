#pragma once

#include <charconv>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/Core/Decimal.h"
#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Json/JsonEnum.h"
#include "engine/Time/DateTime.h"
#include "engine/Time/DateTimeOffset.h"
#include "engine/Time/TimeSpan.h"

// The project's JSON: nlohmann's ordered_json (keys keep their order) with converters for the
// engine's value types. Include this header rather than nlohmann's, so every translation unit
// sees the same converters.
//
// Converters added here:
// - DateTime: ISO text with the fraction trimmed ("2026-03-01T10:20:30.5Z"); read with DateTime::Parse.
// - DateTimeOffset: the same with its offset ("2026-03-01T10:20:30+02:00").
// - TimeSpan: "[-][d.]hh:mm:ss[.fffffff]".
// - Decimal: written as a JSON number; read from a number (doubles through 15 significant
//   digits) or from its text.
// - std::optional<T>: null when empty.
// - Maps keyed by integers or enums: JSON objects whose keys are the number or wire name;
//   keys naming the same number ("1", "01") are one key, the later value kept (logged).
// - Enums declared with HEX_ENUM or HEX_JSON_ENUM: see JsonEnum.h.
// Converters throw on a wrong type; record readers (JsonFields.h) catch, log and keep defaults.
namespace Engine {

using Json = nlohmann::ordered_json;

// Nesting deeper than this is refused when parsing: no text we read comes near it, and
// code that walks a value recursively (dump, copy, comparison) then stays on a bounded
// stack whatever the input.
inline constexpr std::size_t MaxJsonDepth = 512;

// A parsed text, or why it could not be parsed: "line 3, column 7: <reason>".
struct JsonParseResult {
    std::optional<Json> Value;
    std::string Error;
};

// Parses text; nesting of arrays and objects deeper than maxDepth is an error found
// before any value is built.
JsonParseResult TryParseJson(std::string_view text, std::size_t maxDepth = MaxJsonDepth);

// The text parsed, or nullopt after an Error entry naming `context` and TryParseJson's error.
std::optional<Json> ParseJson(std::string_view text, std::string_view context = "json");

// Line and column, both from 1, of the byte at offset in text; columns count UTF-8
// characters. An offset past the end gives the position just after the last character.
struct TextPosition {
    std::size_t Line = 1;
    std::size_t Column = 1;
};
TextPosition PositionInText(std::string_view text, std::size_t offset);

// A JSON number as a float; nullopt for anything else and for a number beyond float's
// range, which would silently become an infinity (and be written back as null).
std::optional<float> JsonToFloat(const Json& value);

// A value for a log message: compact JSON of at most about maxLength characters
// ("..." marks a cut), containers nested below the first levels written as [...] or
// {...}. Its work is bounded by maxLength and a fixed depth whatever the value, so it is
// safe on outside input of any size and nesting.
std::string JsonExcerpt(const Json& value, std::size_t maxLength = 80);

// Compact (indent < 0) or indented text; invalid UTF-8 in strings is replaced, never thrown.
std::string DumpJson(const Json& value, int indent = -1);

// Parses text and converts it to T; nullopt (logged) when the text is not JSON or the
// conversion throws. Records declared with HEX_JSON_FIELDS never throw for data errors.
template <typename T>
std::optional<T> ParseJsonAs(std::string_view text, std::string_view context = "json");

namespace JsonDetail {
void LogConversionFailure(std::string_view context, const std::exception& error);

template <typename BasicJsonType>
const typename BasicJsonType::string_t& Text(const BasicJsonType& j, const char* what) {
    if (!j.is_string()) throw FormatError(std::string("expected ") + what + " text, found " + j.type_name());
    return j.template get_ref<const typename BasicJsonType::string_t&>();
}

Decimal DecimalFromNumber(double value);

template <typename K>
struct MapKey;

template <typename K>
    requires(std::is_integral_v<K> && !std::is_same_v<K, bool>)
struct MapKey<K> {
    static std::string ToKey(K key) { return std::to_string(key); }
    static std::optional<K> FromKey(std::string_view text) {
        K value{};
        const auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
        return value;
    }
};

template <typename K>
    requires JsonEnum<K>
struct MapKey<K> {
    static std::string ToKey(K key) { return std::string(JsonEnumText(key)); }
    static std::optional<K> FromKey(std::string_view text) { return JsonEnumFromText<K>(text); }
};

template <typename K>
concept NonStringMapKey = requires(K key, std::string_view text) {
    { MapKey<K>::ToKey(key) } -> std::same_as<std::string>;
    { MapKey<K>::FromKey(text) } -> std::same_as<std::optional<K>>;
};

template <typename Map, typename BasicJson>
void MapToJson(BasicJson& j, const Map& map) {
    j = BasicJson::object();
    for (const auto& [key, value] : map) j[MapKey<typename Map::key_type>::ToKey(key)] = value;
}

template <typename Map, typename BasicJson>
void MapFromJson(const BasicJson& j, Map& map) {
    if (!j.is_object()) throw FormatError("expected a JSON object for a keyed map, found " + std::string(j.type_name()));
    map.clear();
    for (auto it = j.begin(); it != j.end(); ++it) {
        const auto key = MapKey<typename Map::key_type>::FromKey(it.key());
        if (!key) {
            Log::Warning("Json: map key \"{}\" names no key of the map; the entry is skipped", it.key());
            continue;
        }
        // "1" and "01" name one key, as they become when written: the later value wins.
        if (map.contains(*key))
            Log::Warning("Json: map key \"{}\" names a key read before; its value replaces the earlier one", it.key());
        map.insert_or_assign(*key, it.value().template get<typename Map::mapped_type>());
    }
}
} // namespace JsonDetail

template <typename T>
std::optional<T> ParseJsonAs(std::string_view text, std::string_view context) {
    std::optional<Json> parsed = ParseJson(text, context);
    if (!parsed) return std::nullopt;
    try {
        return parsed->template get<T>();
    } catch (const std::exception& error) {
        JsonDetail::LogConversionFailure(context, error);
        return std::nullopt;
    }
}

} // namespace Engine

NLOHMANN_JSON_NAMESPACE_BEGIN

template <>
struct adl_serializer<Engine::DateTime> {
    template <typename BasicJsonType>
    static void to_json(BasicJsonType& j, const Engine::DateTime& value) {
        j = value.ToIsoString();
    }
    template <typename BasicJsonType>
    static void from_json(const BasicJsonType& j, Engine::DateTime& value) {
        value = Engine::DateTime::Parse(Engine::JsonDetail::Text(j, "a date-time"));
    }
};

template <>
struct adl_serializer<Engine::DateTimeOffset> {
    template <typename BasicJsonType>
    static void to_json(BasicJsonType& j, const Engine::DateTimeOffset& value) {
        const std::string full = value.ToRoundTripString(); // the wall clock, then "+hh:mm"
        j = value.ClockDateTime().ToIsoString() + full.substr(full.size() - 6);
    }
    template <typename BasicJsonType>
    static void from_json(const BasicJsonType& j, Engine::DateTimeOffset& value) {
        value = Engine::DateTimeOffset::Parse(Engine::JsonDetail::Text(j, "a date-time"));
    }
};

template <>
struct adl_serializer<Engine::TimeSpan> {
    template <typename BasicJsonType>
    static void to_json(BasicJsonType& j, const Engine::TimeSpan& value) {
        j = value.ToString();
    }
    template <typename BasicJsonType>
    static void from_json(const BasicJsonType& j, Engine::TimeSpan& value) {
        value = Engine::TimeSpan::Parse(Engine::JsonDetail::Text(j, "a time span"));
    }
};

template <>
struct adl_serializer<Engine::Decimal> {
    template <typename BasicJsonType>
    static void to_json(BasicJsonType& j, const Engine::Decimal& value) {
        j = value.ToDouble();
    }
    template <typename BasicJsonType>
    static void from_json(const BasicJsonType& j, Engine::Decimal& value) {
        if (j.is_number_unsigned())
            value = Engine::Decimal(j.template get<std::uint64_t>());
        else if (j.is_number_integer())
            value = Engine::Decimal(j.template get<std::int64_t>());
        else if (j.is_number_float())
            value = Engine::JsonDetail::DecimalFromNumber(j.template get<double>());
        else
            value = Engine::Decimal::Parse(Engine::JsonDetail::Text(j, "a decimal"));
    }
};

template <typename T>
struct adl_serializer<std::optional<T>> {
    template <typename BasicJsonType>
    static void to_json(BasicJsonType& j, const std::optional<T>& value) {
        if (value)
            j = *value;
        else
            j = nullptr;
    }
    template <typename BasicJsonType>
    static void from_json(const BasicJsonType& j, std::optional<T>& value) {
        if (j.is_null())
            value.reset();
        else
            value = j.template get<T>();
    }
};

template <typename K, typename V, typename C, typename A>
    requires Engine::JsonDetail::NonStringMapKey<K>
struct adl_serializer<std::map<K, V, C, A>> {
    template <typename BasicJsonType>
    static void to_json(BasicJsonType& j, const std::map<K, V, C, A>& map) {
        Engine::JsonDetail::MapToJson(j, map);
    }
    template <typename BasicJsonType>
    static void from_json(const BasicJsonType& j, std::map<K, V, C, A>& map) {
        Engine::JsonDetail::MapFromJson(j, map);
    }
};

template <typename K, typename V, typename H, typename E, typename A>
    requires Engine::JsonDetail::NonStringMapKey<K>
struct adl_serializer<std::unordered_map<K, V, H, E, A>> {
    template <typename BasicJsonType>
    static void to_json(BasicJsonType& j, const std::unordered_map<K, V, H, E, A>& map) {
        Engine::JsonDetail::MapToJson(j, map);
    }
    template <typename BasicJsonType>
    static void from_json(const BasicJsonType& j, std::unordered_map<K, V, H, E, A>& map) {
        Engine::JsonDetail::MapFromJson(j, map);
    }
};

NLOHMANN_JSON_NAMESPACE_END
