/*
 * Downloads bundles one at a time into the engine's cache and opens them from there. A load
 * request finds or makes the URL's entry in m_loadedBundles and puts it in m_queue; RunQueue then
 * takes entries from the front through Download, which records progress and outcome in the entry
 * and completes its task. The map and the queue share the same entry objects, so progress and
 * failure can be read by URL at any moment. Opening a bundle is a separate, synchronous step that
 * needs the file and, for a downloaded bundle, a cached manifest.
 */
#include "packages/assetbundles/AssetBundles/AssetBundleLoader.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <system_error>

#include "engine/App/Application.h"
#include "engine/App/Runtime.h"
#include "engine/Assets/AssetBundle.h"
#include "engine/Assets/AssetBundleWebRequest.h"
#include "engine/Assets/Hash128.h"
#include "engine/Net/WebClient.h"
#include "engine/Storage/Resources.h"
#include "engine/Tasks/Delay.h"
#include "engine/Time/Clock.h"
#include "packages/assetbundles/AssetBundles/AssetBundleEvents.h"
#include "packages/platform/Logging/Logger.h"

namespace SolVendar::AssetBundles {
namespace {

// A wait that ends in the next frame's dispatcher drain.
Engine::Task<> NextFrame() { return Engine::Delay(std::chrono::milliseconds(1)); }

// Uses the monotonic clock, so a change of the system time does not distort it. The cast
// truncates: 1.9 ms gives 1.
std::int64_t MillisecondsSince(std::chrono::nanoseconds start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Engine::Clock::Get().Monotonic() - start).count();
}

} // namespace

AssetBundleLoader::AssetBundleLoader(AssetBundleLoaderOptions options)
    : m_options(std::move(options)), m_manifests(m_options.web, m_options.limits) {}

Engine::AssetBundleCache AssetBundleLoader::Cache() const {
    return m_options.cache ? *m_options.cache : Engine::AssetBundleCache::InPersistentData();
}

// Takes the text after the last slash: "a/b/map" gives "map", "map" stays whole and "a/b/" gives
// an empty name. Nothing else is cut off, so a query would stay in the name. URLs with the same
// last segment share one cache name.
std::string AssetBundleLoader::GetBundleNameFromUrl(std::string_view url) {
    const std::size_t slash = url.rfind('/');
    return std::string(slash == std::string_view::npos ? url : url.substr(slash + 1));
}

// Has three answers: no value for a URL without the scheme, an empty path for a shipped URL whose
// path is refused, and otherwise the file's path. Callers must tell the first two apart, because
// an empty path still means "shipped" and must not lead to a download.
std::optional<std::filesystem::path> AssetBundleLoader::ShippedPath(std::string_view url) const {
    const std::string_view scheme = ResourcesScheme;
    // substr clips at the end of the text, so a URL shorter than the scheme simply compares
    // unequal.
    if (url.substr(0, scheme.size()) != scheme) return std::nullopt;
    const std::string_view path = url.substr(scheme.size());
    // The configuration is outside data: a shipped path never leaves the resources folder.
    if (!Engine::Resources::IsValidName(path)) return std::filesystem::path();
    const std::filesystem::path resources =
        m_options.resourcesPath.empty() ? Engine::Runtime::Current().App().ResourcesPath() : m_options.resourcesPath;
    return resources / std::string(path);
}

// Answers without a download. A shipped bundle needs only its file; a downloaded one needs a
// cached manifest with a parsable hash and that exact version in the cache, so another version of
// the same name does not count.
bool AssetBundleLoader::IsBundleCached(std::string_view url) {
    if (const auto shipped = ShippedPath(url)) {
        // With the error code argument, a file system error reads as "not a file" instead of
        // throwing.
        std::error_code code;
        return !shipped->empty() && std::filesystem::is_regular_file(*shipped, code);
    }
    const auto manifest = m_manifests.GetManifestCached(url);
    if (!manifest) return false;
    const auto hash = Engine::Hash128::Parse(manifest->Hash);
    return hash && Cache().IsCached(GetBundleNameFromUrl(url), *hash);
}

// A URL that has no entry counts as not failed; false therefore does not mean that the bundle was
// loaded.
bool AssetBundleLoader::IsBundleFailed(std::string_view url) const {
    const auto it = m_loadedBundles.find(url);
    return it != m_loadedBundles.end() && it->second->IsFailed;
}

float AssetBundleLoader::BundleProgress(std::string_view url) const {
    const auto it = m_loadedBundles.find(url);
    return it == m_loadedBundles.end() ? 0.0f : it->second->Progress;
}

std::vector<std::string> AssetBundleLoader::QueuedUrls() const {
    std::vector<std::string> urls;
    for (const auto& entry : m_queue) urls.push_back(entry->Url);
    return urls;
}

