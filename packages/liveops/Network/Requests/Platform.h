#pragma once

#include <array>
#include <string_view>

#include "engine/Json/Json.h"
#include "packages/liveops/Json/StrictEnum.h"

namespace SolVendar::LiveOpsSdk {

// The platform a body reports, written lower-case; strict on reading (no none value).
enum class Platform { Android = 0, Ios = 1, Other = 2 };

inline constexpr std::array<Engine::JsonEnumEntry<Platform>, 3> PlatformEntries{{
    {Platform::Android, "android", "Android"},
    {Platform::Ios, "ios", "Ios"},
    {Platform::Other, "other", "Other"},
}};

// The member's name ("Android"), as the log lines show it.
std::string_view PlatformName(Platform platform) noexcept;

void to_json(Engine::Json& json, Platform platform);
void from_json(const Engine::Json& json, Platform& platform);

} // namespace SolVendar::LiveOpsSdk
