#pragma once

#include <optional>
#include <string>

#include "engine/Json/JsonFields.h"
#include "packages/platform/GameServer/ServerEnvironment.h"

namespace SolVendar::PushNotifications {

// The push-token service's hosts, from the built-in resource "PushTokenService":
// {"productionHost": URL, "stagingHost": URL}. The production host serves the Production
// environment, the staging host every other one.
struct PushTokenService {
    static constexpr const char* ResourceName = "PushTokenService";

    std::string productionHost;
    std::string stagingHost;

    // None (logged) when the resource is missing or unreadable.
    static std::optional<PushTokenService> Load();
    const std::string& HostFor(GameServer::ServerEnvironment environment) const noexcept {
        return environment == GameServer::ServerEnvironment::Production ? productionHost : stagingHost;
    }
};
HEX_JSON_FIELDS(PushTokenService, (productionHost, "productionHost"), (stagingHost, "stagingHost"));

} // namespace SolVendar::PushNotifications
