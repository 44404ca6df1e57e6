#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/Assets/AssetBundleCache.h"
#include "engine/Assets/AssetBundleWebRequest.h"
#include "engine/Assets/Hash128.h"
#include "engine/Tasks/Task.h"
#include "packages/liveops/LiveOps/ILiveOpsLogger.h"

namespace Engine {
class WebClient;
}

namespace SolVendar::LiveOpsSdk {

// Fetches one bundle with a bundle request, again after each failed attempt.
// - An attempt fails on a connection or protocol error (a download that does not match its
//   hash included); each failure is logged through Log with its response code, and the next
//   attempt follows `retryWait` later, until `maxAttempts` attempts failed: then the task gives
//   null. A request that succeeded is returned as it finished.
// - Each attempt is a fresh request with `timeout`, polled once per frame.
// - With caching the request goes through the bundle cache under name and hash.
// An error while building or sending a request is not retried: the task faults with it.
// Construction registers the live-ops component types, so that creative bundles load. The
// downloader must outlive its tasks.
class AssetBundleDownloader {
public:
    struct Settings {
        int maxAttempts = 20;
        std::chrono::milliseconds retryWait{500};
        std::chrono::milliseconds timeout{10'000};
    };

    AssetBundleDownloader(std::shared_ptr<ILiveOpsLogger> logger, Engine::WebClient& web, Engine::AssetBundleCache cache);
    AssetBundleDownloader(std::shared_ptr<ILiveOpsLogger> logger, Engine::WebClient& web, Engine::AssetBundleCache cache,
                          Settings settings);

    Engine::Task<std::shared_ptr<Engine::AssetBundleWebRequest>> LoadAssetBundleAsyncInternal(std::string assetBundleUrl, bool withCaching,
                                                                                             Engine::Hash128 hash,
                                                                                             std::string assetBundleName);
    // True unless the request ended with a connection or protocol error.
    Engine::Task<bool> SendAssetBundleRequestAsync(std::shared_ptr<Engine::AssetBundleWebRequest> request);
    bool ShouldLoop() const noexcept { return true; }

    const Settings& GetSettings() const noexcept { return m_settings; }

private:
    std::shared_ptr<ILiveOpsLogger> m_logger;
    Engine::WebClient& m_web;
    Engine::AssetBundleCache m_cache;
    Settings m_settings;
};

} // namespace SolVendar::LiveOpsSdk
