#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Storage/ISettingsStore.h"
#include "packages/liveops/Config/LiveOpsEnvironment.h"

namespace SolVendar::LiveOpsSdk {

// The service's address per environment, from the built-in resource "SVDLiveOpsConfig":
//   {"environment": "Production" | 0, "appId": "...", "productionSettings": {"ServerUrl": ...},
//    "stagingSettings": {...}, "developmentSettings": {...} | null,
//    "overrideHosts": ["host", ...]}
// A fresh configuration has production and staging settings and no development ones.
class LiveOpsConfig final {
public:
    static constexpr std::string_view ResourceName = "SVDLiveOpsConfig";
    static constexpr std::string_view LiveOpsEnvironmentPrefsKey = "SVD_LiveOps_EnvironmentOverride";
    // Reserved hosts, so nothing answers a configuration that was never set.
    static constexpr std::string_view DefaultProductionUrl = "https://liveops.invalid";
    static constexpr std::string_view DefaultStagingUrl = "https://staging.liveops.invalid";

    LiveOpsConfig();

    LiveOpsEnvironment environment = LiveOpsEnvironment::Production;
    std::string appId;
    std::optional<LiveOpsEnvironmentSettings> productionSettings;
    std::optional<LiveOpsEnvironmentSettings> stagingSettings;
    std::optional<LiveOpsEnvironmentSettings> developmentSettings;
    // Hosts an init answer's base-address override may name in Production ("overrideHosts");
    // empty: production never follows an override.
    std::vector<std::string> overrideHosts;

    // The address of `env`; none for a value outside the three. InvalidOperationError when
    // the configuration has no settings for that environment.
    std::optional<std::string> UrlForEnvironment(LiveOpsEnvironment env) const;
    // The integer stored under LiveOpsEnvironmentPrefsKey when present, else `environment`.
    LiveOpsEnvironment Environment(const Engine::ISettingsStore& settings) const;
    std::optional<std::string> LiveOpsUrl(const Engine::ISettingsStore& settings) const;
    const std::string& AppId() const noexcept { return appId; }
    void SetAppId(std::string value) { appId = std::move(value); }

    // The built-in resource; a missing or unreadable one is logged and gives a fresh
    // configuration.
    static LiveOpsConfig Load();
    // Members of the wrong type are logged and keep their defaults; text that is no JSON
    // object throws FormatError.
    static LiveOpsConfig FromText(std::string_view text);
};

} // namespace SolVendar::LiveOpsSdk
