/*
 * Answers from memory when it can and otherwise queues one file read that concurrent callers
 * share. Each read is a small shared object carrying its result in two forms: a flag with a
 * condition variable for the blocking call, and a task for the asynchronous one. LatestOrStart
 * decides whether to join the current read or begin another, and Finish closes it for both kinds
 * of caller.
 */
#include "game/Sources/Runtime/System/SDK/GetCachedInitCallResponseCommand.h"

#include <exception>
#include <string>
#include <system_error>
#include <utility>

#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Io/AsideFile.h"
#include "engine/Io/AtomicFile.h"
#include "engine/Json/Json.h"
#include "packages/platform/Json/JSON.h"

namespace Client::Runtime {

namespace {

void MoveAside(const std::filesystem::path& file, std::string_view why) {
    const Engine::AsideResult moved =
        Engine::MoveAside(file, GetCachedInitCallResponseCommand::CorruptSuffix, Engine::AsideMode::ReplaceOlder);
    // The bad file then stays in place, and a later read from disk meets it again.
    if (!moved) {
        Engine::Log::Warning("The init-call cache {} does not read as a response ({}) and could not be moved aside: {}",
                             file.string(), why, moved.error);
        return;
    }
    Engine::Log::Warning("The init-call cache {} does not read as a response ({}); moved to {}", file.string(), why,
                         moved.aside.string());
}

} // namespace

GetCachedInitCallResponseCommand::GetCachedInitCallResponseCommand(std::shared_ptr<Engine::WorkerPool> pool)
    : m_pool(pool ? std::move(pool) : std::make_shared<Engine::WorkerPool>(1)) {}

GetCachedInitCallResponseCommand::~GetCachedInitCallResponseCommand() = default;

void GetCachedInitCallResponseCommand::Read::Finish(InitCallResponsePtr response) {
    {
        // Result and flag change together under the lock, so a waiter that sees the flag also sees
        // the result.
        std::lock_guard lock(mutex);
        result = response;
        finished = true;
    }
    done.notify_all();
    // Completed outside the lock, so code woken by the task can take the mutex.
    completion.TrySetResult(std::move(response));
}

std::optional<SolVendar::GameServer::InitCallResponse> GetCachedInitCallResponseCommand::ParseCacheText(std::string_view text) {
    const std::string decoded = SolVendar::JSON::DecodeText(text);
    std::optional<Engine::Json> json = Engine::TryParseJson(decoded).Value;
    // Valid JSON such as a list or a bare number is refused here, before any conversion is tried.
    if (!json || !json->is_object()) return std::nullopt;
    try {
        return json->get<SolVendar::GameServer::InitCallResponse>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

InitCallResponsePtr GetCachedInitCallResponseCommand::ReadCacheFile(const std::filesystem::path& file) {
    Engine::FileReadResult read = Engine::AtomicFile::Read(file);
    // Absence is normal, as on a first run, so it is neither logged nor moved aside.
    if (read.Missing()) return nullptr;
    if (!read.Ok()) {
        MoveAside(file, read.error);
        return nullptr;
    }
    std::optional<SolVendar::GameServer::InitCallResponse> response = ParseCacheText(read.content);
    if (!response) {
        MoveAside(file, "not an init-call response");
        return nullptr;
    }
    return std::make_shared<const SolVendar::GameServer::InitCallResponse>(std::move(*response));
}

std::shared_ptr<GetCachedInitCallResponseCommand::Read> GetCachedInitCallResponseCommand::LatestOrStart() {
    std::lock_guard lock(m_mutex);
    if (m_latest) {
        // Lock order is the command's mutex, then the read's. Finish takes only the latter, so the
        // two cannot block each other.
        std::lock_guard readLock(m_latest->mutex);
        if (!m_latest->finished) return m_latest;
    }
    auto read = std::make_shared<Read>();
    m_latest = read;
    if (InitCallResponsePtr cached = CacheInitCallResponseCommand::CachedResponse()) {
        // The command's mutex is still held, so no other caller has this read yet.
        read->Finish(std::move(cached));
        return read;
    }
    const std::filesystem::path file = CacheInitCallResponseCommand::CacheFilePath();
    (void)m_pool->Run([reads = m_fileReads, read, file] {
        InitCallResponsePtr response;
        try {
            ++*reads;
            response = ReadCacheFile(file);
        } catch (...) {
            Engine::Log::Exception(std::current_exception(), "Reading the init-call cache failed");
        }
        read->Finish(std::move(response));
    });
    return read;
}

InitCallResponsePtr GetCachedInitCallResponseCommand::Execute() {
    std::shared_ptr<Read> read = LatestOrStart();
    std::unique_lock lock(read->mutex);
    read->done.wait(lock, [&] { return read->finished; });
    return read->result;
}

Engine::Task<InitCallResponsePtr> GetCachedInitCallResponseCommand::ExecuteAsync() { return LatestOrStart()->completion.Task(); }

} // namespace Client::Runtime
