/*
 * Keeps events loaders in a map so that code holding just a key, such as
 * OpenChestsEventsDataLoader, can fetch the loader set up for it. A loader has to be added before
 * it is asked for.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Core/Errors.h"
#include "packages/liveops/DataLoading/Events/IEventsXLoader.h"
#include "packages/liveops/DataLoading/IDataLoader.h"

namespace SolVendar::LiveOpsSdk {

// Events loaders by key.
class EventsLoaderResolver final {
public:
    void AddEventsLoader(const std::string& token, std::shared_ptr<IDataLoader<EventsCurrentResponsePtr>> loader) {
        // Adding under a key already in use replaces the earlier loader.
        m_eventsLoaders[token] = std::move(loader);
    }
    // KeyNotFoundError for a key never added.
    const std::shared_ptr<IDataLoader<EventsCurrentResponsePtr>>& GetEventsLoader(const std::string& token) const {
        // Looked up with find, since operator[] would insert a null loader for an unknown key.
        const auto it = m_eventsLoaders.find(token);
        if (it == m_eventsLoaders.end()) throw Engine::KeyNotFoundError("[SVDLiveOps] No events loader under \"" + token + "\".");
        return it->second;
    }

private:
    std::map<std::string, std::shared_ptr<IDataLoader<EventsCurrentResponsePtr>>> m_eventsLoaders;
};

} // namespace SolVendar::LiveOpsSdk
