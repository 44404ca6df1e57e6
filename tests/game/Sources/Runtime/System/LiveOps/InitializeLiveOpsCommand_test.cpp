/*
 * Checks that the live-operations start-up ends within its time bound whether the service answers,
 * fails, stays silent or cannot be reached. The first part drives the command with a scripted
 * client on virtual time, where each answer has a set delay or error. The second part runs the
 * same command with the real client against a fake server, alternating short real waits with 1 ms
 * virtual frames. Table rows build a new fixture each, because a start-up changes the ready state,
 * the client's delegate and the providers. They compare the time until ready, the delegate, the
 * processed events and the log.
 */
#include <gtest/gtest.h>

#include "engine/App/FrameDriver.h"
#include "engine/App/Runtime.h"
#include "engine/Core/Errors.h"
#include "engine/Device/Device.h"
#include "engine/Net/WebClient.h"
#include "engine/Storage/MemorySettingsStore.h"
#include "packages/liveops/Config/ILiveOpsProxy.h"
#include "packages/liveops/LiveOps/LiveOpsClient.h"
#include "tools/fakes/harness/ClosedPort.h"
#include "tools/fakes/liveops/FakeLiveOpsServer.h"
#include "game/Sources/Runtime/System/LiveOps/InitializeLiveOpsCommand.h"
#include "game/Sources/Runtime/System/LiveOps/ZorvikLiveOpsProcessDelegate.h"
#include "tests/game/Sources/Runtime/System/LiveOps/LiveOpsTest.h"

namespace Client::Runtime::Testing {
namespace {

using namespace Events;
using Answer_ = ScriptedLiveOps::Answer;

struct StartUpTest : LiveOpsTest {
    Engine::ScopedDeviceFacts device;
    // The callback supplies the install id, which the table test expects as the key of the
    // client's first call.
    InitializeLiveOpsCommand command{client, inApps, service, ready, [] { return std::string("install-42"); }};

