#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/Di/IDisposable.h"
#include "engine/Io/AtomicFile.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"

namespace Client::Runtime {

// Loads the one profile of the run, or creates it. One instance may live at a time: a second
// one throws InvalidOperationError "You should not create new instances of the
// PlayerProfileProvider!"; a destroyed or disposed instance (its application context gone, as
// at a quit) frees its place.
//
// The files are never lost to a failed load:
// - A file that is read but holds no profile (damaged, empty, not a profile) is moved aside to
//   "<name>.corrupt" (or "<name>.corrupt-<n>", never replacing an older one) before anything
//   else is written, and logged as an error.
// - A file that can't be read (an I/O error, not a regular file) is read again, ReadAttempts
//   times in all; when it still fails, or a damaged file can't be moved aside, the run goes on
//   in memory: the profile (the backup's or a new one) is not written, and SavesHeld() tells
//   the save command to leave both files as they are.
class PlayerProfileProvider final : public Engine::IDisposable {
public:
    static constexpr const char* FileName = "player_profile";
    static constexpr const char* BackupFileName = "player_profile_backup";
    static constexpr const char* DamagedSuffix = ".corrupt";
    static constexpr int ReadAttempts = 3;

    using FileReader = std::function<Engine::FileReadResult(const std::filesystem::path&)>;

    // folder: the persistent-data folder; readFile: one read of a file (AtomicFile::Read);
    // retryPause: the wait before each further read of a file that could not be read.
    explicit PlayerProfileProvider(std::filesystem::path folder, FileReader readFile = &Engine::AtomicFile::Read,
                                   std::chrono::milliseconds retryPause = std::chrono::milliseconds(50));
    ~PlayerProfileProvider() override;
    PlayerProfileProvider(const PlayerProfileProvider&) = delete;
    PlayerProfileProvider& operator=(const PlayerProfileProvider&) = delete;

    // The live instance, or null.
    static PlayerProfileProvider* Instance() noexcept;

    // Frees the place of the one live instance; the profile loaded stays readable.
    void Dispose() override;

    // The profile, loaded on the first call: the main file, else (logged) the backup, else a
    // new profile "Player <0..9999>" (a draw of the engine's random source) written at once to
    // the main file (unless saves are held). A failed write of the new profile is logged; the
    // profile in memory goes on and the next save writes it. A profile from the backup is not
    // written back at once.
    std::shared_ptr<PlayerProfile> GetPlayerProfile();
    // The profile of the backup file; null when it is missing (silently) or does not read
    // (logged). Moves nothing.
    std::shared_ptr<PlayerProfile> GetPlayerProfileBackup();
    // A new profile "Player <n>", written to path.
    std::shared_ptr<PlayerProfile> CreateNewPlayerProfile(const std::filesystem::path& path);

    // After the load: why this run's profile must not be written (empty: it may).
    const std::string& SavesHeld() const noexcept { return m_savesHeld; }

    const std::filesystem::path& MainPath() const noexcept { return m_mainPath; }
    const std::filesystem::path& BackupPath() const noexcept { return m_backupPath; }

private:
    enum class FileState { Missing, Unreadable, Damaged, Good };
    struct Loaded {
        FileState state = FileState::Missing;
        std::shared_ptr<PlayerProfile> profile;
        std::string error;
    };

    Loaded Load(const std::filesystem::path& path);
    // A damaged file moved aside, else saves held; an unreadable one holds saves.
    void KeepOnDisk(const std::filesystem::path& path, const Loaded& loaded);
    std::shared_ptr<PlayerProfile> NewProfile();

    std::filesystem::path m_mainPath;
    std::filesystem::path m_backupPath;
    FileReader m_readFile;
    std::chrono::milliseconds m_retryPause;
    std::shared_ptr<PlayerProfile> m_profile;
    std::string m_savesHeld;
};

} // namespace Client::Runtime
