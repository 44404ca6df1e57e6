#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/Core/Log.h"
#include "engine/Tasks/Task.h"
#include "packages/platform/Downloader/DownloadCache.h"
#include "packages/platform/Downloader/IFileDownloader.h"
#include "packages/platform/GameServer/GameServer.h"
#include "packages/platform/Json/JSON.h"
#include "packages/platform/Logging/Logger.h"

namespace SolVendar::Configs {

// A record read from the file the download cache holds for a URL named by the init answer's
// "configs" section `sectionName`.
// - CurrentUrl: the URL stored under "SVD_InitSectionConfigProvider_<section>", else the
//   default URL (none: no URL).
// - Config reads the cache file of CurrentUrl (JSON::DeserializeFromFile, T's default when it
//   is missing or unreadable) only when the URL changed since the last read.
// - After every init call (only those completing after construction): a URL other than the
//   current one is downloaded; once that succeeds it is stored and ConfigUpdated raised, so
//   the next read takes the new file. A failed download changes nothing (the next init call
//   tries again); an answer that names no URL for the section, or one that is no web address
//   (logged), keeps the current one.
// Dispose (or destruction) drops the subscription; a download then still running is ignored.
template <typename T>
class InitSectionConfigProvider final : public IConfigProvider<T> {
public:
    static constexpr const char* PrefsKeyPrefix = "SVD_InitSectionConfigProvider_";

    InitSectionConfigProvider(std::string sectionName, std::optional<std::string> defaultUrl,
                              GameServer::GameServer& server, std::shared_ptr<IFileDownloader> downloader)
        : m_sectionName(std::move(sectionName)), m_defaultUrl(std::move(defaultUrl)),
          m_prefsKey(PrefsKeyPrefix + m_sectionName), m_settings(server.Settings()), m_downloader(std::move(downloader)) {
        if (!m_downloader) throw Engine::ArgumentNullError("An init-section provider needs a download cache.");
        m_connection = server.InitCallCompleted.Connect(
            [this](const GameServer::InitCallResponse& response) { OnInitCall(response.ConfigUrl(m_sectionName)).Forget(); });
    }
    ~InitSectionConfigProvider() override { *m_alive = false; }

    std::optional<std::string> CurrentUrl() const {
        if (m_settings.HasKey(m_prefsKey)) return m_settings.GetString(m_prefsKey);
        return m_defaultUrl;
    }

    const T& Config() override {
        std::optional<std::string> url = CurrentUrl();
        if (m_loaded && url == m_loadedUrl) return m_config;
        T read{};
        if (url) {
            try {
                read = JSON::DeserializeFromFile<T>(m_downloader->LocalFilenameForUrl(*url), T{});
            } catch (...) {
                Logger::LogError("[SVDSDK] The configuration \"{}\" has no cache file for \"{}\"", m_sectionName, *url);
                Engine::Log::Exception(std::current_exception());
            }
        }
        m_config = std::move(read);
        m_loadedUrl = std::move(url);
        m_loaded = true;
        return m_config;
    }

    void Dispose() {
        m_connection.Disconnect();
        *m_alive = false;
    }

    const std::string& PrefsKey() const noexcept { return m_prefsKey; }

private:
    Engine::Task<> OnInitCall(std::optional<std::string> url) {
        const std::shared_ptr<bool> alive = m_alive;
        const std::string section = m_sectionName;
        try {
            if (!url || url == CurrentUrl()) co_return;
            if (!DownloadCache::IsServerUrl(*url, "[SVDSDK] The configuration " + section)) co_return;
            const std::shared_ptr<IFileDownloader> downloader = m_downloader;
            const std::optional<std::string> path = co_await downloader->DownloadFile(*url);
            if (!*alive || !path || path->empty()) co_return;
            m_settings.SetString(m_prefsKey, *url);
            m_settings.Save();
            this->ConfigUpdated.Invoke();
        } catch (...) {
            Logger::LogError("[SVDSDK] The configuration \"{}\" could not be updated", section);
            Engine::Log::Exception(std::current_exception());
        }
    }

    std::string m_sectionName;
    std::optional<std::string> m_defaultUrl;
    std::string m_prefsKey;
    Engine::ISettingsStore& m_settings;
    std::shared_ptr<IFileDownloader> m_downloader;
    T m_config{};
    std::optional<std::string> m_loadedUrl;
    bool m_loaded = false;
    Engine::Connection m_connection;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace SolVendar::Configs
