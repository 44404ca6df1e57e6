/*
 * Hands a fixed list of chests to the shared aggregator and then starts the events loader
 * registered for opening chests. Both come from the service locator at load time, so they can be
 * registered after this object is built.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "packages/liveops/DataLoading/Events/EventsLoaderResolver.h"
#include "packages/liveops/LiveOps/ServiceLocator.h"
#include "packages/liveops/Network/Builders/IChestsRequestsAggregator.h"

namespace SolVendar::LiveOpsSdk {

// Adds its chests to the aggregator in order, then runs the resolver's open-chests loader.
class OpenChestsEventsDataLoader final : public IDataLoader<EventsCurrentResponsePtr> {
public:
    // The key under which that loader must be added to EventsLoaderResolver. Without it,
    // GetEventsLoader throws KeyNotFoundError after the chests have already been added.
    static constexpr std::string_view EventLoaderResolveToken = "OpenChestsEventsDataLoader";

    OpenChestsEventsDataLoader(std::vector<ChestRequestModel> chestRequestModels, std::shared_ptr<IServiceLocator> serviceLocator)
        : m_chestRequestModels(std::move(chestRequestModels)), m_serviceLocator(std::move(serviceLocator)) {
        if (!m_serviceLocator) throw Engine::ArgumentNullError("The open-chests loader needs the service locator.");
    }

    // Not a coroutine: the chests are added during the call itself, and lookup errors are thrown
    // from it rather than through the task. The list is kept, so a second call adds the same
    // chests again.
    Engine::Task<EventsCurrentResponsePtr> LoadDataAsync() override {
        const auto aggregator = m_serviceLocator->GetService<IChestsRequestsAggregator>();
        for (const auto& chest : m_chestRequestModels) aggregator->AddChestRequest(chest);
        const auto& loader =
            m_serviceLocator->GetService<EventsLoaderResolver>()->GetEventsLoader(std::string(EventLoaderResolveToken));
        return loader->LoadDataAsync();
    }

private:
    std::vector<ChestRequestModel> m_chestRequestModels;
    std::shared_ptr<IServiceLocator> m_serviceLocator;
};

} // namespace SolVendar::LiveOpsSdk
