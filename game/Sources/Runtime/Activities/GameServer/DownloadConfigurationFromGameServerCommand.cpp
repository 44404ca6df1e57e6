/*
 * Resolves one configuration row to a parsed record, from a file kept from an earlier run or from
 * a new download. The settings store links the runs: a URL and a path are kept per row key, and
 * the path counts only while the URL still equals the listed one. Failures handled here are logged
 * and end in a null record.
 */
#include "game/Sources/Runtime/Activities/GameServer/DownloadConfigurationFromGameServerCommand.h"

#include <filesystem>
#include <optional>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Io/AtomicFile.h"
#include "engine/Json/StrictJsonReading.h"
#include "packages/platform/Downloader/DownloadCache.h"

namespace Client::Runtime {

namespace {

// A server's file read as its row's record; a value of the wrong type fails the whole record
// (none, logged) instead of keeping a default.
std::shared_ptr<const void> ReadStrictly(const ConfigurationRow& row, const std::string& text) {
    try {
        // Strict reading is tied to this object's lifetime, so it has to be a named local that is
        // still alive while row.Read runs.
        const Engine::StrictJsonReading strict;
        return row.Read(text);
    } catch (const std::exception& error) {
        Engine::Log::Error("{}: {}", row.TypeName, error.what());
        return nullptr;
    }
}

} // namespace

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
    // A refused URL leaves before the settings are touched, so the pair stored earlier stays as it
    // was.
    if (!SolVendar::DownloadCache::IsServerUrl(*listed, "Fail to load " + std::string(row.TypeName))) co_return nullptr;
    std::optional<std::string> path;
    if (m_settings.GetString(urlKey) == *listed) {
        // A stored path is used only while it names a file of the download cache.
        std::string stored = m_settings.GetString(pathKey);
        // With an error code passed in, a missing or unreachable file gives false here instead of
        // throwing, and the download below takes over.
        std::error_code error;
        if (!stored.empty() && SolVendar::DownloadCache::Holds(*m_downloader, stored) &&
            std::filesystem::is_regular_file(stored, error))
            path = std::move(stored);
    }
    if (!path) path = co_await m_downloader->DownloadFile(*listed);

    std::shared_ptr<const void> record;
    if (path) {
        const Engine::FileReadResult file = Engine::AtomicFile::Read(*path);
        if (file.Ok()) record = ReadStrictly(row, file.content);
        // Null covers both a file that could not be read and content that the row's reader
        // refused.
        if (!record) {
            Engine::Log::Error("{}: the downloaded file \"{}\" cannot be read; it is fetched again at the next start",
                               row.TypeName, *path);
            SolVendar::DownloadCache::Discard(*m_downloader, *path);
            path.reset();
        }
    }
    // Both keys are written even after a failure. The URL then matches at the next run, but the
    // empty path fails the test above, which leads to a new download.
    m_settings.SetString(pathKey, path.value_or(std::string()));
    m_settings.SetString(urlKey, *listed);
    m_settings.Save();
    co_return record;
}

} // namespace Client::Runtime
