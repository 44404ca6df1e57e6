#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Tasks/CancellationToken.h"
#include "engine/Tasks/Task.h"
#include "packages/assetbundles/AssetBundles/AssetBundleLoader.h"
#include "packages/assetbundles/AssetBundles/Internal/AssetBundleConfig.h"

namespace Engine {
class AssetBundle;
} // namespace Engine

namespace SolVendar::GameServer {
class GameServer;
struct InitCallResponse;
} // namespace SolVendar::GameServer

namespace SolVendar::RemoteConfig {
class RemoteConfig;
} // namespace SolVendar::RemoteConfig

namespace SolVendar::AssetBundles {

// The remotely configured bundles (bundle id -> URL) in the versioned cache.
// - Init: the stored persistent ids and configuration (lifetime store), then HandleInitCall
//   after every successful init call.
// - HandleInitCall: a readable "asset_bundle_config" section deletes every configured id it
//   omits that is not persistent (a shipped id falls back to its shipped bundle instead), sets
//   its entries and saves the configuration; an unreadable one is logged and changes nothing.
//   Then DownloadAllAssetBundles("autoloading_assets_delay", default 0).
// - DownloadAllAssetBundles: nothing while AutoDownload is false; else after the delay (one
//   pending at a time; a cancelled delay goes on at once) the queue is cleared to its running
//   download and every configured id queued in configuration order, then the priority ids
//   moved forward; an entry the clearing dropped and nobody queued again ends failed.
// - An id missing from the configuration is logged ("Bundle id "<id>" is not present in
//   config"): not cached, failed, progress 0, DownloadBundle done at once, loads give null.
// - Shipped bundles ("resources://" URLs): the first chapter's from the start, others through
//   AddShippedBundle; they count as cached and are never deleted.
// Main thread only.
class AssetBundleManager {
public:
    static constexpr const char* ConfigStorageKey = "asset_bundle_config";
    static constexpr const char* PersistentBundleIdsStorageKey = "persistent_asset_bundles";
    static constexpr const char* InitCallSection = "asset_bundle_config";
    static constexpr const char* DelayRemoteKey = "autoloading_assets_delay";
    static constexpr const char* ShippedFirstChapterId = "forest_island_30";
    static constexpr const char* ShippedFirstChapterUrl = "resources://AssetBundles/Android/forest_island_30";

    explicit AssetBundleManager(AssetBundleLoaderOptions options = {});
    virtual ~AssetBundleManager() = default;
    AssetBundleManager(const AssetBundleManager&) = delete;
    AssetBundleManager& operator=(const AssetBundleManager&) = delete;

    // Takes the services it listens to and reads: the platform facade sits above this package.
    virtual void Init(GameServer::GameServer& gameServer, RemoteConfig::RemoteConfig& remoteConfig);
    virtual void HandleInitCall(const GameServer::InitCallResponse& response);

    bool AutoDownload = true;

    void DownloadAllAssetBundles(int downloadDelay);
    void CancelDownloadAllAssetBundlesDelay();

    Engine::Task<bool> DownloadBundle(std::string id);
    Engine::Task<std::shared_ptr<Engine::AssetBundle>> LoadAssetBundle(std::string id);
    std::shared_ptr<Engine::AssetBundle> LoadCachedAssetBundle(std::string_view id);

    bool IsBundleCached(std::string_view id);
    bool IsBundleFailed(std::string_view id);
    float BundleProgress(std::string_view id);
    float GetAssetsLoadingProgress(const std::vector<std::string>& ids);

    void SetBundleLoadHighPriority(std::string_view id);
    void AddPersistentBundle(std::string_view id);
    void RemovePersistentBundle(std::string_view id);

    // A bundle shipped in the resources folder, configured unless the configuration names the
    // id already; an init call that omits the id brings the shipped URL back.
    void AddShippedBundle(const std::string& id, const std::string& url);

    const Internal::AssetBundleConfig& GetAssetBundleConfig() const noexcept { return m_config; }
    const std::set<std::string>& PersistentBundleIds() const noexcept { return m_persistentBundleIds; }
    const std::set<std::string>& PriorityBundleIds() const noexcept { return m_priorityBundleIds; }
    bool IsDownloadAllDelayPending() const noexcept { return m_downloadAllAssetBundlesDelayCts != nullptr; }
    AssetBundleLoader& Loader() noexcept { return *m_bundleLoader; }

protected:
    bool IsCorrectAssetBundleId(std::string_view id) const;
    void MergeAssetBundleConfig(const Internal::AssetBundleConfig& config);
    void CleanUpAssetBundleConfigAndDeleteAssets(const Internal::AssetBundleConfig& actual);
    void DeleteBundle(const std::string& id);

private:
    static Engine::Task<> DownloadAllAfterDelay(AssetBundleManager* self, std::weak_ptr<int> alive, int downloadDelay);
    void DownloadAllNow();
    const std::string* UrlOf(std::string_view id) const;
    void SaveConfig() const;

    std::shared_ptr<AssetBundleLoader> m_bundleLoader;
    Internal::AssetBundleConfig m_config;
    std::set<std::string> m_persistentBundleIds;
    std::set<std::string> m_priorityBundleIds;
    std::map<std::string, std::string> m_shipped;
    std::shared_ptr<Engine::CancellationTokenSource> m_downloadAllAssetBundlesDelayCts;
    RemoteConfig::RemoteConfig* m_remoteConfig = nullptr;
    Engine::Connection m_initCallConnection;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace SolVendar::AssetBundles
