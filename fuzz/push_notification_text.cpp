#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "packages/platform/Logging/Logger.h"
#include "packages/pushnotifications/Android/AndroidLocalNotifications.h"
#include "packages/pushnotifications/Android/AndroidRemotePushNotifications.h"

// A notification text read as a remote notification and as a local one's data: never a throw,
// always an object payload; an id read for the local one is its number's text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Fuzz::Text(data, size);
    SolVendar::Logger::SetLogLevel(SolVendar::LogLevel::Verbose);
    const SolVendar::PushNotifications::NotificationData remote = SolVendar::PushNotifications::AndroidRemotePushNotifications::ConvertFrom(text);
    if (!remote.Payload.is_object()) Fuzz::Fail("a remote payload that is no object", text);
    (void)Engine::DumpJson(remote.Payload);
    const SolVendar::PushNotifications::NotificationData local =
        SolVendar::PushNotifications::AndroidLocalNotifications::ConvertFrom({static_cast<int>(size), std::string(text)});
    if (!local.Payload.is_object()) Fuzz::Fail("a local payload that is no object", text);
    if (local.NotificationId != std::to_string(size)) Fuzz::Fail("a local id that is not the number's text", text);
    return 0;
}
