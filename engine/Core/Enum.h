#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// Enums declared once with their member list.
//
//   namespace Game {
//   HEX_ENUM(CellLockType, int, (None, 0), (Score, 1), (ScorePercent, 2));
//   }
//
// declares `enum class CellLockType : int { None = 0, Score = 1, ScorePercent = 2 };` and a
// member table found by argument-dependent lookup, which Engine::Enum reads:
//
//   Enum::Members<CellLockType>()          // std::array in declaration order
//   Enum::Count<CellLockType>()            // 3
//   Enum::Name(CellLockType::Score)        // "Score" ("" for a value no member has)
//   Enum::ToString(value)                  // the name, or the number for an undeclared value
//   Enum::Parse<CellLockType>("score", Enum::IgnoreCase)  // std::optional, nullopt when unknown
//   Enum::IsDefined(value), Enum::FromUnderlying<CellLockType>(2)
//
// Every member needs an explicit value; each entry is a parenthesised (Name, value) pair.
// Members may share a value; Name gives the first declared. HEX_ENUM is used at namespace
// scope; inside a class use HEX_NESTED_ENUM (the table becomes a hidden friend).

// ---- preprocessor iteration: HEX_PP_FOR_EACH(macro, data, items...) calls macro(data, item) ----
#define HEX_PP_PARENS ()
#define HEX_PP_EXPAND(...) HEX_PP_EXPAND4(HEX_PP_EXPAND4(HEX_PP_EXPAND4(HEX_PP_EXPAND4(__VA_ARGS__))))
#define HEX_PP_EXPAND4(...) HEX_PP_EXPAND3(HEX_PP_EXPAND3(HEX_PP_EXPAND3(HEX_PP_EXPAND3(__VA_ARGS__))))
#define HEX_PP_EXPAND3(...) HEX_PP_EXPAND2(HEX_PP_EXPAND2(HEX_PP_EXPAND2(HEX_PP_EXPAND2(__VA_ARGS__))))
#define HEX_PP_EXPAND2(...) HEX_PP_EXPAND1(HEX_PP_EXPAND1(HEX_PP_EXPAND1(HEX_PP_EXPAND1(__VA_ARGS__))))
#define HEX_PP_EXPAND1(...) __VA_ARGS__
#define HEX_PP_FOR_EACH(macro, data, ...) \
    __VA_OPT__(HEX_PP_EXPAND(HEX_PP_FOR_EACH_HELPER(macro, data, __VA_ARGS__)))
#define HEX_PP_FOR_EACH_HELPER(macro, data, item, ...) \
    macro(data, item) __VA_OPT__(HEX_PP_FOR_EACH_AGAIN HEX_PP_PARENS(macro, data, __VA_ARGS__))
#define HEX_PP_FOR_EACH_AGAIN() HEX_PP_FOR_EACH_HELPER
#define HEX_PP_FIRST(a, ...) a
#define HEX_PP_SECOND(a, b, ...) b

// ---- enum declaration ----
#define HEX_ENUM_MEMBER_(Type, pair) HEX_ENUM_MEMBER_I_ pair
#define HEX_ENUM_MEMBER_I_(name, value) name = value,
#define HEX_ENUM_ENTRY_(Type, pair) HEX_ENUM_ENTRY_I_(Type, HEX_PP_FIRST pair)
#define HEX_ENUM_ENTRY_I_(Type, name) HEX_ENUM_ENTRY_II_(Type, name)
#define HEX_ENUM_ENTRY_II_(Type, name) ::Engine::EnumEntry<Type>{Type::name, #name},

#define HEX_ENUM_BODY_(Type, Underlying, ...)                                                  \
    enum class Type : Underlying { HEX_PP_FOR_EACH(HEX_ENUM_MEMBER_, Type, __VA_ARGS__) }

#define HEX_ENUM(Type, Underlying, ...)                                                        \
    HEX_ENUM_BODY_(Type, Underlying, __VA_ARGS__);                                             \
    [[maybe_unused]] constexpr auto HexEnumTable(Type) noexcept {                              \
        return std::array{HEX_PP_FOR_EACH(HEX_ENUM_ENTRY_, Type, __VA_ARGS__)};                \
    }                                                                                          \
    static_assert(true, "")

#define HEX_NESTED_ENUM(Type, Underlying, ...)                                                 \
    HEX_ENUM_BODY_(Type, Underlying, __VA_ARGS__);                                             \
    friend constexpr auto HexEnumTable(Type) noexcept {                                        \
        return std::array{HEX_PP_FOR_EACH(HEX_ENUM_ENTRY_, Type, __VA_ARGS__)};                \
    }                                                                                          \
    static_assert(true, "")

namespace Engine {

template <typename E>
struct EnumEntry {
    E value;
    std::string_view name;
};

// True for enums declared with HEX_ENUM / HEX_NESTED_ENUM.
template <typename E>
concept DeclaredEnum = std::is_enum_v<E> && requires(E e) { HexEnumTable(e); };

namespace Enum {

inline constexpr bool IgnoreCase = true;

template <DeclaredEnum E>
inline constexpr auto Table = HexEnumTable(E{});

template <DeclaredEnum E>
constexpr std::size_t Count() noexcept {
    return Table<E>.size();
}

template <DeclaredEnum E>
constexpr std::array<E, Table<E>.size()> Members() noexcept {
    std::array<E, Table<E>.size()> members{};
    for (std::size_t i = 0; i < members.size(); ++i) members[i] = Table<E>[i].value;
    return members;
}

template <DeclaredEnum E>
constexpr auto ToUnderlying(E value) noexcept {
    return static_cast<std::underlying_type_t<E>>(value);
}

template <DeclaredEnum E>
constexpr bool IsDefined(E value) noexcept {
    for (const auto& entry : Table<E>)
        if (entry.value == value) return true;
    return false;
}

template <DeclaredEnum E>
constexpr std::optional<E> FromUnderlying(std::underlying_type_t<E> raw) noexcept {
    const E value = static_cast<E>(raw);
    if (IsDefined(value)) return value;
    return std::nullopt;
}

// The first declared member name with this value; empty when no member has it.
template <DeclaredEnum E>
constexpr std::string_view Name(E value) noexcept {
    for (const auto& entry : Table<E>)
        if (entry.value == value) return entry.name;
    return {};
}

// The member name, or the decimal number for an undeclared value.
template <DeclaredEnum E>
std::string ToString(E value) {
    const std::string_view name = Name(value);
    if (!name.empty()) return std::string(name);
    return std::to_string(ToUnderlying(value));
}

namespace Detail {
constexpr bool EqualsAscii(std::string_view a, std::string_view b, bool ignoreCase) noexcept {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (ignoreCase) {
            if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
            if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        }
        if (x != y) return false;
    }
    return true;
}
} // namespace Detail

// The member with this name (ASCII case folding when ignoreCase); nullopt when none.
template <DeclaredEnum E>
constexpr std::optional<E> Parse(std::string_view name, bool ignoreCase = false) noexcept {
    for (const auto& entry : Table<E>)
        if (Detail::EqualsAscii(entry.name, name, ignoreCase)) return entry.value;
    return std::nullopt;
}

} // namespace Enum
} // namespace Engine
