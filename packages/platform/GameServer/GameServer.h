#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Tasks/CancellationToken.h"
#include "engine/Net/Http/IHttpClient.h"
#include "engine/Storage/ISettingsStore.h"
#include "engine/Tasks/Task.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "engine/Time/DateTime.h"
#include "packages/platform/Analytics/Analytics.h"
#include "packages/platform/GameServer/GameServerConfig.h"
#include "packages/platform/GameServer/GameServerModels.h"
#include "packages/platform/GameServer/InitCallRequests.h"
#include "packages/platform/GameServer/InitCallResponse.h"
#include "packages/platform/Logging/Logger.h"

namespace Engine {
class WebClient;
}

namespace SolVendar {
class IAppLifecycleHelper;
}
namespace SolVendar::RemoteConfig {
class RemoteConfig;
}

namespace SolVendar::GameServer {

// What Init hooks into; every member may be null. Without `web`, the HTTP client is built on
// the current runtime's web client. `remoteConfig` (asked at each use, so a replaced one is
// followed) receives the settings of every successful init call and answers DebugMode.
struct GameServerHooks {
    IAppLifecycleHelper* lifecycle = nullptr;
    Engine::Event<>* advertisingIdRefreshed = nullptr;
    Engine::WebClient* web = nullptr;
    std::function<RemoteConfig::RemoteConfig&()> remoteConfig;
};

// The client of the game server: its configuration, the installation's ids and token, the
// init call and the authenticated call.
// - Init starts the init loop: an init call ("/install_init" without a stored token, else
//   "/init" with it) retried after 10 s, 20 s, ... up to 120 s; then, on every one-second
//   tick, a new init call when a re-init was asked for (ForceReinit, the advertising-id
//   refresh, or a resume or focus gain more than 120 s after the last success).
// - A 422 with 2000 or 2020 drops the token (the next attempt is an install-init); 3001
//   (force update) and 3002 (banned) and the third 422 of one run give up (InitCallFailed)
//   until a forced re-init. An error while an attempt is prepared or handled is logged and
//   counts as a failed attempt.
// - Every Call waits for the current init call to succeed, then posts "/api/v<ApiLevel><url>"
//   with the stored token in the body's "token"; it never retries and never throws for HTTP
//   errors. The loop replaces the completion task only once it has completed, so calls that
//   waited across a give-up are released by the next success.
// Until Init has run with a valid configuration there is no HTTP client and calls wait for
// ever. Main thread only; waiting work ends quietly when the client is destroyed.
class GameServer {
public:
    static constexpr std::string_view TokenPrefsKey = "SVD_GameServer_Token";
    static constexpr std::string_view InstallIdPrefsKey = "SVD_GameServer_InstallId";
    static constexpr std::string_view ExternalIdPrefsKey = "SVD_GameServer_ExternalId";
    static constexpr std::string_view AppIdPrefsKey = "SVD_GameServer_AppId";
    static constexpr std::string_view ForceUpdatePrefsKey = "SVD_GameServer_ForceUpdate";
    static constexpr int InitCallCooldownInSeconds = 120;

    explicit GameServer(Engine::ISettingsStore& settings, std::shared_ptr<Engine::IHttpClient> httpClient = nullptr);
    virtual ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    std::int32_t ApiLevel = 4;
    std::string BuildVariant = "default";
    std::string ApplicationVersion; // the running build's version text (force-update marker)

    // Takes `config` (none: the built-in "GameServerConfig"), validates it, subscribes to
    // resume, focus gain and advertising-id refresh, creates the HTTP client and starts the
    // init loop. A missing or invalid configuration stops it early, logged: the client stays
    // dormant.
    void Init(std::optional<GameServerConfig> config, GameServerHooks hooks = {});

    const std::optional<GameServerConfig>& Config() const noexcept { return m_config; }
    const std::shared_ptr<Engine::IHttpClient>& HttpClient() const noexcept { return m_httpClient; }
    Engine::ISettingsStore& Settings() const noexcept { return m_settings; }

    std::string Token() const; // empty when none is stored
    void InvalidateToken();
    // Random version-4 GUIDs, stored on first read and fixed for the installation.
    std::string InstallId();
    std::string ExternalId();

    template <typename TRequest, typename TSuccess, typename TError = GameServerErrorResponse>
    Engine::Task<Engine::ResponseMessage<TSuccess, TError>> Call(std::string url, TRequest request);

    // Call, then the analytics event "GS_Request_Completed" and an Info line.
    template <typename TRequest, typename TSuccess>
    Engine::Task<Engine::ResponseMessage<TSuccess, GameServerErrorResponse>> LoggedCall(std::string endpoint,
                                                                                        TRequest request);

    void SetCustomAttribute(std::string key, std::string value);
    const std::map<std::string, std::string>& CustomAttributes() const noexcept { return m_customAttributes; }

    // What init requests tell about the device, asked once per attempt while the request is
    // prepared (the platform facade waits for the advertising id and the app-set id there; it
    // must complete within a bounded time). Attribution comes from "SVD_AppsFlyer_MediaSource"
    // and "SVD_AppsFlyer_Campaign" meanwhile.
    std::function<Engine::Task<InitCallDeviceFacts>()> deviceFacts;
    // Raised with the answer's "settings" (none when it had none) after each successful init
    // call, before InitCallCompleted; Init connects the remote configuration of its hooks. A
    // throwing handler is logged and the success goes on.
    Engine::Event<const std::optional<Engine::Json>&> RemoteSettingsFetched;

