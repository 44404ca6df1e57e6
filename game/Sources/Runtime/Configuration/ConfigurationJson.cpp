/*
 * Reads single typed values out of JSON objects for the configuration records. The Read functions
 * look a key up through Find, convert the value and write the caller's variable only on success,
 * so a default set beforehand survives a missing, null or unusable value. Type mismatches go to
 * WarnType, which logs, or throws while strict reading is active. Find also reports each object it
 * searches to the thread's current KeyLookupRecorder, which can then list the keys that nobody
 * asked for.
 */
#include "game/Sources/Runtime/Configuration/ConfigurationJson.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Json/Json.h"
#include "engine/Json/StrictJsonReading.h"

namespace Client::Runtime::ConfigurationJson {

namespace {

// Folds only A to Z; other bytes have to match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// The innermost living recorder of this thread; lookups made on other threads do not reach it.
thread_local KeyLookupRecorder* t_recorder = nullptr;

const Json* FindKey(const Json& object, std::string_view key) {
    // An exact match wins wherever it stands; only without one does the first key that differs in
    // case alone count.
    const auto exact = object.find(std::string(key));
    if (exact != object.end()) return &*exact;
    for (auto it = object.begin(); it != object.end(); ++it)
        if (EqualsIgnoreCase(it.key(), key)) return &*it;
    return nullptr;
}

} // namespace

const Json* Find(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    const Json* found = FindKey(object, key);
    if (t_recorder) t_recorder->Note(object, found);
    return found;
}

// Recorders nest: the new one takes over and the destructor puts the outer one back, so they have
// to end in reverse order of creation. The outer one does not see lookups made in between.
KeyLookupRecorder::KeyLookupRecorder() : m_outer(t_recorder) { t_recorder = this; }

KeyLookupRecorder::~KeyLookupRecorder() { t_recorder = m_outer; }

void KeyLookupRecorder::Note(const Json& object, const Json* found) {
    auto [at, added] = m_index.emplace(&object, m_objects.size());
    // A changed key count is the sign of another object at a known address. It gets an entry of
    // its own, and the earlier entry stays in the list for UnreadKeys.
    if (!added && m_objects[at->second].keys.size() != object.size()) added = true; // the address was reused
    if (added) {
        // UnreadKeys works from the keys and excerpt stored here and does not go back to the
        // object, which may be gone by then.
        Searched searched{&object, {}, std::vector<bool>(object.size(), false), Engine::JsonExcerpt(object)};
        for (auto it = object.begin(); it != object.end(); ++it) searched.keys.push_back(it.key());
        at->second = m_objects.size();
        m_objects.push_back(std::move(searched));
    }
    // The object is on record even when the lookup missed, so one whose lookups all failed has all
    // its keys reported.
    if (!found) return;
    Searched& searched = m_objects[at->second];
    // i walks in step with the stored keys, and the match is by address, so the key is marked
    // under its spelling in the file.
    std::size_t i = 0;
    for (auto it = object.begin(); it != object.end(); ++it, ++i)
        if (&*it == found) searched.read[i] = true;
}

// Covers only objects that were searched: a nested object that was never passed to Find adds no
// lines of its own.
std::vector<std::string> KeyLookupRecorder::UnreadKeys() const {
    std::vector<std::string> unread;
    for (const Searched& searched : m_objects)
        for (std::size_t i = 0; i < searched.keys.size(); ++i)
            if (!searched.read[i]) {
                std::string line = "\"" + searched.keys[i] + "\" in ";
                line.append(searched.excerpt);
                unread.push_back(std::move(line));
            }
    return unread;
}

void WarnType(std::string_view record, std::string_view key, const Json& value, std::string_view expected) {
    if (Engine::StrictJsonReading::Active())
        throw Engine::FormatError(fmt::format("{}: \"{}\" should be {}, got {}", record, key, expected, Engine::JsonExcerpt(value)));
    WarnValue(record, key, value, expected);
}

void WarnValue(std::string_view record, std::string_view key, const Json& value, std::string_view expected) {
    Engine::Log::Warning("{}: \"{}\" should be {}, got {}; the default is kept", record, key, expected,
                         Engine::JsonExcerpt(value));
}

std::optional<int> NumberKey(std::string_view key) {
    int value = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    // The end check refuses trailing text: "12a" parses as 12 but stops before the "a". "-3" and
    // "01" pass, while "+3", " 3" and numbers beyond int do not.
    if (key.empty() || error != std::errc{} || end != key.data() + key.size()) return std::nullopt;
    return value;
}

namespace Detail {
void WarnSameNumberKey(std::string_view record, std::string_view keyText, int key) {
    Engine::Log::Warning("{}: the key \"{}\" names the number {} again; its value replaces the earlier one", record,
                         keyText, key);
}
} // namespace Detail

std::optional<int> AsInt(const Json& value) {
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(v);
    }
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(v);
    }
    if (value.is_number_float()) {
        const double v = value.get<double>();
        // 3.0 is accepted as 3 and 3.5 is refused. The range has to be checked before the cast,
        // which is undefined for a double that does not fit an int.
        if (std::trunc(v) != v || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(v);
    }
    return std::nullopt;
}

std::optional<float> AsFloat(const Json& value) { return Engine::JsonToFloat(value); }

bool ReadInt(const Json& object, std::string_view key, int& value, std::string_view record) {
    const Json* found = Find(object, key);
    // A missing key and an explicit null are treated alike: no warning, and value stays as it was.
    if (!found || found->is_null()) return false;
    if (const auto v = AsInt(*found)) {
        value = *v;
        return true;
    }
    WarnType(record, key, *found, "a 32-bit integer");
    return false;
}

bool ReadFloat(const Json& object, std::string_view key, float& value, std::string_view record) {
    const Json* found = Find(object, key);
    if (!found || found->is_null()) return false;
    if (const auto v = AsFloat(*found)) {
        value = *v;
        return true;
    }
    // A number that AsFloat refuses has the right type, so it goes to WarnValue, which only logs,
    // even during strict reading.
    if (found->is_number()) WarnValue(record, key, *found, "a number within float range");
    else WarnType(record, key, *found, "a number");
    return false;
}

bool ReadBool(const Json& object, std::string_view key, bool& value, std::string_view record) {
    const Json* found = Find(object, key);
    if (!found || found->is_null()) return false;
    if (found->is_boolean()) {
        value = found->get<bool>();
        return true;
    }
    WarnType(record, key, *found, "true or false");
    return false;
}

bool ReadString(const Json& object, std::string_view key, std::optional<std::string>& value, std::string_view record) {
    const Json* found = Find(object, key);
    if (!found || found->is_null()) return false;
    if (found->is_string()) {
        value = found->get<std::string>();
        return true;
    }
    WarnType(record, key, *found, "a string");
    return false;
}

// Reads into a local first, so a failed read neither fills an empty optional nor clears one that
// holds a value.
void ReadOptionalInt(const Json& object, std::string_view key, std::optional<int>& value, std::string_view record) {
    int v = 0;
    if (ReadInt(object, key, v, record)) value = v;
}

void ReadOptionalFloat(const Json& object, std::string_view key, std::optional<float>& value, std::string_view record) {
    float v = 0;
    if (ReadFloat(object, key, v, record)) value = v;
}

void ReadOptionalBool(const Json& object, std::string_view key, std::optional<bool>& value, std::string_view record) {
    bool v = false;
    if (ReadBool(object, key, v, record)) value = v;
}

} // namespace Client::Runtime::ConfigurationJson
