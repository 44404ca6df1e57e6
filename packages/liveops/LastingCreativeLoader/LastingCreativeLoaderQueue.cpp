/*
 * Lines up load requests so that they don't replace each other in the loader, which keeps just one
 * pending. LoadLastingCreatives appends a request and starts a drain if none is running; the drain
 * awaits the loader once per request and passes on its result, cancellation or error. The
 * processing flag and the queue sit in the shared state.
 */
#include "packages/liveops/LastingCreativeLoader/LastingCreativeLoaderQueue.h"

#include <exception>
#include <string>

#include <fmt/format.h>

#include "engine/Core/Errors.h"

namespace SolVendar::LiveOpsSdk {
namespace {

// Needs a non-null pointer, since rethrowing a null one is undefined; the caller checks first.
std::string TextOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown error";
    }
}

} // namespace

LastingCreativeLoaderQueue::LastingCreativeLoaderQueue(std::shared_ptr<LastingCreativeLoader> lastingCreativeLoader,
                                                       std::shared_ptr<ILiveOpsLogger> logger)
    : m_state(std::make_shared<State>()) {
    if (!lastingCreativeLoader || !logger) throw Engine::ArgumentNullError("The lasting-creative queue needs the loader and a logger.");
    m_state->loader = std::move(lastingCreativeLoader);
    m_state->logger = std::move(logger);
}

LastingCreativeLoaderQueue::~LastingCreativeLoaderQueue() {
    const auto waiting = std::move(m_state->lastingCreativeToLoad);
    // A moved-from deque has no guaranteed content. It must be empty before CancelPending resumes
    // the drain, or the drain would start another load.
    m_state->lastingCreativeToLoad.clear();
    for (const auto& request : waiting) request.TrySetCanceled();
    m_state->loader->CancelPending();
}

Engine::Task<LastingCreativeList> LastingCreativeLoaderQueue::LoadLastingCreatives() {
    const Engine::TaskCompletionSource<LastingCreativeList> request;
    // Appended before the drain starts, so the drain finds it. With calls A and B in a row, A
    // starts the drain and B only joins the queue.
    m_state->lastingCreativeToLoad.push_back(request);
    if (!m_state->processing) {
        m_state->processing = true;
        ProcessQueue(m_state).Forget();
    }
    co_return co_await request.Task();
}

Engine::Task<> LastingCreativeLoaderQueue::ProcessQueue(std::shared_ptr<State> state) {
    // The emptiness check and the release below run without a suspension between them.
    while (!state->lastingCreativeToLoad.empty()) {
        const auto request = state->lastingCreativeToLoad.front();
        state->lastingCreativeToLoad.pop_front();
        std::exception_ptr error;
        bool cancelled = false;
        try {
            request.TrySetResult(co_await state->loader->LoadLastingCreatives());
        } catch (const Engine::OperationCanceledError&) {
            cancelled = true; // replaced, or the queue went
        } catch (...) {
            error = std::current_exception();
        }
        // A cancelled load is passed on without an error line; other failures are logged first.
        if (cancelled) {
            request.TrySetCanceled();
            continue;
        }
        if (error) {
            state->logger->LogError(fmt::format("[SVDLiveOps][LastingCreative] Error processing task: {}", TextOf(error)));
            request.TrySetException(error);
        }
    }
    state->processing = false;
}

} // namespace SolVendar::LiveOpsSdk