    StartUpTest() {
        device.reachability = Engine::NetworkReachability::LocalNetwork;
        // The break interval of 10 differs from the built-in 77, so that one value tells whether
        // the events were processed.
        client->Events = Answer({StreakEvent(1, 10, {StreakActivity("s", 1700000000, std::nullopt, 7, {{3, {{"coins", 30}}}})})});
    }
    // Runs the start-up; the virtual milliseconds until LiveOpsReadyState became true.
    // Execute returns before the start-up ends unless every answer comes at once.
    double Start() {
        const double started = NowMs();
        // True only if both answers have no delay, neither is withheld and the device is
        // reachable. The never flag needs its own test, because Never() also has a delay of 0 ms.
        const bool atOnce = client->InitAnswer.after.count() == 0 && !client->InitAnswer.never &&
                            client->EventsAnswer.after.count() == 0 && !client->EventsAnswer.never &&
                            Engine::Device::Reachability() != Engine::NetworkReachability::NotReachable;
        command.Execute();
        EXPECT_EQ(ready->Value(), atOnce);
        // The limit lies well above the 3000 ms bound, so a start-up that does not end shows up as
        // a wrong time and not as a hang.
        RunUntil([this] { return ready->Value(); }, 10000);
        return NowMs() - started;
    }
    // Sets the ready state itself before reading the configuration, so a test must check
    // ready->Value() before it calls this.
    bool Processed() {
        ready->SetValue(true);
        return streaks->GetStreaksConfiguration()->StreaksBreakInterval == 10;
    }
};

// One more start-up of its own inside a table test (new providers, client and command).
struct FreshRun final : StartUpTest {
    // GoogleTest leaves TestBody pure virtual; the empty body lets a table row create the fixture
    // as a plain local object.
    void TestBody() override {}
};

Answer_ After(std::chrono::milliseconds ms) { return {ms, false, nullptr}; }
Answer_ Never() { return {0ms, true, nullptr}; }
// The error arrives after the delay, so a failure can fall before or after the bound.
Answer_ Fails(std::chrono::milliseconds ms) { return {ms, false, std::make_exception_ptr(Engine::IoError("the service is gone"))}; }

TEST_F(StartUpTest, TheStartUpIsBoundedAndAlwaysEnds) {
    struct Case {
        const char* name;
        bool reachable;
        Answer_ init;
        Answer_ events;
        // The virtual time at which ready turns true. Two answers of 200 ms give 400, and a start
        // of 100 ms with events failing after 50 gives 150. A start of 2900 ms with events after
        // 200 would need 3100 and is cut at 3000.
        double readyAtMs;
        // LoadEvents follows only a start that succeeded in time; a failed or late start leaves
        // Init as the sole call.
        std::vector<std::string> calls;
        bool processed;
        // Differs from processed: once the start has succeeded the delegate is installed, even if
        // the events then fail or never come.
        bool delegate;
        const char* logged; // a part of an error or warning line; "" for none
    };
    const std::vector<Case> cases{
        {"no reachability: both waits end after 1 ms", false, After(200ms), After(200ms), 1, {"Init"}, false, false,
         "did not start within 1 ms"},
        {"answers within 200 ms", true, After(200ms), After(200ms), 400, {"Init", "LoadEvents"}, true, true, ""},
        {"answers at once", true, After(0ms), After(0ms), 0, {"Init", "LoadEvents"}, true, true, ""},
        {"a start after 3500 ms", true, After(3500ms), After(0ms), 3000, {"Init"}, false, false, "did not start within 3000 ms"},
        {"a start that never answers", true, Never(), After(0ms), 3000, {"Init"}, false, false, "did not start within 3000 ms"},
        {"a failed start", true, Fails(100ms), After(0ms), 100, {"Init"}, false, false, "the service is gone"},
        // The start and the events share the one bound: the start-up waits at most 3000 ms in all.
        {"events after 3500 ms", true, After(100ms), After(3500ms), 3000, {"Init", "LoadEvents"}, false, true,
         "events did not come within 3000 ms"},
        {"events that never come", true, After(100ms), Never(), 3000, {"Init", "LoadEvents"}, false, true, "events did not come"},
        {"a late start and events after it", true, After(2900ms), After(200ms), 3000, {"Init", "LoadEvents"}, false, true,
         "events did not come"},
        {"a failed events request", true, After(100ms), Fails(50ms), 150, {"Init", "LoadEvents"}, false, true, "the service is gone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshRun run;
        run.device.reachability = c.reachable ? Engine::NetworkReachability::LocalNetwork : Engine::NetworkReachability::NotReachable;
        run.client->InitAnswer = c.init;
        run.client->EventsAnswer = c.events;
        EXPECT_NEAR(run.Start(), c.readyAtMs, 1.0);
        EXPECT_TRUE(run.ready->Value());
        // Asserted and not merely expected, because the next line dereferences the task.
        ASSERT_TRUE(run.command.Running() && run.command.Running()->IsCompleted());
        // A failed start or events request ends up in the log, so the command's task completes
        // normally in those rows too.
        EXPECT_FALSE(run.command.Running()->IsFaulted());
        EXPECT_EQ(run.client->CallNames(), c.calls);
        EXPECT_EQ(run.client->Calls.front().key, "install-42");
        EXPECT_EQ(run.client->ProcessDelegate() != nullptr, c.delegate);
        if (run.client->ProcessDelegate()) {
            EXPECT_NE(dynamic_cast<ZorvikLiveOpsProcessDelegate*>(run.client->ProcessDelegate().get()), nullptr);
        }
        // A late answer changes nothing.
        run.Run(4000);
        // The 4000 ms just run go past the longest delay of 3500 ms, so by now any late answer has
        // arrived and had its chance to do harm.
        EXPECT_EQ(run.Processed(), c.processed);
        if (!c.processed) {
            // Without processed events both providers stay untouched: no race configuration at
            // all, and the built-in streak interval.
            EXPECT_EQ(run.race->Configuration(), nullptr);
            EXPECT_EQ(run.streaks->GetStreaksConfiguration()->StreaksBreakInterval, 77);
        }
        // Lower levels are the more severe ones, so the comparison takes in warnings and errors.
        // An empty text is left out of the search because it would match any entry.
        bool found = false;
        for (const auto& entry : run.log->Entries())
            if (*c.logged && entry.level <= Engine::LogLevel::Warning && entry.message.find(c.logged) != std::string::npos) found = true;
        EXPECT_EQ(found, *c.logged != '\0');
    }
}

// A start that fails once the start-up has gone on is a warning, not an unobserved fault.
TEST_F(StartUpTest, AStartThatFailsAfterTheBoundIsLoggedAsAWarning) {
    client->InitAnswer = Fails(3500ms);
    EXPECT_NEAR(Start(), 3000, 1.0);
    // Start returns at about 3000 ms, so another 1000 ms passes the failure at 3500 ms.
    Run(1000);
    std::vector<std::string> warnings;
    for (const auto& entry : log->Entries()) {
        EXPECT_NE(entry.level, Engine::LogLevel::Error) << entry.message;
        if (entry.level == Engine::LogLevel::Warning) warnings.push_back(entry.message);
    }
    // The order matters: first the bound runs out, then the late failure is reported on its own.
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "The live-operations client did not start within 3000 ms",
                            "The live-operations client's start failed after the start-up went on: the service is gone"}));
}

