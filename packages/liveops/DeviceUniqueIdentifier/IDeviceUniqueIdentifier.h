#pragma once

#include <string>

namespace SolVendar::LiveOpsSdk {

// The device identifier every request carries as "idfv".
class IDeviceUniqueIdentifier {
public:
    virtual ~IDeviceUniqueIdentifier() = default;
    virtual std::string GetDeviceUniqueIdentifier() = 0;
};

} // namespace SolVendar::LiveOpsSdk
