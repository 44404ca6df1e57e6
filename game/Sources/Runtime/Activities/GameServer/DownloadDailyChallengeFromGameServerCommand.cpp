/*
 * Finds the daily challenge for the current month in two passes through the same Download
 * template: first the list of events, then the levels of the event chosen from it. Each pass takes
 * its data either from a resource shipped with the game or from the server, depending on whether
 * the URL is absent, equal to the built-in one, or another. Settings keys and cache files are
 * shared between runs, so the order of checks, writes and saves in Download matters. An empty
 * result from either pass makes Execute return null.
 */
#include "game/Sources/Runtime/Activities/GameServer/DownloadDailyChallengeFromGameServerCommand.h"

#include <vector>

#include "engine/Core/Log.h"
#include "engine/Io/AtomicFile.h"
#include "engine/Json/Json.h"
#include "engine/Json/StrictJsonReading.h"
#include "engine/Storage/Resources.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Configuration/GameServerConfigurationConst.h"
#include "packages/platform/Downloader/DownloadCache.h"

namespace Client::Runtime {

namespace {

// A missing resource is logged here, while text that T::Parse refuses comes back empty without a
// message from this function.
template <typename T>
std::optional<T> ResourceConfiguration(const std::string& name) {
    const std::optional<std::string> text = Engine::Resources::LoadText(name);
    if (!text) {
        Engine::Log::Error("Failed to load JSON file: {}", name);
        return std::nullopt;
    }
    return T::Parse(*text);
}

// A server's file as T; a value of the wrong type fails it (none, logged).
template <typename T>
std::optional<T> ParseStrictly(const std::string& text) {
    try {
        // Has to outlive the T::Parse call, since strict reading lasts as long as this object.
        const Engine::StrictJsonReading strict;
        return T::Parse(text);
    } catch (const std::exception& error) {
        Engine::Log::Error("Daily challenge: {}", error.what());
        return std::nullopt;
    }
}

// ordered_json keeps the fields in the order they were added and dump() writes no indentation, so
// equal records give equal text. Download relies on this when it compares the text with the cache
// file.
template <typename T>
std::string CompactText(const T& record) {
    nlohmann::ordered_json json = record;
    return json.dump();
}

// The month (1-12) an event starts in: a time with a zone or offset taken in UTC, one
// without as written; none when the text cannot be parsed.
std::optional<int> StartMonth(const std::string& startTime) {
    const std::optional<Engine::DateTime> start = Engine::DateTime::TryParse(startTime);
    if (!start) return std::nullopt;
    // For example, 00:30 on 1 March at offset +02:00 is still February in UTC and gives 2; the
    // same text without an offset gives 3.
    const Engine::DateTime utc = start->Kind() == Engine::DateTimeKind::Local ? start->ToUniversalTime() : *start;
    return utc.Month();
}

} // namespace

// The parameters are taken by value because this is a coroutine: the copies live in its frame,
// whereas references could dangle after the co_await.
template <typename T>
Engine::Task<std::optional<T>> DownloadDailyChallengeFromGameServerCommand::Download(
    std::string key, std::optional<std::string> url, std::optional<std::string> builtInUrl, std::string cachedConfigurationName,
    std::string resourcesConfigurationName) {
    // Without a URL the resource is the whole answer; neither the cache file nor the settings are
    // touched.
    if (!url || url->empty()) co_return ResourceConfiguration<T>(resourcesConfigurationName);

    const std::filesystem::path cache = m_folder / cachedConfigurationName;
    std::optional<T> configuration;
    const Engine::FileReadResult cached = Engine::AtomicFile::Read(cache);
    if (cached.Ok()) {
        // This parsed copy serves to decide whether the block below must write the cache again.
        // For a server URL the returned record comes from the download.
        configuration = T::Parse(cached.content);
        if (!configuration)
            Engine::Log::Error("Daily challenge: the cache file \"{}\" cannot be read; it is written again", cache.string());
    }
    const std::string urlKey = key + "_url";
    const std::string pathKey = key + "_path";
    const bool builtIn = builtInUrl && *url == *builtInUrl;
    // A URL is stored under the key only once accepted: a refused one is never kept.
    const bool accepted = builtIn || SolVendar::DownloadCache::IsServerUrl(*url, "Daily challenge " + key);
    // Runs when the cache gave nothing usable, when no URL has been stored under this key yet, or
    // when the URL is the built-in one.
    if (!configuration || m_settings.GetString(urlKey).empty() || builtIn) {
        // A built-in URL always gives this resource's own content: the one cache file is
        // shared by every month and may hold another month's copy.
        std::optional<T> resource = ResourceConfiguration<T>(resourcesConfigurationName);
        if (resource) {
            const std::string text = CompactText(*resource);
            // The file is rewritten only when its text differs, which spares a write at most
            // starts.
            if (!cached.Ok() || cached.content != text) {
                std::error_code error;
                // The error code keeps a failure from throwing; a folder that could not be made
                // shows up as a failed write just below.
                std::filesystem::create_directories(m_folder, error);
                const Engine::FileWriteResult written = Engine::AtomicFile::Write(cache, text);
                if (!written) Engine::Log::Error("Daily challenge: \"{}\" could not be written: {}", cache.string(), written.error);
            }
            m_settings.SetString(pathKey, cache.string());
            if (accepted) m_settings.SetString(urlKey, *url);
            m_settings.Save();
            configuration = std::move(resource);
        } else {
            Engine::Log::Error("Failed to Deserialize JSON file: {}", resourcesConfigurationName);
            // Otherwise a copy read from the shared cache file, perhaps of another month, would be
            // returned as this one.
            if (builtIn) configuration.reset();
        }
    }
    if (builtIn) co_return configuration;
    if (!accepted) co_return std::nullopt;

    const std::optional<std::string> path = co_await m_downloader->DownloadFile(*url);
    // A failed download gives none, even if the cache or the resource was read successfully above.
    if (!path) co_return std::nullopt;
    // Checked before the file is opened, because the steps below may delete it or write over it.
    if (!SolVendar::DownloadCache::Holds(*m_downloader, *path)) {
        Engine::Log::Error("Daily challenge: \"{}\" is not a file of the download cache; it is not used", *path);
        co_return std::nullopt;
    }
    const Engine::FileReadResult file = Engine::AtomicFile::Read(*path);
    std::optional<T> record = file.Ok() ? ParseStrictly<T>(file.content) : std::nullopt;
    if (!record) {
        Engine::Log::Error("Daily challenge: the downloaded file \"{}\" cannot be read; it is fetched again at the next start", *path);
        SolVendar::DownloadCache::Discard(*m_downloader, *path);
        co_return std::nullopt;
    }
    // The file is replaced by the compact form of what was parsed. If that write fails it is only
    // logged, and the record in memory is still returned.
    const Engine::FileWriteResult written = Engine::AtomicFile::Write(*path, CompactText(*record));
    if (!written) Engine::Log::Error("Daily challenge: \"{}\" could not be written: {}", *path, written.error);
    m_settings.SetString(pathKey, *path);
    m_settings.SetString(urlKey, *url);
    m_settings.Save();
    co_return record;
}

// The template's body is in this source file, so callers elsewhere can link only to the types
// instantiated here.
template Engine::Task<std::optional<DailyChallengeConfigurationEventList>>
DownloadDailyChallengeFromGameServerCommand::Download<DailyChallengeConfigurationEventList>(
    std::string, std::optional<std::string>, std::optional<std::string>, std::string, std::string);
template Engine::Task<std::optional<DailyChallengeConfiguration>>
DownloadDailyChallengeFromGameServerCommand::Download<DailyChallengeConfiguration>(std::string, std::optional<std::string>,
                                                                                   std::optional<std::string>, std::string,
                                                                                   std::string);

Engine::Task<std::shared_ptr<const DailyChallengeConfiguration>> DownloadDailyChallengeFromGameServerCommand::Execute(
    std::shared_ptr<const SolVendar::GameServer::InitCallResponse> initCall, std::string key,
    std::shared_ptr<const GameServerConfigurationURLs> urls) {
    // With no response the URL is empty, and Download then gives the event list from the
    // resources.
    const std::optional<std::string> url = initCall ? initCall->ConfigUrl(key) : std::nullopt;
    // Arguments are made before the co_await: g++ 12 may destroy a conditional's temporary
    // twice inside one.
    std::optional<std::string> eventsBuiltInUrl;
    if (urls) eventsBuiltInUrl = urls->DailyChallengeEvents;
    const std::optional<DailyChallengeConfigurationEventList> events = co_await Download<DailyChallengeConfigurationEventList>(
        key, url, std::move(eventsBuiltInUrl), EventsCacheName, EventsResourceName);

    // Read once, so that the event, the settings key, the built-in URL and the resource name agree
    // even if the month changes during the second download.
    const int month = Engine::DateTime::Now().Month();
    // Points into `events`, which must therefore stay alive and unchanged until the last use of
    // `chosen`.
    const DailyChallengeConfigurationEvent* chosen = nullptr;
    if (events) {
        for (const DailyChallengeConfigurationEvent& event : events->Events) {
            const std::optional<int> start = StartMonth(event.StartTime);
            if (!start) {
                Engine::Log::Error("Daily challenge: the start \"{}\" of event {} cannot be read; the event is skipped",
                                   event.StartTime, event.Id);
                continue;
            }
            // Only the month is compared, not the year. With >= a later event wins a tie:
            // priorities 2, 5, 5 choose the third.
            if (*start == month && (!chosen || event.Priority >= chosen->Priority)) chosen = &event;
        }
    }
    // Reached both when the list could not be had and when no event starts this month.
    if (!chosen) {
        Engine::Log::Info("No Daily challenge config!");
        co_return nullptr;
    }
    // The number is appended without padding, so March adds 3. Each month thus has its own
    // settings entries, although the cache file is shared.
    std::string monthKey(GameServerConfigurationConst::DailyChallengeMonthKey);
    monthKey.append(std::to_string(month));
    std::optional<std::string> builtInUrl;
    // A month missing from the table leaves builtInUrl empty, and Download then treats the event's
    // URL as a server one.
    if (urls)
        if (const auto it = urls->DailyChallengeConfigurations.find(month); it != urls->DailyChallengeConfigurations.end())
            builtInUrl = it->second;
    const int eventId = chosen->Id;
    std::optional<DailyChallengeConfiguration> configuration = co_await Download<DailyChallengeConfiguration>(
        std::move(monthKey), chosen->DailyChallengeLevelsUrl, std::move(builtInUrl), MonthCacheName,
        DailyChallengeConfiguration::MonthResourceName(month));
    if (!configuration) co_return nullptr;
    // Set after Download has done its writing, so the id goes only into the returned record and
    // not into the files on disk.
    configuration->GameServerVariantId = eventId;
    co_return std::make_shared<const DailyChallengeConfiguration>(std::move(*configuration));
}

} // namespace Client::Runtime
