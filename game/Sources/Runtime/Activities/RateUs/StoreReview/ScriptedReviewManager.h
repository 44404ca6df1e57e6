#pragma once

#include <memory>
#include <vector>

#include "engine/Tasks/TaskCompletionSource.h"
#include "game/Sources/Runtime/Activities/RateUs/StoreReview/IReviewManager.h"

namespace Client::Runtime {

// The store review where no store exists: answers at once with the scripted error codes (a
// new information for each request without an error) and counts what it was asked. With
// HoldRequests set, requests wait until AnswerRequests.
class ScriptedReviewManager final : public IReviewManager {
public:
    ReviewErrorCode RequestError = ReviewErrorCode::None;
    ReviewErrorCode LaunchError = ReviewErrorCode::None;
    bool HoldRequests = false;
    int Requests = 0;
    std::vector<int> Launched; // the information id of each launch

    Engine::Task<ReviewInfoAnswer> RequestReviewFlow() override;
    Engine::Task<ReviewErrorCode> LaunchReviewFlow(std::shared_ptr<const ReviewInfo> info) override;
    // Answers every held request, oldest first.
    void AnswerRequests();

private:
    ReviewInfoAnswer Answer();
    std::vector<Engine::TaskCompletionSource<ReviewInfoAnswer>> m_held;
};

} // namespace Client::Runtime
