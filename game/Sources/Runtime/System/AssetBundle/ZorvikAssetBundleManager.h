#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Storage/ISettingsStore.h"
#include "game/Sources/Runtime/System/AssetBundle/IAssetBundleLoader.h"
#include "game/Sources/Runtime/System/AssetBundle/IAssetBundleManager.h"
#include "packages/assetbundles/AssetBundles/AssetBundleManager.h"

namespace Client::Runtime {

// The game's wrapper of the platform's bundle manager: the flag and the loader operations
// forward to it; LoadAssets does nothing.
// GetAsset(key):
// 1. No key, or a text that is no bundle key (AssetBundleKeys): warning "Remote Asset bundle
//    key is null or empty."; null. Nothing is stored or fetched for it.
// 2. Cached: LoadCachedAssetBundle; none: error "Asset bundle <key> is not cached and could
//    not be loaded."; null. The marker is not touched.
// 3. Otherwise LoadAssetBundle (download, then load); none: error "Failed to load asset
//    bundle with key: <key>"; null. A bundle: "bundle_<key>" = 1 stored and saved at once,
//    before its asset is loaded.
// 4. The asset named first in the bundle, as a ChapterAsset; none: error "Failed to load
//    asset of type ChapterAsset with key <key> in bundle <key>."; null.
// An exception on the way faults the task.
class ZorvikAssetBundleManager final : public IAssetBundleManager, public IAssetBundleLoader {
public:
    // `platform` null: the platform facade's (SDK::AssetBundles), read at every call;
    // `settings` null: the current runtime's store.
    explicit ZorvikAssetBundleManager(std::shared_ptr<SolVendar::AssetBundles::AssetBundleManager> platform = nullptr,
                                      Engine::ISettingsStore* settings = nullptr)
        : m_platform(std::move(platform)), m_settings(settings) {}

    bool AutoDownload() const override { return Platform().AutoDownload; }
    void SetAutoDownload(bool value) override { Platform().AutoDownload = value; }
    void LoadAssets() override {}
    Engine::Task<std::shared_ptr<ChapterAsset>> GetAsset(std::string assetBundleKey) override;

    bool IsBundleCached(std::string_view assetBundleId) override { return Platform().IsBundleCached(assetBundleId); }
    std::shared_ptr<Engine::AssetBundle> LoadCachedAssetBundle(std::string_view assetBundleId) override {
        return Platform().LoadCachedAssetBundle(assetBundleId);
    }
    Engine::Task<std::shared_ptr<Engine::AssetBundle>> LoadAssetBundle(std::string assetBundleId) override {
        return Platform().LoadAssetBundle(std::move(assetBundleId));
    }

private:
    Engine::ISettingsStore& Settings() const;
    SolVendar::AssetBundles::AssetBundleManager& Platform() const;

    std::shared_ptr<SolVendar::AssetBundles::AssetBundleManager> m_platform;
    Engine::ISettingsStore* m_settings;
};

// The first-named asset of `bundle` as a ChapterAsset; null when there is none.
std::shared_ptr<ChapterAsset> FirstChapterAssetOf(const Engine::AssetBundle& bundle);

} // namespace Client::Runtime
