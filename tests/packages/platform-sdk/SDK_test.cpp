#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "engine/Device/Device.h"
#include "engine/Net/WebClient.h"
#include "engine/Storage/Resources.h"
#include "packages/platform/Analytics/Analytics.h"
#include "packages/platform/Plugins/NativePlugins.h"
#include "packages/platform/Analytics/SolVendarAnalyticsTracker.h"
#include "packages/platform/GameServer/GameServer.h"
#include "packages/platform/Plugins/Plugins.h"
#include "packages/platform/SDK/SDK.h"
#include "packages/platform/Storage/Storage.h"
#include "packages/pushnotifications/Android/PushNotificationsFactory.h"
#include "packages/pushnotifications/PushNotifications/PushNotifications.h"
#include "tests/packages/platform/PlatformTest.h"
#include "tools/fakes/gameserver/FakeGameServer.h"

namespace SolVendar::Testing {
namespace {

using namespace std::chrono_literals;

const std::vector<std::string> kAllSteps{
    "RemoteLogLevel", "SceneObject", "Storage", "Stats", "Analytics", "GameServerApiLevel", "GameServer",
    "Ads", "Rewards", "PushNotifications", "AssetBundles", "StartupAnalytics", "CrashMetadata"};

constexpr const char* kAppId = "0b9f6c1e-2a3d-4e5f-8a9b-0c1d2e3f4a5b";

// The game-server configuration naming `url` (staging).
std::string ServerConfigText(const std::string& url) {
    std::string text = R"({"appId": ")";
    text.append(kAppId).append(R"(", "environment": "Staging", "stagingEnvironment": {"ServerUrl": ")");
    text.append(url).append(R"("}})");
    return text;
}

// The bundle manager, counting the init calls it is handed.
struct CountingAssetBundles final : AssetBundles::AssetBundleManager {
    void HandleInitCall(const GameServer::InitCallResponse& response) override {
        ++initCallsSeen;
        AssetBundleManager::HandleInitCall(response);
    }
    int initCallsSeen = 0;
};

// A fresh holder and fresh facade services over the runtime; the built-in game-server
// configuration names a closed loopback port, and the push configuration exists.
struct SDKTest : RuntimeTest {
    Engine::ScopedResourceCatalogue resources;
    std::vector<std::string> steps;
    std::shared_ptr<CountingAssetBundles> bundles = std::make_shared<CountingAssetBundles>();

    SDKTest() {
        SDKCore::UnitTestCleanup();
        SDKCore::cooldownScale = 1000.0f;
        CrashReports::HandlerPairs().clear();
        CrashReports::ServicePairs().clear();
        IDFAHelper::ResetForTests();
        SetAppIdPlugin::ResetForTests();
        SDK::SetAds(nullptr); // the facade makes the manager over its services
        SDK::SetPushNotifications(PushNotifications::PushNotificationsFactory::Create(SDK::PushNotificationsServices()));
        SDK::SetAssetBundles(bundles);
        resources.Set("GameServerConfig", ServerConfigText("http://127.0.0.1:9"));
        resources.Set("PushNotificationsConfig", "{}");
        SDK::StepStarted = [this](std::string_view step) { steps.emplace_back(step); };
    }
    ~SDKTest() override { Finish(); }

    // The error and warning lines (the HTTP client's request lines are information).
    std::vector<std::string> Problems() {
        std::vector<std::string> lines;
        for (const auto& entry : log->Entries())
            if (entry.isException || entry.level == Engine::LogLevel::Error || entry.level == Engine::LogLevel::Warning)
                lines.push_back(entry.isException ? "<exception>" : entry.message);
        return lines;
    }

