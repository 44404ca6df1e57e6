#pragma once

#include <memory>

#include "game/Sources/Runtime/System/Notifications/IPrepareNotificationsCommand.h"

namespace Client::Runtime {

class DailyChallengeConfigurationProvider;
class NotificationsConfigurationProvider;
class PlayerProfile;

// The daily-challenge reminder: DefaultTitle, one of DailyChallengeMessages, after
// DailyChallengeNotificationSeconds. Due while the profile's daily-challenge notifications are
// on, the challenge is unlocked and its configuration exists, and (dates on the local clock)
// the reminder fires on a later date than today, or today has no status, or today's status is
// neither Completed nor Unlocked.
class PrepareDailyChallengeNotificationCommand final : public IPrepareNotificationsCommand {
public:
    PrepareDailyChallengeNotificationCommand(std::shared_ptr<NotificationsConfigurationProvider> configuration,
                                             std::shared_ptr<PlayerProfile> profile,
                                             std::shared_ptr<DailyChallengeConfigurationProvider> dailyChallenge);
    NotificationData Execute() override;

private:
    std::shared_ptr<NotificationsConfigurationProvider> m_configuration;
    std::shared_ptr<PlayerProfile> m_profile;
    std::shared_ptr<DailyChallengeConfigurationProvider> m_dailyChallenge;
};

} // namespace Client::Runtime
