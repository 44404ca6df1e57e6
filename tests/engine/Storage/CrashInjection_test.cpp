#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/Core/Log.h"
#include "engine/Io/AtomicFile.h"
#include "engine/Storage/SqliteSettingsStore.h"

// Persisted files against a process killed at any moment: a child rewrites one value in a
// loop through AtomicFile and another through the settings store, the parent kills it with
// SIGKILL at random moments and checks that both still read, each holding the last value
// the child finished or the one it was writing.
namespace Engine::Testing {
namespace {

namespace fs = std::filesystem;

constexpr int Kills = 50;
constexpr auto TimeBudget = std::chrono::seconds(20);
constexpr const char* Key = "counter";

class CrashInjection : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "hexgame-crash-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        file = folder / "progress.json";
        database = folder / "settings.db";
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    // Large enough that a write takes a while, so kills land inside writes too.
    static std::string Document(std::int64_t value) {
        return nlohmann::json{{"value", value}, {"padding", std::string(64 * 1024, 'p')}}.dump();
    }

    // Rewrites both values from `first` upwards and reports each finished pair on `report`;
    // every 16th pair also checkpoints the store. Never returns.
    [[noreturn]] void RunChild(std::int64_t first, int report) const {
        auto store = SqliteSettingsStore::Open(database);
        if (!store) ::_exit(3);
        for (std::int64_t value = first;; ++value) {
            if (!AtomicFile::Write(file, Document(value))) ::_exit(4);
            store->SetString(Key, std::to_string(value));
            if (value % 16 == 0) store->Save();
            if (::write(report, &value, sizeof value) != static_cast<ssize_t>(sizeof value)) ::_exit(5);
        }
    }

    std::optional<std::int64_t> FileValue() const {
        const FileReadResult read = AtomicFile::Read(file);
        if (!read.Ok()) return std::nullopt;
        const auto json = nlohmann::json::parse(read.content, nullptr, false);
        if (!json.is_object() || !json.contains("value") || !json["value"].is_number_integer()) return std::nullopt;
        return json["value"].get<std::int64_t>();
    }

    std::optional<std::int64_t> StoreValue() const {
        auto store = SqliteSettingsStore::Open(database);
        if (!store || !store->HasKey(Key)) return std::nullopt;
        try {
            return std::stoll(store->GetString(Key));
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    fs::path folder;
    fs::path file;
    fs::path database;
};

TEST_F(CrashInjection, AKilledWriterLeavesTheOldOrTheNewValue) {
    // A store the child finds corrupt would be moved aside and logged; the log shows it.
    ScopedLogCapture log;
    ASSERT_TRUE(AtomicFile::Write(file, Document(0)));
    {
        auto store = SqliteSettingsStore::Open(database);
        ASSERT_TRUE(store);
        store->SetString(Key, "0");
        store->Save();
    }

    std::mt19937 random(15);
    std::uniform_int_distribution<int> delayMicroseconds(0, 20'000);
    const auto deadline = std::chrono::steady_clock::now() + TimeBudget;
    std::int64_t next = 1;                       // the first value of the next child
    std::int64_t fileBefore = 0, storeBefore = 0; // what the last check read
    int kills = 0;
    int killedBetweenWrites = 0;
    while (kills < Kills && std::chrono::steady_clock::now() < deadline) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const std::int64_t first = next;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            RunChild(first, pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself, status " << status;
        ++kills;

        std::optional<std::int64_t> reported;
        std::int64_t value = 0;
        while (::read(pipeEnds[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value)) reported = value;
        ::close(pipeEnds[0]);

        // Killed after finishing `reported` and before or while writing the value after it;
        // with nothing finished, each still holds what it held or the child's first value.
        const auto fileValue = FileValue();
        const auto storeValue = StoreValue();
        ASSERT_TRUE(fileValue) << "kill " << kills << ": the file does not parse";
        ASSERT_TRUE(storeValue) << "kill " << kills << ": the store has no value";
        const auto allowed = [&](std::int64_t got, std::int64_t before) {
            return reported ? (got == *reported || got == *reported + 1) : (got == before || got == first);
        };
        EXPECT_TRUE(allowed(*fileValue, fileBefore))
            << "kill " << kills << ": the file holds " << *fileValue << "; finished "
            << (reported ? std::to_string(*reported) : "nothing") << ", first " << first;
        EXPECT_TRUE(allowed(*storeValue, storeBefore))
            << "kill " << kills << ": the store holds " << *storeValue << "; finished "
            << (reported ? std::to_string(*reported) : "nothing") << ", first " << first;
        if (*fileValue != *storeValue) ++killedBetweenWrites;
        fileBefore = *fileValue;
        storeBefore = *storeValue;
        next = (reported ? *reported : first) + 2;
    }
    EXPECT_GE(kills, 10) << "too few kills in the time budget";
    EXPECT_EQ(log->Count(LogLevel::Error), 0u);
    RecordProperty("kills", kills);
    RecordProperty("killedBetweenWrites", killedBetweenWrites);
}

} // namespace
} // namespace Engine::Testing