    // The client goes first; frames then let transfers in flight end and their waits finish.
    void Finish() {
        SDK::StepStarted = nullptr;
        SDKCore::UnitTestCleanup();
        INativePlugins::Set(std::make_shared<LinuxNativePlugins>());
        Engine::WebClient& web = runtime.Local<Engine::WebClient>();
        for (int i = 0; i < 20; ++i) {
            web.Wait(std::chrono::milliseconds(1));
            driver.Step();
        }
    }
    // Frames (the network polled on each) until `done` holds, bounded in real time.
    bool Until(const std::function<bool()>& done) {
        Engine::WebClient& web = runtime.Local<Engine::WebClient>();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < end) {
            web.Wait(std::chrono::milliseconds(2));
            driver.Step();
        }
        return done();
    }
};

// One fake game server on loopback for the suite: it outlives every runtime, so no test waits
// for a kept-alive connection to close.
Fakes::FakeGameServer& SharedFake() {
    static Fakes::FakeGameServer* fake = [] {
        auto* made = new Fakes::FakeGameServer();
        made->Start();
        return made;
    }();
    return *fake;
}

// The start-up against the fake game server.
struct SDKServerTest : SDKTest {
    Fakes::FakeGameServer& fake = SharedFake();
    SDKServerTest() {
        fake.Http().ClearRequests();
        fake.SetInitAnswer(Fakes::FakeGameServer::DefaultInitAnswer());
        resources.Set("GameServerConfig", ServerConfigText(fake.BaseUrl()));
    }
    ~SDKServerTest() override { Finish(); }
    bool Initialised() { return Until([] { return SDK::GameServer().InitCallTask().IsCompleted(); }); }
};

// Plug-ins that never answer the advertising id or the app-set id.
struct SilentPlugins final : LinuxNativePlugins {
    void GetIDFA(std::function<void(std::string)>, std::function<void(std::string)>) override { Record("getIDFA"); }
    void GetSetAppId(std::function<void(std::string)>) override { Record("getSetAppId"); }
};

TEST_F(SDKTest, InitRunsTheStepsInOrderOnce) {
    RemoteConfig::RemoteConfig& readEarly = SDK::RemoteConfig();
    EXPECT_EQ(SDK::SceneObject(), nullptr);
    EXPECT_EQ(SDK::LifecycleHelper(), nullptr);
    EXPECT_FALSE(SDK::Initialized());

    SDK::Init();
    EXPECT_EQ(steps, kAllSteps);
    EXPECT_TRUE(SDK::Initialized());
    EXPECT_EQ(&SDK::RemoteConfig(), &readEarly);
    ASSERT_NE(SDK::SceneObject(), nullptr);
    EXPECT_EQ(SDK::SceneObject()->Name(), "SolvendarSDK");
    EXPECT_NE(SDK::LifecycleHelper(), nullptr);
    EXPECT_EQ(SDK::Stats().AppStartCount(), 1);
    EXPECT_EQ(SDK::Stats().AppVersion(), Engine::Device::ApplicationVersion());
    EXPECT_TRUE(settings->HasKey(Storage::LastTimeCheckedKey));
    EXPECT_EQ(SDK::GameServer().ApiLevel, 4);
    ASSERT_TRUE(SDK::GameServer().HttpClient()); // the init loop runs
    ASSERT_NE(SDK::Ads().SceneObject(), nullptr);
    EXPECT_NE(SDK::Ads().RoutineRunner(), nullptr);
    EXPECT_TRUE(SDK::Ads().ProviderInitialization().has_value());
    EXPECT_TRUE(dynamic_cast<PushNotifications::PushNotifications&>(SDK::PushNotifications()).Config().has_value());
    // The asset bundles listen to the client's init-call completion.
    SDK::GameServer().InitCallCompleted.Invoke(GameServer::InitCallResponse{});
    EXPECT_EQ(bundles->initCallsSeen, 1);
    EXPECT_EQ(Problems(), std::vector<std::string>{});

    log->Clear();
    steps.clear();
    SDK::Init();
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"[SVDSDK] Already initialized"}));
    EXPECT_EQ(SDK::Stats().AppStartCount(), 1);
}

