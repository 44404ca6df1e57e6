/*
 * Loads and stores the saved table as text, giving the caller the same null for an unusable file
 * as for a missing one. Read goes through three gates, file access, parsing and Damage; a failure
 * at one of them hands its reason to MoveAside before null is returned.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardSaveFile.h"

#include <system_error>

#include "engine/Core/Log.h"
#include "engine/Io/AtomicFile.h"

namespace Client::Runtime {

namespace {

// Stops at the first null row; two rows with IsMe give "2 player rows in the league". No player
// row at all passes.
template <typename Rows>
std::string RowsDamage(const Rows& rows, const char* table) {
    int players = 0;
    for (const auto& row : rows) {
        if (!row) return std::string("a null row in ") + table;
        if (row->IsMe) ++players;
    }
    if (players > 1) return std::to_string(players) + " player rows in " + table;
    return {};
}

} // namespace

std::string LeaderboardSaveFile::Damage(const LeaderboardSave& save) {
    std::string why = RowsDamage(save.PlayersLeague(), "the league");
    // The global table is optional and is looked at only when the league has no damage, so one
    // reason is reported.
    if (why.empty() && save.PlayersGlobal()) why = RowsDamage(*save.PlayersGlobal(), "the global table");
    return why;
}

std::shared_ptr<LeaderboardSave> LeaderboardSaveFile::Read() const {
    const Engine::FileReadResult file = Engine::AtomicFile::Read(m_path);
    // Tested before Ok, so a first run logs no error and renames nothing.
    if (file.Missing()) return nullptr;
    if (!file.Ok()) {
        MoveAside("it cannot be read: " + file.error);
        return nullptr;
    }
    std::string error;
    std::shared_ptr<LeaderboardSave> save = LeaderboardSave::Parse(file.content, error);
    if (!save) {
        MoveAside("it does not parse: " + error);
        return nullptr;
    }
    if (std::string why = Damage(*save); !why.empty()) {
        MoveAside("it holds " + why);
        return nullptr;
    }
    return save;
}

bool LeaderboardSaveFile::Write(const LeaderboardSave& save) const {
    const Engine::FileWriteResult written = Engine::AtomicFile::Write(m_path, save.ToText());
    if (!written) Engine::Log::Error("Leaderboard: {} was not written: {}", m_path.string(), written.error);
    return written.ok;
}

void LeaderboardSaveFile::MoveAside(const std::string& why) const {
    std::filesystem::path aside = m_path;
    // += extends the file name itself, where /= would make a path inside it.
    aside += CorruptSuffix;
    std::error_code error;
    // The error_code form does not throw on a failed rename, so Read can still return null.
    std::filesystem::rename(m_path, aside, error);
    if (error)
        Engine::Log::Error("Leaderboard: {} is damaged ({}) and could not be moved aside: {}; a new league is made", m_path.string(), why,
                           error.message());
    else
        Engine::Log::Error("Leaderboard: {} is damaged ({}); kept as {}, a new league is made", m_path.string(), why, aside.string());
}

} // namespace Client::Runtime
