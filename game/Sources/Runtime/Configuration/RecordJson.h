#pragma once

#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Core/Enum.h"
#include "engine/Core/Log.h"
#include "engine/Json/Json.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Configuration/ConfigurationJson.h"
#include "game/Sources/Runtime/Configuration/OrderedMap.h"

// The game's own JSON records (the player profile and the records it holds), described once
// by a member function that visits their keys in the written order:
//
//   template <typename Self, typename Visitor>
//   static void VisitJson(Self& self, Visitor& v) {
//       v.Field("Unlocked", self.m_unlocked);                  // written and read
//       v.WriteOnly("Id", self.m_id);                          // written, ignored when read
//       v.Property("Version", self.m_version,                  // written, read through a setter
//                  [&](int value) { self.SetVersion(value); });
//   }
//
// Writing (RecordJson::Write): every key in that order, nulls included, enums as integers,
// map keys as strings (timestamps in their ISO form), timestamps with the zone of their kind,
// floats as the shortest text that reads back to the same float ("1.0" for a whole number).
// Reading (RecordJson::Read): keys match in any letter case (an exact match first), unknown
// keys are ignored, a missing key or a null keeps the member's value (an optional or a
// shared record becomes empty), a value of the wrong type is logged and keeps the value.
// Reading never throws for data errors. Later keys are read after earlier ones, so a
// Property key that follows its field overrides the field.
namespace Client::Runtime::RecordJson {

using Json = nlohmann::ordered_json;

template <typename T>
struct Value;

// A record declares its name for log lines (static constexpr std::string_view JsonName) and
// VisitJson; records held by std::shared_ptr may add static std::shared_ptr<T> ReadJson(const
// Json&) when they are built from their keys in another way.
template <typename T>
concept Record = requires { T::JsonName; };

template <typename T>
Json ToJson(const T& value) {
    return Value<T>::Write(value);
}

// Adds a key the object does not hold yet at its end, without the key search of
// operator[] (which would make writing a large map quadratic).
inline void AppendNew(Json& object, std::string key, Json value) {
    auto& entries = static_cast<std::vector<std::pair<const std::string, Json>>&>(*object.get_ptr<Json::object_t*>());
    entries.emplace_back(std::move(key), std::move(value));
}

// Reads into target; false (logged, target unchanged) when the value does not fit.
template <typename T>
bool FromJson(const Json& json, T& target, std::string_view record, std::string_view key) {
    return Value<T>::Read(json, target, record, key);
}

class Writer final {
public:
    Json object = Json::object();

    // Keys of a record are distinct.
    template <typename T>
    void Field(const char* key, const T& member) {
        AppendNew(object, key, ToJson(member));
    }
    template <typename T>
    void WriteOnly(const char* key, const T& value) {
        AppendNew(object, key, ToJson(value));
    }
    template <typename T, typename Set>
    void Property(const char* key, const T& current, Set&&) {
        AppendNew(object, key, ToJson(current));
    }
};

// Writes the same text as DumpJson(WriteRecord(record)) straight into a string, without
// building the JSON value first (the profile is written on the main thread).
class TextWriter final {
public:
    explicit TextWriter(std::string& out);
    ~TextWriter();
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    template <typename T>
    void Field(const char* key, const T& member) {
        Key(key);
        Value<T>::WriteText(*this, member);
    }
    template <typename T>
    void WriteOnly(const char* key, const T& value) {
        Field(key, value);
    }
    template <typename T, typename Set>
    void Property(const char* key, const T& current, Set&&) {
        Field(key, current);
    }

    // Pieces: a separator is put before each member and array element as needed.
    void Key(std::string_view key);     // "key": (the key escaped)
    void PlainKey(std::string_view key); // a key that needs no escaping
    void Element();                     // before an array element
    void Raw(std::string_view text) { m_out.append(text); }
    void String(const std::string& text); // escaped, invalid UTF-8 replaced
    void Float(float value);
    void Int(std::int64_t value);
    std::string& Out() noexcept { return m_out; }

private:
    void Separate();
    std::string& m_out;
    struct Serializer;
    std::unique_ptr<Serializer> m_serializer;
};

template <typename T>
void WriteText(TextWriter& writer, const T& value) {
    Value<T>::WriteText(writer, value);
}

class Reader final {
public:
    Reader(const Json& object, std::string_view record) : m_object(object), m_record(record) {}

