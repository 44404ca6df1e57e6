/*
 * Keeps settings in an SQLite table and answers reads from m_values, a copy in memory that Load
 * fills when the store opens. Open makes one attempt to create, configure, check and load the
 * file; if that fails and a file is there, it moves it aside and tries once more. The setters
 * compare with m_values first and reach Write only for a change. No lock guards m_values or the
 * two prepared statements, so a setter or delete must not overlap another call on the same store.
 */
#include "engine/Storage/SqliteSettingsStore.h"

#include <bit>
#include <cstdint>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/Core/Log.h"
#include "engine/Storage/DataFolders.h"
#include "engine/Storage/MemorySettingsStore.h"

namespace Engine {

namespace {

// These numbers are stored in each row, so changing one would make existing files load under the
// wrong type. A new type needs a case in both Load and Write.
constexpr int KindInt = 1;
constexpr int KindFloat = 2;
constexpr int KindString = 3;

std::string ErrorOf(sqlite3* database) { return database ? sqlite3_errmsg(database) : "cannot open the file"; }

bool Exec(sqlite3* database, const char* sql, std::string& reason) {
    char* message = nullptr;
    if (sqlite3_exec(database, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    reason = message ? message : ErrorOf(database);
    sqlite3_free(message);
    return false;
}

// The first column of the first row of `sql`, as text.
bool QueryText(sqlite3* database, const char* sql, std::string& result, std::string& reason) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK) {
        reason = ErrorOf(database);
        return false;
    }
    // A statement that yields no row ends in SQLITE_DONE, which counts as success and leaves
    // result untouched. The column text is copied before sqlite3_finalize, which invalidates its
    // pointer.
    int step = sqlite3_step(statement);
    bool ok = step == SQLITE_ROW || step == SQLITE_DONE;
    if (step == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        result = text ? reinterpret_cast<const char*>(text) : "";
    }
    if (!ok) reason = ErrorOf(database);
    sqlite3_finalize(statement);
    return ok;
}

// Creates the file as private to the user before SQLite opens it (its journals copy the mode).
bool CreatePrivateFile(const std::filesystem::path& path, std::string& reason) {
    // Without O_TRUNC an existing store keeps its contents. The mode given here applies just to a
    // newly created file; the fchmod below also narrows an older one.
    int fd = ::open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    if (fd < 0) {
        reason = std::error_code(errno, std::generic_category()).message();
        return false;
    }
    ::fchmod(fd, 0600);
    ::close(fd);
    return true;
}

// Tries the suffixes in turn: for "settings.db" with "settings.db.corrupt-1" already present, n =
// 2 gives "settings.db.corrupt-2". If exists fails it returns false, which ends the loop with that
// candidate.
std::filesystem::path AsidePath(const std::filesystem::path& path) {
    for (int n = 1;; ++n) {
        std::filesystem::path candidate = path;
        candidate += ".corrupt-" + std::to_string(n);
        std::error_code error;
        if (!std::filesystem::exists(candidate, error)) return candidate;
    }
}

} // namespace

SqliteSettingsStore::SqliteSettingsStore(std::filesystem::path path, sqlite3* database)
    : m_path(std::move(path)), m_database(database) {}

// The statements go before the connection, since sqlite3_close_v2 keeps a connection alive while
// any are left. Finalizing null does nothing, so a store whose Prepare failed halfway is covered.
SqliteSettingsStore::~SqliteSettingsStore() {
    sqlite3_finalize(m_upsert);
    sqlite3_finalize(m_delete);
    sqlite3_close_v2(m_database);
}

bool SqliteSettingsStore::Prepare() {
    const char* upsert =
        "INSERT INTO settings(key, kind, value) VALUES(?1, ?2, ?3) "
        "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
    return sqlite3_prepare_v3(m_database, upsert, -1, SQLITE_PREPARE_PERSISTENT, &m_upsert, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v3(m_database, "DELETE FROM settings WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT,
                              &m_delete, nullptr) == SQLITE_OK;
}

// Succeeds only when stepping ends in SQLITE_DONE; after an error partway, Open discards the store
// together with its partial copy. Rows of an unknown kind stay in the table but not in m_values,
// so HasKey is false for them until a setter overwrites the row.
bool SqliteSettingsStore::Load() {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_database, "SELECT key, kind, value FROM settings", -1, &statement, nullptr) != SQLITE_OK)
        return false;
    int unknown = 0;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        const unsigned char* keyText = sqlite3_column_text(statement, 0);
        // The length is asked for after sqlite3_column_text, which may convert the value to UTF-8
        // first; using it keeps text with embedded zero bytes whole.
        std::string key(keyText ? reinterpret_cast<const char*>(keyText) : "",
                        static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
        switch (sqlite3_column_int(statement, 1)) {
        case KindInt:
            m_values.Set(key, sqlite3_column_int(statement, 2));
            break;
        case KindFloat:
            m_values.Set(key, static_cast<float>(sqlite3_column_double(statement, 2)));
            break;
        case KindString: {
            const unsigned char* text = sqlite3_column_text(statement, 2);
            m_values.Set(key, std::string(text ? reinterpret_cast<const char*>(text) : "",
                                          static_cast<std::size_t>(sqlite3_column_bytes(statement, 2))));
            break;
        }
        default:
            ++unknown;
            break;
        }
    }
    sqlite3_finalize(statement);
    if (unknown > 0) Log::Warning("The settings store '{}' holds {} entries of no known type; they are ignored.", m_path.string(), unknown);
    return step == SQLITE_DONE;
}

