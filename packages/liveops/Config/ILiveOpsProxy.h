#pragma once

#include <optional>
#include <string>

#include "packages/liveops/Config/LiveOpsEnvironment.h"

namespace SolVendar::LiveOpsSdk {

class ILiveOpsProxy {
public:
    virtual ~ILiveOpsProxy() = default;
    virtual std::optional<std::string> AppId() const = 0;
    virtual LiveOpsEnvironment Environment() const = 0;
};

// Reads the platform's game-server configuration at every access: its app id, or none
// without the resource; its environment one to one, or Staging without the resource.
class PlatformLiveOpsProxy final : public ILiveOpsProxy {
public:
    std::optional<std::string> AppId() const override;
    LiveOpsEnvironment Environment() const override;
};

} // namespace SolVendar::LiveOpsSdk
