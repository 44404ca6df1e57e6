/*
 * Interface for getting a bundle by its id, either directly from the cache or through a task.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Assets/AssetBundle.h"
#include "engine/Tasks/Task.h"

namespace Client::Runtime {

// The platform's bundle operations as the game reaches them.
class IAssetBundleLoader {
public:
    virtual ~IAssetBundleLoader() = default;
    virtual bool IsBundleCached(std::string_view assetBundleId) = 0;
    virtual std::shared_ptr<Engine::AssetBundle> LoadCachedAssetBundle(std::string_view assetBundleId) = 0;
    // Takes the id by value, so the running task need not depend on the caller's string.
    virtual Engine::Task<std::shared_ptr<Engine::AssetBundle>> LoadAssetBundle(std::string assetBundleId) = 0;
};

} // namespace Client::Runtime
