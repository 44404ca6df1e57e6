#pragma once

#include <string>

#include "engine/Json/JsonFields.h"

namespace SolVendar::Ads {

// What the ad network reported of one ad. Revenue is that of one impression (× 1000 = CPM).
struct AdInfo {
    std::string AdUnit;
    std::string NetworkName;
    std::string CreativeId;
    double Revenue = 0.0;
    bool AdBlocked = false;

    // The info of a unit without an ad: network and creative "null", revenue 0.
    static AdInfo Empty(std::string id) { return AdInfo{std::move(id), "null", "null", 0.0, false}; }
};
HEX_JSON_FIELDS(AdInfo, (AdUnit, "ad_unit"), (NetworkName, "network_name"), (CreativeId, "creative_id"), (Revenue, "revenue"),
                (AdBlocked, "ad_blocked"));

// A failed load or display of the unit AdUnit.
struct ErrorInfo {
    std::string AdUnit;
    std::string Message;
};

} // namespace SolVendar::Ads