    // Subscribes `handler` to InitCallCompleted and, when an init call has already
    // succeeded, runs it at once with that answer (an exception then is logged).
    [[nodiscard]] Engine::Connection RegisterInitCallHandler(std::function<void(const InitCallResponse&)> handler);
    void ForceReinit() noexcept { m_shouldReinit = true; }
    // Cuts a running retry wait short; nothing otherwise.
    void ForceRetryInit();
    // On resume and focus gain: asks for a re-init when the last success is over 120 s old.
    void Reinit();

    // The stored marker equals ApplicationVersion (so it lapses with an update).
    bool ShowForceUpdatePopup() const;
    // The remote "debug/enabled" of the configuration Init was given (false without one; the
    // program never runs inside an editor).
    bool DebugMode() const;

    // HMAC-SHA256 under the configuration's signature key, 64 lower-case hex digits.
    // InvalidOperationError without a configuration or a key.
    std::string ComputeSignature(std::string_view message) const;

    // Completes when an init call succeeds.
    Engine::Task<InitCallResponse> InitCallTask() const { return m_initCallTcs.Task(); }
    Engine::Event<const InitCallResponse&> InitCallCompleted;
    Engine::Event<std::int64_t> InitCallFailed;
    // Raised after every init-call attempt that did not succeed (refused, cut, an error code,
    // an unreadable answer), before the retry's wait or a give-up.
    Engine::Event<> InitCallAttemptFailed;

protected:
    void InitializeServiceClient(Engine::WebClient* web);
    void SetShowForceUpdatePopup(bool show);

    // One init call with its retries; completes on success or give-up.
    virtual Engine::Task<> InitCall();
    // The requests of one attempt, after the device facts have been waited for. When the
    // client is destroyed meanwhile they end cancelled without touching it.
    Engine::Task<InitCallRequest> PrepareInitCallRequest();
    Engine::Task<InstallInitCallRequest> PrepareInstallInitCallRequest();
    void LogInitCall(std::string_view analyticsEvent, std::int32_t httpStatusCode,
                     const std::optional<GameServerErrorResponse>& error, std::int32_t retryCount,
                     std::int64_t initCallStartTime, const Engine::DateTime& requestStartTime) const;
    void ProcessSuccessfullInitResponse(const InitCallResponse& response);
    Engine::Task<> InitCallLoop();
    std::string GetOperatingSystem() const;
    void CheckForAppIdChange() {}
    bool ShouldLoop() const noexcept { return true; }

    Engine::TaskCompletionSource<InitCallResponse> m_initCallTcs;
    Engine::DateTime m_initCallCompletedTime{};
    bool m_shouldReinit = false;

private:
    static void LogCallCompleted(std::string_view endpoint, std::int32_t httpStatusCode,
                                 const std::optional<GameServerErrorResponse>& error, bool successful,
                                 const Engine::DateTime& requestStartTime);
    std::string StoredGuid(std::string_view key);
    Engine::Task<InitCallDeviceFacts> DeviceFacts() const;
    void FillBase(BaseInitCallRequest& request, const InitCallDeviceFacts& facts) const;
    void RaiseInitCallFailed(std::int64_t code);

    Engine::ISettingsStore& m_settings;
    std::shared_ptr<Engine::IHttpClient> m_httpClient;
    std::optional<GameServerConfig> m_config;
    std::function<RemoteConfig::RemoteConfig&()> m_remoteConfig;
    std::map<std::string, std::string> m_customAttributes;
    std::vector<Engine::Connection> m_connections;
    std::unique_ptr<Engine::CancellationTokenSource> m_initCallCooldownCts;
    Engine::CancellationTokenSource m_lifetime;
    std::chrono::nanoseconds m_createdMonotonic;
    std::optional<Engine::Task<>> m_loop;
};

template <typename TRequest, typename TSuccess, typename TError>
Engine::Task<Engine::ResponseMessage<TSuccess, TError>> GameServer::Call(std::string url, TRequest request) {
    static_assert(std::is_base_of_v<GameServerRequest, TRequest>, "game-server requests derive from GameServerRequest");
    const Engine::Task<InitCallResponse> initCall = InitCallTask();
    co_await initCall;
    static_cast<GameServerRequest&>(request).Token = Token();
    if (!m_httpClient) {
        Engine::ResponseMessage<TSuccess, TError> envelope;
        envelope.statusCode = Engine::StatusCode::Failed;
        envelope.requestStartTime = Engine::DateTime::UtcNow();
        co_return envelope;
    }
    std::string path = "/api/v";
    path.append(std::to_string(ApiLevel)).append(url);
    const std::shared_ptr<Engine::IHttpClient> client = m_httpClient;
    co_return co_await client->SendAsync<TRequest, TSuccess, TError>(std::move(path), Engine::HttpMethod::Post,
                                                                     std::move(request));
}

template <typename TRequest, typename TSuccess>
Engine::Task<Engine::ResponseMessage<TSuccess, GameServerErrorResponse>> GameServer::LoggedCall(std::string endpoint,
                                                                                                TRequest request) {
    Engine::ResponseMessage<TSuccess, GameServerErrorResponse> envelope =
        co_await Call<TRequest, TSuccess, GameServerErrorResponse>(endpoint, std::move(request));
    LogCallCompleted(endpoint, envelope.httpStatusCode, envelope.errorData, envelope.IsSuccessful(),
                     envelope.requestStartTime);
    co_return envelope;
}

} // namespace SolVendar::GameServer
