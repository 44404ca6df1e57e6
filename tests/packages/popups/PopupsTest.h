#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Storage/Resources.h"
#include "packages/consent/GoogleCMP/ConsentFormBridgeStandIn.h"
#include "packages/consent/GoogleCMP/GoogleCMP.h"
#include "packages/platform/Analytics/Analytics.h"
#include "packages/platform/Display/Display.h"
#include "packages/platform/SDK/SDK.h"
#include "packages/popups/Popups/PopupManager.h"
#include "packages/pushnotifications/Android/DesktopNotificationCenter.h"
#include "packages/pushnotifications/Android/NotificationPluginStandIn.h"
#include "packages/pushnotifications/Android/PushNotificationsFactory.h"
#include "tests/packages/platform/PlatformTest.h"

namespace SolVendar::Popups::Testing {

// A runtime on the fake clock over in-memory settings (a restart keeps them), no built-in
// remote configuration, the consent form's stand-in (consent required, answered by script),
// scripted native dialogs, push over its desktop stand-ins, the analytics recorder and the
// log capture at Info.
struct PopupsTest : SolVendar::Testing::RuntimeTest {
    Engine::ScopedResourceCatalogue resources;
    // Declared before the sink, whose callback appends to it, so it is destroyed after the sink.
    std::vector<Analytics::AnalyticsEvent> events;
    std::optional<Analytics::ScopedAnalyticsSink> sink; // after the platform's clean-up, which drops the facade
    std::shared_ptr<GoogleCMP::ConsentFormBridgeStandIn> bridge = std::make_shared<GoogleCMP::ConsentFormBridgeStandIn>(true);
    std::shared_ptr<ScriptedNativeDialogs> dialogs = std::make_shared<ScriptedNativeDialogs>();
    std::shared_ptr<PushNotifications::NotificationPluginStandIn> plugin = std::make_shared<PushNotifications::NotificationPluginStandIn>();
    std::shared_ptr<PushNotifications::DesktopNotificationCenter> center = std::make_shared<PushNotifications::DesktopNotificationCenter>();

    PopupsTest() {
        Logger::SetLogLevel(LogLevel::Info);
        resources.Set("RemoteConfig", "{}");
        resources.Set("PushNotificationsConfig", "{}");
        SDKCore::UnitTestCleanup();
        sink.emplace([this](const Analytics::AnalyticsEvent& e) { events.push_back(e); });
        PushNotifications::INotificationManagerPlugin::Set(plugin);
        PushNotifications::IDeviceNotificationCenter::Set(center);
        // Built only after the plugin and the notification centre above are in place.
        SDK::SetPushNotifications(PushNotifications::PushNotificationsFactory::Create(SDK::PushNotificationsServices()));
        NativePopups::SetDialogs(dialogs);
        IDFAPlugin::ResetForTests();
        PopupManager::ResetForTests();
        GoogleCMP::GoogleCMP::ResetForTests();
        GoogleCMP::GoogleCMP::SetBridge(bridge);
    }
    ~PopupsTest() override {
        PopupManager::ResetForTests();
        GoogleCMP::GoogleCMP::ResetForTests();
        IDFAPlugin::ResetForTests();
        // Installs a fresh object in place of this test's dialogs, so their answers and records do
        // not reach the next test.
        NativePopups::SetDialogs(std::make_shared<ScriptedNativeDialogs>());
        SDK::SetPushNotifications(nullptr);
        PushNotifications::INotificationManagerPlugin::Set(nullptr);
        PushNotifications::IDeviceNotificationCenter::Set(nullptr);
        sink.reset();
        SDKCore::UnitTestCleanup();
    }

    static PopupManager& Manager() { return PopupManager::Instance(); }
    // Each call replaces the previous overrides: Remote("{}") takes an earlier popup configuration
    // away.
    void Remote(const std::string& json) { SDK::RemoteConfig().SetLocalOverrides(json); }

    // A new process over the same settings: a fresh manager and consent wrapper.
    void Restart() {
        // Registered popups go with the old manager, so tests must register them again. The bridge
        // is the same object, and its script and recorded calls carry over.
        PopupManager::ResetForTests();
        GoogleCMP::GoogleCMP::ResetForTests();
        GoogleCMP::GoogleCMP::SetBridge(bridge);
    }

    // Steps frames until the task ends (at most `frames`).
    template <typename T>
    void Finish(const Engine::Task<T>& task, int frames = 10) {
        // Gives up silently after the last frame, so a task that is still running has to be caught
        // by the caller's own checks.
        for (int i = 0; i < frames && !task.IsCompleted(); ++i) driver.Step();
    }

    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& e : events) names.push_back(e.name);
        return names;
    }
    std::vector<std::string> PopupLines() {
        std::vector<std::string> lines;
        // The rfind at position 0 is a prefix test, so lines that mention the tag further in are
        // left out.
        for (const auto& line : Lines())
            if (line.rfind("[SVDSDK][Popups]", 0) == 0) lines.push_back(line);
        return lines;
    }
    bool HasLine(const std::string& line) {
        // Held in one variable so that both iterators belong to the same list. The match is on the
        // whole line, not a part of it.
        const auto lines = Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

} // namespace SolVendar::Popups::Testing