// The rewards manager is made over the facade's client and settings; its step loads the ids
// left unconfirmed by an earlier run.
TEST_F(SDKTest, TheRewardsStepStartsTheManager) {
    settings->SetString(Rewards::RewardsManager::UnreportedIdsPrefsKey, "[4, 8]");
    Rewards::RewardsManager& rewards = SDK::Rewards();
    EXPECT_TRUE(rewards.UnreportedIds().empty());
    SDK::Init();
    EXPECT_EQ(&SDK::Rewards(), &rewards);
    EXPECT_EQ(rewards.UnreportedIds(), (std::vector<std::int64_t>{4, 8}));
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

TEST_F(SDKTest, AFailingStepIsLoggedAndTheLaterStepsStillRun) {
    SDK::StepStarted = [this](std::string_view step) {
        steps.emplace_back(step);
        if (step == "Storage") throw Engine::InvalidOperationError("storage broke");
    };
    SDK::Init();
    EXPECT_EQ(steps, kAllSteps);
    EXPECT_EQ(Problems(), (std::vector<std::string>{"[SVDSDK] Init step Storage failed", "<exception>"}));
    EXPECT_EQ(SDK::Stats().AppStartCount(), 1);
    EXPECT_NE(SDK::Ads().SceneObject(), nullptr);
    EXPECT_FALSE(CrashReports::ServicePairs().empty());
}

// A missing configuration or plug-in fails its own service only.
TEST_F(SDKTest, MissingConfigurationsFailOnlyTheirServices) {
    resources.Set("PushNotificationsConfig", "");
    resources.Set("GameServerConfig", "");
    SDK::Init();
    EXPECT_EQ(steps, kAllSteps);
    EXPECT_FALSE(SDK::GameServer().HttpClient()); // dormant
    EXPECT_FALSE(dynamic_cast<PushNotifications::PushNotifications&>(SDK::PushNotifications()).Config().has_value());
    std::size_t errors = 0;
    for (const auto& entry : log->Entries())
        if (entry.message.starts_with("[SVDSDK][PushNotifications] Failed to initialize. Failed to load config")) ++errors;
    EXPECT_EQ(errors, 1u);
    EXPECT_NE(SDK::Ads().SceneObject(), nullptr);
    EXPECT_EQ(bundles->initCallsSeen, 0);
    EXPECT_FALSE(CrashReports::ServicePairs().empty());
}

TEST_F(SDKTest, RemoteVerboseLevelIsAppliedBeforeTheInitLine) {
    resources.Set("RemoteConfig", R"({"debug": {"log_level": "verbose"}})");
    SDK::Init();
    EXPECT_EQ(Logger::GetLogLevel(), LogLevel::Verbose);
    const std::vector<std::string> lines = Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "[SVDSDK] Custom log level \"verbose\"");
    EXPECT_EQ(lines[1], "[SVDSDK] Init");
}

