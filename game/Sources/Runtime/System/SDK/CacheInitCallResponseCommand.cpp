/*
 * Publishes an init-call response to the rest of the process and then to disk. Both steps use one
 * immutable object, so a reader that still holds an earlier response keeps it intact after a
 * replacement. The mutex guards the shared pointer alone; the file write runs outside it.
 */
#include "game/Sources/Runtime/System/SDK/CacheInitCallResponseCommand.h"

#include <utility>

#include "engine/App/Runtime.h"
#include "packages/platform/Json/JSON.h"

namespace Client::Runtime {

void CacheInitCallResponseCommand::Execute(SolVendar::GameServer::InitCallResponse response) {
    auto kept = std::make_shared<const SolVendar::GameServer::InitCallResponse>(std::move(response));
    // Memory comes first, so a throwing write cannot hide the response from this process.
    SetCachedResponse(kept);
    SolVendar::JSON::SerializeToFile(CacheFilePath(), *kept);
}

InitCallResponsePtr CacheInitCallResponseCommand::CachedResponse() {
    std::lock_guard lock(s_mutex);
    return s_cachedResponse;
}

void CacheInitCallResponseCommand::SetCachedResponse(InitCallResponsePtr response) {
    std::lock_guard lock(s_mutex);
    s_cachedResponse = std::move(response);
}

std::filesystem::path CacheInitCallResponseCommand::CacheFilePath() {
    return CacheFilePath(Engine::Runtime::Current().App().PersistentDataPath());
}

std::filesystem::path CacheInitCallResponseCommand::CacheFilePath(const std::filesystem::path& persistentDataPath) {
    return persistentDataPath / CacheFolderName / InitCallResponseFileName;
}

} // namespace Client::Runtime
