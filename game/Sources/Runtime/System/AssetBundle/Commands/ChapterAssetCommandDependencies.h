#pragma once

#include <filesystem>
#include <memory>

#include "game/Sources/Runtime/System/AssetBundle/ChapterAssetStates.h"
#include "game/Sources/Runtime/System/AssetBundle/IAssetBundleManager.h"

namespace Client::Runtime {

// What the two chapter-asset commands share.
struct ChapterAssetCommandDependencies {
    std::shared_ptr<IAssetBundleManager> manager;
    std::shared_ptr<SharedChaptersAssetsState> sharedAssets;
    std::shared_ptr<FirstChapterState> firstChapter;
    std::filesystem::path resourcesPath; // empty: the current runtime's
};

} // namespace Client::Runtime