TEST_F(SDKTest, RetryCooldownWaitsInVirtualTime) {
    struct Case {
        float seconds, maxCooldown, scale;
        long long ms;
    } cases[] = {
        {30, 120, 1000, 30000},
        {300, 120, 1000, 120000},
        {30, 120, 100, 3000},
        {-5, 120, 1000, 0},
        {std::nanf(""), 120, 1000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        SDKCore::cooldownScale = c.scale;
        auto wait = SDK::RetryCooldown(c.seconds, c.maxCooldown);
        if (c.ms > 0) {
            driver.StepFor(std::chrono::milliseconds(c.ms - 20));
            EXPECT_FALSE(wait.IsCompleted());
            driver.StepFor(40ms);
        }
        EXPECT_TRUE(wait.IsCompletedSuccessfully());
    }
    SDKCore::UnitTestCleanup();
    EXPECT_EQ(SDKCore::cooldownScale, 100.0f);

    Engine::CancellationTokenSource cts;
    SDKCore::cooldownScale = 1000.0f;
    auto cancelled = SDK::RetryCooldown(30, 120, &cts);
    driver.StepFor(1s);
    cts.Cancel();
    ASSERT_TRUE(cancelled.IsCompleted());
    EXPECT_TRUE(cancelled.IsCompletedSuccessfully());
}

TEST_F(SDKTest, CrashMetadataInItsOrder) {
    SDK::Init();
    const std::vector<CrashReports::Pair> expected{
        {"external_id", SDK::GameServer().ExternalId()},
        {"idfv", Engine::Device::Identifier(*settings)},
        {"idfa", IDFAPlugin::ZeroIDFA},
    };
    EXPECT_EQ(CrashReports::ServicePairs(), expected);
    ASSERT_EQ(CrashReports::HandlerPairs().size(), 5u);
    EXPECT_EQ(CrashReports::HandlerPairs()[2].key, "total_disk_space");
    EXPECT_EQ(CrashReports::HandlerPairs()[3].key, "free_disk_space");
}

// With the default stand-ins the advertising id and the app-set id answer at once: the first
// request goes out before the clock has moved by one poll, with every device fact.
TEST_F(SDKServerTest, HeadlessInitSendsTheDeviceFactsWithoutAPoll) {
    fake.SetInitAnswer([] {
        auto answer = Fakes::FakeGameServer::DefaultInitAnswer();
        answer["settings"] = {{"ads", {{"interval", 45}}}, {"debug", {{"enabled", true}}}};
        return answer;
    }());
    const auto start = clock->Monotonic();
    SDK::Init();
    ASSERT_TRUE(Initialised());
    EXPECT_LT(clock->Monotonic() - start, std::chrono::seconds(1));
    const auto posts = fake.Http().Requests("/api/v4/install_init");
    ASSERT_EQ(posts.size(), 1u);
    const Engine::Json body = Engine::Json::parse(posts[0].body);
    EXPECT_EQ(body["idfa"], IDFAPlugin::ZeroIDFA);
    EXPECT_TRUE(body["set_app_id"].is_null()); // the stand-in's empty answer
    EXPECT_EQ(body["os"], Engine::Device::OperatingSystem());
    EXPECT_EQ(body["language_code"], LanguageCode::Get());
    EXPECT_EQ(body["idfv"], Engine::Device::Identifier(*settings));
    EXPECT_EQ(body["device_model"], Engine::Device::Model());
    EXPECT_EQ(body["app_version"], Engine::Device::ApplicationVersion());
    EXPECT_EQ(body["screen"], Engine::Json::parse(R"({"width": 720, "height": 1280, "dpi": 96.0})"));
    EXPECT_EQ(body["session_id"], SDK::Stats().SessionCount());
    EXPECT_EQ(body["installed_at"], SDK::Stats().InstallDate().ToUniversalTime().ToRoundTripString());
    EXPECT_EQ(body["installed_applications"], Engine::Json::array());
    EXPECT_TRUE(body["install_mode"].is_null());
    EXPECT_EQ(body["ram_capacity"], Engine::Device::MemoryInfo().total / 1048576);
    EXPECT_EQ(body["external_id"], SDK::GameServer().ExternalId());
    // The answer's settings became the downloaded layer of the configuration in use.
    EXPECT_EQ(SDK::RemoteConfig().GetInt("ads/interval"), 45);
    EXPECT_TRUE(SDK::GameServer().DebugMode());
    EXPECT_EQ(bundles->initCallsSeen, 1);
}

// Plug-ins that never answer hold the first request for ten advertising-id polls and then the
// app-set id's 10 s, no longer: it goes out with the zero id and no app-set id.
TEST_F(SDKServerTest, SilentPluginsDelayTheFirstRequestOnlyUntilTheirBounds) {
    INativePlugins::Set(std::make_shared<SilentPlugins>());
    SDK::Init();
    driver.StepFor(std::chrono::seconds(19), std::chrono::milliseconds(500));
    EXPECT_EQ(fake.Http().Requests("/api/v4/install_init").size(), 0u);
    driver.StepFor(std::chrono::seconds(2), std::chrono::milliseconds(500));
    ASSERT_TRUE(Initialised());
    const Engine::Json body = Engine::Json::parse(fake.Http().Requests("/api/v4/install_init").at(0).body);
    EXPECT_EQ(body["idfa"], IDFAPlugin::ZeroIDFA);
    EXPECT_TRUE(body["set_app_id"].is_null());
}

// A missing plug-in leaves its facts at their defaults; the init call still goes out.
TEST_F(SDKServerTest, MissingPluginStillSendsTheInitCall) {
    INativePlugins::Set(nullptr);
    SDK::Init();
    ASSERT_TRUE(Initialised());
    const Engine::Json body = Engine::Json::parse(fake.Http().Requests("/api/v4/install_init").at(0).body);
    EXPECT_EQ(body["idfa"], IDFAPlugin::ZeroIDFA);
    EXPECT_EQ(body["language_code"], LanguageCode::EnglishDefaultCode);
    EXPECT_EQ(body["ram_capacity"], 0);
}

TEST_F(SDKTest, HolderMakesTheGameServerOnceUntilCleanup) {
    GameServer::GameServer& first = SDK::GameServer();
    EXPECT_EQ(&SDK::GameServer(), &first);
    EXPECT_FALSE(first.HttpClient()); // no HTTP client before Init
    EXPECT_FALSE(first.DebugMode());
    EXPECT_EQ(first.ApplicationVersion, SDKCore::ApplicationVersion);
    SDKCore::UnitTestCleanup();
    auto replacement = std::make_shared<GameServer::GameServer>(*settings);
    SDKCore::SetGameServer(replacement);
    EXPECT_EQ(&SDK::GameServer(), replacement.get());
}

// What the holder makes over a runtime's settings store ends with that runtime: a later
// runtime gets its own instead of one reading the freed store.
TEST_F(SDKTest, ServicesMadeOverARuntimeEndWithIt) {
    SDKCore::UnitTestCleanup();
    auto innerSettings = std::make_shared<Engine::MemorySettingsStore>();
    {
        Engine::Runtime inner{Engine::RuntimeOptions{true, folder.path, {}, innerSettings}};
        EXPECT_EQ(&SDK::GameServer().Settings(), innerSettings.get());
        SDKCore::Stats();
        SDKCore::Rewards();
    }
    GameServer::GameServer& server = SDK::GameServer();
    EXPECT_EQ(&server.Settings(), settings.get());
    SDKCore::Stats().SessionCount(); // over the live store, not the freed one
    EXPECT_EQ(&SDKCore::Rewards(), &SDKCore::Rewards());
    EXPECT_EQ(&SDK::GameServer(), &server);
}

// The holder's manager outlives runtimes: it uses the current runtime's settings each time.
TEST_F(SDKTest, DataRegulationsUseTheCurrentRuntimesSettings) {
    DataRegulationsManager& manager = SDK::DataRegulations();
    manager.SetGDPRConsentStatus(false);
    EXPECT_EQ(settings->GetInt(DataRegulationsManager::GDPRConsentStatusPrefsKey, 7), 0);
    SDKCore::UnitTestCleanup();
    EXPECT_EQ(&SDK::DataRegulations(), &manager);
    EXPECT_TRUE(manager.HasGDPRConsentStatus());
}

TEST_F(SDKTest, DebugLogsFollowTheLevelInForce) {
    EXPECT_FALSE(SDK::Settings().DebugLogsEnabled());
    Logger::ApplyRemoteLogLevel("warning");
    EXPECT_TRUE(SDK::Settings().DebugLogsEnabled());
    Logger::Reset();
    SDK::Settings().SetDebugLogsEnabled(true);
    EXPECT_TRUE(SDK::Settings().DebugLogsEnabled());
    EXPECT_EQ(Logger::GetLogLevel(), LogLevel::Info);
}

} // namespace
} // namespace SolVendar::Testing

