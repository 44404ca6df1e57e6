/*
 * Maps bundle ids to URLs and decides what the loader downloads, keeps and deletes. The
 * configuration starts with the shipped bundle, takes in the stored one in Init and is then
 * updated by each init call, which also starts the downloads. Calls by id check the id against
 * m_config and pass its URL to the loader, which does the queueing and caching. Init must run
 * before an init call completes, since it connects the handler.
 */
#include "packages/assetbundles/AssetBundles/AssetBundleManager.h"

#include <chrono>
#include <exception>

#include "engine/Assets/AssetBundle.h"
#include "engine/Tasks/Delay.h"
#include "packages/platform/GameServer/GameServer.h"
#include "packages/platform/GameServer/InitCallResponse.h"
#include "packages/platform/Logging/Logger.h"
#include "packages/platform/RemoteConfig/RemoteConfig.h"
#include "packages/platform/Storage/Storage.h"

namespace SolVendar::AssetBundles {

AssetBundleManager::AssetBundleManager(AssetBundleLoaderOptions options)
    : m_bundleLoader(std::make_shared<AssetBundleLoader>(std::move(options))) {
    // Comes before the stored configuration is merged in, so a stored URL for this id replaces the
    // shipped one.
    AddShippedBundle(ShippedFirstChapterId, ShippedFirstChapterUrl);
}

void AssetBundleManager::Init(GameServer::GameServer& gameServer, RemoteConfig::RemoteConfig& remoteConfig) {
    m_remoteConfig = &remoteConfig;
    const auto persistent = Storage::Lifetime().Load(PersistentBundleIdsStorageKey, std::vector<std::string>{});
    // Loaded before the handler is connected, because the clean-up of an init call consults this
    // set to decide what to spare.
    m_persistentBundleIds.insert(persistent.begin(), persistent.end());
    const Engine::Json stored = Storage::Lifetime().Load(ConfigStorageKey, Engine::Json::object());
    std::string error;
    if (const auto config = Internal::AssetBundleConfig::FromJson(stored, &error))
        MergeAssetBundleConfig(*config);
    else
        Logger::LogError("[SVDSDK][AssetBundles] Ignored the stored asset bundle config: {}", error);
    m_initCallConnection = gameServer.InitCallCompleted.Connect([this](const GameServer::InitCallResponse& response) { HandleInitCall(response); });
}

// A section that is absent, null or unreadable leaves the configuration as it was, and the
// downloads still start from it.
void AssetBundleManager::HandleInitCall(const GameServer::InitCallResponse& response) {
    const auto section = response.customSections.find(InitCallSection);
    if (section != response.customSections.end() && !section->second.is_null()) {
        std::string error;
        if (const auto actual = Internal::AssetBundleConfig::FromJson(section->second, &error)) {
            CleanUpAssetBundleConfigAndDeleteAssets(*actual);
            MergeAssetBundleConfig(*actual);
            SaveConfig();
        } else {
            Logger::LogError("[SVDSDK][AssetBundles] Ignored the init call's asset bundle config: {}", error);
        }
    }
    const int delay = m_remoteConfig ? m_remoteConfig->GetIntWithExplicitDefaultValue(DelayRemoteKey, 0) : 0;
    DownloadAllAssetBundles(delay);
}

// Overwrites items of the same id and keeps the others, so removing ids is left to the clean-up.
void AssetBundleManager::MergeAssetBundleConfig(const Internal::AssetBundleConfig& config) {
    for (const auto& [id, item] : config.Items) m_config.Items[id] = item;
}

void AssetBundleManager::CleanUpAssetBundleConfigAndDeleteAssets(const Internal::AssetBundleConfig& actual) {
    // The ids are copied first because DeleteBundle erases from the map, which would invalidate
    // both a running iteration and a reference to the key.
    std::vector<std::string> ids;
    for (const auto& entry : m_config.Items) ids.push_back(entry.first);
    for (const std::string& id : ids) {
        if (actual.GetItem(id) || m_persistentBundleIds.contains(id)) continue;
        DeleteBundle(id);
        // A shipped id falls back to its shipped URL. If an earlier configuration had pointed it
        // at a download and the new one omits it, that download is deleted and the item is made
        // anew here.
        if (const auto shipped = m_shipped.find(id); shipped != m_shipped.end()) m_config.Items[id].Url = shipped->second;
    }
}

void AssetBundleManager::DeleteBundle(const std::string& id) {
    const auto shipped = m_shipped.find(id);
    const std::string* url = UrlOf(id);
    if (shipped != m_shipped.end() && url && *url == shipped->second) return; // the shipped bundle stays
    Logger::Log("[SVDSDK][AssetBundles] Deleting asset bundle \"{}\"", id);
    // url points into the item erased below, so it must be used first. The item goes even if the
    // loader deleted nothing.
    if (url) m_bundleLoader->DeleteBundle(*url);
    m_config.Items.erase(id);
}

void AssetBundleManager::AddShippedBundle(const std::string& id, const std::string& url) {
    m_shipped[id] = url;
    if (!m_config.GetItem(id)) m_config.Items[id].Url = url;
}

void AssetBundleManager::SaveConfig() const {
    // A storage error is only logged, so the init call can still go on to the downloads.
    try {
        Storage::Lifetime().Save(ConfigStorageKey, m_config.ToJson());
    } catch (const std::exception& error) {
        Logger::LogError("[SVDSDK][AssetBundles] Cannot save the asset bundle config: {}", error.what());
    }
}

// The pointer leads into m_config and must not be kept across a change of the configuration. It is
// null for an unknown id, so callers check IsCorrectAssetBundleId before they dereference it.
const std::string* AssetBundleManager::UrlOf(std::string_view id) const {
    const auto* item = m_config.GetItem(id);
    return item ? &item->Url : nullptr;
}

bool AssetBundleManager::IsCorrectAssetBundleId(std::string_view id) const {
    if (!id.empty() && m_config.GetItem(id)) return true;
    Logger::LogError("[SVDSDK][AssetBundles] Bundle id \"{}\" is not present in config", id);
    return false;
}

void AssetBundleManager::DownloadAllAssetBundles(int downloadDelay) {
    if (!AutoDownload) return;
    if (downloadDelay == 0) {
        DownloadAllNow();
        return;
    }
    // A non-null source means that a delay is already running; a further delayed request joins it
    // and does not restart the wait.
    if (m_downloadAllAssetBundlesDelayCts) return;
    // Must be set before the coroutine starts, which copies it at its beginning.
    m_downloadAllAssetBundlesDelayCts = std::make_shared<Engine::CancellationTokenSource>();
    DownloadAllAfterDelay(this, m_alive, downloadDelay).Forget();
}

Engine::Task<> AssetBundleManager::DownloadAllAfterDelay(AssetBundleManager* self, std::weak_ptr<int> alive, int downloadDelay) {
    const std::shared_ptr<Engine::CancellationTokenSource> source = self->m_downloadAllAssetBundlesDelayCts;
    bool waited = false;
    try {
        // The delay is in seconds, so 30 waits 30000 ms. Widening before the multiplication
        // matters: 3000000 s would overflow a 32-bit int.
        co_await Engine::Delay(std::chrono::milliseconds(static_cast<std::int64_t>(downloadDelay) * 1000), source->Token());
        waited = true;
    } catch (const std::exception&) {
    }
    // The manager may be gone after the wait, so this check must come before any use of self.
    if (alive.expired()) co_return;
    if (!waited) Logger::Log("[SVDSDK][AssetBundles] Skip delay. Start download all asset bundles now");
    // Clears the field so that a later request can start a new delay, but only if it still holds
    // this wait's source.
    if (self->m_downloadAllAssetBundlesDelayCts == source) self->m_downloadAllAssetBundlesDelayCts.reset();
    self->DownloadAllNow();
}

// Ends the wait, not the download: the cancelled delay resumes DownloadAllAfterDelay, which starts
// the downloads right away. Without a pending delay nothing happens.
void AssetBundleManager::CancelDownloadAllAssetBundlesDelay() {
    if (m_downloadAllAssetBundlesDelayCts) m_downloadAllAssetBundlesDelayCts->Cancel();
}

void AssetBundleManager::DownloadAllNow() {
    // Emptying the queue first lets it be rebuilt from the current configuration; the running
    // download is kept.
    const auto dropped = m_bundleLoader->ClearQueue();
    for (const auto& entry : m_config.Items) DownloadBundle(entry.first).Forget();
    // Iterates over a copy because SetBundleLoadHighPriority inserts into the same set. It runs
    // after the downloads are queued, as only queued entries can be moved.
    for (const std::string& id : std::vector<std::string>(m_priorityBundleIds.begin(), m_priorityBundleIds.end()))
        SetBundleLoadHighPriority(id);
    // A caller may wait for an entry whose id left the configuration or changed its URL.
    for (const auto& entry : dropped) m_bundleLoader->EndUnqueued(entry);
}

// True means that the attempt ended, not that it succeeded: an unknown id gives true at once, and
// IsBundleFailed reports it as failed.
Engine::Task<bool> AssetBundleManager::DownloadBundle(std::string id) {
    Logger::Log("[SVDSDK][AssetBundles] Downloading asset bundle with id \"{}\"", id);
    if (!IsCorrectAssetBundleId(id)) return Engine::Task<bool>::FromResult(true);
    return m_bundleLoader->LoadAssetBundleToCache(*UrlOf(id));
}

Engine::Task<std::shared_ptr<Engine::AssetBundle>> AssetBundleManager::LoadAssetBundle(std::string id) {
    if (!IsCorrectAssetBundleId(id)) co_return nullptr;
    const std::weak_ptr<int> alive = m_alive;
    co_await DownloadBundle(id);
    // The manager may have been destroyed during the download, so the token is checked before
    // members are used again. The id is then looked up anew, since the configuration may have
    // changed meanwhile.
    if (alive.expired()) co_return nullptr;
    co_return LoadCachedAssetBundle(id);
}

std::shared_ptr<Engine::AssetBundle> AssetBundleManager::LoadCachedAssetBundle(std::string_view id) {
    Logger::Log("[SVDSDK][AssetBundles] Loading cached asset bundle with id \"{}\"", id);
    if (!IsCorrectAssetBundleId(id)) return nullptr;
    return m_bundleLoader->LoadCachedAssetBundle(*UrlOf(id));
}

bool AssetBundleManager::IsBundleCached(std::string_view id) {
    return IsCorrectAssetBundleId(id) && m_bundleLoader->IsBundleCached(*UrlOf(id));
}

bool AssetBundleManager::IsBundleFailed(std::string_view id) {
    return !IsCorrectAssetBundleId(id) || m_bundleLoader->IsBundleFailed(*UrlOf(id));
}

float AssetBundleManager::BundleProgress(std::string_view id) {
    return IsCorrectAssetBundleId(id) ? m_bundleLoader->BundleProgress(*UrlOf(id)) : 0.0f;
}

// Plain average in which an unknown id counts as 0: progress of 1.0 and 0.5 gives 0.75. The early
// return avoids a division by zero.
float AssetBundleManager::GetAssetsLoadingProgress(const std::vector<std::string>& ids) {
    if (ids.empty()) return 0.0f;
    float sum = 0.0f;
    for (const std::string& id : ids) sum += BundleProgress(id);
    return sum / static_cast<float>(ids.size());
}

void AssetBundleManager::SetBundleLoadHighPriority(std::string_view id) {
    if (!IsCorrectAssetBundleId(id)) return;
    // Remembered as well as applied, so that DownloadAllNow can restore the priority after it
    // rebuilds the queue.
    m_priorityBundleIds.insert(std::string(id));
    m_bundleLoader->SetHighPriority(*UrlOf(id));
}

void AssetBundleManager::AddPersistentBundle(std::string_view id) {
    Logger::Log("[SVDSDK][AssetBundles] Marking asset bundle \"{}\" to be persistent", id);
    // Storage is written only when the set changes. The mark protects the id from the clean-up
    // after an init call; DeleteBundle itself does not look at it.
    if (!m_persistentBundleIds.insert(std::string(id)).second) return;
    Storage::Lifetime().Save(PersistentBundleIdsStorageKey, std::vector<std::string>(m_persistentBundleIds.begin(), m_persistentBundleIds.end()));
}

// Deletes nothing by itself; the bundle becomes subject to the next init call's clean-up.
void AssetBundleManager::RemovePersistentBundle(std::string_view id) {
    Logger::Log("[SVDSDK][AssetBundles] Removing asset bundle \"{}\" from persistent", id);
    if (m_persistentBundleIds.erase(std::string(id)) == 0) return;
    Storage::Lifetime().Save(PersistentBundleIdsStorageKey, std::vector<std::string>(m_persistentBundleIds.begin(), m_persistentBundleIds.end()));
}

} // namespace SolVendar::AssetBundles
