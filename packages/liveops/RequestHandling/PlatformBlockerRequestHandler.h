#pragma once

#include <memory>

#include "packages/liveops/LiveOps/ILiveOpsLogger.h"
#include "packages/liveops/Network/Requests/IPlatformProvider.h"
#include "packages/liveops/RequestHandling/IRequestHandler.h"

namespace SolVendar::LiveOpsSdk {

// Runs the wrapped handler only on a supported platform. On Other each attempt logs the error
// line and does nothing: the wrapped token stays free, so nothing it blocks is held back.
class PlatformBlockerRequestHandler final : public IRequestHandler {
public:
    PlatformBlockerRequestHandler(std::shared_ptr<IRequestHandler> requestHandler,
                                  std::shared_ptr<IPlatformProvider> platformProvider,
                                  std::shared_ptr<ILiveOpsLogger> logger);

    std::shared_ptr<LiveOpsSdk::RequestToken> RequestToken() const override { return m_requestHandler->RequestToken(); }
    void AddBlockingRequestToken(std::shared_ptr<LiveOpsSdk::RequestToken> token) override {
        m_requestHandler->AddBlockingRequestToken(std::move(token));
    }
    void Invoke() override;
    Engine::Task<> InvokeAsync() override;

private:
    bool Supported() const;

    std::shared_ptr<IRequestHandler> m_requestHandler;
    std::shared_ptr<IPlatformProvider> m_platformProvider;
    std::shared_ptr<ILiveOpsLogger> m_logger;
};

} // namespace SolVendar::LiveOpsSdk