// Compares by address, not by URL, since a fresh entry can have replaced an older one for the same
// URL.
bool AssetBundleLoader::IsQueued(const BundleInfo& entry) const {
    return std::any_of(m_queue.begin(), m_queue.end(), [&entry](const auto& queued) { return queued.get() == &entry; });
}

// The result is true even after a failure, so callers must ask IsBundleFailed for the outcome.
// While an attempt is pending, further calls get the same entry and thus the same completion.
Engine::Task<bool> AssetBundleLoader::LoadAssetBundleToCache(std::string url) {
    if (IsBundleCached(url)) return Engine::Task<bool>::FromResult(true);
    // This is a reference to the map's slot: a new key starts as null, and the assignment below
    // stores the fresh entry in the map.
    auto& entry = m_loadedBundles[url];
    // An ended attempt whose version is no longer the cached one gets a fresh entry too: its
    // completed task would tell the caller it was done before anything was downloaded.
    if (!entry || entry->IsFailed || entry->LoadedToCache.Task().IsCompleted()) {
        entry = std::make_shared<BundleInfo>();
        entry->Name = GetBundleNameFromUrl(url);
        entry->Url = url;
    }
    // Taken before the entry is failed or queued, so the caller holds the task of this very
    // attempt.
    Engine::Task<bool> task = entry->LoadedToCache.Task();
    if (ShippedPath(url)) {
        // A shipped bundle whose file is missing cannot be fetched.
        Fail(*entry, "The shipped bundle's file is missing", std::nullopt);
        entry->LoadedToCache.TrySetResult(true);
        return task;
    }
    // An unfinished entry that ClearQueue dropped is queued again here as the same object, so
    // those who already wait on it are still served.
    Enqueue(entry);
    return task;
}

void AssetBundleLoader::Enqueue(const std::shared_ptr<BundleInfo>& entry) {
    if (std::any_of(m_queue.begin(), m_queue.end(), [&entry](const auto& queued) { return queued->Url == entry->Url; })) return;
    if (Logger::IsEnabled(LogLevel::Info))
        Logger::Log("[SVDSDK][AssetBundles] Enqueuing asset bundle \"{}\" to download queue. Queue count: {}", entry->Url, m_queue.size());
    m_queue.push_back(entry);
    // The running entry stays in the queue until it ends, so a size of 1 after the push means that
    // no download is in progress and a worker must be started. With a larger size the existing
    // worker will reach the entry; starting another would run two downloads at once.
    if (m_queue.size() == 1) RunQueue(shared_from_this()).Forget();
}

Engine::Task<> AssetBundleLoader::RunQueue(std::shared_ptr<AssetBundleLoader> self) {
    while (!self->m_queue.empty()) {
        // The front is read but not removed. That keeps its URL visible to Enqueue's duplicate
        // check and reserves index 0 for the running download, which ClearQueue and
        // SetHighPriority both rely on.
        const std::shared_ptr<BundleInfo> entry = self->m_queue.front();
        std::string failure;
        try {
            co_await self->Download(entry);
        } catch (const std::exception& error) {
            failure = error.what();
        } catch (...) {
            failure = "unknown error";
        }
        if (!failure.empty()) {
            Logger::LogError("[SVDSDK][AssetBundles] Unexpected error while loading asset bundle \"{}\": {}", entry->Url, failure);
            // The flag is set before the task completes, so whoever resumes on it already sees the
            // failure. TrySetResult tolerates an entry that Download had completed before it
            // threw.
            entry->IsFailed = true;
            entry->LoadedToCache.TrySetResult(true);
        }
        const auto at = std::find(self->m_queue.begin(), self->m_queue.end(), entry);
        if (at != self->m_queue.end()) self->m_queue.erase(at);
    }
}

// Marks and reports the failure but leaves LoadedToCache open; the caller completes it afterwards,
// so that waiters find IsFailed set. A missing time is reported as "0", not as the empty text of a
// start event.
void AssetBundleLoader::Fail(BundleInfo& entry, std::string_view error, std::optional<std::int64_t> milliseconds) {
    entry.IsFailed = true;
    AssetBundleEvents::Load("fail", entry.Url, Cache().SizeBytes(), error, milliseconds.value_or(0));
}

