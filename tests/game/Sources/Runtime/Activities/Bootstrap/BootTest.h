#pragma once

#include <system_error>
#include <cerrno>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/App/FrameDriver.h"
#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Device/Device.h"
#include "engine/Di/DiContainer.h"
#include "engine/Net/WebClient.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Storage/MemorySettingsStore.h"
#include "engine/Storage/Resources.h"
#include "engine/Tasks/MainThreadDispatcher.h"
#include "engine/Time/Clock.h"
#include "engine/Time/FakeClock.h"
#include "game/Sources/Runtime/Activities/Bootstrap/ApplicationStartup.h"
#include "game/Sources/Runtime/Activities/Bootstrap/BootstrapScenes.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/PlayerProfile/PlayerProfileProvider.h"
#include "game/Sources/Runtime/System/PlayerProfile/SavePlayerProfileCommand.h"
#include "game/Sources/Runtime/System/SDK/CacheInitCallResponseCommand.h"
#include "game/Sources/Runtime/System/State/ActivityStates.h"
#include "game/Sources/Runtime/System/State/CurrentActivityState.h"
#include "game/Sources/Runtime/System/State/InitCallSucceeded.h"
#include "packages/liveops/LiveOps/ScriptedLiveOps.h"
#include "packages/consent/GoogleCMP/GoogleCMP.h"
#include "packages/platform/Analytics/Analytics.h"
#include "packages/platform/Analytics/AnalyticsTracker.h"
#include "packages/platform/Downloader/FileDownloader.h"
#include "packages/platform/Plugins/NativePlugins.h"
#include "packages/platform/SDK/SDK.h"
#include "packages/pushnotifications/Android/DesktopNotificationCenter.h"
#include "packages/pushnotifications/Android/NotificationPluginStandIn.h"
#include "packages/popups/Popups/PopupManager.h"
#include "packages/pushnotifications/Android/PushNotificationsFactory.h"
#include "tools/fakes/harness/ClosedPort.h"
#include "tools/fakes/gameserver/FakeGameServer.h"
#include "tests/support/ScriptedAdManager.h"

namespace Client::Runtime::Testing {

using namespace std::chrono_literals;

// The url of a loopback port that refuses every connection; the port is held for the whole
// test run, so no other server can take it.
inline std::string ClosedPort() {
    static const Fakes::ClosedPort held;
    return held.BaseUrl();
}

// A fresh folder under the system's temporary folder, removed with everything in it.
struct BootFolder {
    std::filesystem::path path;
    BootFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "boot-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
        path = pattern;
    }
    ~BootFolder() {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
};

// The platform analytics' events by name, in the order sent.
class EventNames final : public SolVendar::Analytics::AnalyticsTracker {
public:
    std::vector<SolVendar::Analytics::Event> events;
    std::string Name() const override { return "EventNames"; }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : events) names.push_back(e.Name);
        return names;
    }

protected:
    void LogEventImplementation(SolVendar::Analytics::Event e, std::optional<Engine::DateTime>) override {
        events.push_back(std::move(e));
    }
};

// What survives from one run to the next: the persistent-data folder and the stored settings.
struct BootStorage {
    std::shared_ptr<BootFolder> folder = std::make_shared<BootFolder>();
    std::shared_ptr<Engine::MemorySettingsStore> settings = std::make_shared<Engine::MemorySettingsStore>();
};

