#pragma once

#include <deque>
#include <memory>

#include "engine/Tasks/TaskCompletionSource.h"
#include "packages/liveops/LastingCreativeLoader/ILastingCreativeLoader.h"
#include "packages/liveops/LastingCreativeLoader/LastingCreativeLoader.h"
#include "packages/liveops/LiveOps/ILiveOpsLogger.h"

namespace SolVendar::LiveOpsSdk {

// Serves LoadLastingCreatives one request at a time, in arrival order, through the wrapped
// loader. One drain runs at a time; it finds the queue empty and ends in one main-thread
// slice, so a request appended at any moment is served. A loader error fails that request
// only ("Error processing task: ...") and the next is served.
class LastingCreativeLoaderQueue final : public ILastingCreativeLoader {
public:
    LastingCreativeLoaderQueue(std::shared_ptr<LastingCreativeLoader> lastingCreativeLoader, std::shared_ptr<ILiveOpsLogger> logger);
    // The requests still waiting end cancelled: a running drain holds the loader, and the
    // loader's pending request holds the drain, so neither would be freed.
    ~LastingCreativeLoaderQueue() override;
    LastingCreativeLoaderQueue(const LastingCreativeLoaderQueue&) = delete;
    LastingCreativeLoaderQueue& operator=(const LastingCreativeLoaderQueue&) = delete;

    Engine::Task<LastingCreativeList> LoadLastingCreatives() override;
    Engine::Connection LastingCreativeModelsAvailable(std::function<void()> handler) override {
        return m_state->loader->LastingCreativeModelsAvailable(std::move(handler));
    }

private:
    // Shared with a running drain, which may outlive the queue object.
    struct State {
        std::shared_ptr<LastingCreativeLoader> loader;
        std::shared_ptr<ILiveOpsLogger> logger;
        std::deque<Engine::TaskCompletionSource<LastingCreativeList>> lastingCreativeToLoad;
        bool processing = false;
    };
    static Engine::Task<> ProcessQueue(std::shared_ptr<State> state);

    std::shared_ptr<State> m_state;
};

} // namespace SolVendar::LiveOpsSdk
