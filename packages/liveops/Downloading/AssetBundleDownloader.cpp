/*
 * Sends bundle requests and repeats the failed ones. The load loop builds a request and hands it
 * to the send step, which polls it to its end and reduces its result to the bool that steers the
 * loop: return the request, or wait and go round again. Both coroutines use the settings and the
 * logger through the object itself after they resume.
 */
#include "packages/liveops/Downloading/AssetBundleDownloader.h"

#include <fmt/format.h>

#include "engine/Core/Errors.h"
#include "engine/Tasks/Delay.h"
#include "packages/liveops/Popup/PopupComponents/PopupComponentTypes.h"
#include "packages/liveops/Downloading/NextFrame.h"

namespace SolVendar::LiveOpsSdk {

AssetBundleDownloader::AssetBundleDownloader(std::shared_ptr<ILiveOpsLogger> logger, Engine::WebClient& web, Engine::AssetBundleCache cache)
    : AssetBundleDownloader(std::move(logger), web, std::move(cache), Settings{}) {}

AssetBundleDownloader::AssetBundleDownloader(std::shared_ptr<ILiveOpsLogger> logger, Engine::WebClient& web, Engine::AssetBundleCache cache,
                                             Settings settings)
    : m_logger(std::move(logger)), m_web(web), m_cache(std::move(cache)), m_settings(settings) {
    if (!m_logger) throw Engine::ArgumentNullError("The asset-bundle downloader needs a logger.");
    // With 0 the loop would still send one request, since it compares the count only after a
    // failed send.
    if (m_settings.maxAttempts < 1) throw Engine::ArgumentOutOfRangeError("A bundle request needs at least one attempt.");
    PopupComponentTypes::Register();
}

Engine::Task<std::shared_ptr<Engine::AssetBundleWebRequest>> AssetBundleDownloader::LoadAssetBundleAsyncInternal(
    std::string assetBundleUrl, bool withCaching, Engine::Hash128 hash, std::string assetBundleName) {
    // ShouldLoop is constantly true, so the attempt count below is what ends the loop.
    for (int attempt = 1; ShouldLoop(); ++attempt) {
        // Name and hash matter only with caching; the plain request takes neither.
        auto request = withCaching ? Engine::AssetBundleWebRequest::Get(m_web, assetBundleUrl, m_cache, assetBundleName, hash)
                                   : Engine::AssetBundleWebRequest::Get(m_web, assetBundleUrl);
        if (co_await SendAssetBundleRequestAsync(request)) co_return request;
        // Checked before the wait, so the last failure returns at once: the default 20 attempts
        // have 19 waits of 500 ms, 9.5 s besides the requests' own time.
        if (attempt >= m_settings.maxAttempts) break;
        co_await Engine::Delay(m_settings.retryWait);
    }
    co_return nullptr;
}

Engine::Task<bool> AssetBundleDownloader::SendAssetBundleRequestAsync(std::shared_ptr<Engine::AssetBundleWebRequest> request) {
    request->SetTimeout(m_settings.timeout);
    request->SendWebRequest();
    while (!request->IsDone()) co_await NextFrame();
    const Engine::WebResult result = request->Result();
    // Any other result counts as success, so the caller must still check that the request gives a
    // bundle.
    if (result == Engine::WebResult::ConnectionError || result == Engine::WebResult::ProtocolError) {
        if (m_logger->Enabled())
            m_logger->Log(fmt::format("[SVDLiveOps][AssetBundles] WebRequest failed with error code: {}", request->ResponseCode()));
        co_return false;
    }
    co_return true;
}

} // namespace SolVendar::LiveOpsSdk
