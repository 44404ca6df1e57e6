#pragma once

#include <memory>

#include "game/Sources/Runtime/System/Notifications/IPrepareNotificationsCommand.h"

namespace Client::Runtime {

class NotificationsConfigurationProvider;
class PlayerProfile;

// The daily-rewards reminder, due while the profile's daily-rewards notifications are on:
// DefaultTitle, one of DailyRewardsMessages, after DailyRewardsNotificationSeconds.
class PrepareDailyRewardsNotificationCommand final : public IPrepareNotificationsCommand {
public:
    PrepareDailyRewardsNotificationCommand(std::shared_ptr<NotificationsConfigurationProvider> configuration, std::shared_ptr<PlayerProfile> profile);
    NotificationData Execute() override;

private:
    std::shared_ptr<NotificationsConfigurationProvider> m_configuration;
    std::shared_ptr<PlayerProfile> m_profile;
};

} // namespace Client::Runtime
