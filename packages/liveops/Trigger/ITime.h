#pragma once

#include "engine/Time/DateTime.h"

namespace SolVendar::LiveOpsSdk {

// The client's "now" (creative processors, expiry stores).
class ITime {
public:
    virtual ~ITime() = default;
    virtual Engine::DateTime GetNowDataTime() const = 0;
};

// The engine clock's UTC time.
class LiveOpsTime final : public ITime {
public:
    Engine::DateTime GetNowDataTime() const override { return Engine::DateTime::UtcNow(); }
};

} // namespace SolVendar::LiveOpsSdk
