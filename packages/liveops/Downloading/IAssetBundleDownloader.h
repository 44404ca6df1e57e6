#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Assets/AssetBundleWebRequest.h"
#include "engine/Assets/Hash128.h"
#include "engine/Tasks/Task.h"

namespace SolVendar::LiveOpsSdk {

// What a bundle's manifest says of it: its name (none when it gave none) and content hash.
struct AssetBundleInformation {
    std::optional<std::string> name;
    Engine::Hash128 hash;
};

// The two requests of a creative file: its manifest, then the bundle itself. A null request
// is a bundle that could not be fetched.
class IAssetBundleDownloader {
public:
    virtual ~IAssetBundleDownloader() = default;
    virtual Engine::Task<AssetBundleInformation> LoadAssetBundleInformationAsync(std::string manifestUrl) = 0;
    virtual Engine::Task<std::shared_ptr<Engine::AssetBundleWebRequest>> DownloadAssetBundleAsync(std::string assetBundleUrl,
                                                                                                   Engine::Hash128 hash,
                                                                                                   std::string assetBundleName) = 0;
};

} // namespace SolVendar::LiveOpsSdk
