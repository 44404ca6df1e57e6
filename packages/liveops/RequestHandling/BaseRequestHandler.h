#pragma once

#include <memory>
#include <vector>

#include "packages/liveops/LiveOps/ILiveOpsLogger.h"
#include "packages/liveops/Network/IHttpClient.h"
#include "packages/liveops/RequestHandling/IRequestHandler.h"
#include "packages/liveops/RequestHandling/RequestOrder.h"

namespace SolVendar::LiveOpsSdk {

// The frame of every call. One run (InvokeAsync):
// 1. Interruption and the token busy: dropped at once.
// 2. Waiting: waits until the token is free (again after every wake, so one waiter goes on
//    each time it is freed).
// 3. Token busy; 4. every blocking token's task, in the order added; 5. HandleAsync;
// 6. token free - on every exit, so a run that throws frees it and its task faults.
// Invoke starts a run and forgets it: an escaping error reaches the unhandled-error log.
// Lives in a shared_ptr: a run keeps its handler alive.
class BaseRequestHandler : public IRequestHandler, public std::enable_shared_from_this<BaseRequestHandler> {
public:
    BaseRequestHandler(bool completed, RequestOrder requestOrder, std::shared_ptr<ILiveOpsLogger> liveOpsLogger,
                       std::shared_ptr<IHttpClient> client);

    std::shared_ptr<LiveOpsSdk::RequestToken> RequestToken() const override { return m_requestToken; }
    void AddBlockingRequestToken(std::shared_ptr<LiveOpsSdk::RequestToken> token) override;
    void Invoke() override;
    Engine::Task<> InvokeAsync() override;

protected:
    virtual Engine::Task<> HandleAsync() = 0;

    const std::shared_ptr<ILiveOpsLogger>& Logger() const noexcept { return m_liveOpsLogger; }
    const std::shared_ptr<IHttpClient>& Client() const noexcept { return m_client; }

private:
    static Engine::Task<> Run(std::shared_ptr<BaseRequestHandler> self);

    std::shared_ptr<LiveOpsSdk::RequestToken> m_requestToken;
    std::vector<std::shared_ptr<LiveOpsSdk::RequestToken>> m_blockingRequestTokens;
    RequestOrder m_requestOrder;
    std::shared_ptr<ILiveOpsLogger> m_liveOpsLogger;
    std::shared_ptr<IHttpClient> m_client;
};

} // namespace SolVendar::LiveOpsSdk
