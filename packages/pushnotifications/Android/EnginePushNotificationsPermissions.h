#pragma once

#include <functional>

#include "engine/Core/Event.h"
#include "engine/Storage/ISettingsStore.h"
#include "packages/pushnotifications/PushNotifications/IPushNotificationsPermissions.h"

namespace SolVendar::PushNotifications {

// The shared base of the device permissions: a status reported as a change is kept in the
// settings ("SVD_PushNotifications_CachedPermissionStatus"), so only a status that differs
// from the last one reported, also across restarts, raises PermissionStatusChanged. Init
// checks once and again at every focus gain.
class EnginePushNotificationsPermissions : public IPushNotificationsPermissions {
public:
    static constexpr const char* CachedPermissionStatusKey = "SVD_PushNotifications_CachedPermissionStatus";

    explicit EnginePushNotificationsPermissions(std::function<Engine::ISettingsStore&()> settings) : m_settings(std::move(settings)) {}

    void Init() override;
    PermissionStatus CachedPermissionStatus() const;

protected:
    void CheckPermissionStatusChanged(PermissionStatus newStatus);
    Engine::ISettingsStore& Settings() const { return m_settings(); }

private:
    std::function<Engine::ISettingsStore&()> m_settings;
    Engine::Connection m_focus;
};

} // namespace SolVendar::PushNotifications
