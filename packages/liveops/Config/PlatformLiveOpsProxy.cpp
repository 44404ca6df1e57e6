/*
 * Translates the game server's configuration into the app id and environment that the live-ops
 * code works with, loading it afresh in both methods.
 */
#include "engine/App/Runtime.h"
#include "packages/liveops/Config/ILiveOpsProxy.h"
#include "packages/platform/GameServer/GameServerConfig.h"

namespace SolVendar::LiveOpsSdk {

std::optional<std::string> PlatformLiveOpsProxy::AppId() const {
    const auto config = GameServer::GameServerConfig::LoadDefault();
    if (!config) return std::nullopt;
    return config->appId;
}

LiveOpsEnvironment PlatformLiveOpsProxy::Environment() const {
    const auto config = GameServer::GameServerConfig::LoadDefault();
    if (!config) return LiveOpsEnvironment::Staging;
    switch (config->Environment(Engine::Runtime::Current().Settings())) {
    case 0: return LiveOpsEnvironment::Production;
    case 2: return LiveOpsEnvironment::Development;
    // Takes 1 and also any unknown number, so an unexpected value such as 5 never selects
    // Production.
    default: return LiveOpsEnvironment::Staging;
    }
}

} // namespace SolVendar::LiveOpsSdk
