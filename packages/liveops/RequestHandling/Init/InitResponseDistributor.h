#pragma once

#include <memory>
#include <optional>

#include "packages/liveops/DataCaching/IDataCache.h"
#include "packages/liveops/RequestHandling/IResponseDistributor.h"
#include "packages/liveops/RequestHandling/Init/InitResponseWithRequest.h"
#include "packages/liveops/User/LiveOpsUser.h"

namespace SolVendar::LiveOpsSdk {

// The answer's catalogue (none included) into the user, then the sent, unchanged attributes
// cleared.
class InitResponseDistributor final : public IResponseDistributor<InitResponseWithRequest> {
public:
    explicit InitResponseDistributor(std::shared_ptr<LiveOpsUser> liveOpsUser);
    void Distribute(const InitResponseWithRequest& response) override;

private:
    std::shared_ptr<LiveOpsUser> m_liveOpsUser;
};

// The answer's events into the events cache. An answer without "events" (a 200 "{}", say)
// leaves the cache as it is: it tells nothing about the events, so the last ones known stand.
class InitResponseEventsDistributor final : public IResponseDistributor<InitResponseWithRequest> {
public:
    explicit InitResponseEventsDistributor(std::shared_ptr<IDataCache<std::optional<EventsCurrentResponse>>> dataCache);
    void Distribute(const InitResponseWithRequest& response) override;

private:
    std::shared_ptr<IDataCache<std::optional<EventsCurrentResponse>>> m_dataCache;
};

} // namespace SolVendar::LiveOpsSdk
