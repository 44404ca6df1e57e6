/*
 * Builds the one-step tree behind the warning panel's button, choosing between the system settings
 * and a permission request each time the step runs.
 */
#include "game/Sources/Runtime/Activities/DailyRewards/LobbyButton/CheckApplicationNotificationPermissionsTree.h"

#include <exception>

#include "engine/Core/Log.h"
#include "game/Sources/Runtime/System/SDK/SVSDKBT.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/platform/SDK/SDK.h"

namespace Client::Runtime {

BehaviorTree::NodePtr CheckApplicationNotificationPermissionsTree::Build() {
    using Status = SVSDKBT::PushNotifications::PermissionStatus;
    // The property is captured, not its value, so a built tree sees a permission that has changed
    // since the last press.
    return TreeNodes::Action([permission = SVSDKBT::PushNotifications::PermissionStatusProperty(), panel = m_notificationsWarningPanel] {
        auto& push = ::SolVendar::SDK::PushNotifications();
        if (permission->Value() == Status::Denied) {
            push.OpenNativeNotificationSettings();
            // Only this branch hides the panel.
            TreeNodes::SetActive(panel, false);
            return;
        }
        // The answer reaches the game through the permission status at the next press.
        push.AskForPermissionsAsync().Forget();
    });
}

} // namespace Client::Runtime
