#pragma once

#include <memory>

#include "engine/Tasks/Task.h"
#include "game/Sources/Runtime/Activities/RateUs/StoreReview/IReviewManager.h"

namespace Client::Runtime {

// The store review of the run, one in the application context: it holds the review
// information asked in advance, so that popups opened and closed over a session share it and
// a flow launched from a popup goes on after the popup's scene is gone.
// - RequestReviewInfo: asks the store (not again while an answer is awaited); an error is
//   logged by its name and stores nothing, else the information is kept and "Initializing
//   in-app review request flow" logged.
// - LaunchReviewFlow: after 0.1 s, without kept information an error is logged and nothing is
//   retried; else the flow is launched with it and awaited, the information dropped, and an
//   error logged by its name or "In-app review launch is done!".
class StoreReviewService final : public std::enable_shared_from_this<StoreReviewService> {
public:
    static constexpr int LaunchDelayMilliseconds = 100;

    explicit StoreReviewService(std::shared_ptr<IReviewManager> manager);

    void RequestReviewInfo();
    Engine::Task<> LaunchReviewFlow();

    bool HasReviewInfo() const noexcept { return static_cast<bool>(m_info); }

private:
    static Engine::Task<> Request(std::shared_ptr<StoreReviewService> self);
    static Engine::Task<> Launch(std::shared_ptr<StoreReviewService> self);

    std::shared_ptr<IReviewManager> m_manager;
    std::shared_ptr<const ReviewInfo> m_info;
    bool m_requesting = false;
};

} // namespace Client::Runtime
