#pragma once

#include <memory>

#include "packages/liveops/LiveOps/LiveOps.h"

namespace Client::Runtime {

// A time-limited lobby creative: its offer creative (the popup; may be absent) and its icon.
struct LastingCreative {
    std::shared_ptr<SolVendar::LiveOpsSdk::Creative> OfferCreative;
    std::shared_ptr<SolVendar::LiveOpsSdk::Creative> IconCreative;
};

} // namespace Client::Runtime
