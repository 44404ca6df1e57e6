#pragma once

#include <filesystem>
#include <memory>

#include "engine/Storage/ISettingsStore.h"
#include "engine/Storage/SettingsValues.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

// Settings in an SQLite file (WAL journal, synchronous NORMAL: a write is one commit to the
// journal without an fsync; Save checkpoints it into the file). The file and its journal are
// private to the user (mode 0600). Keys are bound as parameters; reads come from a copy held
// in memory.
// - Open: a file that is not a readable settings store (corrupt, foreign, wrong schema) is
//   moved aside to "<name>.corrupt-<n>", logged, and an empty store takes its place.
// - A failed write is logged (with the key, never the value); the value stays for this run.
class SqliteSettingsStore final : public ISettingsStore {
public:
    // Null (with a logged error) when no store can be opened at `path` at all.
    static std::unique_ptr<SqliteSettingsStore> Open(const std::filesystem::path& path);
    ~SqliteSettingsStore() override;

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Save() override;

    const std::filesystem::path& Path() const noexcept { return m_path; }

private:
    SqliteSettingsStore(std::filesystem::path path, sqlite3* database);
    bool Prepare();
    bool Load();
    void Write(std::string_view key, const Detail::SettingsValues::Value& value);

    std::filesystem::path m_path;
    sqlite3* m_database;
    sqlite3_stmt* m_upsert = nullptr;
    sqlite3_stmt* m_delete = nullptr;
    Detail::SettingsValues m_values;
};

// The store at `path`, or an in-memory store (logged) when the file cannot be used at all.
std::shared_ptr<ISettingsStore> OpenSettingsStore(const std::filesystem::path& path);

} // namespace Engine
