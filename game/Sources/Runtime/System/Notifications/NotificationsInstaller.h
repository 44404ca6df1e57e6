#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/Di/Installer.h"

namespace Client::Runtime {

class ILocalNotifications;

// The local notifications, for the application context. Binds, each one instance and in this
// order: IPrepareNotificationsCommand to the daily, level-complete, race, daily-rewards and
// daily-challenge commands; NotificationsScheduler as itself, IInitializable and IDisposable
// (initialised and disposed by the container); OpenRaceFromNotificationState; and
// ILocalNotifications, to the given service or else the recording stand-in, unless one is bound.
// The commands resolve the notifications and daily-challenge configuration providers and the
// profile when the scheduler first prepares; the level file is looked for in the given folder,
// else the application's persistent-data folder.
class NotificationsInstaller final : public Engine::IInstaller {
public:
    NotificationsInstaller() = default;
    explicit NotificationsInstaller(std::shared_ptr<ILocalNotifications> service,
                                    std::optional<std::filesystem::path> folder = std::nullopt)
        : m_service(std::move(service)), m_folder(std::move(folder)) {}

    void InstallBindings(Engine::DiContainer& container) override;

private:
    std::shared_ptr<ILocalNotifications> m_service;
    std::optional<std::filesystem::path> m_folder;
};

} // namespace Client::Runtime
