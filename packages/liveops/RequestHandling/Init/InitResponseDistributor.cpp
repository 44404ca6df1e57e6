/*
 * Two independent consumers of an init answer: one updates the user's shop and attributes, the
 * other refreshes the events cache.
 */
#include "packages/liveops/RequestHandling/Init/InitResponseDistributor.h"

#include "engine/Core/Errors.h"

namespace SolVendar::LiveOpsSdk {

InitResponseDistributor::InitResponseDistributor(std::shared_ptr<LiveOpsUser> liveOpsUser)
    : m_liveOpsUser(std::move(liveOpsUser)) {
    if (!m_liveOpsUser) throw Engine::ArgumentNullError("The init distributor needs the user.");
}

void InitResponseDistributor::Distribute(const InitResponseWithRequest& response) {
    const auto& shop = response.InitResponse().shop;
    // An answer without a shop stores null, so an earlier catalogue does not stay behind.
    m_liveOpsUser->SetShop(shop ? std::make_shared<const Shop>(*shop) : nullptr);
    // The list comes from the body that was sent, so an attribute first set while the request was
    // under way is not in it.
    m_liveOpsUser->ClearSentAttributes(response.LiveOpsRequest().Attributes);
}

InitResponseEventsDistributor::InitResponseEventsDistributor(
    std::shared_ptr<IDataCache<std::optional<EventsCurrentResponse>>> dataCache)
    : m_dataCache(std::move(dataCache)) {
    if (!m_dataCache) throw Engine::ArgumentNullError("The init events distributor needs the events cache.");
}

void InitResponseEventsDistributor::Distribute(const InitResponseWithRequest& response) {
    const auto& events = response.InitResponse().EventModels;
    // An event list that is present but empty is still cached and replaces the earlier one.
    if (events) m_dataCache->CacheData(EventsCurrentResponse{*events});
}

} // namespace SolVendar::LiveOpsSdk