namespace SolVendar::Testing {
namespace {

TEST_F(SDKTest, TestHookWaitsForReadyAndSetsOverrides) {
    auto waiting = AltTesterHelper::WaitForAltTester();
    driver.StepFor(1500ms, 100ms);
    EXPECT_FALSE(waiting.IsCompleted());
    AltTesterHelper::AltTesterReady();
    ASSERT_TRUE(waiting.IsCompleted());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"[SVDSDK] WaitForAltTester waited 1500 ms"}));
    log->Clear();
    auto again = AltTesterHelper::WaitForAltTester();
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"[SVDSDK] WaitForAltTester waited 0 ms"}));

    AltTesterHelper::SetRemoteConfigOverrides(R"({"k": 7})");
    EXPECT_EQ(SDK::RemoteConfig().GetInt("k"), 7);
    AltTesterHelper::EnableDebugLogs();
    EXPECT_EQ(Logger::GetLogLevel(), LogLevel::Info);
    AltTesterHelper::EnableAdsDebugLogs();
    EXPECT_TRUE(SDK::Ads().DebugLogsEnabled());
    EXPECT_EQ(settings->GetInt(Ads::AdManager::DebugLogsPrefsKey, 0), 1);
}

TEST_F(SDKTest, TestHookReturnsTheEventsLoggedSinceTheLastCall) {
    std::vector<std::string> delivered;
    Analytics::ScopedAnalyticsSink sink([&](const Analytics::AnalyticsEvent& event) { delivered.push_back(event.name); });
    Analytics::LogEvent("Before");
    AltTesterHelper::RecordAnalyticsEvents();
    AltTesterHelper::RecordAnalyticsEvents(); // once: no event recorded twice
    Analytics::LogEvent("GS_Request_Completed", "endpoint", "/rewards/consume", Engine::Json{{"http_code", 200}});
    Analytics::LogEvent("App_Start_Time");
    EXPECT_EQ(AltTesterHelper::GetLoggedAnalyticsEvents(),
              (std::vector<std::string>{
                  R"({"Name":"GS_Request_Completed","GameType":null,"ScreenName":null,"ArgumentType":"endpoint","ArgumentValue":"/rewards/consume","Subgame":null,"Payload":{"http_code":200}})",
                  R"({"Name":"App_Start_Time","GameType":null,"ScreenName":null,"ArgumentType":null,"ArgumentValue":null,"Subgame":null,"Payload":null})",
              }));
    EXPECT_TRUE(AltTesterHelper::GetLoggedAnalyticsEvents().empty());
    EXPECT_EQ(delivered, (std::vector<std::string>{"Before", "GS_Request_Completed", "App_Start_Time"}));
}

