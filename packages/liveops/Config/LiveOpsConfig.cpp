/*
 * Builds the service configuration from JSON and answers which base address applies. Load passes
 * the resource's text to FromText and falls back to a default-constructed configuration on
 * failure. LiveOpsUrl chains two lookups: Environment picks the stored override or the configured
 * value, and UrlForEnvironment maps that to an address. The override is looked up at each call, so
 * a changed setting takes effect without loading again.
 */
#include "packages/liveops/Config/LiveOpsConfig.h"

#include <exception>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Storage/Resources.h"

namespace SolVendar::LiveOpsSdk {

namespace {

const char* NameOf(LiveOpsEnvironment env) {
    switch (env) {
    case LiveOpsEnvironment::Production: return "Production";
    case LiveOpsEnvironment::Staging: return "Staging";
    case LiveOpsEnvironment::Development: return "Development";
    }
    // Stands for a number outside the enum; UrlForEnvironment returns before it would ask for such
    // a name.
    return "?";
}

} // namespace

LiveOpsConfig::LiveOpsConfig()
    : productionSettings(LiveOpsEnvironmentSettings{std::string(DefaultProductionUrl)}),
      stagingSettings(LiveOpsEnvironmentSettings{std::string(DefaultStagingUrl)}) {}

std::optional<std::string> LiveOpsConfig::UrlForEnvironment(LiveOpsEnvironment env) const {
    const std::optional<LiveOpsEnvironmentSettings>* chosen = nullptr;
    switch (env) {
    case LiveOpsEnvironment::Production: chosen = &productionSettings; break;
    case LiveOpsEnvironment::Staging: chosen = &stagingSettings; break;
    case LiveOpsEnvironment::Development: chosen = &developmentSettings; break;
    default: return std::nullopt;
    }
    // A known environment without settings throws, unlike an unknown number, which has already
    // returned none. With a fresh configuration, Development throws.
    if (!chosen->has_value())
        throw Engine::InvalidOperationError(std::string("The live-ops configuration has no settings for the environment ") +
                                            NameOf(env) + ".");
    return (*chosen)->ServerUrl;
}

LiveOpsEnvironment LiveOpsConfig::Environment(const Engine::ISettingsStore& settings) const {
    // The stored integer is cast unchecked: a stored 7 matches no enumerator, and LiveOpsUrl then
    // returns none.
    if (settings.HasKey(LiveOpsEnvironmentPrefsKey)) return static_cast<LiveOpsEnvironment>(settings.GetInt(LiveOpsEnvironmentPrefsKey));
    return environment;
}

std::optional<std::string> LiveOpsConfig::LiveOpsUrl(const Engine::ISettingsStore& settings) const {
    return UrlForEnvironment(Environment(settings));
}

LiveOpsConfig LiveOpsConfig::FromText(std::string_view text) {
    Engine::JsonParseResult parsed = Engine::TryParseJson(text);
    if (!parsed.Value) throw Engine::FormatError("The live-ops configuration is not JSON: " + parsed.Error);
    const Engine::Json& json = *parsed.Value;
    if (!json.is_object()) throw Engine::FormatError("The live-ops configuration is not a JSON object.");
    // Reading into a fresh object makes the defaults hold: text without productionSettings keeps
    // the default address, whereas a null there clears it and UrlForEnvironment throws for
    // Production.
    LiveOpsConfig config;
    Engine::JsonFields::Read(json, "environment", config.environment, "LiveOpsConfig");
    Engine::JsonFields::Read(json, "appId", config.appId, "LiveOpsConfig");
    // Null settings are none; absent ones keep the fresh defaults.
    Engine::JsonFields::Read(json, "productionSettings", config.productionSettings, "LiveOpsConfig");
    Engine::JsonFields::Read(json, "stagingSettings", config.stagingSettings, "LiveOpsConfig");
    Engine::JsonFields::Read(json, "developmentSettings", config.developmentSettings, "LiveOpsConfig");
    Engine::JsonFields::Read(json, "overrideHosts", config.overrideHosts, "LiveOpsConfig");
    return config;
}

LiveOpsConfig LiveOpsConfig::Load() {
    const std::optional<std::string> text = Engine::Resources::LoadText(ResourceName);
    if (!text) {
        Engine::Log::Error("[SVDLiveOps] The configuration resource \"{}\" is missing; the built-in addresses are used.", ResourceName);
        return LiveOpsConfig{};
    }
    // FromText throws on text that is not a JSON object. Catching that here keeps a bad resource
    // from stopping Load's caller, and the partly filled object is dropped, not returned.
    try {
        return FromText(*text);
    } catch (const std::exception& error) {
        Engine::Log::Error("[SVDLiveOps] The configuration resource \"{}\" cannot be read ({}); the built-in addresses are used.",
                           ResourceName, error.what());
        return LiveOpsConfig{};
    }
}

} // namespace SolVendar::LiveOpsSdk
