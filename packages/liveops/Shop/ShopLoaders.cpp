/*
 * Chains two loaders: the outer one chooses between the stored catalogue and a live call, the
 * inner one starts the catalogue handler. Results travel through the shared user and its success
 * flag, not through the returned tasks.
 */
#include "packages/liveops/Shop/ShopLoaders.h"

#include "engine/Core/Errors.h"

namespace SolVendar::LiveOpsSdk {

LiveOpsShopLoader::LiveOpsShopLoader(std::shared_ptr<IRequestHandler> shopRequestHandler)
    : m_shopRequestHandler(std::move(shopRequestHandler)) {
    if (!m_shopRequestHandler) throw Engine::ArgumentNullError("The shop loader needs the catalogue handler.");
}

Engine::Task<> LiveOpsShopLoader::LoadShopAsync() { return m_shopRequestHandler->InvokeAsync(); }

CacheProxyShopLoader::CacheProxyShopLoader(std::shared_ptr<IShopLoader> shopLoader,
                                           std::shared_ptr<RequestToken> initRequestToken,
                                           std::shared_ptr<LiveOpsUser> liveOpsUser, std::shared_ptr<IShopCache> shopCache,
                                           std::shared_ptr<ILiveOpsLogger> logger)
    : m_shopLoader(std::move(shopLoader)), m_initRequestToken(std::move(initRequestToken)),
      m_liveOpsUser(std::move(liveOpsUser)), m_shopCache(std::move(shopCache)), m_logger(std::move(logger)) {
    if (!m_shopLoader || !m_initRequestToken || !m_liveOpsUser || !m_shopCache || !m_logger)
        throw Engine::ArgumentNullError("The caching shop loader needs its loader, init token, user, cache and logger.");
}

Engine::Task<> CacheProxyShopLoader::LoadShopAsync() {
    // Members are copied: the loader may go while the call runs.
    const auto user = m_liveOpsUser;
    const auto cache = m_shopCache;
    const auto logger = m_logger;
    // Tested once per run: a token that turns free later does not start a server call for this
    // load.
    if (!m_initRequestToken->Free()) {
        if (logger->Enabled()) logger->Log("[SVDLiveOps] Init request in progress, load shop from cache.");
        // A cache without a catalogue returns null, and that null replaces whatever the user held.
        user->SetShop(cache->LoadShop());
        user->LastShopRequestWasSuccessful = false;
        co_return;
    }
    if (logger->Enabled()) logger->Log("[SVDLiveOps] Init request was successful, request shop from server.");
    const auto loader = m_shopLoader;
    co_await loader->LoadShopAsync();
    // Both tests are needed. After a failure the user may still hold an older catalogue, which is
    // not to be stored again; after a success without a shop, CacheShop would write null over the
    // file.
    if (user->LastShopRequestWasSuccessful && user->Shop()) cache->CacheShop(user->Shop());
}

} // namespace SolVendar::LiveOpsSdk
