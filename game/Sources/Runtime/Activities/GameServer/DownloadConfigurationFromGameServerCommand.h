#pragma once

#include <memory>

#include "engine/Storage/ISettingsStore.h"
#include "engine/Tasks/Task.h"
#include "game/Sources/Runtime/Configuration/ConfigurationTable.h"
#include "packages/platform/Downloader/IFileDownloader.h"
#include "packages/platform/GameServer/InitCallResponse.h"

namespace Client::Runtime {

// Fetches one remote configuration, key K of the row:
// - no response: "Fail to load <type>. InitCallResponse is null.", none;
// - no URL listed for K while the stored "K_url" differs: "Fail to load <type>. Url is
//   null.", none, the stored settings left alone;
// - the stored URL equals the listed one and "K_path" names an existing file: that file,
//   no network; otherwise the listed URL through the download cache;
// - the file read with the row's reader; "K_path" (empty when the download failed) and
//   "K_url" stored and saved. A file that cannot be read as the record is deleted and
//   "K_path" left empty, so the next start fetches it again; this run gets none.
// Exceptions of the download cache reach the caller.
class DownloadConfigurationFromGameServerCommand final {
public:
    DownloadConfigurationFromGameServerCommand(std::shared_ptr<SolVendar::IFileDownloader> downloader,
                                               Engine::ISettingsStore& settings)
        : m_downloader(std::move(downloader)), m_settings(settings) {}

    // The command must outlive the task.
    Engine::Task<std::shared_ptr<const void>> Execute(std::shared_ptr<const SolVendar::GameServer::InitCallResponse> initCall,
                                                      ConfigurationRow row);

    template <typename T>
    Engine::Task<std::shared_ptr<const T>> Execute(std::shared_ptr<const SolVendar::GameServer::InitCallResponse> initCall) {
        ConfigurationRow row{T::ConfigName, T::TypeName, T::ResourceName};
        row.Read = ConfigurationRows::ReaderOf<T>();
        std::shared_ptr<const void> record = co_await Execute(std::move(initCall), std::move(row));
        co_return std::static_pointer_cast<const T>(std::move(record));
    }

private:
    std::shared_ptr<SolVendar::IFileDownloader> m_downloader;
    Engine::ISettingsStore& m_settings;
};

} // namespace Client::Runtime
