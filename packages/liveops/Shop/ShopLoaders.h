#pragma once

#include <memory>

#include "engine/Tasks/Task.h"
#include "packages/liveops/LiveOps/ILiveOpsLogger.h"
#include "packages/liveops/RequestHandling/IRequestHandler.h"
#include "packages/liveops/Shop/IShopCache.h"
#include "packages/liveops/User/LiveOpsUser.h"

namespace SolVendar::LiveOpsSdk {

class IShopLoader {
public:
    virtual ~IShopLoader() = default;
    virtual Engine::Task<> LoadShopAsync() = 0;
};

// One catalogue call: the handler sets the user's catalogue on success and its flag always.
class LiveOpsShopLoader final : public IShopLoader {
public:
    explicit LiveOpsShopLoader(std::shared_ptr<IRequestHandler> shopRequestHandler);
    Engine::Task<> LoadShopAsync() override;

private:
    std::shared_ptr<IRequestHandler> m_shopRequestHandler;
};

// While the init call runs (its token busy): the stored catalogue into the user, the flag
// false, no call. Otherwise the call; the file is replaced only when that call succeeded with
// a catalogue. A failed, cancelled or unsent call, or an answer without "catalog", leaves it
// as it is, and an error raised by the call passes out with nothing stored.
class CacheProxyShopLoader final : public IShopLoader {
public:
    CacheProxyShopLoader(std::shared_ptr<IShopLoader> shopLoader, std::shared_ptr<RequestToken> initRequestToken,
                         std::shared_ptr<LiveOpsUser> liveOpsUser, std::shared_ptr<IShopCache> shopCache,
                         std::shared_ptr<ILiveOpsLogger> logger);
    Engine::Task<> LoadShopAsync() override;

private:
    std::shared_ptr<IShopLoader> m_shopLoader;
    std::shared_ptr<RequestToken> m_initRequestToken;
    std::shared_ptr<LiveOpsUser> m_liveOpsUser;
    std::shared_ptr<IShopCache> m_shopCache;
    std::shared_ptr<ILiveOpsLogger> m_logger;
};

} // namespace SolVendar::LiveOpsSdk
