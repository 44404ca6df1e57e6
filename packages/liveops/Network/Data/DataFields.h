#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Core/Enum.h"
#include "engine/Core/Errors.h"
#include "engine/Json/Json.h"
#include "engine/Json/JsonFields.h"
#include "engine/Json/JsonTextWriter.h"
#include "engine/Json/JsonView.h"
#include "engine/Time/DateTime.h"

// Members of the service's answer records. Like Engine::JsonFields::Read, with one more rule:
// a number that is no integer in its integer member's range fails the record (FormatError)
// instead of wrapping or keeping the default.
//
//   LIVEOPS_DATA_FIELDS(RankedRewardsModel, (Rank, "rank"), (Rewards, "rewards"));
//
// gives to_json (every member, in order; to an Engine::Json or straight to text through
// Engine::JsonTextWriter) and from_json through DataFields::Field (from an Engine::Json or
// from a document in place, Engine::JsonView).
namespace SolVendar::LiveOpsSdk::DataFields {

template <typename T>
concept Integer = std::integral<T> && !std::same_as<T, bool>;

template <typename T>
struct IntegerVector : std::false_type {};
template <Integer T>
struct IntegerVector<std::vector<T>> : std::true_type {};

// The JSON number as T; FormatError when it is no integer in T's range. A number written
// with a fraction or an exponent counts when its value is a whole number in range ("5.0",
// "1e2"); a fraction, or a number past the range ("1e300", "18446744073709551616", which the
// parser can only hold as a double), fails instead of becoming 0 or wrapping.
template <Integer T, Engine::JsonReadSource J>
T CheckedInteger(const J& value, std::string_view record, std::string_view key) {
    if (value.is_number_float()) {
        const double number = value.template get<double>();
        // max + 1 is a power of two, so exact as a double: every double below it converts.
        const bool whole = std::trunc(number) == number && number >= static_cast<double>(std::numeric_limits<T>::min()) &&
                           number < static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
        if (!whole)
            throw Engine::FormatError("Json: " + std::string(record) + "." + std::string(key) + ": " + value.dump() +
                                      " is no integer in the member's range");
        return static_cast<T>(number);
    }
    bool fits = false;
    if (value.is_number_unsigned())
        fits = value.template get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    else {
        const auto number = value.template get<std::int64_t>();
        fits = std::cmp_greater_equal(number, std::numeric_limits<T>::min()) && std::cmp_less_equal(number, std::numeric_limits<T>::max());
    }
    if (!fits)
        throw Engine::FormatError("Json: " + std::string(record) + "." + std::string(key) + ": " + value.dump() +
                                  " is beyond the member's range");
    return static_cast<T>(value.template get<std::int64_t>());
}

template <typename T, Engine::JsonReadSource J>
void Field(const J& object, const char* key, T& target, std::string_view record) {
    using Value = typename Engine::JsonFields::ValueOf<T>::type;
    if constexpr (Integer<Value>) {
        const auto it = object.find(key);
        if (it != object.end() && it->is_number()) {
            target = CheckedInteger<Value>(*it, record, key);
            return;
        }
    } else if constexpr (IntegerVector<T>::value) {
        const auto it = object.find(key);
        if (it != object.end() && it->is_array()) {
            T values;
            for (const auto& entry : *it) {
                if (!entry.is_number()) break; // the general reader reports it
                values.push_back(CheckedInteger<typename T::value_type>(entry, record, key));
            }
            if (values.size() == it->size()) {
                target = std::move(values);
                return;
            }
        }
    }
    Engine::JsonFields::Read(object, key, target, record);
}

// Unix seconds that name a date (Engine::DateTime's range); others fail the record.
void CheckUnixSeconds(std::int64_t seconds, std::string_view record, std::string_view key);
template <Engine::JsonReadSource J>
void UnixSecondsField(const J& object, const char* key, std::int64_t& target, std::string_view record) {
    Field(object, key, target, record);
    CheckUnixSeconds(target, record, key);
}
template <Engine::JsonReadSource J>
void UnixSecondsField(const J& object, const char* key, std::optional<std::int64_t>& target, std::string_view record) {
    Field(object, key, target, record);
    if (target) CheckUnixSeconds(*target, record, key);
}

} // namespace SolVendar::LiveOpsSdk::DataFields

#define LIVEOPS_DATA_FIELD_WRITE_(Type, pair) LIVEOPS_DATA_FIELD_WRITE_I_ pair
#define LIVEOPS_DATA_FIELD_WRITE_I_(member, key) j[key] = value.member;
#define LIVEOPS_DATA_FIELD_READ_(Type, pair) \
    ::SolVendar::LiveOpsSdk::DataFields::Field(j, HEX_PP_SECOND pair, value.HEX_PP_FIRST pair, #Type);

#define LIVEOPS_DATA_FIELDS(Type, ...)                                                          \
    template <::Engine::JsonWriteTarget J>                                                      \
    void to_json(J& j, const Type& value) {                                                     \
        j = J::object();                                                                        \
        HEX_PP_FOR_EACH(LIVEOPS_DATA_FIELD_WRITE_, Type, __VA_ARGS__)                           \
    }                                                                                           \
    template <::Engine::JsonReadSource J>                                                       \
    void from_json(const J& j, Type& value) {                                                   \
        if (!::Engine::JsonFields::IsRecord(j, #Type)) return;                                  \
        HEX_PP_FOR_EACH(LIVEOPS_DATA_FIELD_READ_, Type, __VA_ARGS__)                            \
    }                                                                                           \
    static_assert(true, "")
