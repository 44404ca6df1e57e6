#pragma once

#include <memory>

#include "game/Sources/Runtime/System/Notifications/IPrepareNotificationsCommand.h"

namespace Client::Runtime {

class NotificationsConfigurationProvider;

// The daily reminder, always due: DefaultTitle, one of DailyNotificationsMessages, after
// DailyNotificationSeconds.
class PrepareDailyNotificationsCommand final : public IPrepareNotificationsCommand {
public:
    explicit PrepareDailyNotificationsCommand(std::shared_ptr<NotificationsConfigurationProvider> configuration);
    NotificationData Execute() override;

private:
    std::shared_ptr<NotificationsConfigurationProvider> m_configuration;
};

} // namespace Client::Runtime
