#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/Storage/ISettingsStore.h"
#include "engine/Tasks/Task.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeConfiguration.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeConfigurationEventList.h"
#include "game/Sources/Runtime/Configuration/GameServerConfigurationURLs.h"
#include "packages/platform/Downloader/IFileDownloader.h"
#include "packages/platform/GameServer/InitCallResponse.h"

namespace Client::Runtime {

// The month's daily-challenge configuration: the event list (the init call's "dc_events"
// URL), the event of the current local month with the greatest priority (the later one on
// a tie; an event whose start cannot be parsed is skipped with a log), then that event's
// month configuration stamped with the event's id. "No Daily challenge config!" and none
// when no event starts in the month. The month is the local month of the clock.
//
// Each of the two files goes through Download: no URL gives the built-in resource; a URL
// equal to its built-in URL gives the built-in content without network (for a month, that
// month's own, rewriting the shared cache file when it holds another); any other URL goes
// through the download cache and is stored back compact, with "<key>_url" and "<key>_path".
// A cache file that cannot be read counts as missing and is rewritten from the resource.
class DownloadDailyChallengeFromGameServerCommand final {
public:
    static constexpr const char* EventsCacheName = "DailyChallengeEventsConfiguration.json";
    static constexpr const char* MonthCacheName = "DailyChallengeMonthConfiguration.json";
    static constexpr const char* EventsResourceName = "DailyChallengeEvents";

    DownloadDailyChallengeFromGameServerCommand(std::shared_ptr<SolVendar::IFileDownloader> downloader,
                                               Engine::ISettingsStore& settings, std::filesystem::path persistentDataPath)
        : m_downloader(std::move(downloader)), m_settings(settings), m_folder(std::move(persistentDataPath)) {}

    // The command must outlive the task. `urls` may be null (no built-in URLs).
    Engine::Task<std::shared_ptr<const DailyChallengeConfiguration>> Execute(
        std::shared_ptr<const SolVendar::GameServer::InitCallResponse> initCall, std::string key,
        std::shared_ptr<const GameServerConfigurationURLs> urls);

    template <typename T>
    Engine::Task<std::optional<T>> Download(std::string key, std::optional<std::string> url,
                                            std::optional<std::string> builtInUrl, std::string cachedConfigurationName,
                                            std::string resourcesConfigurationName);

private:
    std::shared_ptr<SolVendar::IFileDownloader> m_downloader;
    Engine::ISettingsStore& m_settings;
    std::filesystem::path m_folder;
};

} // namespace Client::Runtime
