/*
 * Gives the profile tests their surroundings: whole-file reads and writes, golden files, a folder
 * that deletes itself, a captured log and a replaced clock. ProfileTest holds the last three as
 * members, so each test gets a new set, built in declaration order. EventLog stands apart, because
 * a test creates it at the point from which it wants a profile's raises recorded.
 */
#pragma once

#include <system_error>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Core/Log.h"
#include "engine/Time/Clock.h"
#include "engine/Time/FakeClock.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"

namespace Client::Runtime::Testing {

// Binary mode keeps the bytes as they are on disk. A file that can't be opened reads as an empty
// string, which is why Fixture checks for existence first.
inline std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Creates the file's folder first, as a cache file's folder may not exist yet.
inline void WriteAll(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A hand-written golden file beside this header.
inline std::string Fixture(std::string_view name) {
    // Found through this header's path at compile time, so the source tree must still be there
    // when the tests run.
    const auto path = std::filesystem::path(__FILE__).parent_path() / "Fixtures" / std::string(name);
    if (!std::filesystem::exists(path)) throw std::runtime_error("missing fixture " + path.string());
    return ReadAll(path);
}

// A fresh persistent-data folder, removed with everything in it.
struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        // mkdtemp overwrites the six X's in place, so it needs a writable string, and the path is
        // taken only afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "profile-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
        path = pattern;
    }
    ~TempFolder() {
        // With an error code the removal reports failure without throwing, as an exception leaving
        // a destructor would end the process.
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
    // A copy would remove the same folder a second time, or while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
};

// Log capture, a temporary folder and a fake clock at 2024-03-10T14:05:09.25Z, local +01:00.
struct ProfileTest : ::testing::Test {
    Engine::ScopedLogCapture log;
    TempFolder folder;
    std::shared_ptr<Engine::FakeClock> clock = std::make_shared<Engine::FakeClock>(
        Engine::DateTime(2024, 3, 10, 14, 5, 9, 250, Engine::DateTimeKind::Utc), Engine::TimeSpan::FromHours(1));
    // Initialised from clock, so it must stay declared after it.
    Engine::ScopedClock scopedClock{clock};

    std::filesystem::path Main() const { return folder.path / "player_profile"; }
    std::filesystem::path Backup() const { return folder.path / "player_profile_backup"; }

    // Covers what was logged since the capture began or was last cleared; entries of other levels
    // are left out.
    std::vector<std::string> Errors() {
        std::vector<std::string> lines;
        for (const auto& entry : log->Entries())
            if (entry.level == Engine::LogLevel::Error) lines.push_back(entry.message);
        return lines;
    }
};

// Every event of the profile, as "Name value", in order.
struct EventLog {
    std::vector<std::string> lines;
    std::vector<Engine::Connection> connections;
    explicit EventLog(PlayerProfile& p) {
        const auto add = [this](auto& event, std::string name) {
            // The handler keeps this object's address, so the log must stay where it was built
            // while the profile can still raise.
            connections.push_back(event.Connect([this, name](auto value) {
                using V = decltype(value);
                // The event's value type picks the text at compile time. The last branch serves
                // the optional avatar id and writes null when there is none.
                if constexpr (std::is_same_v<V, bool>) lines.push_back(name + (value ? " true" : " false"));
                else if constexpr (std::is_same_v<V, int>) lines.push_back(name + " " + std::to_string(value));
                else if constexpr (std::is_same_v<V, std::string>) lines.push_back(name + " " + value);
                else lines.push_back(name + " " + value.value_or("null"));
            }));
        };
        add(p.PlayerNameChanged, "PlayerName");
        add(p.PlayerAvatarIdChanged, "AvatarId");
        add(p.PlayerLivesChanged, "PlayerLives");
        add(p.InfiniteLivesChanged, "InfiniteLives");
        add(p.SoftCurrencyChanged, "SoftCurrency");
        add(p.CurrentLevelLooseNumberChanged, "LoseNumber");
        add(p.HammerPowerupsNumberChanged, "Hammer");
        add(p.ShufflePowerupsNumberChanged, "Shuffle");
        add(p.HandPowerupsNumberChanged, "Hand");
    }
};

} // namespace Client::Runtime::Testing
