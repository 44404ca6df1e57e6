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

void AddLaterChapters(Engine::Json& config) {
    if (!config.is_object()) return;
    for (const char* id : LaterChapterIds)
        if (!config.contains(id)) config[id] = std::string("resources://AssetBundles/Android/") + id;
}

} // namespace Client::Runtime::ShippedChapterBundles
