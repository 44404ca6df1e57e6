#pragma once

#include <optional>
#include <vector>

#include "packages/pushnotifications/Android/IDeviceNotificationCenter.h"

namespace SolVendar::PushNotifications {

// The notification service on a desktop, without dialogs.
// - The permission to post lives in the current runtime's settings under PermissionKey,
//   Allowed when never set.
// - A request answers `requestAnswer` (Allowed unless a test scripts Denied, blocked, ...),
//   after reading RequestPending `pendingReads` times; the answer becomes the permission.
// - Tests deliver the notification that opened the application (Open) and notifications
//   arriving during play (Arrive), and read the cancelled ids.
class DesktopNotificationCenter final : public IDeviceNotificationCenter {
public:
    static constexpr const char* PermissionKey = "Desktop_NotificationPermission";

    int requestAnswer = Allowed;
    int pendingReads = 0;
    int requests = 0;
    std::vector<int> cancelled;

    int PermissionToPost() override;
    static void SetPermission(int permission);
    std::function<int()> RequestPermission() override;
    std::optional<DeviceNotification> LastOpenedNotification() override { return m_opened; }
    void Cancel(int id) override { cancelled.push_back(id); }

    void Open(DeviceNotification notification) { m_opened = std::move(notification); }
    void Arrive(const DeviceNotification& notification) { NotificationReceived.Invoke(notification); }

private:
    std::optional<DeviceNotification> m_opened;
};

} // namespace SolVendar::PushNotifications
