#pragma once

#include <optional>

#include "engine/Di/Installer.h"
#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"

namespace Client::Runtime::Analytics {

// The application-wide analytics bindings, installed into the application context so that the
// lobby and the game field share them for the whole run; each is one instance, made on first
// resolution, keyed by its class: the sender, the level's usage states (start time, boosters,
// revives, play-ons, rewarded-video unlocks) and the pending Game_Start.
class AnalyticsInstaller final : public Engine::IInstaller {
public:
    // Where the sender's events and the purchase reports go; none: the platform analytics and
    // attribution service.
    std::optional<AnalyticsOutlets> Outlets;

    void InstallBindings(Engine::DiContainer& container) override;
};

} // namespace Client::Runtime::Analytics
