/*
 * Wraps an in-memory settings store so that tests can check which settings calls were made and in
 * what order. Reads, writes and deletions are noted in calls first and then passed to m_store, so
 * a value that was set can be read back.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/Storage/MemorySettingsStore.h"

namespace Velostra::DebugMenu::Testing {

// Settings in memory that note every call by key ("GetInt DebugMenuSelectedTab").
class RecordingSettingsStore final : public Engine::ISettingsStore {
public:
    // Mutable because the const getters record their calls too.
    mutable std::vector<std::string> calls;

    int GetInt(std::string_view key, int defaultValue) const override {
        Note("GetInt", key);
        return m_store.GetInt(key, defaultValue);
    }
    float GetFloat(std::string_view key, float defaultValue) const override {
        Note("GetFloat", key);
        return m_store.GetFloat(key, defaultValue);
    }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        Note("GetString", key);
        return m_store.GetString(key, defaultValue);
    }
    void SetInt(std::string_view key, int value) override {
        Note("SetInt", key);
        m_store.SetInt(key, value);
    }
    void SetFloat(std::string_view key, float value) override {
        Note("SetFloat", key);
        m_store.SetFloat(key, value);
    }
    void SetString(std::string_view key, std::string_view value) override {
        Note("SetString", key);
        m_store.SetString(key, value);
    }
    bool HasKey(std::string_view key) const override {
        Note("HasKey", key);
        return m_store.HasKey(key);
    }
    void DeleteKey(std::string_view key) override {
        Note("DeleteKey", key);
        m_store.DeleteKey(key);
    }
    void DeleteAll() override { Note("DeleteAll", {}); m_store.DeleteAll(); }
    // Only noted, with nothing passed on: the values already sit in m_store.
    void Save() override { Note("Save", {}); }

private:
    void Note(std::string_view call, std::string_view key) const {
        // The space is added only when there is a key: "SetInt" with key "A" gives "SetInt A",
        // while Save gives just "Save". Values and defaults are not recorded.
        calls.push_back(std::string(call) + (key.empty() ? "" : " ") + std::string(key));
    }
    Engine::MemorySettingsStore m_store;
};

} // namespace Velostra::DebugMenu::Testing
