#pragma once

#include <cstdint>
#include <string>

#include "engine/Json/JsonEnum.h"
#include "engine/Json/JsonFields.h"

namespace SolVendar::LiveOpsSdk {

// Numbered as the game server's environments; any other number names none.
enum class LiveOpsEnvironment : std::int32_t { Production = 0, Staging = 1, Development = 2 };
HEX_JSON_ENUM(LiveOpsEnvironment, (Production, "Production"), (Staging, "Staging"), (Development, "Development"));

// One environment's service: its absolute base address, scheme included.
struct LiveOpsEnvironmentSettings {
    std::string ServerUrl;
};
HEX_JSON_FIELDS(LiveOpsEnvironmentSettings, (ServerUrl, "ServerUrl"));

} // namespace SolVendar::LiveOpsSdk
