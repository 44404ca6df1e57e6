#pragma once

#include "tools/fakes/liveops/FakeLiveOpsServer.h"

namespace SolVendar::LiveOpsSdk::Testing {

// The fake service on loopback. A fixture names it before LiveOpsTest among its bases, so the
// fake outlives the runtime's web client.
struct WithFakeService {
    Fakes::FakeLiveOpsServer fake;
};

} // namespace SolVendar::LiveOpsSdk::Testing
