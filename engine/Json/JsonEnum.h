#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/Core/Enum.h"
#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"

// Enums on the wire travel as strings.
//
//   HEX_JSON_ENUM(GameMode, (Journey, "journey"), (DailyChallenge, "daily_challenge"));
//
// next to the enum (same namespace; HEX_NESTED_JSON_ENUM inside a class) gives its wire
// strings. An enum declared with HEX_ENUM and no wire table travels as its member names.
// - Writing: the wire string; a value with no member is written as its number.
// - Reading a string: the exact wire string, else the same letters in any case, else the
//   enum's none member (the member named None, else the first listed) - never an error.
// - Reading a number: the member with that value, else the none member.
// - Any other JSON type is a type error (a record reader logs it and keeps the default).

#define HEX_JSON_ENUM_ENTRY_(Type, pair) HEX_JSON_ENUM_ENTRY_I_(Type, HEX_PP_FIRST pair, HEX_PP_SECOND pair)
#define HEX_JSON_ENUM_ENTRY_I_(Type, member, wire) HEX_JSON_ENUM_ENTRY_II_(Type, member, wire)
#define HEX_JSON_ENUM_ENTRY_II_(Type, member, wire) ::Engine::JsonEnumEntry<Type>{Type::member, wire, #member},

#define HEX_JSON_ENUM(Type, ...)                                                               \
    [[maybe_unused]] constexpr auto HexJsonEnumTable(Type) noexcept {                          \
        return std::array{HEX_PP_FOR_EACH(HEX_JSON_ENUM_ENTRY_, Type, __VA_ARGS__)};           \
    }                                                                                          \
    static_assert(true, "")

#define HEX_NESTED_JSON_ENUM(Type, ...)                                                        \
    friend constexpr auto HexJsonEnumTable(Type) noexcept {                                    \
        return std::array{HEX_PP_FOR_EACH(HEX_JSON_ENUM_ENTRY_, Type, __VA_ARGS__)};           \
    }                                                                                          \
    static_assert(true, "")

namespace Engine {

template <typename E>
struct JsonEnumEntry {
    E value;
    std::string_view wire;
    std::string_view name; // the C++ member name
};

template <typename E>
concept HasJsonEnumTable = std::is_enum_v<E> && requires(E e) { HexJsonEnumTable(e); };

template <typename E>
concept JsonEnum = HasJsonEnumTable<E> || DeclaredEnum<E>;

namespace JsonDetail {
template <typename E>
constexpr auto EnumEntries() noexcept {
    if constexpr (HasJsonEnumTable<E>) {
        return HexJsonEnumTable(E{});
    } else {
        constexpr auto& table = Enum::Table<E>;
        std::array<JsonEnumEntry<E>, table.size()> entries{};
        for (std::size_t i = 0; i < table.size(); ++i) entries[i] = {table[i].value, table[i].name, table[i].name};
        return entries;
    }
}
template <typename E>
inline constexpr auto EnumEntriesOf = EnumEntries<E>();
} // namespace JsonDetail

// The wire string of a value; empty when no member has it.
template <JsonEnum E>
constexpr std::string_view JsonEnumText(E value) noexcept {
    for (const auto& entry : JsonDetail::EnumEntriesOf<E>)
        if (entry.value == value) return entry.wire;
    return {};
}

// The member with this wire string (exact first, then ASCII case-insensitive).
template <JsonEnum E>
constexpr std::optional<E> JsonEnumFromText(std::string_view text) noexcept {
    for (const auto& entry : JsonDetail::EnumEntriesOf<E>)
        if (entry.wire == text) return entry.value;
    for (const auto& entry : JsonDetail::EnumEntriesOf<E>)
        if (Enum::Detail::EqualsAscii(entry.wire, text, true)) return entry.value;
    return std::nullopt;
}

// What an unknown wire value reads as: the member named None, else the first listed.
template <JsonEnum E>
constexpr E JsonEnumNone() noexcept {
    for (const auto& entry : JsonDetail::EnumEntriesOf<E>)
        if (entry.name == "None") return entry.value;
    return JsonDetail::EnumEntriesOf<E>.front().value;
}

} // namespace Engine

NLOHMANN_JSON_NAMESPACE_BEGIN

template <typename E>
    requires Engine::JsonEnum<E>
struct adl_serializer<E, void> {
    template <typename BasicJsonType>
    static void to_json(BasicJsonType& j, E value) {
        const std::string_view wire = Engine::JsonEnumText(value);
        if (!wire.empty())
            j = std::string(wire);
        else
            j = static_cast<std::underlying_type_t<E>>(value);
    }

    template <typename BasicJsonType>
    static void from_json(const BasicJsonType& j, E& value) {
        if (j.is_string()) {
            const auto& text = j.template get_ref<const typename BasicJsonType::string_t&>();
            if (const auto found = Engine::JsonEnumFromText<E>(text)) {
                value = *found;
            } else {
                Engine::Log::Verbose("Json: \"{}\" names no member; read as the none member", text);
                value = Engine::JsonEnumNone<E>();
            }
            return;
        }
        if (j.is_number_integer()) {
            const auto raw = j.template get<std::int64_t>();
            for (const auto& entry : Engine::JsonDetail::EnumEntriesOf<E>) {
                if (static_cast<std::int64_t>(entry.value) == raw) {
                    value = entry.value;
                    return;
                }
            }
            value = Engine::JsonEnumNone<E>();
            return;
        }
        throw Engine::FormatError("expected an enum text, found " + std::string(j.type_name()));
    }
};

NLOHMANN_JSON_NAMESPACE_END
