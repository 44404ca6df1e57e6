#pragma once

#include "engine/Storage/ISettingsStore.h"
#include "engine/Storage/SettingsValues.h"

namespace Engine {

// Settings kept in memory only (tests, and the fallback when no store file can be opened).
class MemorySettingsStore final : public ISettingsStore {
public:
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Save() override {}

private:
    Detail::SettingsValues m_values;
};

} // namespace Engine
