/*
 * Runs one shared contract against the in-memory and the SQLite settings store, then checks what
 * only a store on disk can show: values after reopening, file permissions, recovery from
 * unreadable files and the size of the write-ahead log. The tests with files work inside a
 * TempFolder and reopen the same path to see what really reached the disk. Where logging matters,
 * a ScopedLogCapture is set up before the call that should log. The later DataFolders tests
 * resolve paths from arguments and a fake environment, so the real environment of the machine
 * plays no part.
 */
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include "engine/Core/Log.h"
#include "engine/Storage/DataFolders.h"
#include "engine/Storage/MemorySettingsStore.h"
#include "engine/Storage/SqliteSettingsStore.h"

namespace Engine::Testing {
namespace {

namespace fs = std::filesystem;

// A folder of its own for each test, removed with its contents when the test leaves scope. Two
// random draws in the name make a clash between parallel runs unlikely. Declared first in a test,
// it is destroyed last, after the stores that hold files open in it. Removal passes an error_code
// because a throwing destructor would end the test program.
struct TempFolder {
    fs::path path;
    TempFolder() {
        std::random_device random;
        path = fs::temp_directory_path() / ("hexgame-settings-" + std::to_string(random()) + std::to_string(random()));
        fs::create_directories(path);
    }
    ~TempFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

// Binary mode keeps the bytes as they are, so the result can be compared with what was written. A
// file that cannot be opened gives an empty string.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The same contract for both stores.
void ExerciseStore(ISettingsStore& store) {
    // Leaves "volume" and "name" in the store and "coins" deleted. The callers depend on that: one
    // checks that DeleteAll clears "name", the other reads both values back after reopening and
    // expects "coins" to be gone.
    store.SetInt("coins", 250);
    store.SetFloat("volume", 0.75f);
    // Quotes, a non-ASCII letter and an SQL fragment in one value: it must come back byte for
    // byte, which fails if the text is ever pasted into a statement.
    store.SetString("name", "Zoë \"the\" player'; DROP TABLE settings; --");
    EXPECT_EQ(store.GetInt("coins"), 250);
    // Exact comparison is fine here, since 0.75 has an exact binary form.
    EXPECT_EQ(store.GetFloat("volume"), 0.75f);
    EXPECT_EQ(store.GetString("name"), "Zoë \"the\" player'; DROP TABLE settings; --");
    EXPECT_EQ(store.GetInt("missing", 7), 7);
    EXPECT_EQ(store.GetString("coins", "default"), "default") << "another type reads as the default";
    EXPECT_EQ(store.GetFloat("coins", 1.5f), 1.5f);
    // A key has one value and one type at a time. After this the integer 250 is gone, so GetInt
    // falls back to -1 while HasKey still finds the key.
    store.SetString("coins", "now text");
    EXPECT_EQ(store.GetInt("coins", -1), -1);
    EXPECT_TRUE(store.HasKey("coins"));
    store.DeleteKey("coins");
    EXPECT_FALSE(store.HasKey("coins"));
    // Deleting a key that is already absent must pass quietly.
    store.DeleteKey("coins");
}

TEST(SettingsStoreTest, MemoryStoreKeepsTypedValues) {
    MemorySettingsStore store;
    ExerciseStore(store);
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("name"));
}

TEST(SettingsStoreTest, SqliteStoreKeepsTypedValuesAcrossReopening) {
    TempFolder folder;
    // The "nested" folder does not exist yet, so Open has to create it.
    fs::path file = folder.path / "nested" / "settings.sqlite3";
    {
        auto store = SqliteSettingsStore::Open(file);
        ASSERT_TRUE(store);
        ExerciseStore(*store);
        store->SetInt("previous_progress", -12);
        store->SetString("empty", "");
        // Would read back as 0 if floats were stored as text with a fixed number of decimals.
        store->SetFloat("tiny", 1e-30f);
        // The explicit length 3 keeps the zero byte and the "b" after it; built from a plain
        // literal, the value would end at "a".
        store->SetString("zero\0byte", std::string("a\0b", 3));
    }
    // The first store was closed at the end of the block above, so these reads come from the file
    // and not from anything it held in memory.
    auto store = SqliteSettingsStore::Open(file);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("previous_progress"), -12);
    EXPECT_EQ(store->GetFloat("volume"), 0.75f);
    EXPECT_EQ(store->GetFloat("tiny"), 1e-30f);
    EXPECT_EQ(store->GetString("name"), "Zoë \"the\" player'; DROP TABLE settings; --");
    EXPECT_TRUE(store->HasKey("empty"));
    // A stored empty string is a value, so the default "x" must not replace it.
    EXPECT_EQ(store->GetString("empty", "x"), "");
    EXPECT_EQ(store->GetString("zero\0byte"), std::string("a\0b", 3));
    EXPECT_FALSE(store->HasKey("coins")) << "a deleted key stays deleted";
    store->DeleteAll();
    store->Save();
    // Closes the store before the file is opened again, so the last check sees only what DeleteAll
    // left on disk.
    store.reset();
    EXPECT_FALSE(SqliteSettingsStore::Open(file)->HasKey("name"));
}

TEST(SettingsStoreTest, TheStoreFileIsPrivateToTheUser) {
    TempFolder folder;
    fs::path file = folder.path / "settings.sqlite3";
    auto store = SqliteSettingsStore::Open(file);
    ASSERT_TRUE(store);
    store->SetInt("HapticEnabled", 1);
    // The write above puts data in the "-wal" file, which holds settings too and so needs the same
    // mode. Both are checked while the store is open, because SQLite normally removes the log when
    // the last connection closes.
    for (const fs::path& path : {file, fs::path(file.string() + "-wal")}) {
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0) << path;
        // The mask drops the file type bits; 0600 is read and write for the owner and nothing for
        // others.
        EXPECT_EQ(info.st_mode & 0777, 0600u) << path;
    }
}