// Init starts the analytics facade with the own tracker and the two outside ones after the
// statistics, then logs the start-up events; the session helper's lengths reach the statistics.
TEST_F(SDKTest, InitStartsAnalyticsAndLogsTheStartUpEvents) {
    SDK::Init();
    ASSERT_TRUE(SDK::Analytics().Initialized());
    std::vector<std::string> trackers;
    for (const auto& tracker : SDK::Analytics().ActiveTrackers()) trackers.push_back(tracker->Name());
    ASSERT_EQ(trackers, (std::vector<std::string>{"SolVendarAnalyticsTracker", "FirebaseAnalyticsTracker", "AppsFlyerAnalyticsTracker"}));
    const auto* own = dynamic_cast<const Analytics::SolVendarAnalyticsTracker*>(SDK::Analytics().ActiveTrackers()[0].get());
    ASSERT_NE(own, nullptr);
    std::vector<std::string> names;
    for (const Analytics::Stat& record : own->Events()) names.push_back(record.Name);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 5),
              (std::vector<std::string>{"BinaryQueueLoaded", "Session_Start", "SessionStart_1", "App_Start_Time_First", "App_First_Open"}));
    EXPECT_TRUE(std::filesystem::exists(folder.path / "svd_analytics_binary_queue"));
    clock->Advance(Engine::TimeSpan::FromSeconds(10));
    EXPECT_NEAR(SDK::Stats().SessionLength(), 10.0f, 0.01f);
    EXPECT_NEAR(SDK::Stats().LifetimeSessionLength(false), 10.0f, 0.01f);
}

} // namespace
} // namespace SolVendar::Testing
