#pragma once

#include <memory>
#include <string>

#include "packages/ads/AdManager/AdManager.h"
#include "packages/ads/Providers/IAdUnit.h"

namespace SolVendar::Ads {

// A prepared show: the placement, the caller's analytics values and the unit picked for it.
struct AdData {
    std::string Placement;
    CustomAnalyticParams CustomParams;
    std::shared_ptr<IAdUnit> AdUnit;
};

} // namespace SolVendar::Ads
