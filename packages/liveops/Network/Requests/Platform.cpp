#include "packages/liveops/Network/Requests/Platform.h"

namespace SolVendar::LiveOpsSdk {

std::string_view PlatformName(Platform platform) noexcept {
    const auto* entry = FindStrictEnum<Platform>(platform, PlatformEntries);
    return entry ? entry->name : "Unknown";
}

void to_json(Engine::Json& json, Platform platform) {
    const auto* entry = FindStrictEnum<Platform>(platform, PlatformEntries);
    if (entry)
        json = entry->wire;
    else
        json = static_cast<int>(platform);
}

void from_json(const Engine::Json& json, Platform& platform) {
    platform = ReadStrictEnum<Platform>(json, PlatformEntries, "platform");
}

} // namespace SolVendar::LiveOpsSdk
