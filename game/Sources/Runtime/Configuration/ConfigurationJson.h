#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace Client::Runtime::ConfigurationJson {

using Json = nlohmann::ordered_json;

// Readers of configuration records: keys match without regard to letter case (an
// exact match first), missing keys and nulls keep the default, a value of the wrong
// type is logged as a warning naming the record and the key, and keeps the default
// (under Engine::StrictJsonReading it throws FormatError instead: WarnType).
const Json* Find(const Json& object, std::string_view key);

// While one exists on its thread, Find notes for every object it searches the keys that
// object holds and the keys a search found, so that a check can name the keys of a text
// that no reader asked for (the readers ignore unknown keys). Nested recorders see only
// their own searches. For tests and content checks; Find costs one comparison otherwise.
class KeyLookupRecorder final {
public:
    KeyLookupRecorder();
    ~KeyLookupRecorder();
    KeyLookupRecorder(const KeyLookupRecorder&) = delete;
    KeyLookupRecorder& operator=(const KeyLookupRecorder&) = delete;

    // "<key> in <excerpt of its object>", one per key of a searched object that no search
    // found, in the order the objects were first searched.
    std::vector<std::string> UnreadKeys() const;
    // How many distinct objects were searched.
    std::size_t SearchedObjects() const noexcept { return m_objects.size(); }

    void Note(const Json& object, const Json* found);

private:
    struct Searched {
        const Json* object;
        std::vector<std::string> keys;
        std::vector<bool> read;
        std::string excerpt;
    };
    std::vector<Searched> m_objects;
    std::unordered_map<const Json*, std::size_t> m_index;
    KeyLookupRecorder* m_outer;
};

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

// A value of the wrong kind: a warning, or FormatError under Engine::StrictJsonReading.
void WarnType(std::string_view record, std::string_view key, const Json& value, std::string_view expected);
// A value of the right kind that does not fit (a number beyond float's range, a text naming no
// enum member or no date): always a warning only.
void WarnValue(std::string_view record, std::string_view key, const Json& value, std::string_view expected);

// An object key naming a whole number ("3", "03", "-1"); nullopt for any other text.
std::optional<int> NumberKey(std::string_view key);

namespace Detail {
void WarnSameNumberKey(std::string_view record, std::string_view keyText, int key);
}

// Fills a list, at first empty, with entries read under number keys, in the text's
// order. Keys naming the same number ("1" and "01") are one key, as they become when
// written: the later value replaces the earlier one in its place, with a warning.
template <typename V>
class NumberKeyedEntries final {
public:
    NumberKeyedEntries(std::vector<std::pair<int, V>>& entries, std::string_view record)
        : m_entries(entries), m_record(record) {}

    void Put(int key, V value, std::string_view keyText) {
        const auto [at, added] = m_index.emplace(key, m_entries.size());
        if (added) {
            m_entries.emplace_back(key, std::move(value));
            return;
        }
        Detail::WarnSameNumberKey(m_record, keyText, key);
        m_entries[at->second].second = std::move(value);
    }

private:
    std::vector<std::pair<int, V>>& m_entries;
    std::string_view m_record;
    std::unordered_map<int, std::size_t> m_index; // key -> place in m_entries
};

} // namespace Client::Runtime::ConfigurationJson
