/*
 * Turns the built-in settings asset into a config object, giving none for a missing asset,
 * unparsable text, a root that is not an object or a conversion that throws; only the last of
 * these is logged here.
 */
#include "packages/pushnotifications/PushNotifications/PushNotificationsConfig.h"

#include "engine/Core/Log.h"
#include "engine/Storage/Resources.h"

namespace SolVendar::PushNotifications {

std::optional<PushNotificationsConfig> PushNotificationsConfig::TryLoad() {
    const std::optional<std::string> text = Engine::Resources::LoadText(ResourceName);
    if (!text) return std::nullopt;
    const Engine::JsonParseResult parsed = Engine::TryParseJson(*text);
    if (!parsed.Value || !parsed.Value->is_object()) return std::nullopt;
    try {
        return parsed.Value->get<PushNotificationsConfig>();
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, "PushNotificationsConfig");
        return std::nullopt;
    }
}

} // namespace SolVendar::PushNotifications
