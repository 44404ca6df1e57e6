#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "game/Sources/Runtime/Configuration/Features/LeaderboardSave.h"

namespace Client::Runtime {

// The file "saved_leaderboard" of the persistent-data folder, written whole through
// AtomicFile (a write cut short leaves the old file).
// - Read: the table, or null when there is none. A file that cannot be read or parsed, or a
//   table the game never writes (a null row, several player rows in one table), is logged and
//   moved aside as "saved_leaderboard.corrupt" (replacing an older one), so that the caller
//   makes a new league as for a missing file. A league without the player's row is served (the
//   standings then change nothing, logged).
// - Write: a failure is logged and false; the old file stays.
class LeaderboardSaveFile final {
public:
    static constexpr const char* CorruptSuffix = ".corrupt";

    explicit LeaderboardSaveFile(std::filesystem::path folder) : m_path(std::move(folder) / LeaderboardSave::FileName) {}

    const std::filesystem::path& Path() const noexcept { return m_path; }
    std::shared_ptr<LeaderboardSave> Read() const;
    bool Write(const LeaderboardSave& save) const;

    // Why the table is not one the game writes; empty when it is.
    static std::string Damage(const LeaderboardSave& save);

private:
    void MoveAside(const std::string& why) const;

    std::filesystem::path m_path;
};

} // namespace Client::Runtime
