#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "engine/Device/Device.h"
#include "engine/Storage/Resources.h"
#include "packages/platform/Plugins/NativePlugins.h"
#include "packages/platform/GameServer/GameServer.h"
#include "packages/platform/SDK/SDK.h"
#include "packages/platform/Storage/Storage.h"
#include "tests/packages/platform/PlatformTest.h"

namespace SolVendar::Testing {
namespace {

using namespace std::chrono_literals;

struct SDKTest : RuntimeTest {
    Engine::ScopedResourceCatalogue resources;
    std::vector<std::string> steps;

    SDKTest() {
        SDKCore::UnitTestCleanup();
        SDKCore::cooldownScale = 1000.0f;
        CrashReports::HandlerPairs().clear();
        CrashReports::ServicePairs().clear();
        IDFAHelper::ResetForTests();
        SDK::StepStarted = [this](std::string_view step) { steps.emplace_back(step); };
    }
    ~SDKTest() override {
        SDK::StepStarted = nullptr;
        SDKCore::UnitTestCleanup();
    }

};

TEST_F(SDKTest, InitRunsTheStepsInOrderOnce) {
    RemoteConfig::RemoteConfig& readEarly = SDK::RemoteConfig();
    EXPECT_EQ(SDK::SceneObject(), nullptr);
    EXPECT_EQ(SDK::LifecycleHelper(), nullptr);
    EXPECT_FALSE(SDK::Initialized());

    SDK::Init();
    EXPECT_EQ(steps, (std::vector<std::string>{"RemoteLogLevel", "SceneObject", "Storage", "Stats", "Rewards", "CrashMetadata"}));
    EXPECT_TRUE(SDK::Initialized());
    EXPECT_EQ(&SDK::RemoteConfig(), &readEarly);
    ASSERT_NE(SDK::SceneObject(), nullptr);
    EXPECT_EQ(SDK::SceneObject()->Name(), "SolvendarSDK");
    EXPECT_NE(SDK::LifecycleHelper(), nullptr);
    EXPECT_EQ(SDK::Stats().AppStartCount(), 1);
    EXPECT_TRUE(settings->HasKey(Storage::LastTimeCheckedKey));

    log->Clear();
    steps.clear();
    SDK::Init();
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"[SVDSDK] Already initialized"}));
    EXPECT_EQ(SDK::Stats().AppStartCount(), 1);
}

// The rewards step starts an installed manager: its stored ids are loaded then.
TEST_F(SDKTest, TheRewardsStepStartsTheInstalledManager) {
    GameServer::GameServer server(*settings);
    settings->SetString(Rewards::RewardsManager::UnreportedIdsPrefsKey, "[4, 8]");
    SDKCore::SetRewards(std::make_shared<Rewards::RewardsManager>(server, *settings));
    ASSERT_NE(SDK::Rewards(), nullptr);
    EXPECT_TRUE(SDK::Rewards()->UnreportedIds().empty());
    SDK::Init();
    EXPECT_EQ(SDK::Rewards()->UnreportedIds(), (std::vector<std::int64_t>{4, 8}));
    SDKCore::UnitTestCleanup();
    EXPECT_EQ(SDK::Rewards(), nullptr);
}

TEST_F(SDKTest, AFailingStepIsLoggedAndTheLaterStepsStillRun) {
    SDK::StepStarted = [this](std::string_view step) {
        steps.emplace_back(step);
        if (step == "Storage") throw Engine::InvalidOperationError("storage broke");
    };
    SDK::Init();
    EXPECT_EQ(steps, (std::vector<std::string>{"RemoteLogLevel", "SceneObject", "Storage", "Stats", "Rewards", "CrashMetadata"}));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"[SVDSDK] Init step Storage failed", "<exception>"}));
    EXPECT_EQ(SDK::Stats().AppStartCount(), 1);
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

TEST_F(SDKTest, HeadlessInitGetsTheAdvertisingIdWithoutAPoll) {
    SDK::Init();
    const std::vector<CrashReports::Pair> expected{
        {"idfv", Engine::Device::Identifier(*settings)},
        {"idfa", IDFAPlugin::ZeroIDFA},
    };
    EXPECT_EQ(CrashReports::ServicePairs(), expected);
    ASSERT_EQ(CrashReports::HandlerPairs().size(), 4u);
    EXPECT_EQ(CrashReports::HandlerPairs()[1].key, "total_disk_space");
    EXPECT_EQ(CrashReports::HandlerPairs()[2].key, "free_disk_space");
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
}

} // namespace
} // namespace SolVendar::Testing
