#pragma once

#include <memory>

#include "engine/Tasks/Task.h"
#include "packages/liveops/RequestHandling/RequestToken.h"

namespace SolVendar::LiveOpsSdk {

class IRequestHandler {
public:
    virtual ~IRequestHandler() = default;
    virtual std::shared_ptr<LiveOpsSdk::RequestToken> RequestToken() const = 0;
    virtual void AddBlockingRequestToken(std::shared_ptr<LiveOpsSdk::RequestToken> token) = 0;
    // Fire and forget.
    virtual void Invoke() = 0;
    // Completes when this invocation has finished or was skipped.
    virtual Engine::Task<> InvokeAsync() = 0;
};

} // namespace SolVendar::LiveOpsSdk
