/*
 * Puts a platform test in front of another request handler: both ways of starting it ask
 * Supported() first and forward only on a yes. The platform is asked again at each start, so no
 * earlier verdict is reused.
 */
#include "packages/liveops/RequestHandling/PlatformBlockerRequestHandler.h"

#include <fmt/format.h>

#include "engine/Core/Errors.h"

namespace SolVendar::LiveOpsSdk {

PlatformBlockerRequestHandler::PlatformBlockerRequestHandler(std::shared_ptr<IRequestHandler> requestHandler,
                                                             std::shared_ptr<IPlatformProvider> platformProvider,
                                                             std::shared_ptr<ILiveOpsLogger> logger)
    : m_requestHandler(std::move(requestHandler)), m_platformProvider(std::move(platformProvider)),
      m_logger(std::move(logger)) {
    if (!m_requestHandler || !m_platformProvider || !m_logger)
        throw Engine::ArgumentNullError("The platform blocker needs its handler, platform provider and logger.");
}

bool PlatformBlockerRequestHandler::Supported() const {
    const Platform platform = m_platformProvider->GetPlatform();
    // Only Other is refused; every remaining enum value passes without being listed here.
    if (platform != Platform::Other) return true;
    m_logger->LogError(fmt::format("[SVDLiveOps] Current build platform ({}) is not supported. Please switch target "
                                   "build platform to IOS or Android.",
                                   PlatformName(platform)));
    return false;
}

void PlatformBlockerRequestHandler::Invoke() {
    if (Supported()) m_requestHandler->Invoke();
}

Engine::Task<> PlatformBlockerRequestHandler::InvokeAsync() {
    // A refused caller gets a finished task, so its await simply goes on. Otherwise the wrapped
    // handler's own task is returned, with no coroutine in between.
    if (!Supported()) return Engine::Task<>::CompletedTask();
    return m_requestHandler->InvokeAsync();
}

} // namespace SolVendar::LiveOpsSdk
