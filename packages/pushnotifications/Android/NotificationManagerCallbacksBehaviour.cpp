/*
 * Routes a native message by its exact method name to the handler that raises the matching event,
 * and reports through the result whether the name was known.
 */
#include "packages/pushnotifications/Android/NotificationManagerCallbacksBehaviour.h"

namespace SolVendar::PushNotifications {

bool NotificationManagerCallbacksBehaviour::OnNativeMessage(const std::string& method, const std::string& text) {
    if (method == "OnMessageReceived") {
        OnMessageReceived(text);
    } else if (method == "OnTokenReceived") {
        OnTokenReceived(text);
    } else if (method == "OnTokenFailedToReceive") {
        OnTokenFailedToReceive();
    } else {
        // An unknown name raises no event.
        return false;
    }
    return true;
}

} // namespace SolVendar::PushNotifications
