/*
 * Builds an unconditional reminder from the configured title, a picked message and a delay in
 * seconds.
 */
#include "game/Sources/Runtime/System/Notifications/PrepareDailyNotificationsCommand.h"

#include "game/Sources/Runtime/System/Notifications/NotificationTexts.h"

namespace Client::Runtime {

PrepareDailyNotificationsCommand::PrepareDailyNotificationsCommand(std::shared_ptr<NotificationsConfigurationProvider> configuration)
    : m_configuration(std::move(configuration)) {}

// No profile is consulted, and the flag is constantly true. The record carries no data, so
// receiving it leaves the open-race state alone.
NotificationData PrepareDailyNotificationsCommand::Execute() {
    const auto c = NotificationTexts::Configuration(m_configuration, "PrepareDailyNotificationsCommand");
    return {true,
            {c->DefaultTitle, NotificationTexts::PickOne(c->DailyNotificationsMessages, "DailyNotificationsMessages"), std::nullopt},
            Engine::TimeSpan::FromSeconds(c->DailyNotificationSeconds)};
}

} // namespace Client::Runtime
