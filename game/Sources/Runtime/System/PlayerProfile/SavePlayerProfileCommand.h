#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/Io/AtomicFile.h"
#include "engine/Tasks/Task.h"
#include "engine/Tasks/WorkerPool.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"

namespace Engine {
class DiContainer;
}

namespace Client::Runtime {

// Saves the profile: the text is made on the calling (main) thread, queued first in first
// out, and written off the main thread by one writer at a time, in request order, each text
// once. Before each write, the main file becomes the backup, but only when it is not empty
// and reads as a profile (else the backup is kept). Both files are written atomically; a
// failed copy or write is logged as an error and that text is dropped (the next save writes a
// newer one). Without a profile, Execute logs "Can't save Player Profile. It is null!".
// Held saves (the files could not be loaded safely) write nothing for the rest of the run.
class SavePlayerProfileCommand final {
public:
    using FileWriter = std::function<Engine::FileWriteResult(const std::filesystem::path&, std::string_view)>;

    // folder: the persistent-data folder; writeFile: how files are written (AtomicFile::Write).
    SavePlayerProfileCommand(std::shared_ptr<PlayerProfile> profile, std::filesystem::path folder,
                             FileWriter writeFile = &Engine::AtomicFile::Write);
    // The profile bound in the container, the application's persistent-data folder.
    explicit SavePlayerProfileCommand(Engine::DiContainer& container);
    ~SavePlayerProfileCommand();
    SavePlayerProfileCommand(const SavePlayerProfileCommand&) = delete;
    SavePlayerProfileCommand& operator=(const SavePlayerProfileCommand&) = delete;

    // Queues the profile's text and starts a writer run; returns at once. False when there is
    // no profile or saves are held (nothing queued, logged).
    bool Execute();
    // From now on Execute writes nothing; why: logged with each refused save.
    void HoldSaves(std::string why) { m_held = std::move(why); }
    bool SavesHeld() const noexcept { return !m_held.empty(); }
    // One writer run: writes the oldest queued text, if any. Completes on the writer thread.
    Engine::Task<void> ExecuteAsync();
    // Blocks until every queued text is written or timeout passed; false (logged with the
    // number of texts left) on time-out.
    bool WaitUntilWritten(std::chrono::milliseconds timeout);
    // The save at quit, bounded by the disk: the profile's text replaces the texts still
    // queued (it holds everything they hold), so what is left to write is the write under way
    // and this one; a text equal to the last one written, with nothing queued or under way,
    // writes nothing (the file holds it). Then WaitUntilWritten(timeout). False as Execute, or
    // on time-out.
    bool SaveForQuit(std::chrono::milliseconds timeout);
    // Texts queued or being written.
    std::size_t Pending() const;
    // Texts dropped by a failed copy or write since the command was made.
    std::size_t FailedWrites() const;

    const std::filesystem::path& MainPath() const noexcept { return m_mainPath; }
    const std::filesystem::path& BackupPath() const noexcept { return m_backupPath; }

private:
    // The profile's text now; none (logged) without a profile or while saves are held.
    std::optional<std::string> Snapshot() const;
    void WriteNext() noexcept;
    bool CopyMainToBackup();

    std::shared_ptr<PlayerProfile> m_profile;
    std::filesystem::path m_mainPath;
    std::filesystem::path m_backupPath;
    FileWriter m_writeFile;
    std::string m_held; // main thread
    mutable std::mutex m_mutex;
    std::condition_variable m_drained;
    std::deque<std::string> m_queue;
    std::size_t m_writing = 0;
    std::size_t m_failed = 0;
    std::string m_lastWritten; // the text the main file holds since the last write here
    std::unique_ptr<Engine::WorkerPool> m_writer; // one thread: one writer at a time, in order
};

} // namespace Client::Runtime
