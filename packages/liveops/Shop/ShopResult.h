#pragma once

#include "packages/liveops/User/LiveOpsUser.h"

namespace SolVendar::LiveOpsSdk {

// What a catalogue load gives: the user's catalogue (none possible) and whether the last
// catalogue call succeeded.
struct ShopResult {
    ShopPtr Shop;
    bool RequestWasSuccessful = false;
};

} // namespace SolVendar::LiveOpsSdk
