/*
 * Carries profile texts from the calling thread to the disk through a queue served by a one-thread
 * pool. Execute and SaveForQuit take a snapshot, queue it and start a run; each run of WriteNext
 * takes at most one text, refreshes the backup from the main file and then writes the main file.
 * m_mutex guards the queue, the counters and m_lastWritten, and is not held during file work.
 * m_drained wakes WaitUntilWritten after a text is done.
 */
#include "game/Sources/Runtime/System/PlayerProfile/SavePlayerProfileCommand.h"

#include "engine/App/Application.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfileJson.h"
#include "game/Sources/Runtime/System/PlayerProfile/PlayerProfileProvider.h"

namespace Client::Runtime {

SavePlayerProfileCommand::SavePlayerProfileCommand(std::shared_ptr<PlayerProfile> profile, std::filesystem::path folder,
                                                   FileWriter writeFile)
    : m_profile(std::move(profile)),
      m_mainPath(folder / PlayerProfileProvider::FileName),
      m_backupPath(folder / PlayerProfileProvider::BackupFileName),
      m_writeFile(writeFile ? std::move(writeFile) : FileWriter(&Engine::AtomicFile::Write)),
      m_writer(std::make_unique<Engine::WorkerPool>(1)) {}

SavePlayerProfileCommand::SavePlayerProfileCommand(Engine::DiContainer& container)
    : SavePlayerProfileCommand(container.TryResolve<PlayerProfile>(), Engine::Application::Current().PersistentDataPath()) {
    if (const auto provider = container.TryResolve<PlayerProfileProvider>(); provider && !provider->SavesHeld().empty())
        HoldSaves(provider->SavesHeld());
}

SavePlayerProfileCommand::~SavePlayerProfileCommand() {
    // Done before the lock is taken: the running write needs m_mutex to finish, so waiting for it
    // under the lock would deadlock.
    m_writer.reset(); // the running write ends, the runs not started are dropped
    std::lock_guard lock(m_mutex);
    if (!m_queue.empty()) Engine::Log::Error("PlayerProfile: {} queued save(s) were never written", m_queue.size());
}

std::optional<std::string> SavePlayerProfileCommand::Snapshot() const {
    if (!m_profile) {
        Engine::Log::Error("Can't save Player Profile. It is null!");
        return std::nullopt;
    }
    if (!m_held.empty()) {
        Engine::Log::Warning("PlayerProfile: not saved, the files are left as they are: {}", m_held);
        return std::nullopt;
    }
    return PlayerProfileJson::ToText(*m_profile);
}

bool SavePlayerProfileCommand::Execute() {
    std::optional<std::string> text = Snapshot();
    if (!text) return false;
    {
        // Queued before the run is started; the other way round, the run could find the queue
        // empty and return, leaving this text without a run of its own.
        std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(*text));
    }
    (void)ExecuteAsync();
    return true;
}

bool SavePlayerProfileCommand::SaveForQuit(std::chrono::milliseconds timeout) {
    std::optional<std::string> snapshot = Snapshot();
    if (!snapshot) return false;
    std::string text = std::move(*snapshot);
    {
        std::lock_guard lock(m_mutex);
        // Equal text alone is not enough. If A was written last, B is being written and the
        // profile is back to A, skipping would leave B in the file.
        if (m_queue.empty() && m_writing == 0 && text == m_lastWritten) return true;
        if (!m_queue.empty())
            Engine::Log::Verbose("PlayerProfile: {} queued save(s) replaced by the save at quit", m_queue.size());
        m_queue.clear();
        m_queue.push_back(std::move(text));
    }
    (void)ExecuteAsync();
    return WaitUntilWritten(timeout);
}

Engine::Task<void> SavePlayerProfileCommand::ExecuteAsync() {
    return m_writer->Run([this] { WriteNext(); });
}

void SavePlayerProfileCommand::WriteNext() noexcept {
    std::string text;
    {
        std::lock_guard lock(m_mutex);
        // Expected after SaveForQuit: the runs of the texts it cleared still come. Three queued
        // saves plus the quit's own make four runs for one text, and three of them end here.
        if (m_queue.empty()) return;
        text = std::move(m_queue.front());
        m_queue.pop_front();
        // Raised under the same lock as the pop, so a waiter can't see an empty queue and no
        // writer while a text is in hand.
        ++m_writing;
    }
    bool failed = false;
    try {
        if (!text.empty()) {
            // The backup is taken while the main file still holds the previous save: with A in the
            // file and B to write, the backup ends as A and the main file as B.
            failed = !CopyMainToBackup();
            if (!failed) {
                const Engine::FileWriteResult written = m_writeFile(m_mainPath, text);
                failed = !written;
                if (failed)
                    Engine::Log::Error("PlayerProfile: can't write {}: {}; this save is dropped", m_mainPath.string(), written.error);
                else {
                    std::lock_guard lock(m_mutex);
                    m_lastWritten = text;
                }
            }
        }
    } catch (...) {
        failed = true;
        Engine::Log::Exception(std::current_exception(), "PlayerProfile: saving");
    }
    {
        // Reached after an exception too; without the decrement, later waits would run to their
        // time-out.
        std::lock_guard lock(m_mutex);
        --m_writing;
        m_failed += failed ? 1 : 0;
    }
    m_drained.notify_all();
}

// False (logged) when the copy failed: the text is then dropped, so the backup never falls
// behind a main file that was written without it.
bool SavePlayerProfileCommand::CopyMainToBackup() {
    const Engine::FileReadResult main = Engine::AtomicFile::Read(m_mainPath);
    // True means that the main file may now be written, not that a copy was made: before the first
    // save there is nothing to copy.
    if (main.Missing()) return true;
    if (!main.Ok()) {
        Engine::Log::Error("PlayerProfile: can't read {} for the backup: {}; this save is dropped", m_mainPath.string(),
                           main.error);
        return false;
    }
    const PlayerProfileJson::ParseResult parsed = PlayerProfileJson::Parse(main.content);
    if (!parsed.Profile) {
        Engine::Log::Warning("PlayerProfile: {} holds no profile ({}); the backup is kept", m_mainPath.string(), parsed.Error);
        return true;
    }
    const Engine::FileWriteResult copied = m_writeFile(m_backupPath, main.content);
    if (copied) return true;
    Engine::Log::Error("PlayerProfile: can't copy {} to {}: {}; this save is dropped", m_mainPath.string(),
                       m_backupPath.string(), copied.error);
    return false;
}

bool SavePlayerProfileCommand::WaitUntilWritten(std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_mutex);
    // A dropped text also counts as done, so true means nothing is left to write; FailedWrites
    // tells whether texts were lost.
    if (m_drained.wait_for(lock, timeout, [this] { return m_queue.empty() && m_writing == 0; })) return true;
    // The lock is held again after the wait, so the sum is consistent: two queued and one being
    // written are logged as 3.
    Engine::Log::Error("PlayerProfile: {} save(s) not written after {} ms", m_queue.size() + m_writing, timeout.count());
    return false;
}

std::size_t SavePlayerProfileCommand::FailedWrites() const {
    std::lock_guard lock(m_mutex);
    return m_failed;
}

std::size_t SavePlayerProfileCommand::Pending() const {
    std::lock_guard lock(m_mutex);
    return m_queue.size() + m_writing;
}

} // namespace Client::Runtime
