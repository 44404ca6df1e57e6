/*
 * Registers this installation with the game server and keeps that registration fresh. Init settles
 * the configuration, listeners and HTTP client, then starts InitCallLoop, which runs InitCall once
 * and afterwards looks every second whether m_shouldReinit asks for another run. InitCall sends an
 * install request while no token is stored and a plain one otherwise, retries with growing waits,
 * and publishes a success through ProcessSuccessfullInitResponse. The coroutines can outlive the
 * object, so they keep their own copy of the lifetime token and check it after a wait before
 * touching members.
 */
#include "packages/platform/GameServer/GameServer.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "engine/App/Runtime.h"
#include "engine/Core/Errors.h"
#include "engine/Crypto/Crypto.h"
#include "engine/Device/Device.h"
#include "engine/Net/Http/EngineHttpClient.h"
#include "engine/Net/WebClient.h"
#include "engine/Tasks/Delay.h"
#include "engine/Time/Clock.h"
#include "packages/platform/GameServer/ErrorCodes.h"
#include "packages/platform/Lifecycle/IAppLifecycleHelper.h"
#include "packages/platform/RemoteConfig/RemoteConfig.h"

namespace SolVendar::GameServer {

GameServer::GameServer(Engine::ISettingsStore& settings, std::shared_ptr<Engine::IHttpClient> httpClient)
    : m_settings(settings), m_httpClient(std::move(httpClient)), m_createdMonotonic(Engine::Clock::Get().Monotonic()) {}

GameServer::~GameServer() {
    // The loop and its attempts see the lifetime token and end without touching the client;
    // calls still waiting for an init call end cancelled.
    m_lifetime.Cancel();
    // The lifetime must already be cancelled here: this wakes the retry wait in InitCall, which
    // then reads the lifetime token and returns instead of starting another attempt.
    if (m_initCallCooldownCts) m_initCallCooldownCts->Cancel();
    m_initCallTcs.TrySetCanceled();
}

// Without a configuration, or with one that fails validation, Init returns before any listener is
// connected or the loop started, so no init call is made. A configuration that fails validation
// still stays in m_config.
void GameServer::Init(std::optional<GameServerConfig> config, GameServerHooks hooks) {
    if (!config) config = GameServerConfig::LoadDefault(false);
    if (!config) return;
    m_config = std::move(config);
    if (!m_config->Validate(m_settings)) return;

    // Coming back to the application may raise both events; Reinit only sets a flag, so the pair
    // leads to one new call, not two.
    if (hooks.lifecycle) {
        m_connections.push_back(hooks.lifecycle->OnApplicationPauseEvent().Connect([this](bool paused, float) {
            if (!paused) Reinit();
        }));
        m_connections.push_back(hooks.lifecycle->OnApplicationFocusEvent().Connect([this](bool focused) {
            if (focused) Reinit();
        }));
    }
    if (hooks.advertisingIdRefreshed) {
        // Sets the flag directly, past the cooldown that Reinit applies, because the request
        // carries the advertising id and the server would otherwise keep the old one.
        m_connections.push_back(hooks.advertisingIdRefreshed->Connect([this] { m_shouldReinit = true; }));
    }
    if (hooks.remoteConfig) {
        m_remoteConfig = std::move(hooks.remoteConfig);
        m_connections.push_back(RemoteSettingsFetched.Connect(
            [this](const std::optional<Engine::Json>& values) { m_remoteConfig().NewValuesFetched(values); }));
    }
    InitializeServiceClient(hooks.web);
    // Started last, since the loop may run at once up to its first wait and needs the
    // configuration and client; the listeners must be connected before the first response is
    // published.
    m_loop = InitCallLoop();
}

Engine::Connection GameServer::RegisterInitCallHandler(std::function<void(const InitCallResponse&)> handler) {
    Engine::Connection connection = InitCallCompleted.Connect(handler);
    const Engine::Task<InitCallResponse> task = InitCallTask();
    // A handler registered after a success gets the stored response at once, besides every later
    // one. Result is read only from a task that neither failed nor was cancelled.
    if (task.IsCompleted() && !task.IsFaulted() && !task.IsCanceled()) {
        try {
            handler(task.Result());
        } catch (const std::exception& error) {
            Engine::Log::Exception(error);
        }
    }
    return connection;
}

// Cuts short the wait between two attempts and does nothing when no wait is running. The attempt
// count goes on, so the next wait is still the longer one.
void GameServer::ForceRetryInit() {
    if (m_initCallCooldownCts) m_initCallCooldownCts->Cancel();
}

void GameServer::Reinit() {
    // While the init task is pending, a call is still owed and another is not requested. After a
    // success, a new call needs more than the cooldown to have passed since
    // m_initCallCompletedTime.
    if (!InitCallTask().IsCompleted()) return;
    if (Engine::DateTime::UtcNow() - m_initCallCompletedTime > Engine::TimeSpan::FromSeconds(InitCallCooldownInSeconds))
        m_shouldReinit = true;
}

Engine::Task<InitCallDeviceFacts> GameServer::DeviceFacts() const {
    const Engine::CancellationToken lifetime = m_lifetime.Token();
    if (!deviceFacts) co_return InitCallDeviceFacts{};
    const Engine::Task<InitCallDeviceFacts> facts = deviceFacts();
    // The exception also ends the waiting Prepare method before its FillBase call can read
    // members, and is caught in InitCall, which checks its own copy of the token.
    InitCallDeviceFacts result = co_await facts;
    // The client may be gone by now: end without touching it.
    if (lifetime.IsCancellationRequested()) throw Engine::OperationCanceledError();
    co_return result;
}

void GameServer::FillBase(BaseInitCallRequest& request, const InitCallDeviceFacts& facts) const {
    request.OperatingSystem = facts.operatingSystem;
    request.LanguageCode = facts.languageCode;
    request.IDFA = facts.advertisingId;
    request.DeviceId = facts.deviceId;
    request.DeviceModel = facts.deviceModel;
    request.AppVersion = ApplicationVersion;
    request.Screen = facts.screen;
    const Engine::DateTime now = Engine::DateTime::UtcNow();
    request.UtcOffset = Engine::Clock::Get().UtcOffset(now).ToString();
    request.SessionNumber = facts.sessionNumber;
    // Each field is set only when its key exists, so a source that was never recorded stays
    // distinct from one stored as empty text.
    AttributionData attribution;
    if (m_settings.HasKey("SVD_AppsFlyer_MediaSource")) attribution.MediaSource = m_settings.GetString("SVD_AppsFlyer_MediaSource");
    if (m_settings.HasKey("SVD_AppsFlyer_Campaign")) attribution.Campaign = m_settings.GetString("SVD_AppsFlyer_Campaign");
    request.Attribution = attribution;
    request.InstalledApps = facts.installedApps;
    request.CustomAttributes = m_customAttributes;
    request.InstallMode = facts.installMode;
    request.SetAppId = facts.setAppId;
    request.BuildVariant = BuildVariant;
    request.RamCapacity = facts.ramCapacityMb;
}

Engine::Task<InitCallRequest> GameServer::PrepareInitCallRequest() {
    InitCallRequest request;
    request.Token = Token();
    const InitCallDeviceFacts facts = co_await DeviceFacts();
    FillBase(request, facts);
    co_return request;
}

Engine::Task<InstallInitCallRequest> GameServer::PrepareInstallInitCallRequest() {
    InstallInitCallRequest request;
    request.AppId = m_config ? m_config->AppId(m_settings) : std::string();
    request.ExternalId = ExternalId();
    request.InstallId = InstallId();
    const InitCallDeviceFacts facts = co_await DeviceFacts();
    request.InstallDate = facts.installDate;
    FillBase(request, facts);
    co_return request;
}

std::string GameServer::GetOperatingSystem() const { return Engine::Device::OperatingSystem(); }

// False until Init has received a remote configuration hook.
bool GameServer::DebugMode() const { return m_remoteConfig && m_remoteConfig().GetBool("debug/enabled"); }

void GameServer::LogInitCall(std::string_view analyticsEvent, std::int32_t httpStatusCode,
                             const std::optional<GameServerErrorResponse>& error, std::int32_t retryCount,
                             std::int64_t initCallStartTime, const Engine::DateTime& requestStartTime) const {
    Engine::Json payload = Engine::Json::object();
    payload["time"] = (Engine::DateTime::UtcNow() - requestStartTime).TotalMilliseconds();
    payload["http_code"] = httpStatusCode;
    payload["count"] = retryCount;
    payload["time_from_startup"] = initCallStartTime;
    if (error) payload["error"] = error->ErrorCode;
    Analytics::LogEvent(analyticsEvent, std::move(payload));
}

void GameServer::ProcessSuccessfullInitResponse(const InitCallResponse& response) {
    // The order matters to listeners: the remote settings are delivered first, then
    // InitCallCompleted, and the task completes last, so code awaiting it resumes after both
    // events have been raised.
    m_initCallCompletedTime = Engine::DateTime::UtcNow();
    SetShowForceUpdatePopup(false);
    // The server accepted the call: a failing listener is logged and the steps go on.
    RemoteSettingsFetched.SafeInvoke(response.Settings);
    InitCallCompleted.SafeInvoke(response);
    m_initCallTcs.TrySetResult(response);
}

void GameServer::RaiseInitCallFailed(std::int64_t code) { InitCallFailed.SafeInvoke(code); }

Engine::Task<> GameServer::InitCall() {
    using Envelope = Engine::ResponseMessage<InitCallResponse, GameServerErrorResponse>;
    const Engine::CancellationToken lifetime = m_lifetime.Token();
    std::int32_t retryCount = 0;
    std::int32_t serverRefusedCount = 0;
    while (true) {
        ++retryCount;
        bool gaveUp = false;
        try {
            // Read anew on each attempt: once InvalidateToken has removed a refused token, the
            // next attempt goes to "/install_init" instead of "/init".
            const bool firstInit = Token().empty();
            std::optional<InstallInitCallRequest> installRequest;
            std::optional<InitCallRequest> initRequest;
            if (firstInit) {
                installRequest = co_await PrepareInstallInitCallRequest();
            } else {
                initRequest = co_await PrepareInitCallRequest();
            }
            // Cleared before the send, not after it, so that a change flagged while the request is
            // on its way survives and makes the loop call again.
            m_shouldReinit = false;
            const std::string endpoint = firstInit ? "/install_init" : "/init";
            const std::int64_t initCallStartTime =
                std::chrono::duration_cast<std::chrono::milliseconds>(Engine::Clock::Get().Monotonic() - m_createdMonotonic).count();
            std::string path = "/api/v";
            path.append(std::to_string(ApiLevel)).append(endpoint);
            // The local share keeps the HTTP client alive through the awaits below even if this
            // object is destroyed meanwhile.
            const std::shared_ptr<Engine::IHttpClient> client = m_httpClient;
            Envelope envelope;
            if (firstInit) {
                envelope = co_await client->SendAsync<InstallInitCallRequest, InitCallResponse, GameServerErrorResponse>(
                    path, Engine::HttpMethod::Post, std::move(*installRequest));
            } else {
                envelope = co_await client->SendAsync<InitCallRequest, InitCallResponse, GameServerErrorResponse>(
                    path, Engine::HttpMethod::Post, std::move(*initRequest));
            }
            if (lifetime.IsCancellationRequested()) co_return;
            LogInitCall(firstInit ? "Install_Init_Call_Completed" : "Init_Call_Completed", envelope.httpStatusCode,
                        envelope.errorData, retryCount, initCallStartTime, envelope.requestStartTime);
            if (envelope.IsSuccessful()) {
                // Only the install call stores a token; one returned by "/init" is ignored, and an
                // empty one is not stored, so the next run would install again.
                if (firstInit && !envelope.data->Token.empty()) {
                    m_settings.SetString(TokenPrefsKey, envelope.data->Token);
                    m_settings.Save();
                }
                ProcessSuccessfullInitResponse(*envelope.data);
                co_return;
            }
            // A 422 without a readable error record counts as any other failed attempt.
            if (envelope.httpStatusCode == 422 && envelope.errorData) {
                const GameServerErrorResponse& error = *envelope.errorData;
                // Counts the refusals of this whole run, even with other failures between them.
                // The third ends the run whatever its code, and the branches for single codes
                // below are not reached.
                if (++serverRefusedCount >= 3) {
                    Engine::Log::Error("{}", "[SVDSDK][GameServer] /api/init failed for more than three times. No more retries");
                    RaiseInitCallFailed(error.ErrorCode);
                    gaveUp = true;
                } else {
                    Engine::Log::Error("[SVDSDK][GameServer] /api{0} failed. Code {1} \"{2}\"", endpoint, error.ErrorCode,
                                       error.Message);
                    if (error.ErrorCode == ErrorCodes::TokenIsEmpty || error.ErrorCode == ErrorCodes::InvalidToken) {
                        InvalidateToken();
                    } else if (error.ErrorCode == ErrorCodes::UpdateRequired) {
                        SetShowForceUpdatePopup(true);
                        RaiseInitCallFailed(error.ErrorCode);
                        gaveUp = true;
                    } else if (error.ErrorCode == ErrorCodes::UserBanned) {
                        RaiseInitCallFailed(error.ErrorCode);
                        gaveUp = true;
                    }
                }
            }
        } catch (const std::exception& error) {
            // Also reached when DeviceFacts throws because the client is gone; the check must come
            // before the event below, which is a member.
            if (lifetime.IsCancellationRequested()) co_return;
            Engine::Log::Error("{}", "[SVDSDK][GameServer] Init call attempt failed");
            Engine::Log::Exception(error);
        }
        InitCallAttemptFailed.SafeInvoke();
        // Giving up leaves the init task pending. The loop goes on, and a later run started
        // through m_shouldReinit can still complete it.
        if (gaveUp) co_return;

        m_initCallCooldownCts = std::make_unique<Engine::CancellationTokenSource>();
        const Engine::CancellationToken cooldown = m_initCallCooldownCts->Token();
        // Waits 10 s after the first failed attempt, 20 s after the second, and 120 s from the
        // twelfth on (the thirteenth would give 130).
        const auto wait = std::chrono::seconds(std::min(retryCount * 10, 120));
        try {
            co_await Engine::Delay(wait, cooldown);
        } catch (const std::exception&) {
            // ForceRetryInit, or the client going away.
        }
        // Must precede the reset, which touches a member that is gone once the lifetime has been
        // cancelled by the destructor.
        if (lifetime.IsCancellationRequested()) co_return;
        m_initCallCooldownCts.reset();
    }
}

Engine::Task<> GameServer::InitCallLoop() {
    const Engine::CancellationToken lifetime = m_lifetime.Token();
    co_await InitCall();
    while (!lifetime.IsCancellationRequested()) {
        if (m_shouldReinit) {
            // A finished source cannot be completed again, so the new run gets a fresh one; a
            // source still pending is kept, because callers may be waiting on it.
            if (m_initCallTcs.Task().IsCompleted()) m_initCallTcs = Engine::TaskCompletionSource<InitCallResponse>();
            co_await InitCall();
            continue;
        }
        try {
            co_await Engine::Delay(std::chrono::milliseconds(1000), lifetime);
        } catch (const std::exception&) {
            co_return;
        }
    }
}

void GameServer::InitializeServiceClient(Engine::WebClient* web) {
    // A client passed to the constructor wins. Otherwise m_config must be set, as it is
    // dereferenced below for the server address.
    if (m_httpClient) return;
    if (!web) web = &Engine::Runtime::Current().Local<Engine::WebClient>();
    auto client = std::make_shared<Engine::EngineHttpClient>(*web);
    client->baseUri = m_config->ServerUrl(m_settings);
    m_httpClient = std::move(client);
}

std::string GameServer::Token() const { return m_settings.GetString(TokenPrefsKey); }

void GameServer::InvalidateToken() {
    Logger::Log("[SVDSDK][GameServer] - Token invalidated");
    m_settings.DeleteKey(TokenPrefsKey);
    m_settings.Save();
}

// Reading creates: the first call for a key stores and saves a new GUID, and later calls return
// that same one for as long as the settings keep it.
std::string GameServer::StoredGuid(std::string_view key) {
    if (!m_settings.HasKey(key)) {
        m_settings.SetString(key, Engine::Crypto::NewGuid());
        m_settings.Save();
    }
    return m_settings.GetString(key);
}

std::string GameServer::InstallId() { return StoredGuid(InstallIdPrefsKey); }
std::string GameServer::ExternalId() { return StoredGuid(ExternalIdPrefsKey); }

// A later value replaces the earlier one for the same key. Nothing is sent now; FillBase puts the
// attributes into the next request.
void GameServer::SetCustomAttribute(std::string key, std::string value) { m_customAttributes[std::move(key)] = std::move(value); }

// The marker is the version that was refused, so the popup ends by itself after an update: with
// "1.4.0" stored it shows in version 1.4.0 and not in 1.5.0.
bool GameServer::ShowForceUpdatePopup() const {
    // Written false as the empty text, which must not match an unset version.
    const std::string marker = m_settings.GetString(ForceUpdatePrefsKey);
    return !marker.empty() && marker == ApplicationVersion;
}

void GameServer::SetShowForceUpdatePopup(bool show) {
    m_settings.SetString(ForceUpdatePrefsKey, show ? std::string_view(ApplicationVersion) : std::string_view());
}

std::string GameServer::ComputeSignature(std::string_view message) const {
    const std::optional<std::string> key = m_config ? m_config->SignatureKey(m_settings) : std::nullopt;
    // A missing configuration, a missing key and an empty key all throw, so no signature is ever
    // made with an empty key. Otherwise the result is 64 hexadecimal digits.
    if (!key || key->empty()) throw Engine::InvalidOperationError("the game-server configuration has no signature key");
    return Engine::Crypto::ToHex(Engine::Crypto::HmacSha256(*key, message));
}

void GameServer::LogCallCompleted(std::string_view endpoint, std::int32_t httpStatusCode,
                                  const std::optional<GameServerErrorResponse>& error, bool successful,
                                  const Engine::DateTime& requestStartTime) {
    Engine::Json payload = Engine::Json::object();
    payload["time"] = (Engine::DateTime::UtcNow() - requestStartTime).TotalMilliseconds();
    payload["http_code"] = httpStatusCode;
    // The analytics event goes out for successes and failures alike; its "error" field is present
    // only when the server sent a readable error record.
    if (error) payload["error"] = error->ErrorCode;
    Analytics::LogEvent("GS_Request_Completed", "endpoint", endpoint, std::move(payload));

    if (successful) {
        Logger::Log("[SVDSDK][GameServer] {0} call completed {1}", endpoint, httpStatusCode);
    } else if (error) {
        Logger::Log("[SVDSDK][GameServer] {0} call failed {1} errorData: {2} \"{3}\"", endpoint, httpStatusCode,
                    error->ErrorCode, error->Message);
    } else {
        Logger::Log("[SVDSDK][GameServer] {0} call failed {1} errorData: null", endpoint, httpStatusCode);
    }
}

} // namespace SolVendar::GameServer