    template <typename T>
    void Field(const char* key, T& member) {
        const Json* found = ConfigurationJson::Find(m_object, key);
        if (!found) return;
        FromJson(*found, member, m_record, key);
    }
    template <typename T>
    void WriteOnly(const char*, const T&) {}
    template <typename T, typename Set>
    void Property(const char* key, const T& current, Set&& set) {
        const Json* found = ConfigurationJson::Find(m_object, key);
        if (!found) return;
        T value = current;
        if (FromJson(*found, value, m_record, key) && !found->is_null()) set(std::move(value));
    }

private:
    const Json& m_object;
    std::string_view m_record;
};

// The record's keys as one object.
template <Record T>
Json WriteRecord(const T& record) {
    Writer writer;
    T::VisitJson(const_cast<T&>(record), writer); // the writer only reads
    return std::move(writer.object);
}

// The record as compact JSON text; equal to DumpJson(WriteRecord(record)).
template <Record T>
std::string RecordText(const T& record) {
    std::string out;
    out.reserve(4096);
    TextWriter writer(out);
    WriteText(writer, record);
    return out;
}

// Reads the keys of object into record, then calls its AfterJsonRead() when it has one;
// false (logged) when object is not an object.
template <Record T>
bool ReadRecord(const Json& object, T& record, std::string_view name) {
    if (!object.is_object()) {
        ConfigurationJson::WarnType(name, "<record>", object, "an object");
        return false;
    }
    Reader reader(object, name);
    T::VisitJson(record, reader);
    if constexpr (requires { record.AfterJsonRead(); }) record.AfterJsonRead();
    return true;
}

// A timestamp as written: "yyyy-MM-ddTHH:mm:ss", a point and one to seven fraction digits
// (trailing zeros dropped, nothing for a zero fraction), then "Z" (Utc), the local offset
// "+hh:mm" (Local) or nothing (Unspecified). The same text as DateTime::ToIsoString, made
// without the C library's formatting; the offset of a local value is the process clock's
// offset at the instant the value names.
std::string TimestampText(const Engine::DateTime& value);

// Parses JSON text as the records are read: objects keep their keys in order and repeated
// keys are all kept (a record reads the first, a map the later), built without searching
// the keys, so large maps parse in linear time. Nesting deeper than Engine::MaxJsonDepth is
// an error. nullopt with error set on bad text.
std::optional<Json> ParseText(std::string_view text, std::string& error);

// The shortest text that reads back to the same float, as a JSON number that the writer
// prints that way ("0.1", "1.0", "0.33333334"); NaN and infinities have no JSON form (null).
Json FloatJson(float value);

namespace Detail {
void WarnKey(std::string_view record, std::string_view key, std::string_view entryKey);
void WarnSameKey(std::string_view record, std::string_view key, std::string_view entryKey);
} // namespace Detail

// ---- values ----

template <>
struct Value<int> {
    static Json Write(int value) { return value; }
    static void WriteText(TextWriter& w, int value) { w.Int(value); }
    static bool Read(const Json& json, int& target, std::string_view record, std::string_view key) {
        if (json.is_null()) return true;
        if (const auto v = ConfigurationJson::AsInt(json)) {
            target = *v;
            return true;
        }
        ConfigurationJson::WarnType(record, key, json, "a 32-bit integer");
        return false;
    }
};

template <>
struct Value<bool> {
    static Json Write(bool value) { return value; }
    static void WriteText(TextWriter& w, bool value) { w.Raw(value ? "true" : "false"); }
    static bool Read(const Json& json, bool& target, std::string_view record, std::string_view key) {
        if (json.is_null()) return true;
        if (json.is_boolean()) {
            target = json.get<bool>();
            return true;
        }
        ConfigurationJson::WarnType(record, key, json, "true or false");
        return false;
    }
};

template <>
struct Value<float> {
    static Json Write(float value) { return FloatJson(value); }
    static void WriteText(TextWriter& w, float value) { w.Float(value); }
    static bool Read(const Json& json, float& target, std::string_view record, std::string_view key) {
        if (json.is_null()) return true;
        if (const auto v = ConfigurationJson::AsFloat(json)) {
            target = *v;
            return true;
        }
        if (json.is_number()) ConfigurationJson::WarnValue(record, key, json, "a number within float range");
        else ConfigurationJson::WarnType(record, key, json, "a number within float range");
        return false;
    }
};

template <>
struct Value<std::string> {
    static Json Write(const std::string& value) { return value; }
    static void WriteText(TextWriter& w, const std::string& value) { w.String(value); }
    static bool Read(const Json& json, std::string& target, std::string_view record, std::string_view key) {
        if (json.is_null()) return true;
        if (json.is_string()) {
            target = json.get<std::string>();
            return true;
        }
        ConfigurationJson::WarnType(record, key, json, "a string");
        return false;
    }
};

template <>
struct Value<Engine::DateTime> {
    static Json Write(const Engine::DateTime& value) { return TimestampText(value); }
    static void WriteText(TextWriter& w, const Engine::DateTime& value) {
        w.Raw("\"");
        w.Raw(TimestampText(value));
        w.Raw("\"");
    }
    static bool Read(const Json& json, Engine::DateTime& target, std::string_view record, std::string_view key) {
        if (json.is_null()) return true;
        if (json.is_string())
            if (const auto parsed = Engine::DateTime::TryParse(json.get_ref<const std::string&>())) {
                target = *parsed;
                return true;
            }
        if (json.is_string()) ConfigurationJson::WarnValue(record, key, json, "an ISO 8601 date and time");
        else ConfigurationJson::WarnType(record, key, json, "an ISO 8601 date and time");
        return false;
    }
};

// Enums travel as their integer values; the member name is read as well.
template <typename E>
    requires std::is_enum_v<E>
struct Value<E> {
    static Json Write(E value) { return static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(value)); }
    static void WriteText(TextWriter& w, E value) { w.Int(static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(value))); }
    static bool Read(const Json& json, E& target, std::string_view record, std::string_view key) {
        if (json.is_null()) return true;
        if (const auto v = ConfigurationJson::AsInt(json)) {
            using U = std::underlying_type_t<E>;
            if (*v >= static_cast<std::int64_t>(std::numeric_limits<U>::min()) &&
                *v <= static_cast<std::int64_t>(std::numeric_limits<U>::max())) {
                target = static_cast<E>(static_cast<U>(*v));
                return true;
            }
        }
        if constexpr (Engine::DeclaredEnum<E>) {
            if (json.is_string())
                if (const auto parsed = Engine::Enum::Parse<E>(json.get_ref<const std::string&>(), Engine::Enum::IgnoreCase)) {
                    target = *parsed;
                    return true;
                }
        }
        if (json.is_string() || json.is_number()) ConfigurationJson::WarnValue(record, key, json, "an enum value");
        else ConfigurationJson::WarnType(record, key, json, "an enum value");
        return false;
    }
};

