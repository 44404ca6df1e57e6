#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Json/Json.h"
#include "engine/Net/WebClient.h"
#include "engine/Scenes/NativeMessages.h"
#include "engine/Storage/Resources.h"
#include "packages/platform/Analytics/Analytics.h"
#include "packages/platform/Settings/SettingsStoreEx.h"
#include "packages/pushnotifications/Android/DesktopNotificationCenter.h"
#include "packages/pushnotifications/Android/NotificationPluginStandIn.h"
#include "packages/pushnotifications/Android/PushNotificationsFactory.h"
#include "packages/pushnotifications/PushNotifications/PushNotifications.h"
#include "tests/packages/platform/PlatformTest.h"
#include "tools/fakes/gameserver/FakeGameServer.h"

namespace SolVendar::PushNotifications::Testing {

using namespace std::chrono_literals;

// The servers outlive the runtime, whose web client closes its kept-alive connections first.
struct PushServers {
    Fakes::FakeGameServer server;
    Fakes::FakeGameServer production; // started by the tests that need it
};

// A runtime on the fake clock over in-memory settings (a restart keeps them), the desktop
// stand-ins of the plug-in and the notification service, the fake game server as the
// push-token service of every environment, the analytics recorder and the log capture at Info.
struct PushTest : PushServers, SolVendar::Testing::RuntimeTest {
    static constexpr const char* SubmitPath = "/api/push_tokens/submit";

    std::shared_ptr<NotificationPluginStandIn> plugin = std::make_shared<NotificationPluginStandIn>();
    std::shared_ptr<DesktopNotificationCenter> center = std::make_shared<DesktopNotificationCenter>();
    std::vector<Analytics::AnalyticsEvent> events;
    Analytics::ScopedAnalyticsSink sink{[this](const Analytics::AnalyticsEvent& e) { events.push_back(e); }};
    Engine::ScopedResourceCatalogue resources;
    GameServer::ServerEnvironment environment = GameServer::ServerEnvironment::Staging;
    std::shared_ptr<IPushNotifications> push;

    PushTest() {
        Logger::SetLogLevel(LogLevel::Info);
        INotificationManagerPlugin::Set(plugin);
        IDeviceNotificationCenter::Set(center);
        server.Start();
        resources.Set("PushNotificationsConfig", "{}");
        Engine::Json hosts = {{"productionHost", server.BaseUrl()}, {"stagingHost", server.BaseUrl()}};
        resources.Set("PushTokenService", hosts.dump());
    }
    ~PushTest() override {
        push.reset();
        Settle();
        INotificationManagerPlugin::Set(nullptr);
        IDeviceNotificationCenter::Set(nullptr);
    }

    PushNotificationsServices Services() {
        PushNotificationsServices services;
        services.settings = [this]() -> Engine::ISettingsStore& { return *settings; };
        services.appId = [] { return std::string("app-1"); };
        services.installId = [] { return std::string("install-1"); };
        services.buildVariant = [] { return std::string("default"); };
        services.environment = [this] { return environment; };
        services.analytics = []() -> Analytics::Analytics& { return Analytics::Analytics::Shared(); };
        return services;
    }

    // The service as the facade composes it, started; a second call is a process restart
    // over the same settings.
    IPushNotifications& Start() {
        push.reset();
        push = PushNotificationsFactory::Create(Services());
        push->Init();
        return *push;
    }

    // A stored state of an earlier run: the permission asked and reported, a token kept.
    void EarlierRun(PermissionStatus reported, std::optional<std::string> token, int devicePermission) {
        SettingsStoreEx::SetBool(*settings, "SVD_PushNotifications_Android_PermissionWasRequested", true);
        settings->SetInt("SVD_PushNotifications_CachedPermissionStatus", static_cast<int>(reported));
        if (token) settings->SetString("SVD_AndroidRemotePushNotifications_PushToken", *token);
        DesktopNotificationCenter::SetPermission(devicePermission);
    }

    // Frames until no transfer is open (answers read), bounded in real time.
    void Settle() {
        Engine::WebClient& web = runtime.Local<Engine::WebClient>();
        const auto end = std::chrono::steady_clock::now() + 10s;
        do {
            web.Wait(2ms);
            driver.Step(1, 2ms);
        } while (web.OpenCount() > 0 && std::chrono::steady_clock::now() < end);
        driver.Step(3, 2ms);
    }

    void Focus(bool focused) {
        runtime.App().NotifyFocus(focused);
        driver.Step(1, 1ms);
    }
    void LoseAndGainFocus() {
        Focus(false);
        Focus(true);
    }

    // The bodies the push-token service received, parsed, in arrival order.
    std::vector<Engine::Json> Bodies() {
        std::vector<Engine::Json> bodies;
        for (const auto& request : server.Http().Requests(SubmitPath)) bodies.push_back(Engine::Json::parse(request.body));
        return bodies;
    }
    // "token|level" of each body, a null token as "null".
    std::vector<std::string> Pairs() {
        std::vector<std::string> pairs;
        for (const Engine::Json& body : Bodies())
            pairs.push_back((body["push_token"].is_null() ? std::string("null") : body["push_token"].get<std::string>()) + "|" +
                            body["permission_level"].get<std::string>());
        return pairs;
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& e : events) names.push_back(e.name);
        return names;
    }
    bool Logged(std::string_view text) {
        for (const auto& entry : log->Entries())
            if (entry.message.find(text) != std::string::npos) return true;
        return false;
    }
};

} // namespace SolVendar::PushNotifications::Testing
