#pragma once

#include <memory>

#include "engine/Tasks/Task.h"
#include "packages/liveops/Network/Data/EventModels.h"

namespace SolVendar::LiveOpsSdk {

using EventsCurrentResponsePtr = std::shared_ptr<EventsCurrentResponse>;

// One link of the events chain.
class IEventsXLoader {
public:
    virtual ~IEventsXLoader() = default;
    // Returns `loader`, so a chain is built by calling SetNext on each result in turn.
    virtual std::shared_ptr<IEventsXLoader> SetNext(std::shared_ptr<IEventsXLoader> loader) = 0;
    virtual Engine::Task<EventsCurrentResponsePtr> LoadDataAsync() = 0;
};

// The next link's result, or none without one.
class BaseEventsXLoader : public IEventsXLoader {
public:
    std::shared_ptr<IEventsXLoader> SetNext(std::shared_ptr<IEventsXLoader> loader) override {
        m_next = loader;
        return loader;
    }
    Engine::Task<EventsCurrentResponsePtr> LoadDataAsync() override {
        if (!m_next) co_return nullptr;
        co_return co_await m_next->LoadDataAsync();
    }

private:
    std::shared_ptr<IEventsXLoader> m_next;
};

} // namespace SolVendar::LiveOpsSdk
