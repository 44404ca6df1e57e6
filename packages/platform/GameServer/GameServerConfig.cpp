/*
 * Decides which game-server environment is in force and answers the app id, server URL and
 * signature key for it. The choice is made anew on every query: a number stored in the settings
 * store beats the configured environment, and EnvironmentSettings turns the result into one of
 * three optional entries. The getters and Validate build on that lookup, so a changed stored
 * number takes effect at the next call. LoadDefault parses the bundled resource through FromJson,
 * and ToJson writes the same keys back.
 */
#include "packages/platform/GameServer/GameServerConfig.h"

#include <exception>
#include <regex>

#include "engine/Core/Errors.h"
#include "engine/Net/WebRequest.h"
#include "engine/Storage/Resources.h"
#include "packages/platform/Logging/Logger.h"

namespace SolVendar::GameServer {
namespace {

constexpr std::string_view kAppIdHelp =
    "\nPlease go to Edit -> ProjectSettings -> Solvendar -> GameServer and configure correct app id";

// A missing key and an explicit null both give an empty optional; FromJson has to tell them apart
// itself where that matters.
std::optional<ServerEnvironmentSettings> ReadEnvironment(const Engine::Json& json, const char* key) {
    const auto it = json.find(key);
    if (it == json.end() || it->is_null()) return std::nullopt;
    return it->get<ServerEnvironmentSettings>();
}

// Accepts the number that ToJson writes as well as a name. Names are case-sensitive, and anything
// unrecognised is logged and becomes Staging. Integers are not range-checked here: 7 passes
// through, EnvironmentSettings then finds no entry for it, and Validate fails on the missing URL.
ServerEnvironment ReadEnvironmentName(const Engine::Json& value) {
    if (value.is_number_integer()) return static_cast<ServerEnvironment>(value.get<std::int32_t>());
    if (value.is_string()) {
        const std::string name = value.get<std::string>();
        if (name == "Production") return ServerEnvironment::Production;
        if (name == "Staging") return ServerEnvironment::Staging;
        if (name == "Development") return ServerEnvironment::Development;
    }
    Logger::LogError("[SVDSDK][GameServer] Unknown environment in config; using Staging");
    return ServerEnvironment::Staging;
}

std::optional<std::string> UrlOf(const std::optional<ServerEnvironmentSettings>& settings) {
    if (!settings) return std::nullopt;
    return settings->ServerUrl;
}

} // namespace

GameServerConfig::GameServerConfig() : stagingEnvironment(ServerEnvironmentSettings{{}, std::string(DefaultStagingUrl), {}}) {}

// HasKey is asked first because 0 is a real choice (production) and must not be confused with
// "nothing stored". With 2 stored and Staging configured, the result is 2, development.
std::int32_t GameServerConfig::Environment(const Engine::ISettingsStore& settings) const {
    if (settings.HasKey(ServerEnvironmentPrefsKey)) return settings.GetInt(ServerEnvironmentPrefsKey);
    return static_cast<std::int32_t>(environment);
}

// Null when the number is unknown or the chosen entry is unset. The pointer refers into this
// config, so it must not outlive the config or a reset of that entry.
const ServerEnvironmentSettings* GameServerConfig::EnvironmentSettings(const Engine::ISettingsStore& settings) const {
    const std::optional<ServerEnvironmentSettings>* chosen = nullptr;
    switch (Environment(settings)) {
    case 0: chosen = &productionEnvironment; break;
    case 1: chosen = &stagingEnvironment; break;
    case 2: chosen = &developmentEnvironment; break;
    default: return nullptr;
    }
    return chosen->has_value() ? &**chosen : nullptr;
}

// Changes only this object in memory; the settings are read just to find the environment. An
// unknown environment number leaves everything as it was.
void GameServerConfig::SetServerUrl(const Engine::ISettingsStore& settings, std::string url) {
    std::optional<ServerEnvironmentSettings>* chosen = nullptr;
    switch (Environment(settings)) {
    case 0: chosen = &productionEnvironment; break;
    case 1: chosen = &stagingEnvironment; break;
    case 2: chosen = &developmentEnvironment; break;
    default: return;
    }
    // An unset entry must be created before it is written through, since dereferencing an empty
    // optional is undefined.
    if (!chosen->has_value()) chosen->emplace();
    (*chosen)->ServerUrl = std::move(url);
}

// An environment's own id wins; an unset entry or an empty id falls back to the shared one.
std::string GameServerConfig::AppId(const Engine::ISettingsStore& settings) const {
    const ServerEnvironmentSettings* env = EnvironmentSettings(settings);
    if (env && !env->AppId.empty()) return env->AppId;
    return appId;
}

// Empty optional means no entry for the environment, whereas an entry without a URL yields an
// empty string.
std::optional<std::string> GameServerConfig::ServerUrl(const Engine::ISettingsStore& settings) const {
    const ServerEnvironmentSettings* env = EnvironmentSettings(settings);
    if (!env) return std::nullopt;
    return env->ServerUrl;
}

std::optional<std::string> GameServerConfig::SignatureKey(const Engine::ISettingsStore& settings) const {
    const ServerEnvironmentSettings* env = EnvironmentSettings(settings);
    if (!env) return std::nullopt;
    return env->SignatureKey;
}

std::optional<std::string> GameServerConfig::ProductionUrl() const { return UrlOf(productionEnvironment); }
std::optional<std::string> GameServerConfig::StagingUrl() const { return UrlOf(stagingEnvironment); }
std::optional<std::string> GameServerConfig::DevelopmentUrl() const { return UrlOf(developmentEnvironment); }

// Checks the environment currently in force, stopping at the first failure, so one call logs at
// most one problem. The signature key is not examined.
bool GameServerConfig::Validate(const Engine::ISettingsStore& settings) const {
    const std::string id = AppId(settings);
    if (id.empty()) {
        std::string message = "[SVDSDK][GameServer] Failed to initialize. AppId is not set";
        Logger::LogError(message.append(kAppIdHelp));
        return false;
    }
    // Static, so the pattern is compiled once; icase admits lower-case hex digits.
    static const std::regex guid("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}", std::regex::icase);
    if (!std::regex_search(id, guid)) {
        std::string message = "[SVDSDK][GameServer] Failed to initialize. AppId does not match uuid format";
        Logger::LogError(message.append(kAppIdHelp));
        return false;
    }
    const std::optional<std::string> url = ServerUrl(settings);
    if (!url || !Engine::IsAllowedWebUrl(*url)) {
        std::string message = "[SVDSDK][GameServer] Failed to initialize. Invalid server url \"";
        message.append(url.value_or(""));
        message.append("\"\nPlease go to Edit -> ProjectSettings -> Solvendar -> GameServer and configure correct server url");
        Logger::LogError(message);
        return false;
    }
    return true;
}

// Fills in a production URL only where none is set. The domain is appended directly to the shared
// app id, so it must bring its own leading dot: "abc" and ".d" give the host "abc.d". ToJson does
// not call this, so the derived URL is written only if this ran before it.
void GameServerConfig::OnBeforeSerialize() {
    if (!productionEnvironment) productionEnvironment.emplace();
    if (productionEnvironment->ServerUrl.empty() && !appId.empty()) {
        std::string url = "https://";
        url.append(appId).append(productionDomain);
        productionEnvironment->ServerUrl = std::move(url);
    }
}

// An app id or domain of the wrong type is skipped and keeps its default, but a document that is
// not an object throws.
GameServerConfig GameServerConfig::FromJson(const Engine::Json& json) {
    if (!json.is_object()) throw Engine::FormatError("the game-server config is not a JSON object");
    GameServerConfig config;
    if (const auto it = json.find("appId"); it != json.end() && it->is_string()) config.appId = it->get<std::string>();
    if (const auto it = json.find("environment"); it != json.end()) config.environment = ReadEnvironmentName(*it);
    if (const auto it = json.find("productionDomain"); it != json.end() && it->is_string())
        config.productionDomain = it->get<std::string>();
    config.productionEnvironment = ReadEnvironment(json, "productionEnvironment");
    // Without the key the constructor's default staging entry stays; an explicit null clears it.
    if (json.contains("stagingEnvironment")) config.stagingEnvironment = ReadEnvironment(json, "stagingEnvironment");
    config.developmentEnvironment = ReadEnvironment(json, "developmentEnvironment");
    return config;
}

Engine::Json GameServerConfig::ToJson() const {
    Engine::Json json = Engine::Json::object();
    json["appId"] = appId;
    json["environment"] = static_cast<std::int32_t>(environment);
    json["productionDomain"] = productionDomain;
    json["productionEnvironment"] = productionEnvironment ? Engine::Json(*productionEnvironment) : Engine::Json();
    // Null has to be written for an unset entry: if the key were left out, FromJson would bring
    // the default staging entry back.
    json["stagingEnvironment"] = stagingEnvironment ? Engine::Json(*stagingEnvironment) : Engine::Json();
    json["developmentEnvironment"] = developmentEnvironment ? Engine::Json(*developmentEnvironment) : Engine::Json();
    return json;
}

// A parse error is caught and logged even with suppressLogs, which silences only the final
// message. The result is then empty, as the throw comes before the assignment.
std::optional<GameServerConfig> GameServerConfig::LoadDefault(bool suppressLogs) {
    std::optional<GameServerConfig> config;
    if (const std::optional<std::string> text = Engine::Resources::LoadText(ResourceName)) {
        try {
            config = FromJson(Engine::Json::parse(*text));
        } catch (const std::exception& error) {
            Logger::LogError("[SVDSDK][GameServer] Failed to read config");
            Engine::Log::Exception(error);
        }
    }
    if (!config && !suppressLogs) {
        Logger::LogError("[SVDSDK][GameServer] Failed to initialize. Failed to load config\nPlease go to Edit -> "
                         "ProjectSettings -> Solvendar -> GameServer and configure settings");
    }
    return config;
}

} // namespace SolVendar::GameServer
