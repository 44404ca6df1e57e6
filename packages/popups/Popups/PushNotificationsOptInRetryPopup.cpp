/*
 * Asks a player who denied notifications once more and leads a yes to the system settings.
 * ShouldShow tests the remote trigger and then the permission status; Show awaits the native
 * dialog and acts only on its yes button.
 */
#include "packages/popups/Popups/PushNotificationsOptInRetryPopup.h"

#include "packages/platform/Display/Display.h"
#include "packages/platform/Logging/Logger.h"
#include "packages/platform/SDK/SDK.h"
#include "packages/popups/Popups/LocalizationHelper.h"

namespace SolVendar::Popups {

using PushNotifications::PermissionStatus;

bool PushNotificationsOptInRetryPopup::ShouldShow(PopupsTriggerConfigHelper::TriggerCondition condition) {
    // The trigger is tested first, so a popup that is not due neither reads the permission nor
    // logs it.
    if (!PopupsTriggerConfigHelper::CanShowPopup(Name(), condition)) return false;
    const PermissionStatus status = SDK::PushNotifications().GetPermissionStatus();
    Logger::Log("[SVDSDK][Popups] > PermissionStatus: {} in [Denied]", PushNotifications::ToString(status));
    return status == PermissionStatus::Denied;
}

Engine::Task<> PushNotificationsOptInRetryPopup::Show(std::string) {
    const auto text = [](const char* key, const char* fallback) { return LocalizationHelper::GetLocalizedStringWithDefaultValue(key, fallback); };
    const bool yes = co_await NativePopups::ShowPopup(text(TitleKey, TitleDefault), text(BodyKey, BodyDefault), text(YesKey, YesDefault),
                                                      text(NoKey, NoDefault));
    // A no ends the task without any change, so the popup can come due again while the status
    // stays Denied.
    if (yes) SDK::PushNotifications().OpenNativeNotificationSettings();
}

} // namespace SolVendar::Popups