Engine::Task<> AssetBundleLoader::Download(std::shared_ptr<BundleInfo> entry) {
    Logger::Log("[SVDSDK][AssetBundles] Starting to load asset bundle content \"{}\"", entry->Url);
    const Engine::AssetBundleCache cache = Cache();
    AssetBundleEvents::Load("start", entry->Url, cache.SizeBytes(), std::nullopt, std::nullopt);
    // Checked before the manifest is requested, so a refused name costs no network traffic.
    if (!Engine::AssetBundleCache::IsValidName(entry->Name)) {
        Logger::LogError("[SVDSDK][AssetBundles] Invalid bundle name \"{}\" of asset bundle \"{}\"", entry->Name, entry->Url);
        Fail(*entry, "Invalid bundle name", 0);
        entry->LoadedToCache.TrySetResult(true);
        co_return;
    }
    const std::optional<ManifestData> manifest = co_await m_manifests.GetManifest(entry->Url);
    // A missing manifest and an unparsable hash both end in an empty value and take the same
    // failure path, since the cache version cannot be named without a hash.
    const auto hash = manifest ? Engine::Hash128::Parse(manifest->Hash) : std::nullopt;
    if (!hash) {
        Logger::LogError("[SVDSDK][AssetBundles] Failed to load manifest for asset bundle \"{}\"", entry->Url);
        Fail(*entry, "Failed to load manifest", 0);
        entry->LoadedToCache.TrySetResult(true);
        co_return;
    }
    Logger::Log("[SVDSDK][AssetBundles] Starting to load asset bundle data \"{}\" hash: {} crc: {}", entry->Url, manifest->Hash, manifest->CRC);
    std::shared_ptr<Engine::WebClient> web = WebClientOf(m_options.web);
    // The weak pointer lets the polling loop notice that the client is gone without keeping it
    // alive.
    const std::weak_ptr<Engine::WebClient> client = web;
    auto request = Engine::AssetBundleWebRequest::Get(*web, entry->Url, cache, entry->Name, *hash, manifest->CRC);
    web.reset(); // not kept while the transfer runs: closing the client ends it
    // Works on a copy, so the lifted limits apply to this transfer and the manifest requests keep
    // the configured ones. The size limit becomes the largest file the engine accepts for a
    // bundle.
    Engine::WebRequestLimits limits = m_options.limits;
    limits.totalTimeout = std::chrono::milliseconds(0);
    limits.maxAnswerBytes = static_cast<std::size_t>(Engine::AssetBundle::MaxFileBytes);
    request->SetLimits(limits);
    const std::chrono::nanoseconds start = Engine::Clock::Get().Monotonic();
    request->SendWebRequest();
    while (!request->IsDone()) {
        // Tested in each round, so that a closed client fails the entry and lets the queue go on
        // instead of leaving the loop to poll.
        if (client.expired()) {
            Logger::LogError("[SVDSDK][AssetBundles] Failed to load asset bundle data \"{}\" error: the web client closed", entry->Url);
            Fail(*entry, "the web client closed", MillisecondsSince(start));
            entry->LoadedToCache.TrySetResult(true);
            co_return;
        }
        entry->Progress = request->DownloadProgress();
        co_await NextFrame();
    }
    const Engine::WebResult result = request->Result();
    // Every result other than a connection or protocol error counts as fully transferred, even if
    // Error() is set and the entry fails below.
    if (result != Engine::WebResult::ConnectionError && result != Engine::WebResult::ProtocolError) entry->Progress = 1.0f;
    const std::int64_t elapsed = MillisecondsSince(start);
    if (request->Error().empty()) {
        // Runs only on success, so a failed attempt does not clear the versions already on disk.
        cache.ClearOtherCachedVersions(entry->Name, *hash);
        // The log shows seconds and the event milliseconds: 2500 is logged as 2.5.
        Logger::Log("[SVDSDK][AssetBundles] Successfully loaded asset bundle data \"{}\" in {} seconds", entry->Url,
                    static_cast<float>(elapsed) / 1000.0f);
        AssetBundleEvents::Load("complete", entry->Url, cache.SizeBytes(), std::nullopt, elapsed);
    } else {
        Logger::LogError("[SVDSDK][AssetBundles] Failed to load asset bundle data \"{}\" error: {} result: {}", entry->Url, request->Error(),
                         Engine::ToString(result));
        Fail(*entry, request->Error(), elapsed);
    }
    entry->LoadedToCache.TrySetResult(true);
}

// An empty path means that there is no usable location: a refused shipped path, no cached
// manifest, a bad hash, or no path from the cache.
std::filesystem::path AssetBundleLoader::CachePathOf(std::string_view url) {
    if (const auto shipped = ShippedPath(url)) return *shipped;
    const auto manifest = m_manifests.GetManifestCached(url);
    const auto hash = manifest ? Engine::Hash128::Parse(manifest->Hash) : std::nullopt;
    const auto path = hash ? Cache().PathOf(GetBundleNameFromUrl(url), *hash) : std::nullopt;
    return path.value_or(std::filesystem::path());
}

