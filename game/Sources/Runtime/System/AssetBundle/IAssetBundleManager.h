#pragma once

#include <memory>
#include <string>

#include "engine/Tasks/Task.h"
#include "game/Sources/Runtime/System/AssetBundle/ChapterAsset.h"

namespace Client::Runtime {

// The game's chapter-asset manager.
// - AutoDownload: whether the platform fetches every configured bundle after the init call
//   (the start-up turns it off first).
// - GetAsset: the bundle's chapter asset, or null when it cannot be had.
class IAssetBundleManager {
public:
    virtual ~IAssetBundleManager() = default;
    virtual bool AutoDownload() const = 0;
    virtual void SetAutoDownload(bool value) = 0;
    virtual void LoadAssets() = 0;
    virtual Engine::Task<std::shared_ptr<ChapterAsset>> GetAsset(std::string assetBundleKey) = 0;
};

} // namespace Client::Runtime
