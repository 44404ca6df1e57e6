#include "game/Sources/Runtime/Activities/GameServer/DownloadConfigurationFromGameServerCommand.h"

#include <filesystem>
#include <optional>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Io/AtomicFile.h"

namespace Client::Runtime {

Engine::Task<std::shared_ptr<const void>> DownloadConfigurationFromGameServerCommand::Execute(
    std::shared_ptr<const SolVendar::GameServer::InitCallResponse> initCall, ConfigurationRow row) {
    if (!initCall) {
        Engine::Log::Error("Fail to load {}. InitCallResponse is null.", row.TypeName);
        co_return nullptr;
    }
    const std::string urlKey = std::string(row.Key) + "_url";
    const std::string pathKey = std::string(row.Key) + "_path";
    const std::optional<std::string> listed = initCall->ConfigUrl(row.Key);
    if (!listed) {
        Engine::Log::Error("Fail to load {}. Url is null.", row.TypeName);
        co_return nullptr;
    }
    std::optional<std::string> path;
    if (m_settings.GetString(urlKey) == *listed) {
        std::string stored = m_settings.GetString(pathKey);
        std::error_code error;
        if (!stored.empty() && std::filesystem::is_regular_file(stored, error)) path = std::move(stored);
    }
    if (!path) path = co_await m_downloader->DownloadFile(*listed);

    std::shared_ptr<const void> record;
    if (path) {
        const Engine::FileReadResult file = Engine::AtomicFile::Read(*path);
        if (file.Ok()) record = row.Read(file.content);
        if (!record) {
            Engine::Log::Error("{}: the downloaded file \"{}\" cannot be read; it is fetched again at the next start",
                               row.TypeName, *path);
            std::error_code error;
            std::filesystem::remove(*path, error);
            path.reset();
        }
    }
    m_settings.SetString(pathKey, path.value_or(std::string()));
    m_settings.SetString(urlKey, *listed);
    m_settings.Save();
    co_return record;
}

} // namespace Client::Runtime
