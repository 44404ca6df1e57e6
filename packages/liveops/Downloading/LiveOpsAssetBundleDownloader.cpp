/*
 * Reads a bundle's name and hash from its manifest and fetches the bundle itself, both through the
 * same retrying downloader. The manifest arrives inside a bundle of its own, which is opened,
 * searched, read and unloaded within one call, so only a name and a hash leave it.
 */
#include "packages/liveops/Downloading/LiveOpsAssetBundleDownloader.h"

#include "engine/Assets/AssetBundle.h"
#include "engine/Assets/AssetBundleManifest.h"
#include "engine/Core/Errors.h"

namespace SolVendar::LiveOpsSdk {

LiveOpsAssetBundleDownloader::LiveOpsAssetBundleDownloader(std::shared_ptr<AssetBundleDownloader> assetBundleDownloader)
    : m_assetBundleDownloader(std::move(assetBundleDownloader)) {
    if (!m_assetBundleDownloader) throw Engine::ArgumentNullError("The live-ops bundle downloader needs an asset-bundle downloader.");
}

Engine::Task<AssetBundleInformation> LiveOpsAssetBundleDownloader::LoadAssetBundleInformationAsync(std::string manifestUrl) {
    const auto request = co_await m_assetBundleDownloader->LoadAssetBundleAsyncInternal(manifestUrl, false, Engine::Hash128{}, std::string());
    if (!request) co_return AssetBundleInformation{};
    const std::shared_ptr<Engine::AssetBundle> bundle = request->GetAssetBundle();
    std::shared_ptr<Engine::AssetBundleManifest> manifest;
    // Tries the assets in turn until one loads as a manifest. The pointer stays null when none
    // does or when the request gives no bundle, and both cases end in the same error below.
    if (bundle)
        for (const std::string& name : bundle->GetAllAssetNames())
            if ((manifest = bundle->LoadAsset<Engine::AssetBundleManifest>(name))) break;
    // Shared by the two failing exits and the successful one; does nothing without a bundle.
    const auto unload = [&bundle] {
        if (bundle) bundle->Unload(true);
    };
    if (!manifest) {
        unload();
        throw Engine::InvalidCastError("The manifest file " + manifestUrl + " holds no asset-bundle manifest.");
    }
    const std::vector<std::string> names = manifest->GetAllAssetBundles();
    if (names.empty()) {
        unload();
        throw Engine::InvalidOperationError("The manifest " + manifestUrl + " lists no asset bundle.");
    }
    // Must be read before the unload, which takes the manifest down with the bundle's other
    // objects. For the names "a" and "b" the result is "a" with its hash; "b" is ignored.
    AssetBundleInformation information{names.front(), manifest->GetAssetBundleHash(names.front())};
    unload();
    co_return information;
}

Engine::Task<std::shared_ptr<Engine::AssetBundleWebRequest>> LiveOpsAssetBundleDownloader::DownloadAssetBundleAsync(
    std::string assetBundleUrl, Engine::Hash128 hash, std::string assetBundleName) {
    return m_assetBundleDownloader->LoadAssetBundleAsyncInternal(std::move(assetBundleUrl), true, hash, std::move(assetBundleName));
}

} // namespace SolVendar::LiveOpsSdk
