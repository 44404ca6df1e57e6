#pragma once

#include <vector>

#include "packages/liveops/Network/Data/CreativeModel.h"
#include "packages/liveops/Network/Data/DataFields.h"

namespace SolVendar::LiveOpsSdk {

// The models of campaign creatives received and not yet displayed.
struct CreativesCache {
    std::vector<CreativeModel> CreativeModels; // "creatives"
};
LIVEOPS_DATA_FIELDS(CreativesCache, (CreativeModels, "creatives"));

} // namespace SolVendar::LiveOpsSdk
