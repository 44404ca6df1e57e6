#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The engine's key-value store of settings: one int, float or string per key.
// - Get of a missing key, or of a key holding another type, returns the default.
// - Set replaces whatever the key held; DeleteKey and DeleteAll remove.
// - Save makes the values durable; a store may also keep them earlier.
// - Values are never logged.
class ISettingsStore {
public:
    virtual ~ISettingsStore() = default;

    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    virtual void Save() = 0;
};

} // namespace Engine
