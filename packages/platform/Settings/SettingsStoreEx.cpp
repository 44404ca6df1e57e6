/*
 * Encodes bools, date-times and decimals into the integers and strings a settings store can hold,
 * and moves values from an old key to a new one. The store is passed into each call and nothing is
 * kept here between calls. A getter undoes the encoding of its setter, so the two must change
 * together or values already stored no longer read back.
 */
#include "packages/platform/Settings/SettingsStoreEx.h"

#include "engine/Core/Log.h"
#include "packages/platform/Logging/Logs.h"

namespace SolVendar {

// Called from catch handlers, where std::current_exception still holds the error. The line naming
// the key needs an error logger; the exception entry is written even without one.
void SettingsStoreEx::LogReadFailure(std::string_view head, std::string_view key, const std::exception_ptr& error) {
    if (auto* logger = Solvendar::Logging::Logs().Error()) {
        std::string line(head);
        line.push_back('"');
        line.append(key);
        line.push_back('"');
        logger->Log(line);
    }
    Engine::Log::Exception(error);
}

void SettingsStoreEx::SetBool(Engine::ISettingsStore& store, std::string_view key, bool value) {
    store.SetInt(key, value ? 1 : 0);
}

bool SettingsStoreEx::GetBool(const Engine::ISettingsStore& store, std::string_view key, bool defaultValue) {
    // The default takes the same 1 or 0 encoding, so one comparison serves both cases: a stored 2
    // reads as false even when the default is true.
    return store.GetInt(key, defaultValue ? 1 : 0) == 1;
}

void SettingsStoreEx::SetDateTime(Engine::ISettingsStore& store, std::string_view key, const Engine::DateTime& dateTime) {
    // Converting to UTC first keeps the stored instant the same when the device's time zone
    // changes later.
    store.SetString(key, dateTime.ToUniversalTime().ToRoundTripString());
}

Engine::DateTime SettingsStoreEx::GetDateTime(const Engine::ISettingsStore& store, std::string_view key,
                                              const Engine::DateTime& defaultValue) {
    const std::optional<Engine::DateTime> parsed = Engine::DateTime::TryParseRoundTrip(store.GetString(key));
    if (!parsed) return defaultValue;
    try {
        return parsed->ToUniversalTime();
    } catch (...) {
        return defaultValue;
    }
}

void SettingsStoreEx::SetDecimal(Engine::ISettingsStore& store, std::string_view key, const Engine::Decimal& value) {
    store.SetString(key, value.ToString());
}

Engine::Decimal SettingsStoreEx::GetDecimal(const Engine::ISettingsStore& store, std::string_view key,
                                            const Engine::Decimal& defaultValue) {
    if (!store.HasKey(key)) return defaultValue;
    try {
        return Engine::Decimal::Parse(store.GetString(key));
    } catch (...) {
        LogReadFailure("[SVDSDK] Failed to parse decimal from SettingsStore for key ", key, std::current_exception());
        return defaultValue;
    }
}

void SettingsStoreEx::RenameStringKey(Engine::ISettingsStore& store, std::string_view oldKey, std::string_view newKey) {
    // When both keys exist, newKey keeps its own value and the old one is dropped. The names must
    // differ: for equal names the copy is skipped and the delete removes the value.
    if (store.HasKey(oldKey) && !store.HasKey(newKey)) store.SetString(newKey, store.GetString(oldKey));
    store.DeleteKey(oldKey);
}

void SettingsStoreEx::RenameIntKey(Engine::ISettingsStore& store, std::string_view oldKey, std::string_view newKey) {
    if (store.HasKey(oldKey) && !store.HasKey(newKey)) store.SetInt(newKey, store.GetInt(oldKey));
    store.DeleteKey(oldKey);
}

void SettingsStoreEx::RenameFloatKey(Engine::ISettingsStore& store, std::string_view oldKey, std::string_view newKey) {
    if (store.HasKey(oldKey) && !store.HasKey(newKey)) store.SetFloat(newKey, store.GetFloat(oldKey));
    store.DeleteKey(oldKey);
}

} // namespace SolVendar
