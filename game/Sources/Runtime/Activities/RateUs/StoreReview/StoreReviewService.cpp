/*
 * Runs the two halves of a store review as coroutines that share m_info: Request fills it, Launch
 * uses it up. Launch never asks the store for information itself, so a request must have succeeded
 * beforehand.
 */
#include "game/Sources/Runtime/Activities/RateUs/StoreReview/StoreReviewService.h"

#include <chrono>
#include <string>
#include <utility>

#include "engine/Core/Log.h"
#include "engine/Tasks/Delay.h"

namespace Client::Runtime {

namespace {

std::string NameOf(ReviewErrorCode code) { return Engine::Enum::ToString(code); }

} // namespace

StoreReviewService::StoreReviewService(std::shared_ptr<IReviewManager> manager) : m_manager(std::move(manager)) {}

void StoreReviewService::RequestReviewInfo() {
    if (m_requesting || !m_manager) return;
    Request(shared_from_this()).Forget();
}

Engine::Task<> StoreReviewService::LaunchReviewFlow() { return Launch(shared_from_this()); }

// Static with a shared pointer parameter, so the coroutine frame owns the service across each
// await; a plain member coroutine would keep only a raw this.
Engine::Task<> StoreReviewService::Request(std::shared_ptr<StoreReviewService> self) {
    self->m_requesting = true;
    const ReviewInfoAnswer answer = co_await self->m_manager->RequestReviewFlow();
    // Cleared before the error check, so a refused request can be asked again. Information kept
    // from an earlier answer survives the error.
    self->m_requesting = false;
    if (answer.Error != ReviewErrorCode::None) {
        Engine::Log::Error("{}", NameOf(answer.Error));
        co_return;
    }
    self->m_info = answer.Info;
    Engine::Log::Info("Initializing in-app review request flow");
}

Engine::Task<> StoreReviewService::Launch(std::shared_ptr<StoreReviewService> self) {
    co_await Engine::Delay(std::chrono::milliseconds(LaunchDelayMilliseconds));
    // Checked after the delay, so an answer that arrives during those 100 ms still counts.
    if (!self->m_info || !self->m_manager) {
        Engine::Log::Error("The in-app review information is missing; the review flow is not launched");
        co_return;
    }
    const ReviewErrorCode result = co_await self->m_manager->LaunchReviewFlow(self->m_info);
    // Dropped whatever the result, so each further launch needs a new request.
    self->m_info.reset();
    if (result != ReviewErrorCode::None) {
        Engine::Log::Error("{}", NameOf(result));
        co_return;
    }
    Engine::Log::Info("In-app review launch is done!");
}

} // namespace Client::Runtime
