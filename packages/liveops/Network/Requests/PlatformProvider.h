#pragma once

#include "packages/liveops/Network/Requests/IPlatformProvider.h"

namespace SolVendar::LiveOpsSdk {

// Answers the one platform it was made with.
class PlatformProvider final : public IPlatformProvider {
public:
    explicit PlatformProvider(Platform platform) noexcept : m_platform(platform) {}
    Platform GetPlatform() const override { return m_platform; }

private:
    Platform m_platform;
};

} // namespace SolVendar::LiveOpsSdk
