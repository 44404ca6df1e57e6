#pragma once

#include <filesystem>
#include <memory>
#include <mutex>

#include "game/Sources/Runtime/System/GlobalConstants.h"
#include "packages/commands/Commands/INoResponseCommand.h"
#include "packages/platform/GameServer/InitCallResponse.h"

namespace Client::Runtime {

using InitCallResponsePtr = std::shared_ptr<const SolVendar::GameServer::InitCallResponse>;

// Keeps the last init-call response of this process in memory and in
// "<persistent data>/Cache/init_call_response.json" (written atomically, the folder made when
// missing). The file is written by the response's own writer, which leaves the tokens out.
// - Execute sets CachedResponse first, then writes the file; a failed write throws IoError
//   and leaves the older file (the memory copy is already replaced).
class CacheInitCallResponseCommand final : public Commands::INoResponseCommand<SolVendar::GameServer::InitCallResponse> {
public:
    static constexpr const char* InitCallResponseFileName = GlobalConstants::InitCallResponseFileName;
    static constexpr const char* CacheFolderName = "Cache";

    void Execute(SolVendar::GameServer::InitCallResponse response) override;

    // The response of the last successful init call of this process; null until one arrived.
    static InitCallResponsePtr CachedResponse();
    static void SetCachedResponse(InitCallResponsePtr response);

    // The cache file of the current runtime's persistent-data folder.
    static std::filesystem::path CacheFilePath();
    static std::filesystem::path CacheFilePath(const std::filesystem::path& persistentDataPath);

private:
    static inline std::mutex s_mutex;
    static inline InitCallResponsePtr s_cachedResponse;
};

} // namespace Client::Runtime
