#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace Client::Runtime::ConfigurationJson {

using Json = nlohmann::ordered_json;

// Readers of configuration records: keys match without regard to letter case (an
// exact match first), missing keys and nulls keep the default, a value of the wrong
// type is logged as a warning naming the record and the key, and keeps the default.
const Json* Find(const Json& object, std::string_view key);

bool ReadInt(const Json& object, std::string_view key, int& value, std::string_view record);
bool ReadFloat(const Json& object, std::string_view key, float& value, std::string_view record);
bool ReadBool(const Json& object, std::string_view key, bool& value, std::string_view record);
bool ReadString(const Json& object, std::string_view key, std::optional<std::string>& value, std::string_view record);

// Optional values: absent or null leaves value empty.
void ReadOptionalInt(const Json& object, std::string_view key, std::optional<int>& value, std::string_view record);
void ReadOptionalFloat(const Json& object, std::string_view key, std::optional<float>& value, std::string_view record);
void ReadOptionalBool(const Json& object, std::string_view key, std::optional<bool>& value, std::string_view record);

// A single value (not looked up): the conversions above. A number beyond float's range
// is no float (it would become an infinity).
std::optional<int> AsInt(const Json& value);
std::optional<float> AsFloat(const Json& value);

void WarnType(std::string_view record, std::string_view key, const Json& value, std::string_view expected);

// An object key naming a whole number ("3", "03", "-1"); nullopt for any other text.
std::optional<int> NumberKey(std::string_view key);

// Adds an entry read under a number key to a list kept in the text's order. Keys naming
// the same number ("1" and "01") are one key, as they become when written: the later
// value replaces the earlier one in its place, with a warning naming both keys.
template <typename V>
void PutNumberKeyed(std::vector<std::pair<int, V>>& entries, int key, V value, std::string_view record,
                    std::string_view keyText);

namespace Detail {
void WarnSameNumberKey(std::string_view record, std::string_view keyText, int key);
}

template <typename V>
void PutNumberKeyed(std::vector<std::pair<int, V>>& entries, int key, V value, std::string_view record,
                    std::string_view keyText) {
    for (auto& entry : entries)
        if (entry.first == key) {
            Detail::WarnSameNumberKey(record, keyText, key);
            entry.second = std::move(value);
            return;
        }
    entries.emplace_back(key, std::move(value));
}

} // namespace Client::Runtime::ConfigurationJson
