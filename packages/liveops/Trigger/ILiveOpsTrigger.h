#pragma once

#include <string>

#include "packages/liveops/LiveOps/LiveOps.h"

namespace SolVendar::LiveOpsSdk {

// A named event reported to the service with its arguments (none: null).
class ILiveOpsTrigger {
public:
    virtual ~ILiveOpsTrigger() = default;
    virtual const std::string& Name() const = 0;
    virtual const TriggerArguments& Arguments() const = 0;
};

} // namespace SolVendar::LiveOpsSdk
