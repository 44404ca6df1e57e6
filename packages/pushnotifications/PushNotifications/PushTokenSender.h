#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Net/Http/EngineHttpClient.h"
#include "packages/pushnotifications/PushNotifications/PermissionStatus.h"
#include "packages/pushnotifications/PushNotifications/PushNotificationsServices.h"

namespace SolVendar::PushNotifications {

// Reports token and permission to the push-token service.
// - SendPushToken does nothing when the pair equals the last one given (two nulls equal,
//   texts compared ordinally); otherwise it keeps the new pair first, then POSTs it to
//   "/api/push_tokens/submit" without waiting: no retry, the answer is not read.
// - The pair lives in memory only, so each process start reports once.
// - The log line names the token as "<redacted>" (or "null"), never its value.
class PushTokenSender final {
public:
    static constexpr const char* SubmitPath = "/api/push_tokens/submit";

    explicit PushTokenSender(PushNotificationsServices services) : m_services(std::move(services)) {}

    // Makes the HTTP client on the host of the game server's environment.
    void Init();
    void SendPushToken(const std::optional<std::string>& pushToken, PermissionStatus permissionStatus);

    const std::optional<std::string>& CachedPushToken() const noexcept { return m_cachedPushToken; }
    PermissionStatus CachedPermissionStatus() const noexcept { return m_cachedPermissionStatus; }

private:
    PushNotificationsServices m_services;
    std::shared_ptr<Engine::EngineHttpClient> m_httpClient;
    std::optional<std::string> m_cachedPushToken;
    PermissionStatus m_cachedPermissionStatus = PermissionStatus::NotDetermined;
};

} // namespace SolVendar::PushNotifications
