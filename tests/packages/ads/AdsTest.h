#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "packages/ads/AdManager/AdManager.h"
#include "packages/platform/Analytics/Analytics.h"
#include "packages/platform/Lifecycle/SDKStats.h"
#include "packages/platform/RemoteConfig/RemoteConfig.h"
#include "tests/packages/platform/PlatformTest.h"

namespace SolVendar::Ads::Testing {

// A runtime on the fake clock over a temporary data folder, a remote configuration with local
// overrides and no built-in defaults, statistics of a first start, a pause total and session
// length the test sets, the analytics recorder and the log capture. The manager is made by Make
// (after the configuration).
struct AdsTest : SolVendar::Testing::RuntimeTest {
    std::vector<Analytics::AnalyticsEvent> events;
    Analytics::ScopedAnalyticsSink sink{[this](const Analytics::AnalyticsEvent& e) { events.push_back(e); }};
    RemoteConfig::RemoteConfig remote;
    SDKStats stats{*settings, "2.0.0"};
    float pauseTotal = 0.0f;
    float sessionSeconds = 1000.0f;
    AdMemoryInfo memory{512, false};
    struct Revenue {
        std::string sink, provider, network, adUnit, format;
        double revenue = 0.0;
    };
    std::vector<Revenue> revenues;
    std::vector<std::pair<std::string, std::string>> crashMetadata;
    std::shared_ptr<AdManager> ads;

    AdsTest() {
        Logger::SetLogLevel(LogLevel::Info);
        stats.Init();
        // The package's own defaults, not the game's built-in remote values.
        remote.DefaultValuesProvider = std::make_shared<RemoteConfig::DictionaryDefaultValuesProvider>(Engine::Json::object());
    }
    ~AdsTest() override { ads.reset(); }

    AdManagerServices Services() {
        AdManagerServices services;
        services.remoteConfig = [this] { return &remote; };
        services.stats = [this] { return &stats; };
        services.lifetimeSessionLength = [this](bool) { return sessionSeconds; };
        services.totalPauseTime = [this] { return pauseTotal; };
        services.memoryInfo = [this] { return memory; };
        services.setCrashMetadata = [this](const std::string& key, const std::string& value) { crashMetadata.emplace_back(key, value); };
        services.attributionRevenue = [this](const std::string& p, const std::string& n, const std::string& u, const std::string& f,
                                             double r) { revenues.push_back({"attribution", p, n, u, f, r}); };
        services.analyticsRevenue = [this](const std::string& p, const std::string& n, const std::string& u, const std::string& f,
                                           double r) { revenues.push_back({"analytics", p, n, u, f, r}); };
        services.lifecycle = [this]() -> IAppLifecycleHelper* { return &lifecycle; };
        return services;
    }

    // Sets "ad_remote_config" (and any other keys) through the local overrides, then makes the manager.
    template <typename Manager = AdManager>
    Manager& Make(std::string_view overrides = "{}") {
        remote.SetLocalOverrides(overrides);
        auto made = std::make_shared<Manager>(Services());
        ads = made;
        return *made;
    }

    void Advance(double seconds) { clock->Advance(Engine::TimeSpan::FromSeconds(seconds)); }

    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& e : events) names.push_back(e.name);
        return names;
    }
    const Analytics::AnalyticsEvent* Last(std::string_view name) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }
    // The captured lines that start with the prefix.
    std::vector<std::string> LinesStartingWith(std::string_view prefix) {
        std::vector<std::string> found;
        for (const std::string& line : Lines())
            if (line.rfind(prefix, 0) == 0) found.push_back(line);
        return found;
    }
};

} // namespace SolVendar::Ads::Testing