TEST_F(StartUpTest, ACancelledTokenEndsTheWaitAtOnce) {
    client->InitAnswer = After(500ms);
    Engine::CancellationTokenSource source;
    Engine::Task<> task = command.ExecuteAsync(source.Token());
    // After 10 ms the start's answer is still 490 ms away, so only the cancellation can complete
    // the task.
    Run(10);
    source.Cancel();
    // Runs the work queued by the cancellation without moving the virtual clock, which is what
    // ending at once means here.
    dispatcher.Drain();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_TRUE(ready->Value());
    // The start answering later changes nothing.
    Run(600);
    // The answer at 500 ms has come by now, yet no LoadEvents follows it and no delegate is
    // installed.
    EXPECT_EQ(client->CallNames(), std::vector<std::string>{"Init"});
    EXPECT_EQ(client->ProcessDelegate(), nullptr);
}

// One faulty event among good ones: only it is skipped (logged), the others reach the
// providers and the delegate is installed.
TEST_F(StartUpTest, AFaultyEventIsSkippedAlone) {
    // Both helpers use event id 9, which the log check looks for, and the interval 999 would show
    // up in the provider if anything of the faulty event got through.
    auto streakWith = [](J activity) { return StreakEvent(9, 999, {std::move(activity)}); };
    auto raceWith = [](J settings) { return RaceEvent(9, 4, {RaceActivity("bad", std::move(settings), 5)}); };
    // Each of these starts from a well-formed activity, setting or event and gets one defect, so
    // the logged text can be tied to that defect.
    J withoutObjective = StreakActivity("x", 1700000000, std::nullopt, 1, {});
    withoutObjective.erase("objective");
    J withoutRanked = RaceActivity("x", StageSettings(1), 5);
    withoutRanked["race"].erase("ranked_rewards");
    J emptyRanked = RaceActivity("x", StageSettings(1), 5);
    emptyRanked["race"]["ranked_rewards"] = J::array();
    J missingKey = StageSettings(1);
    missingKey.erase("bots_number");
    J wrongType = StageSettings(1);
    wrongType["stage_repeat"] = "yes";
    J badSettings = StreakActivity("x", 1700000000, std::nullopt, 1, {});
    badSettings["objective"]["objective_settings"]["payload"] = nullptr;
    J badParameters = StreakEvent(9, 999, {});
    badParameters["parameters"].erase("payload");

    struct Case {
        const char* name;
        J event;
        const char* logged;
    };
    const std::vector<Case> cases{
        {"a repeated goal target", streakWith(StreakActivity("x", 1700000000, std::nullopt, 1, {{3, {{"coins", 1}}}, {3, {{"gems", 1}}}})),
         "goal target 3 is repeated"},
        {"a repeated item type", streakWith(StreakActivity("x", 1700000000, std::nullopt, 1, {{3, {{"coins", 1}, {"coins", 2}}}})),
         "\"coins\" is repeated"},
        {"a streak activity without objective", streakWith(withoutObjective), "has no objective"},
        {"an objective without payload", streakWith(badSettings), "Exception when parsing liveOps objective payload:  ("},
        {"event parameters without payload", badParameters, "Exception when parsing liveOps objective payload:  ("},
        {"a race activity without ranked rewards", RaceEvent(9, 4, {RaceActivity("a", StageSettings(1), 5), withoutRanked}),
         "no ranked rewards"},
        {"empty ranked rewards", RaceEvent(9, 4, {emptyRanked}), "no ranked rewards"},
        {"a missing race setting", raceWith(missingKey), "\"bots_number\" is missing"},
        {"a race setting of another type", raceWith(wrongType), "\"stage_repeat\" is not a bool"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshRun run;
        // The faulty event comes last, where it would override the good ones if it were read: a
        // later race replaces the earlier one and the last break interval counts.
        run.client->Events = Answer({StreakEvent(1, 10, {StreakActivity("good", 1700000000, std::nullopt, 7, {{3, {{"coins", 30}}}})}),
                                     RaceEvent(2, 4, {RaceActivity("good", StageSettings(1), 10)}), c.event});
        run.Start();
        EXPECT_NE(run.client->ProcessDelegate(), nullptr);
        EXPECT_TRUE(Logged(run.Errors(), c.logged)) << testing::PrintToString(run.Errors());
        EXPECT_TRUE(Logged(run.Errors(), "The live-operations event 9"));
        const auto streaksRead = run.streaks->GetStreaksConfiguration();
        ASSERT_EQ(streaksRead->Streaks.size(), 1u);
        EXPECT_EQ(streaksRead->Streaks[0].ConfigRef, "good");
        EXPECT_EQ(streaksRead->StreaksBreakInterval, 10);
        ASSERT_NE(run.race->Configuration(), nullptr);
        // Still the good event's id. A faulty activity drops its whole event, even in the row
        // where a good race activity stands before the one without ranked rewards.
        EXPECT_EQ(run.race->Configuration()->EventId, "2");
        // The good race has a single activity, which becomes the first-time stage and leaves none
        // for the regular ones.
        EXPECT_TRUE(run.race->Configuration()->RegularStages->empty());
    }
}

// The environment has to match the stagingSettings block that PointAt writes, since that is where
// the server address is put.
struct StagingProxy final : SolVendar::LiveOpsSdk::ILiveOpsProxy {
    std::optional<std::string> AppId() const override { return "app-1"; }
    SolVendar::LiveOpsSdk::LiveOpsEnvironment Environment() const override { return SolVendar::LiveOpsSdk::LiveOpsEnvironment::Staging; }
};

// The same start-up with the real client against the fake service on loopback: the runtime's
// frames poll the web client, 1 ms of virtual time each.
struct RealClientStartUp : LiveOpsTest {
    RealClientStartUp() {
        fake.Start();
        device.reachability = Engine::NetworkReachability::LocalNetwork;
        const Events::J events = Events::J::array({StreakEvent(1, 10, {StreakActivity("s", 1700000000, std::nullopt, 7, {{3, {{"coins", 30}}}})})});
        fake.LoadWorld(Fakes::FakeLiveOpsServer::Json::parse(R"({"events":)" + events.dump() + "}"));
    }
    // Must be called before Start, so that the address is in place when the client starts.
    void PointAt(const std::string& url) {
        config.Set("SVDLiveOpsConfig", R"({"stagingSettings":{"ServerUrl":")" + url + R"("}})");
    }
    // Returns virtual milliseconds although the traffic is real. The loop has two limits, 10000
    // virtual milliseconds and 20 real seconds, so it ends even if one of the clocks hardly moves.
    double Start() {
        const double started = NowMs();
        command.Execute();
        const auto end = std::chrono::steady_clock::now() + 20s;
        while (!ready->Value() && NowMs() - started < 10000 && std::chrono::steady_clock::now() < end) {
            // Gives the loopback traffic a moment of real time before the next frame moves the
            // virtual clock by 1 ms.
            web.Wait(1ms);
            driver.Step(1, 1ms);
        }
        return NowMs() - started;
    }
    bool Processed() {
        ready->SetValue(true);
        return streaks->GetStreaksConfiguration()->StreaksBreakInterval == 10;
    }

    // The order of these members matters, as each is built from earlier ones: the runtime takes
    // the settings, the driver and the web client come from the runtime, and the command takes the
    // client. Destruction runs the other way round.
    Fakes::FakeLiveOpsServer fake;
    Engine::ScopedDeviceFacts device;
    Engine::ScopedResourceCatalogue config;
    std::shared_ptr<Engine::MemorySettingsStore> settings = std::make_shared<Engine::MemorySettingsStore>();
    Engine::Runtime runtime{Engine::RuntimeOptions{true, folder.path, {}, settings}};
    Engine::FrameDriver driver{runtime, *clock};
    Engine::WebClient& web = runtime.Local<Engine::WebClient>();
    std::shared_ptr<SolVendar::LiveOpsSdk::LiveOpsClient> real =
        std::make_shared<SolVendar::LiveOpsSdk::LiveOpsClient>(std::make_shared<StagingProxy>());
    // Gets the settings as a raw pointer, which holds because the settings member is declared
    // earlier and so destroyed later.
    std::shared_ptr<LiveOpsInApps> realInApps = std::make_shared<LiveOpsInApps>(
        real, std::make_shared<ScriptedStore>(), [](const SolVendar::Rewards::UserReward&) {}, settings.get());
    InitializeLiveOpsCommand command{real, realInApps, service, ready, [] { return std::string("install-42"); }};
};

struct FreshRealRun final : RealClientStartUp {
    void TestBody() override {}
};

TEST(RealClientStartUpTable, TheStartUpIsBoundedAndAlwaysEnds) {
    const Fakes::ClosedPort gone;
    const std::string closed = gone.BaseUrl();
    struct Case {
        const char* name;
        bool reachable;
        bool neverAnswers;
        bool closedPort;
        // A range and not one value, because real network time decides how many 1 ms frames pass.
        // The silent service may take from 3000 to just under 3002.
        double readyFromMs;
        double readyBeforeMs;
        bool processed;
        bool delegate;
        const char* logged; // a part of an error or warning line; "" for none
    };
    const std::vector<Case> cases{
        {"answers within 200 ms", true, false, false, 0, 200, true, true, ""},
        {"a service that accepts and never answers", true, true, false, 3000, 3002, false, false, "did not start within 3000 ms"},
        {"a refused port ends the start at the first attempt", true, false, true, 0, 200, false, false,
         "could not be reached"},
        {"no reachability", false, false, false, 1, 3, false, false, "did not start within 1 ms"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshRealRun run;
        run.device.reachability = c.reachable ? Engine::NetworkReachability::LocalNetwork : Engine::NetworkReachability::NotReachable;
        run.PointAt(c.closedPort ? closed : run.fake.BaseUrl());
        // Scripted before the start, so that the very first init request already goes unanswered.
        if (c.neverAnswers) run.fake.Http().Script("POST", "/api/v2/init", Fakes::Answer::NeverReply());
        const double readyAt = run.Start();
        EXPECT_TRUE(run.ready->Value());
        EXPECT_GE(readyAt, c.readyFromMs);
        EXPECT_LT(readyAt, c.readyBeforeMs);
        EXPECT_EQ(run.real->ProcessDelegate() != nullptr, c.delegate);
        if (c.delegate) {
            EXPECT_NE(dynamic_cast<ZorvikLiveOpsProcessDelegate*>(run.real->ProcessDelegate().get()), nullptr);
        }
        EXPECT_EQ(run.Processed(), c.processed);
        // Shows that the request really reached the fake server; without reachability, or with the
        // closed port, there is nothing to count.
        if (!c.closedPort && c.reachable) {
            EXPECT_GE(run.fake.Http().Count("/api/v2/init"), 1u);
        }
        bool found = false;
        for (const auto& entry : run.log->Entries())
            if (*c.logged && entry.level <= Engine::LogLevel::Warning && entry.message.find(c.logged) != std::string::npos) found = true;
        EXPECT_EQ(found, *c.logged != '\0');
    }
}

} // namespace
} // namespace Client::Runtime::Testing
