#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Core/Decimal.h"
#include "engine/Json/Json.h"

namespace SolVendar::Analytics {

// One payload value with its kind kept: bool, each integer width, float, double, Decimal,
// byte (std::uint8_t), text or JSON.
class PayloadValue final {
public:
    using Variant = std::variant<bool, std::int8_t, std::int16_t, std::int32_t, std::int64_t, std::uint8_t, std::uint16_t,
                                 std::uint32_t, std::uint64_t, float, double, Engine::Decimal, std::string, Engine::Json>;

    PayloadValue() : m_value(std::string()) {}
    template <typename T>
        requires(std::is_arithmetic_v<T> && !std::is_same_v<T, char>)
    PayloadValue(T value) : m_value(Normalise(value)) {} // NOLINT: implicit like the values it holds
    PayloadValue(Engine::Decimal value) : m_value(value) {}
    PayloadValue(std::string value) : m_value(std::move(value)) {}
    PayloadValue(std::string_view value) : m_value(std::string(value)) {}
    PayloadValue(const char* value) : m_value(std::string(value)) {}
    PayloadValue(Engine::Json value) : m_value(std::move(value)) {}

    const Variant& Value() const noexcept { return m_value; }
    template <typename T>
    const T* As() const noexcept {
        return std::get_if<T>(&m_value);
    }
    // The value's JSON form: numbers as numbers (a float through its shortest text), Decimal
    // as a number, text as a string, JSON as itself.
    Engine::Json ToJson() const;

    bool operator==(const PayloadValue& other) const { return m_value == other.m_value; }

private:
    template <typename T>
    static Variant Normalise(T value) {
        if constexpr (std::is_same_v<T, long long> && !std::is_same_v<long long, std::int64_t>) {
            return static_cast<std::int64_t>(value);
        } else if constexpr (std::is_same_v<T, unsigned long long> && !std::is_same_v<unsigned long long, std::uint64_t>) {
            return static_cast<std::uint64_t>(value);
        } else if constexpr (std::is_same_v<T, signed char>) {
            return static_cast<std::int8_t>(value);
        } else {
            return value;
        }
    }

    Variant m_value;
};

// A map that keeps the insertion order of its keys; setting a present key replaces its value
// in place.
template <typename V>
class OrderedMap final {
public:
    using Entry = std::pair<std::string, V>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) Set(entry.first, entry.second);
    }

    void Set(std::string_view key, V value) {
        for (Entry& entry : m_entries) {
            if (entry.first == key) {
                entry.second = std::move(value);
                return;
            }
        }
        m_entries.emplace_back(std::string(key), std::move(value));
    }
    const V* Find(std::string_view key) const noexcept {
        for (const Entry& entry : m_entries)
            if (entry.first == key) return &entry.second;
        return nullptr;
    }
    bool Contains(std::string_view key) const noexcept { return Find(key) != nullptr; }
    std::size_t Size() const noexcept { return m_entries.size(); }
    bool Empty() const noexcept { return m_entries.empty(); }
    auto begin() const noexcept { return m_entries.begin(); }
    auto end() const noexcept { return m_entries.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> m_entries;
};

using ObjectPayload = OrderedMap<PayloadValue>;
using TextPayload = OrderedMap<std::string>;

// A JSON object (values of every kind) as a payload; none for anything but an object.
std::shared_ptr<ObjectPayload> PayloadFromJson(const Engine::Json& object);
Engine::Json ToJson(const ObjectPayload& payload);
Engine::Json ToJson(const TextPayload& payload);

// One analytics event. A value record: copies share only the payload maps, which stay the
// caller's objects (event processors may add entries to them).
struct Event {
    std::string Name;
    std::optional<std::string> GameType;
    std::optional<std::string> ScreenName;
    std::optional<std::string> ArgumentType;
    std::optional<std::string> ArgumentValue;
    std::optional<std::string> Subgame;
    std::shared_ptr<TextPayload> PayloadString;
    std::shared_ptr<ObjectPayload> Payload;
};

// Payloads are made and handed to the facade as shared maps.
inline std::shared_ptr<ObjectPayload> MakePayload(std::initializer_list<ObjectPayload::Entry> entries = {}) {
    return std::make_shared<ObjectPayload>(entries);
}
inline std::shared_ptr<TextPayload> MakePayloadString(std::initializer_list<TextPayload::Entry> entries = {}) {
    return std::make_shared<TextPayload>(entries);
}

} // namespace SolVendar::Analytics
