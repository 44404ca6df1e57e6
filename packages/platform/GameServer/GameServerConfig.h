#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Json/Json.h"
#include "engine/Storage/ISettingsStore.h"
#include "packages/platform/GameServer/ServerEnvironment.h"

namespace SolVendar::GameServer {

// The game server's configuration, read from the built-in resource "GameServerConfig":
//   {"appId": "<guid>", "environment": 1 | "Staging", "productionDomain": ".example.net",
//    "productionEnvironment": {...}, "stagingEnvironment": {...}, "developmentEnvironment": {...}}
// Every member is optional; an environment missing from the text has no settings (the
// staging one defaults to `stagingUrl`). The stored integer "SVD_GameServer_EnvironmentOverride"
// replaces `environment` when present; the accessors taking a store honour it.
class GameServerConfig final {
public:
    static constexpr std::string_view ServerEnvironmentPrefsKey = "SVD_GameServer_EnvironmentOverride";
    static constexpr std::string_view ResourceName = "GameServerConfig";
    // The staging server a fresh configuration points at; reserved host, so nothing answers.
    static constexpr std::string_view DefaultStagingUrl = "https://staging.game-server.invalid";
    static constexpr std::string_view DefaultProductionDomain = ".game-server.invalid";

    GameServerConfig();

    std::string appId;
    ServerEnvironment environment = ServerEnvironment::Staging;
    std::string productionDomain{DefaultProductionDomain}; // host suffix of the per-app production server
    std::optional<ServerEnvironmentSettings> productionEnvironment;
    std::optional<ServerEnvironmentSettings> stagingEnvironment;
    std::optional<ServerEnvironmentSettings> developmentEnvironment;

    // The override's number when stored, else `environment`'s.
    std::int32_t Environment(const Engine::ISettingsStore& settings) const;
    const ServerEnvironmentSettings* EnvironmentSettings(const Engine::ISettingsStore& settings) const;
    // Points the environment in force at `url` (a development override of the server); its
    // settings are made when missing. An unknown environment number changes nothing.
    void SetServerUrl(const Engine::ISettingsStore& settings, std::string url);
    std::string AppId(const Engine::ISettingsStore& settings) const;
    std::optional<std::string> ServerUrl(const Engine::ISettingsStore& settings) const;
    std::optional<std::string> SignatureKey(const Engine::ISettingsStore& settings) const;
    std::optional<std::string> ProductionUrl() const;
    std::optional<std::string> StagingUrl() const;
    std::optional<std::string> DevelopmentUrl() const;

    // False, with one Error line, for a missing app id, an app id holding no GUID, or a
    // server URL that is missing, not absolute, or neither https nor http to a loopback host
    // (the token travels in every body).
    bool Validate(const Engine::ISettingsStore& settings) const;

    // Before the configuration is written: creates the production settings when missing and,
    // when their URL is empty and `appId` is not, points them at "https://" + appId +
    // productionDomain.
    void OnBeforeSerialize();

    // The resource "GameServerConfig", or none (logged unless `suppressLogs`) when it is
    // missing or unreadable.
    static std::optional<GameServerConfig> LoadDefault(bool suppressLogs = false);
    // Reads the configuration's text; throws on text that is not a JSON object.
    static GameServerConfig FromJson(const Engine::Json& json);
    Engine::Json ToJson() const;
};

} // namespace SolVendar::GameServer
