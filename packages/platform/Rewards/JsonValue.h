/*
 * Turns a loosely typed JSON value into the type a caller asks for, choosing the rules at compile
 * time from T. Bool, numbers and text have rules of their own, and other types go to the JSON
 * library's reader. The map lookup passes its hit to the same conversion, so an absent map, an
 * absent key and an unusable value all look alike to the caller.
 */
#pragma once

#include <cctype>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Json/Json.h"

namespace SolVendar::Rewards {

// One JSON value as T the way the free-form maps of the wire records are read: a number in
// text reads as the number, a fraction rounds half to even for an integer T, and whatever
// does not fit (a wrong kind, out of range, unreadable text) gives T's default. Never throws,
// never logs.
template <typename T>
T ConvertJsonValue(const Engine::Json& value) {
    try {
        // Bool comes first because it is an arithmetic type too and would otherwise take the
        // number branch. Only true and the text "true" in any letter case give true; the number 1
        // gives false.
        if constexpr (std::is_same_v<T, bool>) {
            if (value.is_boolean()) return value.get<bool>();
            if (value.is_string()) {
                std::string text = value.get<std::string>();
                for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                if (text == "true") return true;
            }
            return false;
        } else if constexpr (std::is_arithmetic_v<T>) {
            double number = 0.0;
            // Integers skip the double below, which could not hold 9007199254740993 (2^53 + 1)
            // exactly.
            if (value.is_number_integer() && std::is_integral_v<T>) {
                if (value.is_number_unsigned()) {
                    const auto unsignedValue = value.get<std::uint64_t>();
                    if (unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return T{};
                    return static_cast<T>(unsignedValue);
                }
                const auto signedValue = value.get<std::int64_t>();
                if constexpr (std::is_unsigned_v<T>) {
                    if (signedValue < 0) return T{};
                }
                if (static_cast<long double>(signedValue) < static_cast<long double>(std::numeric_limits<T>::lowest()) ||
                    static_cast<long double>(signedValue) > static_cast<long double>(std::numeric_limits<T>::max()))
                    return T{};
                return static_cast<T>(signedValue);
            }
            if (value.is_number()) {
                number = value.get<double>();
            } else if (value.is_string()) {
                const std::string& text = value.get_ref<const std::string&>();
                const char* first = text.data();
                const char* last = text.data() + text.size();
                while (first < last && std::isspace(static_cast<unsigned char>(*first))) ++first;
                while (last > first && std::isspace(static_cast<unsigned char>(last[-1]))) --last;
                // from_chars accepts no leading plus sign.
                if (first < last && *first == '+') ++first;
                const auto [end, error] = std::from_chars(first, last, number);
                // The whole text must be used up, so "12abc" gives the default, as does empty or
                // blank text.
                if (error != std::errc() || end != last || first == last) return T{};
            } else {
                return T{};
            }
            // from_chars also reads "inf" and "nan", which are refused here.
            if (!std::isfinite(number)) return T{};
            if constexpr (std::is_integral_v<T>) {
                const double rounded = std::nearbyint(number);
                // The limit is 2^digits, exact in a double, where int64's max would round up. For
                // int32, "2.5" gives 2 and 2147483647.5 rounds to 2^31 and gives 0.
                if (rounded < static_cast<double>(std::numeric_limits<T>::lowest()) ||
                    rounded >= std::ldexp(1.0, std::numeric_limits<T>::digits))
                    return T{};
                return static_cast<T>(rounded);
            } else {
                return static_cast<T>(number);
            }
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (value.is_string()) return value.get<std::string>();
            // Numbers and booleans become their JSON text, such as "5" or "true"; null, arrays and
            // objects give an empty string.
            if (value.is_number() || value.is_boolean()) return value.dump();
            return T{};
        } else {
            if (value.is_null()) return T{};
            return value.get<T>();
        }
    } catch (...) {
        return T{};
    }
}

// The value under `key` of an optional free-form map, converted; T's default without one.
template <typename T>
T ConvertJsonEntry(const std::optional<std::map<std::string, Engine::Json>>& map, std::string_view key) {
    if (!map) return T{};
    const auto found = map->find(std::string(key));
    if (found == map->end()) return T{};
    return ConvertJsonValue<T>(found->second);
}

} // namespace SolVendar::Rewards
