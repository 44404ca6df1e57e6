/*
 * Collects chests to open one at a time and shows those still pending, apart from the builder that
 * puts them into a request.
 */
#pragma once

#include <vector>

#include "packages/liveops/Network/Requests/OpenChestRequest.h"

namespace SolVendar::LiveOpsSdk {

class IChestsRequestsAggregator {
public:
    virtual ~IChestsRequestsAggregator() = default;
    virtual void AddChestRequest(ChestRequestModel chest) = 0;
    // The pending chests, newest first.
    virtual std::vector<ChestRequestModel> ChestRequestModels() const = 0;
};

} // namespace SolVendar::LiveOpsSdk
