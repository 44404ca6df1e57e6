/*
 * Connects the popup to the shared review service: Start asks for the review information early,
 * and the click launches the flow with whatever the service holds by then.
 */
#include "game/Sources/Runtime/Activities/RateUs/StoreReview/RequestStoreReview.h"

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"

namespace Client::Runtime {

void RequestStoreReview::Inject(Engine::DiContainer& container) { Engine::ResolveIfUnset(m_storeReviewService, container); }

void RequestStoreReview::Start() {
    if (!m_storeReviewService) {
        Engine::Log::Error("RequestStoreReview has no store review service");
        return;
    }
    m_storeReviewService->RequestReviewInfo();
}

void RequestStoreReview::LaunchFlowClick() {
    if (!m_storeReviewService) {
        Engine::Log::Error("RequestStoreReview has no store review service");
        return;
    }
    // The task is not awaited here; the service's coroutine holds its own shared pointer and
    // doesn't need this component to finish.
    m_storeReviewService->LaunchReviewFlow().Forget();
}

} // namespace Client::Runtime