// One start of the application, headless in virtual time, over a temporary persistent-data
// folder (or the one of `kept`, for a second run), the repository's resources, the scripted
// live-operations client and fresh platform services whose game server is `serverUrl` (the
// built-in one when empty). Boot installs the application context and loads
// "System_Bootstrap" as hexgame does (`alter` may change the scene table first); Until steps
// frames of 10 ms (the network polled between them) until a condition holds.
// `trace` records "+<scene>" and "-<scene>" for every scene the engine reports.
struct BootWorld {
    Engine::ScopedLogCapture log;
    BootStorage storage;
    BootFolder& data = *storage.folder;
    std::shared_ptr<Engine::FakeClock> clock = std::make_shared<Engine::FakeClock>(
        Engine::DateTime(2026, 5, 14, 9, 0, 0, Engine::DateTimeKind::Utc), Engine::TimeSpan::FromHours(2));
    Engine::ScopedClock scopedClock{clock};
    Engine::ScopedMainThreadDispatcher dispatcher;
    Engine::ScopedResourceCatalogue resources;
    Engine::ScopedDeviceFacts device;
    std::shared_ptr<Engine::MemorySettingsStore> settings = storage.settings;
    std::shared_ptr<SolVendar::LiveOpsSdk::ScriptedLiveOps> liveOps = std::make_shared<SolVendar::LiveOpsSdk::ScriptedLiveOps>();
    std::shared_ptr<EventNames> events = std::make_shared<EventNames>();
    // The push layer's desktop stand-ins of the run.
    std::shared_ptr<SolVendar::PushNotifications::NotificationPluginStandIn> notificationPlugin =
        std::make_shared<SolVendar::PushNotifications::NotificationPluginStandIn>();
    std::shared_ptr<SolVendar::PushNotifications::DesktopNotificationCenter> notificationCenter =
        std::make_shared<SolVendar::PushNotifications::DesktopNotificationCenter>();
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::FrameDriver> driver;
    std::vector<std::string> trace;
    bool eventsHooked = false;
    // Set before Boot: the download cache of the run gets these transfer limits.
    std::optional<Engine::WebRequestLimits> downloadLimits;
    // Set before Boot: the resources folder of the run (empty: the repository's).
    std::filesystem::path resourcesPath;

