#pragma once

#include <array>

#include "packages/liveops/Network/Requests/PlatformProvider.h"

namespace SolVendar::LiveOpsSdk {

// Holds a provider per platform and answers the build's. The service knows only "android" and
// "ios", and Other disables the client for the run, so the Linux build reports Android unless
// the client's setting names another platform.
class LiveOpsPlatformProvider final : public IPlatformProvider {
public:
    explicit LiveOpsPlatformProvider(Platform buildPlatform = Platform::Android) noexcept : m_buildPlatform(buildPlatform) {}

    Platform GetPlatform() const override {
        switch (m_buildPlatform) {
        case Platform::Ios: return m_providers[1].GetPlatform();
        case Platform::Other: return m_providers[2].GetPlatform();
        case Platform::Android: break;
        }
        return m_providers[0].GetPlatform();
    }

private:
    Platform m_buildPlatform;
    std::array<PlatformProvider, 3> m_providers{PlatformProvider(Platform::Android), PlatformProvider(Platform::Ios),
                                                PlatformProvider(Platform::Other)};
};

} // namespace SolVendar::LiveOpsSdk
