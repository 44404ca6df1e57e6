#pragma once

#include <exception>
#include <limits>
#include <optional>
#include <type_traits>
#include <string_view>

#include "engine/Core/Enum.h"
#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Json/Json.h"
#include "engine/Json/StrictJsonReading.h"

// A record's fields with their wire keys, declared once:
//
//   struct LevelRecord { int id = 0; std::string name; std::optional<int> moves; };
//   HEX_JSON_FIELDS(LevelRecord, (id, "id"), (name, "level_name"), (moves, "moves"));
//
// (same namespace as the record; HEX_JSON_FIELDS_INTRUSIVE inside the class reaches private
// members). It gives to_json / from_json for nlohmann:
// - writing puts every field, in the listed order (an empty optional as null);
// - reading keeps the default of a missing key or of a null value (an optional becomes empty),
//   ignores unknown keys, and logs a value of the wrong type (a number beyond a float
//   field's range included) and keeps that field's default.
//   A value that is not an object leaves the whole record at its defaults, logged. Reading a
//   record never throws for data errors, except under StrictJsonReading: there a value of the
//   wrong type, or a record that is not an object, throws FormatError.

#define HEX_JSON_WRITE_(Type, pair) HEX_JSON_WRITE_I_ pair
#define HEX_JSON_WRITE_I_(member, key) j[key] = value.member;
#define HEX_JSON_READ_(Type, pair) ::Engine::JsonFields::Read(j, HEX_PP_SECOND pair, value.HEX_PP_FIRST pair, #Type);

#define HEX_JSON_FIELDS_BODY_(Type, ...)                                                       \
    template <typename BasicJsonType>                                                          \
    void to_json(BasicJsonType& j, const Type& value) {                                        \
        j = BasicJsonType::object();                                                           \
        HEX_PP_FOR_EACH(HEX_JSON_WRITE_, Type, __VA_ARGS__)                                    \
    }                                                                                          \
    template <typename BasicJsonType>                                                          \
    void from_json(const BasicJsonType& j, Type& value) {                                      \
        if (!::Engine::JsonFields::IsRecord(j, #Type)) return;                                 \
        HEX_PP_FOR_EACH(HEX_JSON_READ_, Type, __VA_ARGS__)                                     \
    }

#define HEX_JSON_FIELDS(Type, ...) HEX_JSON_FIELDS_BODY_(Type, __VA_ARGS__) static_assert(true, "")
#define HEX_JSON_FIELDS_INTRUSIVE(Type, ...)                                                   \
    template <typename BasicJsonType>                                                          \
    friend void to_json(BasicJsonType& j, const Type& value) {                                 \
        j = BasicJsonType::object();                                                           \
        HEX_PP_FOR_EACH(HEX_JSON_WRITE_, Type, __VA_ARGS__)                                    \
    }                                                                                          \
    template <typename BasicJsonType>                                                          \
    friend void from_json(const BasicJsonType& j, Type& value) {                               \
        if (!::Engine::JsonFields::IsRecord(j, #Type)) return;                                 \
        HEX_PP_FOR_EACH(HEX_JSON_READ_, Type, __VA_ARGS__)                                     \
    }                                                                                          \
    static_assert(true, "")

namespace Engine::JsonFields {

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
struct ValueOf {
    using type = T;
};
template <typename T>
struct ValueOf<std::optional<T>> {
    using type = T;
};

// False (logged) when j is not an object; a record then keeps its defaults.
template <typename BasicJsonType>
bool IsRecord(const BasicJsonType& j, std::string_view record) {
    if (j.is_object()) return true;
    if (StrictJsonReading::Active())
        throw FormatError("Json: " + std::string(record) + " expected an object, found " + j.type_name());
    Log::Warning("Json: {} expected an object, found {}; the defaults are kept", record, j.type_name());
    return false;
}

// Reads one field by the rules above; usable from hand-written from_json functions too.
template <typename BasicJsonType, typename T>
void Read(const BasicJsonType& object, const char* key, T& target, std::string_view record) {
    const auto it = object.find(key);
    if (it == object.end()) return;
    if (it->is_null()) {
        if constexpr (IsOptional<T>::value) target.reset();
        return;
    }
    if constexpr (std::is_integral_v<typename ValueOf<T>::type> && !std::is_same_v<typename ValueOf<T>::type, bool>) {
        // A fraction beyond the field's range has no integer to become.
        using Integer = typename ValueOf<T>::type;
        if (it->is_number_float()) {
            const double number = it->template get<double>();
            if (!(number >= static_cast<double>(std::numeric_limits<Integer>::min()) &&
                  number < static_cast<double>(std::numeric_limits<Integer>::max()) + 1.0)) {
                Log::Warning("Json: {}.{}: {} is beyond the field's range; the default is kept", record, key, it->dump());
                return;
            }
        }
    }
    if constexpr (std::is_same_v<T, float> || std::is_same_v<T, std::optional<float>>) {
        if (it->is_number() && !JsonToFloat(*it)) {
            Log::Warning("Json: {}.{}: {} is beyond float's range; the default is kept", record, key, it->dump());
            return;
        }
    }
    try {
        T value = it->template get<T>();
        target = std::move(value);
    } catch (const std::exception& error) {
        if (StrictJsonReading::Active())
            throw FormatError("Json: " + std::string(record) + "." + key + ": " + error.what());
        Log::Warning("Json: {}.{}: {}; the default is kept", record, key, error.what());
    }
}

} // namespace Engine::JsonFields
