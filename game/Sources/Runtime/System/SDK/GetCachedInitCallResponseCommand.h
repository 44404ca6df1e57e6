#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>

#include "engine/Tasks/WorkerPool.h"
#include "game/Sources/Runtime/System/SDK/IGetCachedInitCallResponseCommand.h"

namespace Client::Runtime {

// The last known init-call response: this process's CachedResponse when set (no file access),
// else the cache file of an earlier run, read and parsed on a worker thread.
// - A missing file gives null. A file that does not read as a response (unreadable, not JSON,
//   truncated, not an object, wrong member types) is logged as a warning, moved aside to
//   "init_call_response.json.corrupt" (replacing an older one) and gives null; it never
//   reaches the caller as an error.
// - A read still running is shared: every Execute and ExecuteAsync in the meantime gets its
//   answer. The next call after it ended starts a new read.
// - Execute blocks the calling thread until the read ends; the read never needs that thread.
class GetCachedInitCallResponseCommand final : public IGetCachedInitCallResponseCommand {
public:
    static constexpr const char* CorruptSuffix = ".corrupt";

    // Reads on its own worker thread unless a pool is given.
    explicit GetCachedInitCallResponseCommand(std::shared_ptr<Engine::WorkerPool> pool = nullptr);
    ~GetCachedInitCallResponseCommand() override;

    InitCallResponsePtr Execute() override;
    Engine::Task<InitCallResponsePtr> ExecuteAsync() override;

    // How many times the cache file was opened for reading (tests).
    int FileReads() const noexcept { return m_fileReads->load(); }

    // The text of a cache file as a response; none when it is not one (never throws).
    static std::optional<SolVendar::GameServer::InitCallResponse> ParseCacheText(std::string_view text);
    // The cache file at `file` as ReadFile reads it: null when missing or not a response (moved aside).
    static InitCallResponsePtr ReadCacheFile(const std::filesystem::path& file);

private:
    struct Read {
        std::mutex mutex;
        std::condition_variable done;
        bool finished = false;
        InitCallResponsePtr result;
        Engine::TaskCompletionSource<InitCallResponsePtr> completion;
        void Finish(InitCallResponsePtr response);
    };

    std::shared_ptr<Read> LatestOrStart();

    std::shared_ptr<Engine::WorkerPool> m_pool;
    std::mutex m_mutex;
    std::shared_ptr<Read> m_latest;
    std::shared_ptr<std::atomic<int>> m_fileReads = std::make_shared<std::atomic<int>>(0);
};

} // namespace Client::Runtime
