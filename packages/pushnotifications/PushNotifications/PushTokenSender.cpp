/*
 * Delivers the device's push token and permission status to the token service over HTTP. Init
 * builds the client and picks its host; SendPushToken drops repeats, remembers the pair and starts
 * a detached POST through that client. Init has to come first: a pair given before it is
 * remembered but not posted, and repeating that pair later posts nothing either.
 */
#include "packages/pushnotifications/PushNotifications/PushTokenSender.h"

#include <fmt/format.h>

#include "engine/App/Runtime.h"
#include "engine/Device/Device.h"
#include "engine/Net/Http/LogRedaction.h"
#include "packages/platform/GameServer/GameServerModels.h"
#include "packages/pushnotifications/PushNotifications/PushLogger.h"
#include "packages/pushnotifications/PushNotifications/PushTokenRequest.h"
#include "packages/pushnotifications/PushNotifications/PushTokenService.h"

namespace SolVendar::PushNotifications {

namespace {

// The frame keeps the client alive until the answer (or the client's web teardown) ends it.
Engine::Task<> Submit(std::shared_ptr<Engine::EngineHttpClient> client, PushTokenRequest request) {
    (void)co_await client->SendAsync<PushTokenRequest, GameServer::GameServerEmptyResponse, GameServer::GameServerErrorResponse>(
        PushTokenSender::SubmitPath, Engine::HttpMethod::Post, std::move(request));
}

} // namespace

// The environment is read once here, so a later change of it needs another Init. Without the hosts
// resource, or with an empty host, the client keeps the baseUri it was built with.
void PushTokenSender::Init() {
    auto client = std::make_shared<Engine::EngineHttpClient>(Engine::Runtime::Current().Local<Engine::WebClient>());
    if (const std::optional<PushTokenService> service = PushTokenService::Load()) {
        const std::string& host = service->HostFor(m_services.environment());
        if (!host.empty()) client->baseUri = host;
    }
    m_httpClient = std::move(client);
}

void PushTokenSender::SendPushToken(const std::optional<std::string>& pushToken, PermissionStatus permissionStatus) {
    // The cache starts as a null token with NotDetermined, so a first call with exactly that pair
    // also returns here.
    if (pushToken == m_cachedPushToken && permissionStatus == m_cachedPermissionStatus) return;
    m_cachedPushToken = pushToken;
    m_cachedPermissionStatus = permissionStatus;
    PushLogger::Log(fmt::format("Send push token, token: {}, permission status: {}", pushToken ? Engine::kRedacted : "null",
                                ToString(permissionStatus)));
    if (!m_httpClient) return;
    PushTokenRequest request;
    request.AppId = m_services.appId();
    request.InstallId = m_services.installId();
    request.PushToken = pushToken;
    request.PermissionLevel = std::string(ToString(permissionStatus));
    request.Os = Engine::Device::OperatingSystem();
    request.BuildVariant = m_services.buildVariant();
    Submit(m_httpClient, std::move(request)).Forget();
}

} // namespace SolVendar::PushNotifications
