#pragma once

#include <memory>

#include "game/Sources/Runtime/System/Notifications/IPrepareNotificationsCommand.h"

namespace Client::Runtime {

class NotificationsConfigurationProvider;
class PlayerProfile;

// The warning that the race stage ends soon, due while the profile's stage has started and at
// least RaceNotificationSeconds of it remain (its start time plus its duration, minus the UTC
// now): RaceTitle, one of RaceMessages, the data "open_race", after the remaining time minus
// RaceNotificationSeconds, so it fires that long before the stage ends.
class PrepareRaceNotificationsCommand final : public IPrepareNotificationsCommand {
public:
    PrepareRaceNotificationsCommand(std::shared_ptr<NotificationsConfigurationProvider> configuration, std::shared_ptr<PlayerProfile> profile);
    NotificationData Execute() override;

private:
    std::shared_ptr<NotificationsConfigurationProvider> m_configuration;
    std::shared_ptr<PlayerProfile> m_profile;
};

} // namespace Client::Runtime
