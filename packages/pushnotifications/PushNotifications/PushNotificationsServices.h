#pragma once

#include <functional>
#include <string>

#include "engine/Storage/ISettingsStore.h"
#include "packages/platform/Analytics/Analytics.h"
#include "packages/platform/GameServer/ServerEnvironment.h"

namespace SolVendar::PushNotifications {

// What the push package takes from the platform, filled by the facade (SDK::PushNotifications)
// and by tests: each read when it is needed, never cached.
struct PushNotificationsServices {
    std::function<Engine::ISettingsStore&()> settings;
    std::function<std::string()> appId;        // the game server's application id
    std::function<std::string()> installId;    // the installation id
    std::function<std::string()> buildVariant; // "default" unless changed
    std::function<GameServer::ServerEnvironment()> environment;
    std::function<Analytics::Analytics&()> analytics;
};

} // namespace SolVendar::PushNotifications
