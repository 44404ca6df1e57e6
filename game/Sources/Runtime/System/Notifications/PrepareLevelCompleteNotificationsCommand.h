#pragma once

#include <filesystem>
#include <memory>

#include "game/Sources/Runtime/System/Notifications/IPrepareNotificationsCommand.h"

namespace Client::Runtime {

class NotificationsConfigurationProvider;
class PlayerProfile;

// The reminder of an unfinished journey level, due while "saved_level.json" exists in the
// folder: DefaultTitle, one of CompleteLevelMessages with every "{0}" replaced by the current
// level + 1 (the text is never read as a format), after CompleteLevelNotificationSeconds.
class PrepareLevelCompleteNotificationsCommand final : public IPrepareNotificationsCommand {
public:
    PrepareLevelCompleteNotificationsCommand(std::shared_ptr<NotificationsConfigurationProvider> configuration,
                                             std::shared_ptr<PlayerProfile> profile,
                                             std::filesystem::path folder);
    NotificationData Execute() override;

private:
    std::shared_ptr<NotificationsConfigurationProvider> m_configuration;
    std::shared_ptr<PlayerProfile> m_profile;
    std::filesystem::path m_folder;
};

} // namespace Client::Runtime
