#pragma once

#include <filesystem>
#include <memory>

#include "engine/Di/IDisposable.h"
#include "game/Sources/Runtime/Activities/PlayerProfile/PlayerProfile.h"

namespace Client::Runtime {

// Loads the one profile of the run, or creates it. One instance may live at a time: a second
// one throws InvalidOperationError "You should not create new instances of the
// PlayerProfileProvider!"; a destroyed or disposed instance (its application context gone, as
// at a quit) frees its place.
class PlayerProfileProvider final : public Engine::IDisposable {
public:
    static constexpr const char* FileName = "player_profile";
    static constexpr const char* BackupFileName = "player_profile_backup";

    // folder: the persistent-data folder.
    explicit PlayerProfileProvider(std::filesystem::path folder);
    ~PlayerProfileProvider() override;
    PlayerProfileProvider(const PlayerProfileProvider&) = delete;
    PlayerProfileProvider& operator=(const PlayerProfileProvider&) = delete;

    // The live instance, or null.
    static PlayerProfileProvider* Instance() noexcept;

    // Frees the place of the one live instance; the profile loaded stays readable.
    void Dispose() override;

    // The profile, loaded on the first call: the main file, else (logged) the backup, else a
    // new profile "Player <0..9999>" (a draw of the engine's random source) written at once to
    // the main file. A failed write of the new profile is logged; the profile in memory goes
    // on and the next save writes it. A profile from the backup is not written back at once.
    std::shared_ptr<PlayerProfile> GetPlayerProfile();
    // The profile of the backup file; null when it is missing (silently) or does not read (logged).
    std::shared_ptr<PlayerProfile> GetPlayerProfileBackup();
    // A new profile "Player <n>", written to path.
    std::shared_ptr<PlayerProfile> CreateNewPlayerProfile(const std::filesystem::path& path);

    const std::filesystem::path& MainPath() const noexcept { return m_mainPath; }
    const std::filesystem::path& BackupPath() const noexcept { return m_backupPath; }

private:
    std::filesystem::path m_mainPath;
    std::filesystem::path m_backupPath;
    std::shared_ptr<PlayerProfile> m_profile;
};

} // namespace Client::Runtime
