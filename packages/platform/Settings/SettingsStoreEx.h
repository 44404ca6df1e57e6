#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/Core/Decimal.h"
#include "engine/Storage/ISettingsStore.h"
#include "engine/Time/DateTime.h"
#include "packages/platform/Json/JSON.h"

namespace SolVendar {

// Typed values over the engine's settings store:
// - objects as their compact JSON text (JSON::Serialize);
// - bools as the integer 1 or 0, read as true only for exactly 1;
// - date-times as UTC round-trip text with seven fraction digits ("2024-03-05T14:07:09.1230000Z");
// - decimals as invariant text.
// Readers never fail on stored data: a value they cannot read is logged (error level, with an
// exception entry) and gives the default. Main thread only, as the store.
class SettingsStoreEx final {
public:
    template <typename T>
    static void SetObject(Engine::ISettingsStore& store, std::string_view key, const T& obj) {
        store.SetString(key, JSON::Serialize(obj));
    }
    // The default for an absent key; the stored text null gives a null T (an empty optional).
    template <typename T>
    static T GetObject(const Engine::ISettingsStore& store, std::string_view key, T defaultObj) {
        if (!store.HasKey(key)) return defaultObj;
        try {
            return JSON::Deserialize<T>(store.GetString(key));
        } catch (...) {
            LogReadFailure("[SVDSDK] Failed to deserialize json from SettingsStore for key ", key, std::current_exception());
            return defaultObj;
        }
    }

    static void SetBool(Engine::ISettingsStore& store, std::string_view key, bool value);
    static bool GetBool(const Engine::ISettingsStore& store, std::string_view key, bool defaultValue);

    // A value of Unspecified kind is taken as local time.
    static void SetDateTime(Engine::ISettingsStore& store, std::string_view key, const Engine::DateTime& dateTime);
    // The stored instant in UTC; the default (unchanged) when absent or not exactly round-trip text.
    static Engine::DateTime GetDateTime(const Engine::ISettingsStore& store, std::string_view key,
                                        const Engine::DateTime& defaultValue = {});

    static void SetDecimal(Engine::ISettingsStore& store, std::string_view key, const Engine::Decimal& value);
    // The default for an absent key and, logged, for a stored text that is not a number.
    static Engine::Decimal GetDecimal(const Engine::ISettingsStore& store, std::string_view key,
                                      const Engine::Decimal& defaultValue = Engine::Decimal::Zero());

    // Copies oldKey's value to newKey when oldKey exists and newKey does not; then deletes
    // oldKey in every case.
    static void RenameStringKey(Engine::ISettingsStore& store, std::string_view oldKey, std::string_view newKey);
    static void RenameIntKey(Engine::ISettingsStore& store, std::string_view oldKey, std::string_view newKey);
    static void RenameFloatKey(Engine::ISettingsStore& store, std::string_view oldKey, std::string_view newKey);

    SettingsStoreEx() = delete;

private:
    static void LogReadFailure(std::string_view head, std::string_view key, const std::exception_ptr& error);
};

} // namespace SolVendar