template <typename T>
struct Value<std::optional<T>> {
    static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(nullptr); }
    static void WriteText(TextWriter& w, const std::optional<T>& value) {
        if (value) Value<T>::WriteText(w, *value);
        else w.Raw("null");
    }
    static bool Read(const Json& json, std::optional<T>& target, std::string_view record, std::string_view key) {
        if (json.is_null()) {
            target.reset();
            return true;
        }
        T value = target ? *target : T{};
        if (!FromJson(json, value, record, key)) return false;
        target = std::move(value);
        return true;
    }
};

template <typename T>
struct IsShared : std::false_type {};
template <typename T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};

// A record held by reference: null when empty; read into a new record.
template <typename T>
struct Value<std::shared_ptr<T>> {
    static Json Write(const std::shared_ptr<T>& value) { return value ? ToJson(*value) : Json(nullptr); }
    static void WriteText(TextWriter& w, const std::shared_ptr<T>& value) {
        if (value) Value<T>::WriteText(w, *value);
        else w.Raw("null");
    }
    static bool Read(const Json& json, std::shared_ptr<T>& target, std::string_view record, std::string_view key) {
        if (json.is_null()) {
            target.reset();
            return true;
        }
        if (!json.is_object()) {
            ConfigurationJson::WarnType(record, key, json, "an object");
            return false;
        }
        if constexpr (requires { T::ReadJson(json); }) {
            target = T::ReadJson(json);
        } else {
            auto read = std::make_shared<T>();
            ReadRecord(json, *read, T::JsonName);
            target = std::move(read);
        }
        return true;
    }
};

