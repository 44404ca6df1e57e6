#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Net/WebRequest.h"
#include "engine/Tasks/Task.h"
#include "packages/assetbundles/AssetBundles/AssetBundleManifest.h"
#include "packages/assetbundles/AssetBundles/WebClientSource.h"

namespace SolVendar::AssetBundles {

// The bundles' manifests by bundle URL, kept in the lifetime store under StorageKey (read on
// first use, written whole after every change; an entry whose hash does not parse is unknown).
// - GetManifest: the cached entry, else DownloadManifest.
// - DownloadManifest: GET "<url>.manifest" (at most MaxManifestBytes); a failed request gives
//   none; a text ParseManifestText reads is stored and returned; a parse error goes to the
//   engine log and gives none.
// Main thread only; the owner outlives a download it started.
class AssetBundleManifestManager final {
public:
    static constexpr const char* StorageKey = "asset_bundle_manifest_cache";
    static constexpr std::size_t MaxManifestBytes = 64u * 1024u;

    AssetBundleManifestManager(WebClientSource web, Engine::WebRequestLimits limits);

    Engine::Task<std::optional<ManifestData>> GetManifest(std::string url);
    std::optional<ManifestData> GetManifestCached(std::string_view url);
    Engine::Task<std::optional<ManifestData>> DownloadManifest(std::string url);
    void ClearManifestData(std::string_view url);

private:
    std::map<std::string, ManifestData>& Cache();
    void Save();

    WebClientSource m_web;
    Engine::WebRequestLimits m_limits;
    std::optional<std::map<std::string, ManifestData>> m_cache;
};

} // namespace SolVendar::AssetBundles
