#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/Core/Log.h"
#include "packages/platform/Storage/SimpleStorage.h"

// The lifetime store against a process killed at any moment: a child rewrites one key in a
// loop through SimpleStorage (the JSON helper's atomic write); the parent kills it with
// SIGKILL at random moments, and the key must still read as the last value the child
// finished or the one it was writing.
namespace SolVendar::Testing {
namespace {

namespace fs = std::filesystem;

struct Progress {
    std::int64_t level = 0;
    std::string padding; // makes a write take a while, so kills land inside writes too
};
void to_json(nlohmann::ordered_json& j, const Progress& p) { j = {{"level", p.level}, {"padding", p.padding}}; }
void from_json(const nlohmann::ordered_json& j, Progress& p) {
    p.level = j.at("level").get<std::int64_t>();
    p.padding = j.at("padding").get<std::string>();
}

TEST(StoreCrashInjection, AKilledWriterLeavesTheOldOrTheNewValue) {
    std::string pattern = (fs::temp_directory_path() / "hexgame-store-crash-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    const SimpleStorage store(folder);
    const std::string padding(64 * 1024, 'p');
    store.Save("progress", Progress{0, padding});

    Engine::ScopedLogCapture log;
    std::mt19937 random(22);
    std::uniform_int_distribution<int> delayMicroseconds(0, 20'000);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    std::int64_t next = 1, before = 0;
    int kills = 0;
    while (kills < 40 && std::chrono::steady_clock::now() < deadline) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const std::int64_t first = next;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            for (std::int64_t value = first;; ++value) {
                try {
                    store.Save("progress", Progress{value, padding});
                } catch (...) {
                    ::_exit(4);
                }
                if (::write(pipeEnds[1], &value, sizeof value) != static_cast<ssize_t>(sizeof value)) ::_exit(5);
            }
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

        const Progress read = store.Load("progress", Progress{-1, ""});
        const bool allowed = reported ? (read.level == *reported || read.level == *reported + 1)
                                      : (read.level == before || read.level == first);
        ASSERT_NE(read.level, -1) << "kill " << kills << ": the key does not read";
        EXPECT_TRUE(allowed) << "kill " << kills << ": the key holds " << read.level;
        EXPECT_EQ(read.padding.size(), padding.size());
        before = read.level;
        next = (reported ? *reported : first) + 2;
    }
    EXPECT_GE(kills, 10);
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u) << "no read failed";
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

} // namespace
} // namespace SolVendar::Testing
