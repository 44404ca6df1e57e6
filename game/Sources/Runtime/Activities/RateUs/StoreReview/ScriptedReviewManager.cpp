/*
 * Plays the store from preset error codes, either answering each request immediately or parking it
 * in m_held until AnswerRequests completes it.
 */
#include "game/Sources/Runtime/Activities/RateUs/StoreReview/ScriptedReviewManager.h"

#include <utility>

namespace Client::Runtime {

ReviewInfoAnswer ScriptedReviewManager::Answer() {
    if (RequestError != ReviewErrorCode::None) return {RequestError, nullptr};
    // Requests is already incremented here, so the first id is 1. Held requests take the count at
    // answering time: two held together both get id 2.
    return {ReviewErrorCode::None, std::make_shared<const ReviewInfo>(ReviewInfo{Requests})};
}

Engine::Task<ReviewInfoAnswer> ScriptedReviewManager::RequestReviewFlow() {
    ++Requests;
    if (!HoldRequests) return Engine::Task<ReviewInfoAnswer>::FromResult(Answer());
    Engine::TaskCompletionSource<ReviewInfoAnswer> source;
    m_held.push_back(source);
    return source.Task();
}

Engine::Task<ReviewErrorCode> ScriptedReviewManager::LaunchReviewFlow(std::shared_ptr<const ReviewInfo> info) {
    // A launch without information is recorded as 0, an id that no answered request carries.
    Launched.push_back(info ? info->Id : 0);
    return Engine::Task<ReviewErrorCode>::FromResult(LaunchError);
}

void ScriptedReviewManager::AnswerRequests() {
    // The list is emptied before the first answer, so a request made while answering would wait
    // for the next call and not disturb this loop.
    for (auto& source : std::exchange(m_held, {})) source.SetResult(Answer());
}

} // namespace Client::Runtime