std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::Open(const std::filesystem::path& path) {
    auto attempt = [&](std::string& reason) -> std::unique_ptr<SqliteSettingsStore> {
        if (!CreatePrivateFile(path, reason)) return nullptr;
        sqlite3* database = nullptr;
        if (sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
            reason = ErrorOf(database);
            sqlite3_close_v2(database);
            return nullptr;
        }
        // From here the store owns the connection, so each early return below closes it. That is
        // why reason receives a copy of the error text.
        std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore(path, database));
        std::string mode;
        std::string check;
        if (!QueryText(database, "PRAGMA journal_mode=WAL", mode, reason)) return nullptr;
        if (mode != "wal") {
            reason = "the journal cannot be switched to WAL";
            return nullptr;
        }
        // The game stamps a few settings every second (the session's end time, the daily
        // check); each stamp is a commit of a page into the log. Checkpoints every 64 pages
        // and a log cut back after each keep it small instead of growing toward SQLite's
        // default of 1000 pages (4 MB) and staying that size.
        if (!Exec(database, "PRAGMA synchronous=NORMAL", reason) || !Exec(database, "PRAGMA wal_autocheckpoint=64", reason) ||
            !Exec(database, "PRAGMA journal_size_limit=131072", reason) ||
            !Exec(database, "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)",
                  reason) ||
            !QueryText(database, "PRAGMA quick_check", check, reason))
            return nullptr;
        if (check != "ok") {
            reason = "the integrity check failed";
            return nullptr;
        }
        if (!store->Prepare() || !store->Load()) {
            reason = ErrorOf(database);
            return nullptr;
        }
        return store;
    };

    DataFolders::EnsureExists(path.parent_path());
    std::string reason;
    if (auto store = attempt(reason)) return store;

    // The failed attempt has closed its connection by now. With no file at the path nothing is
    // moved, and the first reason is logged at the end.
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        std::filesystem::path aside = AsidePath(path);
        std::filesystem::rename(path, aside, error);
        // SQLite finds the journals by name, so a "-wal" left behind would end up beside the new
        // empty file. Their errors go to ignored, so that error still holds the outcome of
        // renaming the main file.
        for (const char* suffix : {"-wal", "-shm"}) {
            std::filesystem::path journal = path;
            journal += suffix;
            std::filesystem::path journalAside = aside;
            journalAside += suffix;
            std::error_code ignored;
            if (std::filesystem::exists(journal, ignored)) std::filesystem::rename(journal, journalAside, ignored);
        }
        if (error) {
            Log::Error("The settings store '{}' cannot be read ({}) nor moved aside ({}).", path.string(), reason, error.message());
            return nullptr;
        }
        Log::Error("The settings store '{}' cannot be read ({}); it was moved to '{}' and an empty store replaces it.",
                   path.string(), reason, aside.string());
        std::string again;
        if (auto store = attempt(again)) return store;
        reason = again;
    }
    Log::Error("The settings store '{}' cannot be opened: {}.", path.string(), reason);
    return nullptr;
}

