#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "game/Sources/Runtime/Activities/RateUs/StoreReview/StoreReviewService.h"

namespace Client::Runtime {

// The popup's store review: at its start it asks the run's review service for the review
// information in advance; LaunchFlowClick launches the flow there, so it goes on after the
// popup's scene is unloaded. Without a service both log an error and do nothing.
class RequestStoreReview final : public Engine::Behaviour {
public:
    std::shared_ptr<StoreReviewService> m_storeReviewService;

    void LaunchFlowClick();

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<RequestStoreReview>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    void Start() override;
};

} // namespace Client::Runtime
