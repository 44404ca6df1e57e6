/*
 * Fetches a chapter's asset by bundle key, from the cache or by a load, and reports each handled
 * failure as a log line and a null result. GetAsset reaches its collaborators through Platform()
 * and Settings(), which choose between the given object and the global one at each call, and ends
 * by handing the bundle to FirstChapterAssetOf.
 */
#include "game/Sources/Runtime/System/AssetBundle/ZorvikAssetBundleManager.h"
#include "game/Sources/Runtime/System/AssetBundle/ShippedChapterBundles.h"

#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "game/Sources/Runtime/System/AssetBundle/AssetBundlesConst.h"
#include "packages/platform/SDK/SDK.h"

namespace Client::Runtime {

std::shared_ptr<ChapterAsset> FirstChapterAssetOf(const Engine::AssetBundle& bundle) {
    const std::vector<std::string> names = bundle.GetAllAssetNames();
    // The empty test must come first: front() on an empty vector is undefined.
    return names.empty() ? nullptr : bundle.LoadAsset<ChapterAsset>(names.front());
}

Engine::ISettingsStore& ZorvikAssetBundleManager::Settings() const {
    // `m_settings` is borrowed, not owned, so a store passed in must outlive this manager.
    return m_settings ? *m_settings : Engine::Runtime::Current().Settings();
}

SolVendar::AssetBundles::AssetBundleManager& ZorvikAssetBundleManager::Platform() const {
    return m_platform ? *m_platform : SolVendar::SDK::AssetBundles();
}

Engine::Task<std::shared_ptr<ChapterAsset>> ZorvikAssetBundleManager::GetAsset(std::string key) {
    if (!AssetBundleKeys::IsValid(key)) {
        Engine::Log::Warning("Remote Asset bundle key is null or empty.");
        co_return nullptr;
    }
    // Done before the cache test and the load, so that a key such as "chapter_orchard" has an
    // address by the time it is looked up.
    ShippedChapterBundles::AddLaterChapters(Platform());
    std::shared_ptr<Engine::AssetBundle> bundle;
    if (Platform().IsBundleCached(key)) {
        bundle = Platform().LoadCachedAssetBundle(key);
        if (!bundle) {
            Engine::Log::Error("Asset bundle {} is not cached and could not be loaded.", key);
            co_return nullptr;
        }
    } else {
        // `key` is a by-value parameter, so the coroutine owns it and can still use it for the
        // marker and messages after this wait.
        bundle = co_await Platform().LoadAssetBundle(key);
        if (!bundle) {
            Engine::Log::Error("Failed to load asset bundle with key: {}", key);
            co_return nullptr;
        }
        Engine::ISettingsStore& settings = Settings();
        // Reached only on the uncached path: key "chapter_orchard" stores "bundle_chapter_orchard"
        // = 1, and the marker stays even if no asset is found below.
        settings.SetInt(AssetBundlesConst::MarkerKey(key), AssetBundlesConst::AssetBundlesMinRequiredVersion);
        settings.Save();
    }
    std::shared_ptr<ChapterAsset> asset = FirstChapterAssetOf(*bundle);
    if (!asset) Engine::Log::Error("Failed to load asset of type {} with key {} in bundle {}.", ChapterAsset::RecordType, key, key);
    co_return asset;
}

} // namespace Client::Runtime