// A key held under another type gives the default, without conversion: after SetInt("volume", 3),
// GetFloat("volume", 1.0f) returns 1.0f.
int SqliteSettingsStore::GetInt(std::string_view key, int defaultValue) const {
    return m_values.GetOr<int>(key, defaultValue);
}

float SqliteSettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    return m_values.GetOr<float>(key, defaultValue);
}

std::string SqliteSettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return m_values.GetOr<std::string>(key, defaultValue);
}

bool SqliteSettingsStore::HasKey(std::string_view key) const { return m_values.Has(key); }

// The text bindings are SQLITE_STATIC: SQLite keeps pointers to key and value, not copies, so both
// must outlive the step. Reset alone would keep the bindings, hence the separate clearing at the
// end.
void SqliteSettingsStore::Write(std::string_view key, const Detail::SettingsValues::Value& value) {
    sqlite3_bind_text(m_upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(m_upsert, 2, KindInt);
        sqlite3_bind_int(m_upsert, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(m_upsert, 2, KindFloat);
        // A finite float fits a double exactly, so the cast back in Load restores the same value.
        sqlite3_bind_double(m_upsert, 3, static_cast<double>(*f));
    } else {
        const std::string& s = std::get<std::string>(value);
        sqlite3_bind_int(m_upsert, 2, KindString);
        sqlite3_bind_text(m_upsert, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    if (sqlite3_step(m_upsert) != SQLITE_DONE)
        Log::Error("Storing the setting '{}' failed: {}.", key, ErrorOf(m_database));
    sqlite3_reset(m_upsert);
    sqlite3_clear_bindings(m_upsert);
}

// A write of the value a key holds already commits nothing.
void SqliteSettingsStore::SetInt(std::string_view key, int value) {
    if (const int* held = m_values.Get<int>(key); held && *held == value) return;
    m_values.Set(key, value);
    Write(key, value);
}

void SqliteSettingsStore::SetFloat(std::string_view key, float value) {
    // Comparing bits makes 0.0f and -0.0f (0x00000000 and 0x80000000) count as different, and lets
    // a NaN match itself, where == would write it again on each call.
    if (const float* held = m_values.Get<float>(key); held && std::bit_cast<std::uint32_t>(*held) == std::bit_cast<std::uint32_t>(value))
        return;
    m_values.Set(key, value);
    Write(key, value);
}

void SqliteSettingsStore::SetString(std::string_view key, std::string_view value) {
    if (const std::string* held = m_values.Get<std::string>(key); held && *held == value) return;
    // Write must come before the move into m_values; in the other order it would bind a moved-from
    // string.
    Detail::SettingsValues::Value stored = std::string(value);
    Write(key, stored);
    m_values.Set(key, std::move(stored));
}

void SqliteSettingsStore::DeleteKey(std::string_view key) {
    if (!m_values.Erase(key)) return;
    sqlite3_bind_text(m_delete, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (sqlite3_step(m_delete) != SQLITE_DONE) Log::Error("Deleting the setting '{}' failed: {}.", key, ErrorOf(m_database));
    sqlite3_reset(m_delete);
    sqlite3_clear_bindings(m_delete);
}

// Also removes the rows that Load skipped for their kind. The copy is cleared first, so the keys
// are gone for this run even if the statement fails.
void SqliteSettingsStore::DeleteAll() {
    m_values.Clear();
    std::string reason;
    if (!Exec(m_database, "DELETE FROM settings", reason)) Log::Error("Deleting all settings failed: {}.", reason);
}

void SqliteSettingsStore::Save() {
    if (sqlite3_wal_checkpoint_v2(m_database, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr) != SQLITE_OK)
        Log::Error("Saving the settings store '{}' failed: {}.", m_path.string(), ErrorOf(m_database));
}

std::shared_ptr<ISettingsStore> OpenSettingsStore(const std::filesystem::path& path) {
    if (auto store = SqliteSettingsStore::Open(path)) return store;
    Log::Error("Settings are kept in memory only for this run.");
    return std::make_shared<MemorySettingsStore>();
}

} // namespace Engine
