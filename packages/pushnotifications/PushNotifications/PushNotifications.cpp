#include "packages/pushnotifications/PushNotifications/PushNotifications.h"

#include "engine/Core/Log.h"
#include "engine/Storage/Resources.h"

namespace SolVendar::PushNotifications {

void PushNotifications::Init() {
    const std::optional<std::string> text = Engine::Resources::LoadText(ConfigResource);
    std::optional<Engine::Json> config;
    if (text) {
        Engine::Json parsed = Engine::Json::parse(*text, nullptr, false);
        if (parsed.is_object()) config = std::move(parsed);
    }
    if (!config) {
        Engine::Log::Error("{}", "[SVDSDK][PushNotifications] PushNotificationsConfig is missing");
        return;
    }
    m_config = std::move(config);
}

std::shared_ptr<IPushNotifications> PushNotificationsFactory::Create() { return std::make_shared<PushNotifications>(); }

} // namespace SolVendar::PushNotifications
