#pragma once

#include <string>

#include "packages/liveops/DeviceUniqueIdentifier/IDeviceUniqueIdentifier.h"

namespace SolVendar::LiveOpsSdk {

// The engine's identifier of this installation (Engine::Device::Identifier over the current
// runtime's stored settings), unchanged.
class DeviceUniqueIdentifier final : public IDeviceUniqueIdentifier {
public:
    std::string GetDeviceUniqueIdentifier() override;
};

} // namespace SolVendar::LiveOpsSdk
