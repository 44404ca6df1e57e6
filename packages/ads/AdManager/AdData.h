#pragma once

#include <memory>
#include <string>

#include "packages/ads/Providers/IAdUnit.h"
#include "packages/platform/Analytics/Event.h"

namespace SolVendar::Ads {

// A prepared show: the placement, its analytics map (the show's parameter map from then on)
// and the unit picked for it (none when no unit is configured).
struct AdData {
    std::string Placement;
    std::shared_ptr<Analytics::ObjectPayload> CustomAnalyticsParams;
    std::shared_ptr<IAdUnit> AdUnit;
};

} // namespace SolVendar::Ads
