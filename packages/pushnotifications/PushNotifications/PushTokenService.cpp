/*
 * Reads the two hosts of the push-token service from a built-in JSON resource. Missing text,
 * unparsable or non-object JSON and a failed conversion all fall through to one shared error line
 * and none; a conversion that throws logs its exception before that.
 */
#include "packages/pushnotifications/PushNotifications/PushTokenService.h"

#include "engine/Core/Log.h"
#include "engine/Storage/Resources.h"
#include "packages/pushnotifications/PushNotifications/PushLogger.h"

namespace SolVendar::PushNotifications {

std::optional<PushTokenService> PushTokenService::Load() {
    const std::optional<std::string> text = Engine::Resources::LoadText(ResourceName);
    if (text) {
        const Engine::JsonParseResult parsed = Engine::TryParseJson(*text);
        if (parsed.Value && parsed.Value->is_object()) {
            try {
                return parsed.Value->get<PushTokenService>();
            } catch (const std::exception& error) {
                Engine::Log::Exception(error, ResourceName);
            }
        }
    }
    PushLogger::LogError("The push-token service's hosts (resource PushTokenService) are missing; tokens are not sent");
    return std::nullopt;
}

} // namespace SolVendar::PushNotifications