    explicit BootWorld(std::string serverUrl = {}, BootStorage kept = {}) : storage(std::move(kept)) {
        SolVendar::SDKCore::UnitTestCleanup();
        SolVendar::Popups::PopupManager::ResetForTests(); // each world is a process of its own
        SolVendar::GoogleCMP::GoogleCMP::ResetForTests();
        SolVendar::SDK::SetAds(std::make_shared<Engine::Testing::ScriptedAdManager>());
        SolVendar::PushNotifications::INotificationManagerPlugin::Set(notificationPlugin);
        SolVendar::PushNotifications::IDeviceNotificationCenter::Set(notificationCenter);
        SolVendar::SDK::SetPushNotifications(
            SolVendar::PushNotifications::PushNotificationsFactory::Create(SolVendar::SDK::PushNotificationsServices()));
        SolVendar::SDK::SetAssetBundles(std::make_shared<SolVendar::AssetBundles::AssetBundleManager>());
        if (!serverUrl.empty()) {
            std::string config = R"({"appId": "0b9f6c1e-2a3d-4e5f-8a9b-0c1d2e3f4a5b", "environment": "Staging", "stagingEnvironment": {"ServerUrl": ")";
            config.append(serverUrl).append(R"("}})");
            resources.Set("GameServerConfig", config);
        }
        resources.Set("PushNotificationsConfig", "{}");
        CacheInitCallResponseCommand::SetCachedResponse(nullptr);
    }
    ~BootWorld() {
        if (runtime) {
            if (m_downloader) m_downloader->Close();
            for (int i = 0; i < 20; ++i) Frame();
            SolVendar::SDKCore::UnitTestCleanup();
            SolVendar::SDK::SetPushNotifications(nullptr); // its receivers go with their runtime
            runtime->Shutdown();
        }
        SolVendar::SDKCore::UnitTestCleanup();
        SolVendar::Popups::PopupManager::ResetForTests();
        SolVendar::GoogleCMP::GoogleCMP::ResetForTests();
        SolVendar::PushNotifications::INotificationManagerPlugin::Set(nullptr);
        SolVendar::PushNotifications::IDeviceNotificationCenter::Set(nullptr);
        SolVendar::INativePlugins::Set(std::make_shared<SolVendar::LinuxNativePlugins>());
        CacheInitCallResponseCommand::SetCachedResponse(nullptr);
    }
    BootWorld(const BootWorld&) = delete;
    BootWorld& operator=(const BootWorld&) = delete;

    // A returning player's profile file: level `level`, `sessions` sessions counted.
    void SeedProfile(int level, int sessions) {
        PlayerProfileProvider provider(data.path);
        auto profile = provider.GetPlayerProfile();
        profile->SetCurrentLevel(level);
        profile->SessionsCount = sessions;
        profile->SetPlayerLives(5); // a returning player with full lives
        SavePlayerProfileCommand save(profile, data.path);
        save.Execute();
        ASSERT_TRUE(save.WaitUntilWritten(5s));
    }

    void Boot(const std::function<void(BehaviorTree::Engine::Assets::GameSceneTable&)>& alter = {}) {
        runtime = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{true, data.path, resourcesPath, settings});
        driver = std::make_unique<Engine::FrameDriver>(*runtime, *clock);
        if (downloadLimits) {
            SolVendar::FileDownloaderOptions options;
            options.limits = *downloadLimits;
            m_downloader = std::make_shared<SolVendar::FileDownloader>(std::move(options));
            SolVendar::FileDownloader::SetInstance(m_downloader);
        }
        m_loaded = runtime->Scenes().SceneLoaded.Connect(
            [this](Engine::Scene scene, Engine::LoadSceneMode) { trace.push_back("+" + scene.Name()); });
        m_unloaded = runtime->Scenes().SceneUnloaded.Connect([this](Engine::Scene scene) { trace.push_back("-" + scene.Name()); });
        ApplicationStartup::Options options;
        options.liveOps = liveOps;
        if (!alter) {
            ASSERT_TRUE(ApplicationStartup::Start(*runtime, options));
            return;
        }
        ApplicationStartup::InstallApplicationContext(*runtime, options);
        BehaviorTree::Engine::Assets::GameSceneTable table;
        BootstrapScenes::AddBuilders(table);
        alter(table);
        table.RegisterInto(runtime->Scenes());
        ASSERT_TRUE(runtime->Scenes().LoadSceneAsync(BootstrapScenes::Bootstrap, Engine::LoadSceneMode::Additive));
    }

    void Frame() {
        runtime->Local<Engine::WebClient>().Wait(1ms);
        driver->Step(1, 10ms);
        if (!eventsHooked && SolVendar::SDK::Initialized()) {
            SolVendar::SDK::Analytics().AddTracker(events);
            eventsHooked = true;
        }
    }
    // Frames until `done` holds, at most `max` of virtual time (and 20 s of real time).
    bool Until(const std::function<bool()>& done, std::chrono::milliseconds max = 20s) {
        const auto start = clock->Monotonic();
        const auto end = std::chrono::steady_clock::now() + 20s;
        while (!done() && clock->Monotonic() - start < max && std::chrono::steady_clock::now() < end) Frame();
        return done();
    }

    template <typename T>
    std::shared_ptr<T> App() {
        return runtime->ApplicationContext().Resolve<T>();
    }
    bool Ready() { return App<NextActivityIsReadyState>()->Value(); }
    std::optional<std::string> Activity() { return App<CurrentActivityState>()->Value(); }
    double VirtualMs() const { return std::chrono::duration<double, std::milli>(clock->Monotonic()).count(); }
    bool IsOpen(const std::string& scene) { return runtime->Scenes().GetSceneByName(scene).IsLoaded(); }
    int OpenCount(const std::string& scene) {
        int count = 0;
        for (int i = 0; i < runtime->Scenes().SceneCount(); ++i)
            if (runtime->Scenes().GetSceneAt(i).Name() == scene && runtime->Scenes().GetSceneAt(i).IsLoaded()) ++count;
        return count;
    }
    std::vector<std::string> Errors() {
        std::vector<std::string> lines;
        for (const auto& entry : log->Entries())
            if (entry.level == Engine::LogLevel::Error) lines.push_back(entry.message);
        return lines;
    }
    // The payload of the last event of that name sent to the platform analytics, as JSON; null
    // when none was sent.
    std::shared_ptr<Engine::Json> SentPayload(const std::string& name) {
        for (auto it = events->events.rbegin(); it != events->events.rend(); ++it)
            if (it->Name == name)
                return std::make_shared<Engine::Json>(it->Payload ? SolVendar::Analytics::ToJson(*it->Payload) : Engine::Json());
        return nullptr;
    }
    // The scenes and the warnings and errors so far, for a failure's message.
    std::string Story() {
        std::string story = "scenes:";
        for (const auto& entry : trace) story.append(" ").append(entry);
        for (const auto& entry : log->Entries())
            if (entry.level <= Engine::LogLevel::Warning) story.append("\n").append(entry.message);
        return story;
    }
    bool Logged(std::string_view text) {
        for (const auto& entry : log->Entries())
            if (entry.message.find(text) != std::string::npos) return true;
        return false;
    }
    // The position of `entry` in the trace, or -1.
    int At(const std::string& entry) const {
        for (std::size_t i = 0; i < trace.size(); ++i)
            if (trace[i] == entry) return static_cast<int>(i);
        return -1;
    }

private:
    std::shared_ptr<SolVendar::FileDownloader> m_downloader;
    Engine::Connection m_loaded;
    Engine::Connection m_unloaded;
};

} // namespace Client::Runtime::Testing
