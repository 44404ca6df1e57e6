/*
 * Finds the run's profile by trying the main file, then the backup, then making a new one, and
 * caches the result. Load only reads and classifies a file; KeepOnDisk then acts on the bad
 * outcomes, moving a damaged file aside or filling m_savesHeld. NewProfile checks that string
 * before it writes, so both files are dealt with before it runs. An atomic pointer shared by the
 * process admits one live instance.
 */
#include "game/Sources/Runtime/System/PlayerProfile/PlayerProfileProvider.h"

#include <atomic>
#include <thread>
#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Io/AsideFile.h"
#include "engine/Io/AtomicFile.h"
#include "engine/Math/Random.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfileJson.h"

namespace Client::Runtime {

namespace {

std::atomic<PlayerProfileProvider*> s_instance{nullptr};

} // namespace

PlayerProfileProvider::PlayerProfileProvider(std::filesystem::path folder, FileReader readFile,
                                             std::chrono::milliseconds retryPause)
    : m_mainPath(folder / FileName), m_backupPath(folder / BackupFileName),
      m_readFile(readFile ? std::move(readFile) : FileReader(&Engine::AtomicFile::Read)), m_retryPause(retryPause) {
    PlayerProfileProvider* expected = nullptr;
    // The exchange succeeds only while the slot is null, so of two racing constructors one gets
    // the place and the other throws.
    if (!s_instance.compare_exchange_strong(expected, this))
        throw Engine::InvalidOperationError("You should not create new instances of the PlayerProfileProvider!");
}

PlayerProfileProvider::~PlayerProfileProvider() { Dispose(); }

void PlayerProfileProvider::Dispose() {
    PlayerProfileProvider* expected = this;
    // Clears the slot only if it still holds this object, so the destructor running after an
    // explicit Dispose can't evict a newer instance that has taken the place.
    s_instance.compare_exchange_strong(expected, nullptr);
}

PlayerProfileProvider* PlayerProfileProvider::Instance() noexcept { return s_instance.load(); }

PlayerProfileProvider::Loaded PlayerProfileProvider::Load(const std::filesystem::path& path) {
    Loaded loaded;
    Engine::FileReadResult read = m_readFile(path);
    // The first read counts as attempt 1, so ReadAttempts = 3 allows two further reads; with the
    // default 50 ms pause the calling thread sleeps for about 100 ms at worst. A missing file is
    // an answer and is not retried.
    for (int attempt = 1; read.status == Engine::FileReadStatus::Unreadable && attempt < ReadAttempts; ++attempt) {
        Engine::Log::Warning("PlayerProfile: can't read {}: {}; reading it again", path.string(), read.error);
        if (m_retryPause.count() > 0) std::this_thread::sleep_for(m_retryPause);
        read = m_readFile(path);
    }
    if (read.Missing()) return loaded;
    if (!read.Ok()) {
        loaded.state = FileState::Unreadable;
        loaded.error = std::move(read.error);
        return loaded;
    }
    PlayerProfileJson::ParseResult parsed = PlayerProfileJson::Parse(read.content);
    loaded.state = parsed.Profile ? FileState::Good : FileState::Damaged;
    loaded.profile = std::move(parsed.Profile);
    loaded.error = std::move(parsed.Error);
    return loaded;
}

void PlayerProfileProvider::KeepOnDisk(const std::filesystem::path& path, const Loaded& loaded) {
    if (loaded.state == FileState::Unreadable) {
        Engine::Log::Error("PlayerProfile: can't read {} after {} attempts: {}; the file is left as it is and this run's "
                           "profile is not saved",
                           path.string(), ReadAttempts, loaded.error);
        // The reason doubles as the flag: non-empty means held. If both files fail, the backup's
        // reason replaces the main file's and saves stay held.
        m_savesHeld = path.string() + " can't be read";
        return;
    }
    if (loaded.state != FileState::Damaged) return;
    const Engine::AsideResult moved = Engine::MoveAside(path, DamagedSuffix, Engine::AsideMode::KeepOlder);
    if (moved) {
        Engine::Log::Error("PlayerProfile: {} holds no profile ({}); it is kept as {}", path.string(), loaded.error,
                           moved.aside.string());
        return;
    }
    Engine::Log::Error("PlayerProfile: {} holds no profile ({}) and can't be moved aside: {}; this run's profile is not saved",
                       path.string(), loaded.error, moved.error);
    m_savesHeld = path.string() + " is damaged and could not be moved aside";
}

std::shared_ptr<PlayerProfile> PlayerProfileProvider::GetPlayerProfile() {
    if (m_profile) return m_profile;
    Loaded main = Load(m_mainPath);
    if (main.profile) return m_profile = std::move(main.profile);
    if (main.state == FileState::Missing) Engine::Log::Info("PlayerProfile: {} does not exist", m_mainPath.string());
    // Done before the backup is tried: with an unreadable main file, saves must be held even if
    // the backup loads, or the next save would replace a main file that may be intact.
    KeepOnDisk(m_mainPath, main);
    Loaded backup = Load(m_backupPath);
    if (backup.profile) {
        Engine::Log::Warning("PlayerProfile: loaded the backup {}", m_backupPath.string());
        m_profile = std::move(backup.profile);
    } else {
        // Must precede NewProfile, which reads m_savesHeld. With the main file missing and the
        // backup unreadable, the new profile then stays in memory and no file is created.
        KeepOnDisk(m_backupPath, backup);
        m_profile = NewProfile();
    }
    if (!m_savesHeld.empty())
        Engine::Log::Warning("PlayerProfile: {} runs in memory only ({})", m_profile->PlayerName(), m_savesHeld);
    return m_profile;
}

std::shared_ptr<PlayerProfile> PlayerProfileProvider::NewProfile() {
    if (m_savesHeld.empty()) return CreateNewPlayerProfile(m_mainPath);
    return std::make_shared<PlayerProfile>("Player " + std::to_string(Engine::Random::Range(0, 10000)));
}

// Reads the file afresh and leaves m_profile and m_savesHeld alone, so calling it doesn't change
// what the run uses or whether it saves.
std::shared_ptr<PlayerProfile> PlayerProfileProvider::GetPlayerProfileBackup() {
    const Loaded backup = Load(m_backupPath);
    if (backup.state == FileState::Unreadable)
        Engine::Log::Error("PlayerProfile: can't read {}: {}", m_backupPath.string(), backup.error);
    else if (backup.state == FileState::Damaged)
        Engine::Log::Error("PlayerProfile: {} holds no profile: {}", m_backupPath.string(), backup.error);
    return backup.profile;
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
