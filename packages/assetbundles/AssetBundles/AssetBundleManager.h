#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Json/Json.h"
#include "engine/Tasks/Task.h"

namespace Engine {
class AssetBundle;
} // namespace Engine

namespace SolVendar {
class IFileDownloader;
} // namespace SolVendar

namespace SolVendar::GameServer {
class GameServer;
struct InitCallResponse;
} // namespace SolVendar::GameServer

namespace SolVendar::AssetBundles {

// The asset-bundle service: the start-up's flags and the bundles of Config (bundle id -> URL).
// - Init reads the lifetime store's "persistent_asset_bundles" (a list of texts, default
//   empty) into PersistentBundleIds, merges "asset_bundle_config" (an object, default empty)
//   into Config, and subscribes to the game server's InitCallCompleted. It catches nothing.
// - A URL is "http(s)://..." (fetched through the download cache, whose file is the bundle's
//   cached copy) or "resources://<path>" (a bundle shipped in the resources folder, always
//   cached; no segment may be empty, "." or ".."). Config starts with the shipped first
//   chapter, "forest_island_30".
// - IsBundleCached: false with the error "[SVDSDK][AssetBundles] Bundle id "<id>" is not
//   present in config" for an empty id, one missing from Config or one whose URL is neither
//   kind; otherwise whether its file is there.
// - LoadCachedAssetBundle: logs "[SVDSDK][AssetBundles] Loading cached asset bundle with id
//   "<id>""; null for an id without a usable URL; otherwise a loaded bundle named <id> is
//   unloaded (its loaded assets kept) and the cached file loaded; a failed load is logged and
//   gives null.
// - LoadAssetBundle: null for an id without a usable URL; otherwise "[SVDSDK][AssetBundles]
//   Downloading asset bundle with id "<id>"", the download (none: null), then
//   LoadCachedAssetBundle.
// Main thread only.
class AssetBundleManager {
public:
    static constexpr const char* PersistentBundlesKey = "persistent_asset_bundles";
    static constexpr const char* ConfigKey = "asset_bundle_config";
    static constexpr const char* ResourcesScheme = "resources://";
    static constexpr const char* ShippedFirstChapterId = "forest_island_30";
    static constexpr const char* ShippedFirstChapterUrl = "resources://AssetBundles/Android/forest_island_30";

    AssetBundleManager();
    virtual ~AssetBundleManager() = default;
    AssetBundleManager(const AssetBundleManager&) = delete;
    AssetBundleManager& operator=(const AssetBundleManager&) = delete;

    // Takes the client it subscribes to: the platform facade sits above this package.
    void Init(GameServer::GameServer& gameServer);

    bool IsBundleCached(std::string_view assetBundleId);
    std::shared_ptr<Engine::AssetBundle> LoadCachedAssetBundle(std::string_view assetBundleId);
    Engine::Task<std::shared_ptr<Engine::AssetBundle>> LoadAssetBundle(std::string assetBundleId);

    // Null: the application's download cache; empty: the current runtime's resources folder.
    void SetDownloader(std::shared_ptr<IFileDownloader> downloader) { m_downloader = std::move(downloader); }
    void SetResourcesPath(std::filesystem::path path) { m_resourcesPath = std::move(path); }

    std::set<std::string> PersistentBundleIds;
    Engine::Json Config = Engine::Json::object();
    std::set<std::string> PriorityBundleIds;
    bool AutoDownload = true;
    int InitCallsSeen() const noexcept { return m_initCallsSeen; }

protected:
    virtual void OnInitCallCompleted(const GameServer::InitCallResponse& response);

private:
    struct Source {
        std::string url;
        std::optional<std::filesystem::path> shipped; // set for a resources:// URL
    };
    // None (and the "not present" error) for an id without a usable URL.
    std::optional<Source> SourceOf(std::string_view id) const;
    IFileDownloader& Downloader() const;
    std::filesystem::path ResourcesPath() const;

    std::shared_ptr<IFileDownloader> m_downloader;
    std::filesystem::path m_resourcesPath;
    Engine::Connection m_initCallConnection;
    int m_initCallsSeen = 0;
};

} // namespace SolVendar::AssetBundles
