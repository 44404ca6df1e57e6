/*
 * Forwards the settings calls to one in-memory value table, so the settings last only as long as
 * the store object.
 */
#include "engine/Storage/MemorySettingsStore.h"

namespace Engine {

int MemorySettingsStore::GetInt(std::string_view key, int defaultValue) const {
    return m_values.GetOr<int>(key, defaultValue);
}

float MemorySettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    return m_values.GetOr<float>(key, defaultValue);
}

std::string MemorySettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    // The type is named explicitly because the default is a string_view while strings are stored
    // as std::string.
    return m_values.GetOr<std::string>(key, defaultValue);
}

void MemorySettingsStore::SetInt(std::string_view key, int value) { m_values.Set(key, value); }
void MemorySettingsStore::SetFloat(std::string_view key, float value) { m_values.Set(key, value); }
// Makes an owned copy, so the stored value does not depend on the caller's buffer and has the type
// GetString asks for.
void MemorySettingsStore::SetString(std::string_view key, std::string_view value) { m_values.Set(key, std::string(value)); }
bool MemorySettingsStore::HasKey(std::string_view key) const { return m_values.Has(key); }
void MemorySettingsStore::DeleteKey(std::string_view key) { m_values.Erase(key); }
void MemorySettingsStore::DeleteAll() { m_values.Clear(); }

} // namespace Engine
