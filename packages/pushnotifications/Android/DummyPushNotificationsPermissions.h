#pragma once

#include "engine/Tasks/TaskCompletionSource.h"
#include "packages/pushnotifications/PushNotifications/IPushNotificationsPermissions.h"

namespace SolVendar::PushNotifications {

// Always Authorized: a request completes at once with it; the event is never raised.
class DummyPushNotificationsPermissions final : public IPushNotificationsPermissions {
public:
    Engine::Task<PermissionStatus> RequestPermission() override {
        Engine::TaskCompletionSource<PermissionStatus> answer;
        answer.SetResult(PermissionStatus::Authorized);
        return answer.Task();
    }
    PermissionStatus GetPermissionStatus() const override { return PermissionStatus::Authorized; }
    void Init() override {}
};

} // namespace SolVendar::PushNotifications