TEST(SettingsStoreTest, AGarbageFileIsMovedAsideLoggedAndReplacedByAnEmptyStore) {
    TempFolder folder;
    fs::path file = folder.path / "settings.sqlite3";
    const std::string garbage = "this is not a database, just some bytes \x01\x02\x03 that a crash left";
    std::ofstream(file, std::ios::binary) << garbage;

    ScopedLogCapture log;
    auto store = SqliteSettingsStore::Open(file);
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->HasKey("anything"));
    // One line for the whole recovery: moving the file and starting anew must not log a second
    // error.
    EXPECT_EQ(log->Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log->Contains("moved to"));
    fs::path aside = file.string() + ".corrupt-1";
    ASSERT_TRUE(fs::exists(aside));
    EXPECT_EQ(ReadAll(aside), garbage) << "the old file is kept as it was";

    // The replacement must be a working store on disk, not just an empty object, so a value is
    // written, the store closed and the file read again.
    store->SetInt("fresh", 1);
    store.reset();
    EXPECT_EQ(SqliteSettingsStore::Open(file)->GetInt("fresh"), 1);
}

TEST(SettingsStoreTest, ADatabaseWithAnotherSchemaCountsAsUnreadable) {
    TempFolder folder;
    fs::path file = folder.path / "settings.sqlite3";
    // Builds a valid SQLite file whose "settings" table has only an unrelated column. It opens
    // without trouble, so the mismatch shows only when the store uses its table. The connection is
    // closed first so that it holds no lock when the store moves the file.
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(database, "CREATE TABLE settings(something_else TEXT)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);

    ScopedLogCapture log;
    auto store = SqliteSettingsStore::Open(file);
    ASSERT_TRUE(store);
    EXPECT_EQ(log->Count(LogLevel::Error), 1u);
    EXPECT_TRUE(fs::exists(file.string() + ".corrupt-1"));
    store->SetInt("works", 1);
    EXPECT_EQ(store->GetInt("works"), 1);
}

TEST(SettingsStoreTest, AnUnusableFolderFallsBackToMemory) {
    TempFolder folder;
    // A path below a regular file cannot be created by any user, root included, which makes this
    // failure more dependable than removing permissions.
    fs::path blocker = folder.path / "file";
    std::ofstream(blocker) << "a file where a folder should be";
    ScopedLogCapture log;
    auto store = OpenSettingsStore(blocker / "settings.sqlite3");
    ASSERT_TRUE(store);
    store->SetInt("works", 1);
    EXPECT_EQ(store->GetInt("works"), 1);
    // At least one, since the failed open and the fallback may each log a line.
    EXPECT_GE(log->Count(LogLevel::Error), 1u);
}

TEST(SettingsStoreTest, ValuesAreNeverLogged) {
    TempFolder folder;
    fs::path file = folder.path / "settings.sqlite3";
    ScopedLogCapture log;
    {
        auto store = SqliteSettingsStore::Open(file);
        store->SetString("SVD_GameServer_Token", "secret-token-value");
        store->Save();
    }
    // Overwriting the closed file sends the next Open down the recovery path, so the error
    // messages are searched for the value as well as those of normal use.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "garbage";
    SqliteSettingsStore::Open(file);
    for (const LogEntry& entry : log->Entries()) EXPECT_EQ(entry.message.find("secret-token-value"), std::string::npos);
}

// ---- folders ----

struct FakeEnvironment {
    // Stands in for the process environment. The function from Lookup points back to this object,
    // so it must not outlive it; a name not in the map reads as unset, which differs from one set
    // to an empty string.
    std::map<std::string, std::string> values;
    DataFolders::Environment Lookup() const {
        return [this](const char* name) -> std::optional<std::string> {
            auto it = values.find(name);
            if (it == values.end()) return std::nullopt;
            return it->second;
        };
    }
};

TEST(DataFoldersTest, PersistentDataFolderPrecedence) {
    struct Case {
        std::vector<std::string_view> arguments;
        std::map<std::string, std::string> environment;
        std::string expected;
    };
    // Order of precedence: the argument, in either spelling, then HEXGAME_DATA_DIR, then
    // XDG_DATA_HOME, then HOME. The first two are used as given, while the others get a subfolder.
    // A relative XDG_DATA_HOME, an empty value and a trailing "--data-dir" with nothing after it
    // are passed over, so those rows end at "/home/u/.local/share/hexgame".
    const std::array cases{
        Case{{"--data-dir", "/cli"}, {{"HEXGAME_DATA_DIR", "/env"}, {"HOME", "/home/u"}}, "/cli"},
        Case{{"--data-dir=/cli2"}, {{"HEXGAME_DATA_DIR", "/env"}}, "/cli2"},
        Case{{}, {{"HEXGAME_DATA_DIR", "/env"}, {"XDG_DATA_HOME", "/xdg"}}, "/env"},
        Case{{}, {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/u"}}, "/xdg/hexgame"},
        Case{{}, {{"XDG_DATA_HOME", "relative"}, {"HOME", "/home/u"}}, "/home/u/.local/share/hexgame"},
        Case{{"--data-dir", ""}, {{"HEXGAME_DATA_DIR", ""}, {"HOME", "/home/u"}}, "/home/u/.local/share/hexgame"},
        Case{{"--frames", "3", "--data-dir"}, {{"HOME", "/home/u"}}, "/home/u/.local/share/hexgame"},
    };
    for (const Case& c : cases) {
        FakeEnvironment environment{c.environment};
        EXPECT_EQ(DataFolders::Resolve(c.arguments, environment.Lookup()).persistentData, fs::path(c.expected))
            << c.expected;
    }
}

TEST(DataFoldersTest, ResourcesDefaultToTheRepositoryAndCanBeOverridden) {
    FakeEnvironment environment;
    fs::path defaults = DataFolders::Resolve({}, environment.Lookup()).resources;
    EXPECT_EQ(defaults.filename(), "resources");
    EXPECT_TRUE(defaults.is_absolute()) << "found from any working folder: " << defaults;
    // Proves that the parent of the default is the source tree itself, not merely some folder with
    // the right name below it.
    EXPECT_TRUE(fs::exists(defaults.parent_path() / "engine" / "Storage"));
    // Adds one source at a time: the variable beats the default, then the argument beats the
    // variable, which is still set.
    environment.values["HEXGAME_RESOURCES_DIR"] = "/res";
    EXPECT_EQ(DataFolders::Resolve({}, environment.Lookup()).resources, fs::path("/res"));
    std::vector<std::string_view> arguments{"--resources-dir", "/cli-res"};
    EXPECT_EQ(DataFolders::Resolve(arguments, environment.Lookup()).resources, fs::path("/cli-res"));
}

TEST(DataFoldersTest, EnsureExistsMakesAPrivateFolder) {
    TempFolder folder;
    fs::path made = folder.path / "a" / "b";
    EXPECT_TRUE(DataFolders::EnsureExists(made));
    struct stat info {};
    ASSERT_EQ(::stat(made.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // An existing folder counts as success, so callers may repeat the call at each start.
    EXPECT_TRUE(DataFolders::EnsureExists(made));
}

// Stamps written every second (a time that changes at each write) keep the write-ahead log
// small: it is checkpointed and cut back instead of growing toward SQLite's 4 MB default; a
// write of the value a key holds commits nothing. Everything written reads back.
TEST(SettingsStoreTest, StampsWrittenEverySecondKeepTheLogSmall) {
    TempFolder folder;
    fs::path file = folder.path / "settings.sqlite3";
    const fs::path wal = file.string() + "-wal";
    auto store = SqliteSettingsStore::Open(file);
    ASSERT_TRUE(store);
    store->SetString("SVD_SessionEndTime", "start");
    // Asks for existence first because file_size throws when the log is absent.
    const auto logSize = [&] { return fs::exists(wal) ? fs::file_size(wal) : 0; };
    const auto afterOne = logSize();
    for (int i = 0; i < 100; ++i) store->SetString("SVD_SessionEndTime", "start");
    store->SetInt("coins", 7);
    const auto afterSame = logSize();
    // The repeated writes lie between two size readings. Equal sizes mean no frame was appended,
    // as a commit would have added at least one page.
    for (int i = 0; i < 100; ++i) store->SetInt("coins", 7);
    EXPECT_EQ(logSize(), afterSame) << "unchanged values commit nothing";
    EXPECT_GT(afterSame, afterOne) << "a changed value is committed";
    std::uintmax_t largest = 0;
    // 2000 rounds of two changed values make 4000 commits. At SQLite's default page size of 4096
    // bytes each adds 4 KB or more, about 16 MB in all if the log were never reset. The largest
    // size is tracked because a final reading could fall just after a cut.
    for (int second = 0; second < 2000; ++second) { // half an hour of stamps
        store->SetString("SVD_SessionEndTime", "2026-12-28T07:00:00." + std::to_string(second));
        store->SetFloat("SVD_Session_TotalBreakLength", static_cast<float>(second));
        largest = std::max(largest, logSize());
    }
    EXPECT_LT(largest, 600u * 1024u) << "the log grew to " << largest << " bytes";
    store.reset();
    auto again = SqliteSettingsStore::Open(file);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetString("SVD_SessionEndTime"), "2026-12-28T07:00:00.1999");
    EXPECT_EQ(again->GetFloat("SVD_Session_TotalBreakLength"), 1999.0f);
    EXPECT_EQ(again->GetInt("coins"), 7);
}

} // namespace
} // namespace Engine::Testing
