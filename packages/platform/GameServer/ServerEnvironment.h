#pragma once

#include <cstdint>
#include <string>

#include "engine/Json/JsonFields.h"

namespace SolVendar::GameServer {

// The game-server environment a build talks to. Stored as its number; any other number
// (an override from settings) names no environment.
enum class ServerEnvironment : std::int32_t { Production = 0, Staging = 1, Development = 2 };

// One environment's server: an app id that replaces the configuration's when not empty,
// the absolute base URL, and a signing key.
struct ServerEnvironmentSettings {
    std::string AppId;
    std::string ServerUrl;
    std::string SignatureKey;
};
HEX_JSON_FIELDS(ServerEnvironmentSettings, (AppId, "AppId"), (ServerUrl, "ServerUrl"), (SignatureKey, "SignatureKey"));

} // namespace SolVendar::GameServer
