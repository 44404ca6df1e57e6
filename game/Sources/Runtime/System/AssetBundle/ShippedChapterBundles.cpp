#include "game/Sources/Runtime/System/AssetBundle/ShippedChapterBundles.h"

#include "engine/App/Application.h"
#include "engine/App/Runtime.h"

namespace Client::Runtime::ShippedChapterBundles {
namespace {

std::filesystem::path Folder(const std::filesystem::path& resources) {
    return resources.empty() ? Engine::Runtime::Current().App().ResourcesPath() : resources;
}

} // namespace

std::filesystem::path SharedChapterAssetsPath(const std::filesystem::path& resources) {
    return Folder(resources) / SharedChapterAssetsName;
}

std::filesystem::path LocalChapterAssetPath(const std::filesystem::path& resources) {
    return Folder(resources) / LocalChapterAssetName;
}

} // namespace Client::Runtime::ShippedChapterBundles
