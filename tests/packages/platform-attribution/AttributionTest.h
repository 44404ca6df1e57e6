#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Device/Device.h"
#include "engine/Storage/Resources.h"
#include "packages/platform/AppsFlyer/AppsFlyerManager.h"
#include "packages/platform/Display/Display.h"
#include "packages/platform/Firebase/FirebaseAnalyticsTracker.h"
#include "packages/platform/Lifecycle/SDKStats.h"
#include "packages/platform/Plugins/Plugins.h"
#include "tests/packages/platform/GameServer/GameServerTest.h"

namespace SolVendar::Testing {

// A fresh in-memory settings store, a fake clock, the recording stand-ins of both services
// (the analytics service available), a scripted remote configuration, the fake game server on
// loopback (the client is not started unless a test starts it) and a manager over all of it,
// installed at 2024-03-05T10:00:00Z on its first start.
struct AttributionTest : GameServer::Testing::GameServerTest {
    Engine::ScopedResourceCatalogue resources;
    Engine::ScopedDeviceFacts device;
    std::shared_ptr<Firebase::FirebaseStandIn> firebase = std::make_shared<Firebase::FirebaseStandIn>();
    std::shared_ptr<AppsFlyerStandIn> appsFlyer = std::make_shared<AppsFlyerStandIn>();
    std::shared_ptr<SDKStats> stats;
    std::unique_ptr<AppsFlyerManager> manager;
    Engine::DateTime installedAt{2024, 3, 5, 10, 0, 0, Engine::DateTimeKind::Utc};

    AttributionTest() {
        device.reachability = Engine::NetworkReachability::LocalNetwork;
        Logger::SetLogLevel(LogLevel::Info);
        Firebase::IFirebaseService::Set(firebase);
        Analytics::FirebaseAnalyticsTracker::ResetForTests();
        IDFAHelper::ResetForTests();
        PushTokenUtils::ResetForTests();
        resources.Set("AppsFlyerConfig", R"({"devKey": "dev-key", "appleAppId": "id42", "debugEnabled": true})");
        clock->SetUtcNow(installedAt);
        StartApp();
        // The analytics service's check has ended, available.
        Analytics::FirebaseAnalyticsTracker tracker;
        tracker.Init();
    }
    ~AttributionTest() override {
        manager.reset();
        Firebase::IFirebaseService::Set(nullptr);
        Analytics::FirebaseAnalyticsTracker::ResetForTests();
    }

    // A start of the app: statistics counted, a new manager over the same store.
    void StartApp() {
        manager.reset();
        stats = std::make_shared<SDKStats>(*settings, "1.0.0");
        stats->Init();
        AppsFlyerServices services;
        services.sdk = appsFlyer;
        services.settings = settings.get();
        services.remoteConfig = [this]() -> RemoteConfig::RemoteConfig& { return remoteConfig; };
        services.gameServer = [this]() -> GameServer::GameServer& { return server; };
        services.stats = [this]() -> SDKStats& { return *stats; };
        services.analytics = []() -> Analytics::Analytics& { return Analytics::Analytics::Shared(); };
        services.persistentObject = [this] { return &object; };
        manager = std::make_unique<AppsFlyerManager>(std::move(services));
    }
    void Remote(const std::string& json) { remoteConfig.SetLocalOverrides(json); }
    std::size_t LinesWith(const std::string& text) {
        std::size_t count = 0;
        for (const auto& entry : log->Entries())
            if (entry.message.find(text) != std::string::npos) ++count;
        return count;
    }
    std::vector<std::string> FirebaseNames() const {
        std::vector<std::string> names;
        for (const auto& event : firebase->events) names.push_back(event.name);
        return names;
    }
};

} // namespace SolVendar::Testing
