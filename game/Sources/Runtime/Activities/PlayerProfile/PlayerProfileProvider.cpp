/*
 * Yields the run's single player profile and keeps a second provider from living beside the first.
 * The first GetPlayerProfile tries the main file, then the backup, then a fresh profile until one
 * gives a result, and keeps it in m_profile, so later calls touch no file. Both file reads go
 * through ReadProfileFile, which turns a read or parse failure into null, so the caller just moves
 * on to the next source. The constructor claims the shared s_instance pointer and Dispose gives it
 * back.
 */
#include "game/Sources/Runtime/Activities/PlayerProfile/PlayerProfileProvider.h"

#include <atomic>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Io/AtomicFile.h"
#include "engine/Math/Random.h"
#include "game/Sources/Runtime/Activities/PlayerProfile/PlayerProfileJson.h"

namespace Client::Runtime {

namespace {

std::atomic<PlayerProfileProvider*> s_instance{nullptr};

// The profile in the file; null with a logged error when it is there but gives none.
std::shared_ptr<PlayerProfile> ReadProfileFile(const std::filesystem::path& path, bool& missing) {
    const Engine::FileReadResult read = Engine::AtomicFile::Read(path);
    // A missing file is reported apart from a failure: the caller decides whether to log it, while
    // read and parse errors are logged here.
    missing = read.Missing();
    if (missing) return nullptr;
    if (!read.Ok()) {
        Engine::Log::Error("PlayerProfile: can't read {}: {}", path.string(), read.error);
        return nullptr;
    }
    PlayerProfileJson::ParseResult parsed = PlayerProfileJson::Parse(read.content);
    if (!parsed.Profile) Engine::Log::Error("PlayerProfile: {} holds no profile: {}", path.string(), parsed.Error);
    return std::move(parsed.Profile);
}

} // namespace

PlayerProfileProvider::PlayerProfileProvider(std::filesystem::path folder)
    : m_mainPath(folder / FileName), m_backupPath(folder / BackupFileName) {
    PlayerProfileProvider* expected = nullptr;
    // The claim is one atomic step, so of two instances built at once just one wins. The loser's
    // destructor does not run after the throw, and the winner keeps its place.
    if (!s_instance.compare_exchange_strong(expected, this))
        throw Engine::InvalidOperationError("You should not create new instances of the PlayerProfileProvider!");
}

PlayerProfileProvider::~PlayerProfileProvider() { Dispose(); }

void PlayerProfileProvider::Dispose() {
    PlayerProfileProvider* expected = this;
    // Clears the pointer just when it still holds this instance. A second Dispose, or the
    // destructor after another instance took the place, changes nothing.
    s_instance.compare_exchange_strong(expected, nullptr);
}

PlayerProfileProvider* PlayerProfileProvider::Instance() noexcept { return s_instance.load(); }

std::shared_ptr<PlayerProfile> PlayerProfileProvider::GetPlayerProfile() {
    if (m_profile) return m_profile;
    bool missing = false;
    m_profile = ReadProfileFile(m_mainPath, missing);
    if (m_profile) return m_profile;
    if (missing) Engine::Log::Info("PlayerProfile: {} does not exist", m_mainPath.string());
    m_profile = GetPlayerProfileBackup();
    if (m_profile) {
        Engine::Log::Warning("PlayerProfile: loaded the backup {}", m_backupPath.string());
        return m_profile;
    }
    m_profile = CreateNewPlayerProfile(m_mainPath);
    return m_profile;
}

std::shared_ptr<PlayerProfile> PlayerProfileProvider::GetPlayerProfileBackup() {
    bool missing = false;
    return ReadProfileFile(m_backupPath, missing);
}

std::shared_ptr<PlayerProfile> PlayerProfileProvider::CreateNewPlayerProfile(const std::filesystem::path& path) {
    auto profile = std::make_shared<PlayerProfile>("Player " + std::to_string(Engine::Random::Range(0, 10000)));
    const Engine::FileWriteResult written = Engine::AtomicFile::Write(path, PlayerProfileJson::ToText(*profile));
    if (written)
        Engine::Log::Info("PlayerProfile: created {} in {}", profile->PlayerName(), path.string());
    else
        Engine::Log::Error("PlayerProfile: can't write the new profile to {}: {}; it is kept in memory until the next save",
                           path.string(), written.error);
    return profile;
}

} // namespace Client::Runtime
