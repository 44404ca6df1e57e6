#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Json/Json.h"
#include "game/Sources/Runtime/Configuration/ConfigurationJson.h"
#include "game/Sources/Runtime/Configuration/OrderedMap.h"

// Readers shared by the hand-generation records: an entry of the wrong shape is
// logged and skipped, the rest of the record is read.
namespace Client::Runtime::HandConfigurationJson {

using ConfigurationJson::Json;

inline std::optional<std::vector<float>> FloatList(const Json& value, std::string_view record, std::string_view key) {
    if (!value.is_array()) {
        ConfigurationJson::WarnType(record, key, value, "a list of numbers");
        return std::nullopt;
    }
    std::vector<float> list;
    list.reserve(value.size());
    for (const Json& item : value) {
        const auto f = ConfigurationJson::AsFloat(item);
        if (!f) {
            ConfigurationJson::WarnType(record, key, value, "a list of numbers");
            return std::nullopt;
        }
        list.push_back(*f);
    }
    return list;
}

inline std::optional<std::vector<int>> IntList(const Json& value, std::string_view record, std::string_view key) {
    if (!value.is_array()) {
        ConfigurationJson::WarnType(record, key, value, "a list of whole numbers");
        return std::nullopt;
    }
    std::vector<int> list;
    list.reserve(value.size());
    for (const Json& item : value) {
        const auto i = ConfigurationJson::AsInt(item);
        if (!i) {
            ConfigurationJson::WarnType(record, key, value, "a list of whole numbers");
            return std::nullopt;
        }
        list.push_back(*i);
    }
    return list;
}

// Every member of the object under key, in text order, through read(memberKey, value).
// Absent or null: nothing; not an object: logged.
inline void ForEachMember(const Json& object, std::string_view key, std::string_view record,
                          const std::function<void(const std::string&, const Json&)>& read) {
    const Json* found = ConfigurationJson::Find(object, key);
    if (!found || found->is_null()) return;
    if (!found->is_object()) {
        ConfigurationJson::WarnType(record, key, *found, "an object");
        return;
    }
    for (auto it = found->begin(); it != found->end(); ++it) read(it.key(), it.value());
}

// The members of an object value keyed by whole numbers; other keys are logged and skipped.
template <typename V, typename ReadValue>
OrderedMap<int, V> NumberKeyed(const Json& value, std::string_view record, std::string_view key, ReadValue read) {
    OrderedMap<int, V> map;
    if (!value.is_object()) {
        ConfigurationJson::WarnType(record, key, value, "an object");
        return map;
    }
    for (auto it = value.begin(); it != value.end(); ++it) {
        const auto number = ConfigurationJson::NumberKey(it.key());
        if (!number) {
            Engine::Log::Warning("{}: the key \"{}\" of \"{}\" is no whole number; the entry is skipped", record,
                                 it.key(), key);
            continue;
        }
        std::optional<V> v = read(it.value());
        if (v) map.Set(*number, std::move(*v));
    }
    return map;
}

// The record from text: none, logged, when the text is no JSON object.
template <typename T>
std::optional<T> ParseRecord(std::string_view text, std::string_view record) {
    Engine::JsonParseResult parsed = Engine::TryParseJson(text);
    if (!parsed.Value) {
        Engine::Log::Error("{}: the text is not JSON: {}", record, parsed.Error);
        return std::nullopt;
    }
    if (!parsed.Value->is_object()) {
        Engine::Log::Error("{}: the text is not a JSON object", record);
        return std::nullopt;
    }
    T value;
    from_json(*parsed.Value, value);
    return value;
}

} // namespace Client::Runtime::HandConfigurationJson
