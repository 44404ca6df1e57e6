#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Net/Http/IHttpClient.h"
#include "engine/Storage/ISettingsStore.h"
#include "engine/Tasks/Task.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "engine/Time/DateTime.h"
#include "packages/platform/Analytics/Analytics.h"
#include "packages/platform/GameServer/GameServerConfig.h"
#include "packages/platform/GameServer/GameServerModels.h"
#include "packages/platform/GameServer/InitCallResponse.h"
#include "packages/platform/Logging/Logger.h"

namespace Engine {
class WebClient;
}

namespace SolVendar {
class IAppLifecycleHelper;
}

namespace SolVendar::GameServer {

// What Init hooks into; every member may be null. Without `web`, the HTTP client is built on
// the current runtime's web client.
struct GameServerHooks {
    IAppLifecycleHelper* lifecycle = nullptr;
    Engine::Event<>* advertisingIdRefreshed = nullptr;
    Engine::WebClient* web = nullptr;
};

// The client of the game server: its configuration, the installation's ids and token, and
// the authenticated call. Every call waits for the current init call to succeed, then posts
// "/api/v<ApiLevel><url>" with the stored token in the body's "token"; it never retries and
// never throws for HTTP errors. Until Init has run with a valid configuration there is no
// HTTP client and calls wait for ever. Main thread only; the client outlives its calls.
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

    // The stored marker equals ApplicationVersion (so it lapses with an update).
    bool ShowForceUpdatePopup() const;

    // HMAC-SHA256 under the configuration's signature key, 64 lower-case hex digits.
    // InvalidOperationError without a configuration or a key.
    std::string ComputeSignature(std::string_view message) const;

    // Completes when an init call succeeds.
    Engine::Task<InitCallResponse> InitCallTask() const { return m_initCallTcs.Task(); }
    Engine::Event<const InitCallResponse&> InitCallCompleted;
    Engine::Event<std::int64_t> InitCallFailed;

protected:
    void InitializeServiceClient(Engine::WebClient* web);
    void SetShowForceUpdatePopup(bool show);

    // The init loop (started by Init) and the re-init on resume and focus gain; the init
    // call fills these in.
    virtual void StartInitCallLoop() {}
    virtual void Reinit() {}

    Engine::TaskCompletionSource<InitCallResponse> m_initCallTcs;
    Engine::DateTime m_initCallCompletedTime{};
    bool m_shouldReinit = false;

private:
    static void LogCallCompleted(std::string_view endpoint, std::int32_t httpStatusCode,
                                 const std::optional<GameServerErrorResponse>& error, bool successful,
                                 const Engine::DateTime& requestStartTime);
    std::string StoredGuid(std::string_view key);

    Engine::ISettingsStore& m_settings;
    std::shared_ptr<Engine::IHttpClient> m_httpClient;
    std::optional<GameServerConfig> m_config;
    std::map<std::string, std::string> m_customAttributes;
    std::vector<Engine::Connection> m_connections;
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
