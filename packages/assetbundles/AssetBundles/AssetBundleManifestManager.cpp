/*
 * Answers which CRC and hash belong to a bundle URL, from a stored map or else from the network.
 * Lookups, inserts and removals all go through Cache(), which loads the map on first use, and each
 * change is followed by Save(). A download changes the map only once its text has parsed, so a
 * failed one leaves an earlier entry in place.
 */
#include "packages/assetbundles/AssetBundles/AssetBundleManifestManager.h"

#include <memory>

#include "engine/Assets/Hash128.h"
#include "engine/Core/Log.h"
#include "engine/Net/WebClient.h"
#include "packages/platform/Storage/Storage.h"

namespace SolVendar::AssetBundles {

AssetBundleManifestManager::AssetBundleManifestManager(WebClientSource web, Engine::WebRequestLimits limits)
    : m_web(std::move(web)), m_limits(limits) {
    // Replaces whatever answer size the caller's limits carried.
    m_limits.maxAnswerBytes = MaxManifestBytes;
}

std::map<std::string, ManifestData>& AssetBundleManifestManager::Cache() {
    if (!m_cache) m_cache = Storage::Lifetime().Load(StorageKey, std::map<std::string, ManifestData>{});
    return *m_cache;
}

void AssetBundleManifestManager::Save() { Storage::Lifetime().Save(StorageKey, Cache()); }

std::optional<ManifestData> AssetBundleManifestManager::GetManifestCached(std::string_view url) {
    const auto& cache = Cache();
    const auto it = cache.find(std::string(url));
    // An entry with an unreadable hash counts as missing, so GetManifest downloads it again and
    // the good result overwrites it.
    if (it == cache.end() || !Engine::Hash128::Parse(it->second.Hash)) return std::nullopt;
    return it->second;
}

// The URL is taken by value so that the coroutine owns it across the wait. Calls for one URL that
// overlap before the first is stored each send their own request.
Engine::Task<std::optional<ManifestData>> AssetBundleManifestManager::GetManifest(std::string url) {
    if (auto cached = GetManifestCached(url)) co_return cached;
    co_return co_await DownloadManifest(std::move(url));
}

Engine::Task<std::optional<ManifestData>> AssetBundleManifestManager::DownloadManifest(std::string url) {
    Engine::WebRequest request;
    request.url = url + ".manifest";
    request.limits = m_limits;
    // The client is not kept while the answer is awaited: closing it ends the request.
    Engine::Task<Engine::WebResponse> sent = WebClientOf(m_web)->SendAsync(std::move(request));
    const Engine::WebResponse response = co_await sent;
    if (response.result == Engine::WebResult::ConnectionError || response.result == Engine::WebResult::ProtocolError ||
        response.cancelled)
        co_return std::nullopt;
    std::string error;
    std::optional<ManifestData> data = ParseManifestText(response.body, error);
    if (!data) {
        // An empty error means the text lacked its "CRC:" or "Hash:" mark, which ends without a
        // log line.
        if (!error.empty()) Engine::Log::Error("Asset bundle manifest '{}.manifest': {}", url, error);
        co_return std::nullopt;
    }
    Cache()[url] = *data;
    Save();
    co_return data;
}

void AssetBundleManifestManager::ClearManifestData(std::string_view url) {
    if (Cache().erase(std::string(url)) > 0) Save();
}

} // namespace SolVendar::AssetBundles
