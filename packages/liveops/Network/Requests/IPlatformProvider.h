#pragma once

#include "packages/liveops/Network/Requests/Platform.h"

namespace SolVendar::LiveOpsSdk {

class IPlatformProvider {
public:
    virtual ~IPlatformProvider() = default;
    virtual Platform GetPlatform() const = 0;
};

} // namespace SolVendar::LiveOpsSdk
