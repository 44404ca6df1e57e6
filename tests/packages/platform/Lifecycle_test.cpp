/*
 * Checks pause and focus timing, start statistics, the component singleton and the time providers
 * against clocks that the tests move by hand. Lifecycle tests either send notifications through
 * the runtime and step frames, or call the component's handlers directly, then compare the emitted
 * events with the running totals. The statistics tests fill the settings store first and call Init
 * afterwards, because Init works from what it finds there. Since time moves only when a test says
 * so, most expected durations are plain sums.
 */
#include <chrono>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "packages/platform/Lifecycle/ComponentSingleton.h"
#include "packages/platform/Lifecycle/SDKStats.h"
#include "packages/platform/Time/TimeProvider.h"
#include "tests/packages/platform/PlatformTest.h"

namespace SolVendar::Testing {
namespace {

using namespace std::chrono_literals;
using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::DateTimeOffset;
using Engine::TimeSpan;

struct LifecycleTest : RuntimeTest {
    std::vector<std::pair<bool, float>> pauses;
    // The handler writes to pauses through this, so the connection is declared after the vector
    // and is destroyed before it.
    Engine::Connection connection =
        lifecycle.OnApplicationPauseEvent().Connect([this](bool paused, float seconds) { pauses.emplace_back(paused, seconds); });
};

TEST_F(LifecycleTest, APauseAndResumeThroughTheEngineCountTheirLength) {
    driver.Step();
    runtime.App().NotifyPause(true);
    driver.Step();
    clock->Advance(10s);
    // The total is read while the pause is still open, so the unfinished stretch has to be
    // included.
    EXPECT_NEAR(lifecycle.TotalPauseTime(), 10.0f, 1e-3f) << "a running pause counts";
    runtime.App().NotifyPause(false);
    driver.Step();
    ASSERT_EQ(pauses.size(), 2u);
    EXPECT_EQ(pauses[0], (std::pair<bool, float>{true, 0.0f}));
    EXPECT_TRUE(!pauses[1].first);
    EXPECT_NEAR(pauses[1].second, 10.0f, 0.1f); // the resume frame's own step included
    clock->Advance(5s);
    // Five more seconds pass after the resume, yet the total stays at the length that the resume
    // event reported.
    EXPECT_NEAR(lifecycle.TotalPauseTime(), pauses[1].second, 1e-4f);
}

// With pauses at 0 s and 3 s and a resume at 5 s, the second pause reports the 3 s since the first
// but restarts the measurement. The resume then reports 2 s, and the total is 2 s, not 5 s.
TEST_F(LifecycleTest, TwoPausesWithoutAResumeRestartTheClockAndAddNothing) {
    lifecycle.OnApplicationPause(true);
    clock->Advance(3s);
    lifecycle.OnApplicationPause(true);
    clock->Advance(2s);
    EXPECT_NEAR(lifecycle.TotalPauseTime(), 2.0f, 1e-4f);
    lifecycle.OnApplicationPause(false);
    EXPECT_EQ(pauses, (std::vector<std::pair<bool, float>>{{true, 0.0f}, {true, 3.0f}, {false, 2.0f}}));
    EXPECT_NEAR(lifecycle.TotalPauseTime(), 2.0f, 1e-4f);
}

TEST_F(LifecycleTest, AResumeWithoutAPauseReportsZero) {
    lifecycle.OnApplicationPause(false);
    EXPECT_EQ(pauses, (std::vector<std::pair<bool, float>>{{false, 0.0f}}));
    EXPECT_EQ(lifecycle.TotalPauseTime(), 0.0f);
}

TEST_F(LifecycleTest, UnfocusTimeStartsAtZeroAndKeepsGrowing) {
    std::vector<bool> focus;
    auto c = lifecycle.OnApplicationFocusEvent().Connect([&](bool f) { focus.push_back(f); });
    EXPECT_EQ(lifecycle.TimeFromLastUnfocus(), 0.0f);
    lifecycle.OnApplicationFocus(false);
    clock->Advance(4s);
    lifecycle.OnApplicationFocus(true);
    clock->Advance(1s);
    // Regaining focus does not stop this time: 4 s without focus plus 1 s with it gives 5 s since
    // the focus was lost.
    EXPECT_NEAR(lifecycle.TimeFromLastUnfocus(), 5.0f, 1e-4f);
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
}

TEST_F(LifecycleTest, UpdateEventsCarryTheDeltaAndYieldInstructionsCompleteAfterTheirWait) {
    std::vector<float> deltas;
    auto c = lifecycle.OnUpdate().Connect([&](float d) { deltas.push_back(d); });
    driver.Step(2, 100ms);
    ASSERT_EQ(deltas.size(), 2u);
    EXPECT_NEAR(deltas[1], 0.1f, 1e-5f);

    Engine::Task<bool> task = lifecycle.AsyncYieldInstruction(Engine::Wait::Seconds(1.0f));
    // Five steps of 100 ms make 0.5 s of the 1 s wait, so the task must still be open. Six more
    // bring it to 1.1 s, one step beyond the wait.
    driver.Step(5, 100ms);
    EXPECT_FALSE(task.IsCompleted());
    driver.Step(6, 100ms);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.Result());
}

// The strings and ints are put into the settings store before Init, and the remaining members are
// the values expected after it.
struct StatsCase {
    const char* name;
    std::vector<std::pair<const char*, std::string>> strings;
    std::vector<std::pair<const char*, int>> ints;
    int startCount;
    bool firstStartup;
    const char* prevVersion;
};

class SDKStatsTable : public RuntimeTest, public ::testing::WithParamInterface<StatsCase> {};

TEST_P(SDKStatsTable, InitCountsStartsAndMovesTheVersion) {
    const StatsCase& c = GetParam();
    for (const auto& [key, value] : c.strings) settings->SetString(key, value);
    for (const auto& [key, value] : c.ints) settings->SetInt(key, value);
    SDKStats stats(*settings, "1.1");
    stats.Init();
    EXPECT_EQ(stats.AppStartCount(), c.startCount);
    // The new count must also reach the store, since the next start continues from there.
    EXPECT_EQ(settings->GetInt("SVD_Application_AppStartCount"), c.startCount);
    EXPECT_EQ(stats.FirstStartup(), c.firstStartup);
    EXPECT_EQ(stats.PrevAppVersion(), c.prevVersion);
    EXPECT_EQ(stats.AppVersion(), "1.1");
    EXPECT_EQ(settings->GetString("SVD_AppVersion"), "1.1");
    // The older version key is removed whether or not it supplied the previous version.
    EXPECT_FALSE(settings->HasKey("AppVersion"));
    // No row stores an install date, so Init has to take the current time. The clock is not moved
    // in between, so the comparison can be exact.
    EXPECT_EQ(stats.InstallDate(), clock->UtcNow()) << "written once, on a new installation";
}

// With no stored version, the previous version equals the current "1.1". "AppVersion" is used only
// when "SVD_AppVersion" is absent, so with both stored the result is "1.0" and not "0.9". Without
// a start counter the count goes on from the session number, 7 becoming 8, and that is not a first
// start. A counter already at the largest int stays there instead of overflowing.
INSTANTIATE_TEST_SUITE_P(
    SDKStats, SDKStatsTable,
    ::testing::Values(StatsCase{"new", {}, {}, 1, true, "1.1"},
                      StatsCase{"older version key", {{"AppVersion", "1.0"}}, {}, 1, true, "1.0"},
                      StatsCase{"both version keys", {{"AppVersion", "0.9"}, {"SVD_AppVersion", "1.0"}}, {}, 1, true, "1.0"},
                      StatsCase{"sessions before the counter", {}, {{"SVD_SessionNumber", 7}}, 8, false, "1.1"},
                      StatsCase{"counted", {{"SVD_AppVersion", "1.1"}}, {{"SVD_Application_AppStartCount", 3}}, 4, false, "1.1"},
                      StatsCase{"count at its largest", {}, {{"SVD_Application_AppStartCount", std::numeric_limits<int>::max()}},
                                std::numeric_limits<int>::max(), false, "1.1"}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in parameter names, so the
        // spaces have to go.
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

TEST_F(RuntimeTest, SDKStatsKeepsTheInstallDateAndReadsSessionsFromTheStore) {
    const DateTime installed(2020, 1, 2, 3, 4, 5, DateTimeKind::Utc);
    settings->SetString("SVD_Application_InstallDate", installed.ToRoundTripString());
    SDKStats stats(*settings, "2.0");
    stats.Init();
    EXPECT_EQ(stats.InstallDate(), installed);
    // Stored after Init has run, so a result of 12 shows that the session count is read from the
    // store when asked for.
    settings->SetInt("SVD_SessionNumber", 12);
    EXPECT_EQ(stats.SessionCount(), 12);
    stats.SetAppStartCount(1);
    // The first-start flag follows the current count and is not fixed during Init.
    EXPECT_TRUE(stats.FirstStartup());
}

struct Single : ComponentSingleton<Single> {};

TEST_F(RuntimeTest, ComponentSingletonLogsASecondLiveInstance) {
    Single& first = object.AddComponent<Single>();
    EXPECT_EQ(Single::Instance().Get(), &first);
    EXPECT_TRUE(log->Entries().empty());
    Single& second = Engine::GameObject::Create("Other").AddComponent<Single>();
    // The newest instance takes over even though the duplicate is logged.
    EXPECT_EQ(Single::Instance().Get(), &second);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Singleton 'Single' trying initialise twice!"}));
    log->Clear();
    // Destroyed at once, so the instance is gone before the third is created. The first component
    // is still alive, yet nothing is logged, because only the instance currently held counts.
    Engine::Object::DestroyImmediate(&second.GetGameObject());
    Engine::GameObject::Create("Third").AddComponent<Single>();
    EXPECT_TRUE(log->Entries().empty()) << "a destroyed instance counts as absent";
}

TEST(TimeProviderTest, FakeProviderAdvancesAndRefusesToGoBack) {
    Solvendar::Time::FakeTimeProvider provider;
    provider.SetAutoAdvanceAmount(TimeSpan::FromSeconds(1));
    EXPECT_EQ(provider.GetUtcNow(), DateTimeOffset(DateTime(2000, 1, 1, 0, 0, 0, DateTimeKind::Utc)));
    // A read returns the current time and then advances it. The two reads give second 0 and second
    // 1 and leave the clock at second 2, which is the time in the error text below. Start stays at
    // second 0.
    EXPECT_EQ(provider.GetUtcNow(), DateTimeOffset(DateTime(2000, 1, 1, 0, 0, 1, DateTimeKind::Utc)));
    EXPECT_EQ(provider.Start(), DateTimeOffset(DateTime(2000, 1, 1, 0, 0, 0, DateTimeKind::Utc)));
    provider.SetAutoAdvanceAmount(TimeSpan::Zero());
    const DateTimeOffset now = provider.GetUtcNow();
    try {
        provider.SetUtcNow(now - TimeSpan::FromSeconds(1));
        ADD_FAILURE() << "no error";
    } catch (const Engine::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Cannot go back in time. Current time is 01/01/2000 00:00:02 +00:00.");
    }
    EXPECT_EQ(provider.GetUtcNow(), now);
    // Setting the same time again is allowed; only an earlier one is refused. Advance has no such
    // check and accepts a negative amount.
    provider.SetUtcNow(now);
    provider.Advance(TimeSpan::FromHours(-1));
    EXPECT_EQ(provider.GetUtcNow(), now - TimeSpan::FromHours(1));
}

TEST(TimeProviderTest, LocalNowUsesTheZoneAndClampsAndNeedsAZone) {
    Solvendar::Time::FakeTimeProvider provider(DateTimeOffset(DateTime::MaxValue().AddHours(-1), TimeSpan::Zero()));
    EXPECT_EQ(provider.GetLocalNow(), provider.GetUtcNow()) << "UTC zone";
    provider.SetLocalTimeZone(Solvendar::Time::TimeZoneInfo::FixedOffset(TimeSpan::FromHours(2)));
    const DateTimeOffset local = provider.GetLocalNow();
    // One hour before the maximum plus a two-hour offset would pass the largest date, so the local
    // time stops at the maximum while the offset stays +2 h.
    EXPECT_EQ(local.Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(local.Offset(), TimeSpan::FromHours(2));
    provider.SetLocalTimeZone(nullptr);
    try {
        provider.GetLocalNow();
        ADD_FAILURE() << "no error";
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "The operation cannot be performed when TimeProvider.LocalTimeZone is null.");
    }
}

TEST(TimeProviderTest, SystemProviderReadsTheProcessClockAndItsZone) {
    auto clock = std::make_shared<Engine::FakeClock>(DateTime(2024, 6, 1, 12, 0, 0, DateTimeKind::Utc), TimeSpan::FromHours(-5));
    Engine::ScopedClock scoped(clock);
    Solvendar::Time::TimeProvider& system = Solvendar::Time::TimeProvider::System();
    EXPECT_EQ(system.GetUtcNow(), DateTimeOffset(DateTime(2024, 6, 1, 12, 0, 0, DateTimeKind::Utc)));
    EXPECT_EQ(system.GetLocalNow().Offset(), TimeSpan::FromHours(-5));
    // 12:00 UTC at offset -5 h is 07:00 local time.
    EXPECT_EQ(system.GetLocalNow().Hour(), 7);
}

} // namespace
} // namespace SolVendar::Testing
