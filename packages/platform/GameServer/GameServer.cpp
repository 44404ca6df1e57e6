#include "packages/platform/GameServer/GameServer.h"

#include <utility>

#include "engine/App/Runtime.h"
#include "engine/Core/Errors.h"
#include "engine/Crypto/Crypto.h"
#include "engine/Net/Http/EngineHttpClient.h"
#include "engine/Net/WebClient.h"
#include "packages/platform/Lifecycle/IAppLifecycleHelper.h"

namespace SolVendar::GameServer {

GameServer::GameServer(Engine::ISettingsStore& settings, std::shared_ptr<Engine::IHttpClient> httpClient)
    : m_settings(settings), m_httpClient(std::move(httpClient)) {}

GameServer::~GameServer() {
    // Calls still waiting for an init call never resume; their frames go with the source.
    m_initCallTcs.TrySetCanceled();
}

void GameServer::Init(std::optional<GameServerConfig> config, GameServerHooks hooks) {
    if (!config) config = GameServerConfig::LoadDefault(false);
    if (!config) return;
    m_config = std::move(config);
    if (!m_config->Validate(m_settings)) return;

    if (hooks.lifecycle) {
        m_connections.push_back(hooks.lifecycle->OnApplicationPauseEvent().Connect([this](bool paused, float) {
            if (!paused) Reinit();
        }));
        m_connections.push_back(hooks.lifecycle->OnApplicationFocusEvent().Connect([this](bool focused) {
            if (focused) Reinit();
        }));
    }
    if (hooks.advertisingIdRefreshed) {
        m_connections.push_back(hooks.advertisingIdRefreshed->Connect([this] { m_shouldReinit = true; }));
    }
    InitializeServiceClient(hooks.web);
    StartInitCallLoop();
}

void GameServer::InitializeServiceClient(Engine::WebClient* web) {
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

std::string GameServer::StoredGuid(std::string_view key) {
    if (!m_settings.HasKey(key)) {
        m_settings.SetString(key, Engine::Crypto::NewGuid());
        m_settings.Save();
    }
    return m_settings.GetString(key);
}

std::string GameServer::InstallId() { return StoredGuid(InstallIdPrefsKey); }
std::string GameServer::ExternalId() { return StoredGuid(ExternalIdPrefsKey); }

void GameServer::SetCustomAttribute(std::string key, std::string value) { m_customAttributes[std::move(key)] = std::move(value); }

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
    if (!key || key->empty()) throw Engine::InvalidOperationError("the game-server configuration has no signature key");
    return Engine::Crypto::ToHex(Engine::Crypto::HmacSha256(*key, message));
}

void GameServer::LogCallCompleted(std::string_view endpoint, std::int32_t httpStatusCode,
                                  const std::optional<GameServerErrorResponse>& error, bool successful,
                                  const Engine::DateTime& requestStartTime) {
    Engine::Json payload = Engine::Json::object();
    payload["time"] = (Engine::DateTime::UtcNow() - requestStartTime).TotalMilliseconds();
    payload["http_code"] = httpStatusCode;
    if (error) payload["error"] = error->ErrorCode;
    SDK::Analytics::LogEvent("GS_Request_Completed", "endpoint", endpoint, std::move(payload));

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