template <Record T>
struct Value<T> {
    static Json Write(const T& value) { return WriteRecord(value); }
    static void WriteText(TextWriter& w, const T& value) {
        w.Raw("{");
        T::VisitJson(const_cast<T&>(value), w); // the writer only reads
        w.Raw("}");
    }
    static bool Read(const Json& json, T& target, std::string_view record, std::string_view key) {
        if (json.is_null()) return true;
        if (!json.is_object()) {
            ConfigurationJson::WarnType(record, key, json, "an object");
            return false;
        }
        T read{};
        ReadRecord(json, read, T::JsonName);
        target = std::move(read);
        return true;
    }
};

// Arrays: an entry that does not fit is skipped (logged); an entry of shared records that does
// not fit, like a null one, keeps its place as null (chests are read by position).
template <typename T>
struct Value<std::vector<T>> {
    static Json Write(const std::vector<T>& values) {
        Json array = Json::array();
        for (const auto& value : values) array.push_back(ToJson(value));
        return array;
    }
    static void WriteText(TextWriter& w, const std::vector<T>& values) {
        w.Raw("[");
        for (const auto& value : values) {
            w.Element();
            Value<T>::WriteText(w, value);
        }
        w.Raw("]");
    }
    static bool Read(const Json& json, std::vector<T>& target, std::string_view record, std::string_view key) {
        if (json.is_null()) return true;
        if (!json.is_array()) {
            ConfigurationJson::WarnType(record, key, json, "an array");
            return false;
        }
        std::vector<T> read;
        for (const auto& entry : json) {
            T value{};
            if (FromJson(entry, value, record, key)) read.push_back(std::move(value));
            else if constexpr (IsShared<T>::value) read.push_back(nullptr);
        }
        target = std::move(read);
        return true;
    }
};

// Map keys: text as is, whole numbers, timestamps.
template <typename K>
struct MapKey;
template <>
struct MapKey<std::string> {
    static std::string ToKey(const std::string& key) { return key; }
    static std::optional<std::string> FromKey(const std::string& text) { return text; }
};
template <>
struct MapKey<int> {
    static std::string ToKey(int key) { return std::to_string(key); }
    static std::optional<int> FromKey(const std::string& text) { return ConfigurationJson::NumberKey(text); }
};
template <>
struct MapKey<Engine::DateTime> {
    static std::string ToKey(const Engine::DateTime& key) { return TimestampText(key); }
    static std::optional<Engine::DateTime> FromKey(const std::string& text) { return Engine::DateTime::TryParse(text); }
};

// Maps keep the order of their text; an entry whose key or value does not fit is skipped
// (logged); keys naming one key ("1", "01") are one entry, the later value kept in place.
template <typename K, typename V>
struct Value<OrderedMap<K, V>> {
    static Json Write(const OrderedMap<K, V>& map) {
        Json object = Json::object();
        // Distinct keys give distinct texts.
        for (const auto& [key, value] : map) AppendNew(object, MapKey<K>::ToKey(key), ToJson(value));
        return object;
    }
    static void WriteText(TextWriter& w, const OrderedMap<K, V>& map) {
        w.Raw("{");
        for (const auto& [key, value] : map) {
            if constexpr (std::is_same_v<K, std::string>) w.Key(key);
            else w.PlainKey(MapKey<K>::ToKey(key)); // digits and timestamps need no escaping
            Value<V>::WriteText(w, value);
        }
        w.Raw("}");
    }
    static bool Read(const Json& json, OrderedMap<K, V>& target, std::string_view record, std::string_view key) {
        if (json.is_null()) return true;
        if (!json.is_object()) {
            ConfigurationJson::WarnType(record, key, json, "an object");
            return false;
        }
        OrderedMap<K, V> read;
        for (auto it = json.begin(); it != json.end(); ++it) {
            const auto entryKey = MapKey<K>::FromKey(it.key());
            if (!entryKey) {
                Detail::WarnKey(record, key, it.key());
                continue;
            }
            V value{};
            if (!FromJson(*it, value, record, key)) continue;
            if (read.Contains(*entryKey)) Detail::WarnSameKey(record, key, it.key());
            read.Set(*entryKey, std::move(value));
        }
        target = std::move(read);
        return true;
    }
};

} // namespace Client::Runtime::RecordJson
