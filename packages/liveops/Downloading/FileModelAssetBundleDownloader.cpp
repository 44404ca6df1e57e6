/*
 * Turns a file description into a bundle file with two awaited requests: the manifest gives a name
 * and a hash, and these go with the bundle's address into the second request. A step that yields
 * nothing ends the call with null, while an exception of the downloader passes on to whoever
 * awaits the task.
 */
#include "packages/liveops/Downloading/FileModelAssetBundleDownloader.h"

#include "engine/Assets/AssetBundleCache.h"
#include "engine/Core/Errors.h"
#include "packages/liveops/Downloading/AssetBundleLiveOpsFile.h"
#include "packages/liveops/LiveOps/LogText.h"

namespace SolVendar::LiveOpsSdk {

FileModelAssetBundleDownloader::FileModelAssetBundleDownloader(std::shared_ptr<IAssetBundleDownloader> assetBundleDownloader,
                                                               std::shared_ptr<ILiveOpsLogger> logger)
    : m_assetBundleDownloader(std::move(assetBundleDownloader)), m_logger(std::move(logger)) {
    if (!m_assetBundleDownloader || !m_logger) throw Engine::ArgumentNullError("The file-model downloader needs a downloader and a logger.");
}

Engine::Task<std::shared_ptr<ILiveOpsFile>> FileModelAssetBundleDownloader::DownloadFileAsync(DownloadFileModel model) {
    // Refers to the coroutine's own copy of the model, so it stays valid across both awaits.
    const DownloadAssetBundleModel& bundle = model.AssetBundle;
    const AssetBundleInformation information = co_await m_assetBundleDownloader->LoadAssetBundleInformationAsync(bundle.AssetBundleManifestUrl);
    if (!information.name) co_return nullptr;
    // Checked before the second request, because name and hash go on to the bundle cache.
    if (!Engine::AssetBundleCache::IsValidName(*information.name) || information.hash.IsZero()) {
        m_logger->LogError("[SVDLiveOps][AssetBundles] Refused the bundle name \"" + LogText::Escaped(*information.name) +
                           "\" or its hash of the manifest " + LogText::Escaped(bundle.AssetBundleManifestUrl));
        co_return nullptr;
    }
    auto request = co_await m_assetBundleDownloader->DownloadAssetBundleAsync(bundle.AssetBundleUrl, information.hash, *information.name);
    // Needed before the file is made, since its constructor throws on a null request.
    if (!request) co_return nullptr;
    co_return std::make_shared<AssetBundleLiveOpsFile>(std::move(request));
}

} // namespace SolVendar::LiveOpsSdk
