/*
 * Plays the device's notification service on a desktop, with the permission kept in the settings
 * and requests answered by script. The static functions reach the one process-wide holder.
 */
#include "packages/pushnotifications/Android/DesktopNotificationCenter.h"

#include "engine/App/Runtime.h"
#include "engine/Storage/ISettingsStore.h"
#include "packages/pushnotifications/Android/ProcessWide.h"

namespace SolVendar::PushNotifications {

using Holder = ProcessWide<IDeviceNotificationCenter, DesktopNotificationCenter>;

std::shared_ptr<IDeviceNotificationCenter> IDeviceNotificationCenter::Current() { return Holder::Get(); }

void IDeviceNotificationCenter::Set(std::shared_ptr<IDeviceNotificationCenter> center) { Holder::Set(std::move(center)); }

int DesktopNotificationCenter::PermissionToPost() { return Engine::Runtime::Current().Settings().GetInt(PermissionKey, Allowed); }

void DesktopNotificationCenter::SetPermission(int permission) {
    Engine::ISettingsStore& settings = Engine::Runtime::Current().Settings();
    settings.SetInt(PermissionKey, permission);
    settings.Save();
}

std::function<int()> DesktopNotificationCenter::RequestPermission() {
    ++requests;
    // Shared because copies of a std::function copy what it captures, and all copies must count
    // the same reads. The two scripted values are copied, so changing the fields later does not
    // affect a running request.
    auto reads = std::make_shared<int>(0);
    return [reads, pending = pendingReads, answer = requestAnswer] {
        // With pendingReads at 2, the first two reads are pending and the third stores and returns
        // the answer.
        if ((*reads)++ < pending) return RequestPending;
        SetPermission(answer);
        return answer;
    };
}

} // namespace SolVendar::PushNotifications