// Opens the bundle synchronously and does not download; null means not cached or not loadable.
std::shared_ptr<Engine::AssetBundle> AssetBundleLoader::LoadCachedAssetBundle(std::string_view url) {
    auto found = m_loadedBundles.find(url);
    // IsLoaded is tested because the entry may still hold a bundle that was unloaded since.
    if (found != m_loadedBundles.end() && found->second->AssetBundle && found->second->AssetBundle->IsLoaded())
        return found->second->AssetBundle;
    if (!IsBundleCached(url)) return nullptr;
    // A bundle cached by an earlier run has no entry yet, as LoadAssetBundleToCache returns early
    // for it.
    if (found == m_loadedBundles.end()) {
        auto entry = std::make_shared<BundleInfo>();
        entry->Name = GetBundleNameFromUrl(url);
        entry->Url = std::string(url);
        found = m_loadedBundles.emplace(std::string(url), std::move(entry)).first;
    }
    BundleInfo& entry = *found->second;
    entry.Progress = 1.0f;
    // The bundle is known to be cached here, so anyone still waiting for its download is released;
    // on a completed entry this changes nothing.
    entry.LoadedToCache.TrySetResult(true);
    // A shipped bundle has no manifest, so 0 is passed as its CRC.
    const std::uint32_t crc = ShippedPath(url) ? 0 : m_manifests.GetManifestCached(url).value_or(ManifestData{}).CRC;
    const std::filesystem::path path = CachePathOf(url);
    std::string reason;
    std::string message;
    std::error_code code;
    // The file is looked up again so that a missing file and a file that does not load are
    // reported with different reasons.
    if (std::filesystem::is_regular_file(path, code)) {
        // The lookup goes by name, so a bundle opened through another URL with the same last
        // segment is found too.
        if (const auto previous = Engine::AssetBundle::FindLoaded(entry.Name)) {
            Logger::LogError("[SVDSDK][AssetBundles] Asset bundle \"{}\" was previously loaded, unloading silently", entry.Name);
            previous->Unload(false);
        }
        if (auto bundle = Engine::AssetBundle::LoadFromFile(path, crc)) {
            entry.AssetBundle = bundle;
            return bundle;
        }
        reason = "AssetBundle.LoadFromFile";
        message = "[SVDSDK][AssetBundles] Failed to load asset bundle \"" + entry.Name + "\" from file at path: \"" + path.string() + "\"";
    } else {
        reason = "File.Exists";
        message = "[SVDSDK][AssetBundles] Failed to find cached asset bundle \"" + entry.Name + "\" at path: \"" + path.string() + "\"";
    }
    Logger::LogError(message);
    AssetBundleEvents::LoadCachedFailed(path.string(), crc, reason);
    return nullptr;
}

// With A, B, C queued, A stays and B, C are returned. Their tasks are still open, so the caller
// must queue them again or pass them to EndUnqueued, or their waiters would hang.
std::vector<std::shared_ptr<AssetBundleLoader::BundleInfo>> AssetBundleLoader::ClearQueue() {
    Logger::Log("[SVDSDK][AssetBundles] Clear loading queue");
    if (m_queue.size() <= 1) return {};
    std::vector<std::shared_ptr<BundleInfo>> dropped(m_queue.begin() + 1, m_queue.end());
    m_queue.resize(1);
    return dropped;
}

void AssetBundleLoader::EndUnqueued(const std::shared_ptr<BundleInfo>& entry) {
    // Leaves alone an entry that is queued again, because the worker will complete it, and one
    // that has already ended.
    if (!entry || IsQueued(*entry) || entry->LoadedToCache.Task().IsCompleted()) return;
    if (!IsBundleCached(entry->Url)) Fail(*entry, "The bundle left the configuration", std::nullopt);
    entry->LoadedToCache.TrySetResult(true);
}

void AssetBundleLoader::SetHighPriority(std::string_view url) {
    const auto at = std::find_if(m_queue.begin(), m_queue.end(), [url](const auto& entry) { return entry->Url == url; });
    // Index 0 is the running download and index 1 is already next, so neither needs a move.
    if (at == m_queue.end() || at - m_queue.begin() < 2) return;
    // With A, B, C, D queued and D chosen, the order becomes A, D, B, C. Of several calls in a
    // row, the last one ends up next in line.
    std::rotate(m_queue.begin() + 1, at, at + 1);
}

void AssetBundleLoader::DeleteBundle(std::string_view url) {
    if (ShippedPath(url) || !IsBundleCached(url)) return;
    const Engine::AssetBundleCache cache = Cache();
    const bool cleared = cache.ClearAllCachedVersions(GetBundleNameFromUrl(url));
    // The manifest goes only after the files did. If clearing fails it stays, so IsBundleCached
    // can still find the bundle and a later delete can try again.
    if (cleared) m_manifests.ClearManifestData(url);
    AssetBundleEvents::Delete(cleared ? "complete" : "fail", url, cache.SizeBytes());
}

} // namespace SolVendar::AssetBundles
