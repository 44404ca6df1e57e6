/*
 * Turns the bundle names of the header into file paths under a resources folder, and into
 * addresses registered with a bundle manager.
 */
#include "game/Sources/Runtime/System/AssetBundle/ShippedChapterBundles.h"

#include "engine/App/Application.h"
#include "engine/App/Runtime.h"
#include "packages/assetbundles/AssetBundles/AssetBundleManager.h"

namespace Client::Runtime::ShippedChapterBundles {
namespace {

std::filesystem::path Folder(const std::filesystem::path& resources) {
    // The fallback is looked up at each call, so a call without a folder needs a current runtime.
    return resources.empty() ? Engine::Runtime::Current().App().ResourcesPath() : resources;
}

} // namespace

std::filesystem::path SharedChapterAssetsPath(const std::filesystem::path& resources) {
    // For example, resources "data" gives "data/AssetBundles/Android/chapters_shared".
    return Folder(resources) / SharedChapterAssetsName;
}

std::filesystem::path LocalChapterAssetPath(const std::filesystem::path& resources) {
    return Folder(resources) / LocalChapterAssetName;
}

void AddLaterChapters(SolVendar::AssetBundles::AssetBundleManager& manager) {
    for (const char* id : LaterChapterIds) manager.AddShippedBundle(id, std::string("resources://AssetBundles/Android/") + id);
}

} // namespace Client::Runtime::ShippedChapterBundles
