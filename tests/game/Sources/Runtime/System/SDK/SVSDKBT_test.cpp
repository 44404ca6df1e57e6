/*
 * Drives the start-up node, the permission node and the haptic setting of SVSDKBT against a fake
 * game server and notification centre in virtual time. A start-up test first scripts or holds the
 * server's answer, because Start sends the node off at once. RunFor and TickUntil then step frames
 * and tick the node until it leaves Running. Outcomes are read in four places: the node's status,
 * the shared success state, the cache file and the error log.
 */
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Device/Device.h"
#include "engine/Render/Screen.h"
#include "game/Sources/Runtime/System/SDK/SVSDKBT.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "tests/game/Sources/Runtime/System/SDK/PlatformNodesTest.h"

namespace Client::Runtime::Testing {
namespace {

using BehaviorTree::NodeStatus;

// The start-up node over a success state, ticked by hand.
struct InitNodeTest : PlatformNodesTest {
    // The fixture keeps its own reference beside the node's, so the state can still be read after
    // a test has dropped the node.
    std::shared_ptr<BehaviorTree::StateProperty<bool>> succeeded = std::make_shared<BehaviorTree::StateProperty<bool>>(false);
    BehaviorTree::NodePtr node = SVSDKBT::Init(succeeded);
    // Begins as Running so that the first Tick gets past its guard; from then on it holds what
    // Execute last returned.
    NodeStatus status = NodeStatus::Running;
    double startedAt = 0;
    // Stays -1 until the node leaves Running, and is then written once.
    double endedAt = -1;

    // The time is taken before OnStart, so bounds measured from it cover the whole wait. The first
    // Tick follows in the same frame, so a node that ends at once is noticed without a step.
    void Start() {
        startedAt = VirtualMs();
        node->OnStart();
        Tick();
    }
    void Tick() {
        // A finished node is not executed again, which keeps endedAt at the first end and lets
        // RunFor go on stepping time afterwards.
        if (status != NodeStatus::Running) return;
        status = node->Execute();
        if (status != NodeStatus::Running) endedAt = VirtualMs();
    }
    // Frames of `step` until `ms` of virtual time have passed, ticking the node on each.
    void RunFor(double ms, std::chrono::nanoseconds step = 1ms) {
        // The end is fixed once and checked before each step, so the run can overshoot by less
        // than one step, and a zero or negative `ms` runs no frame.
        const double until = VirtualMs() + ms;
        while (VirtualMs() < until) {
            runtime.Local<Engine::WebClient>().Wait(0ms);
            driver.Step(1, step);
            Tick();
        }
    }
    // Ticks before asking `done`, so the condition sees the status of the current frame.
    bool TickUntil(const std::function<bool()>& done) {
        return Until([&] {
            Tick();
            return done();
        });
    }
    std::vector<std::string> FailureLines() {
        std::vector<std::string> lines;
        // Only lines with this prefix count as give-ups; other errors in the log do not disturb
        // the tests that compare the number of lines.
        for (const std::string& line : Messages(Engine::LogLevel::Error))
            if (line.starts_with("Init call failed")) lines.push_back(line);
        return lines;
    }
    bool RequestArrived() { return server.fake.Http().Count("/api/v4/install_init") > 0; }
};

TEST_F(InitNodeTest, AnAnswerInTimeSetsTheStateWritesTheCacheAndEndsTheWait) {
    auto held = server.Hold();
    Start();
    ASSERT_TRUE(TickUntil([&] { return RequestArrived(); }));
    // Measured from the arrival of the request, so the time it took to get there does not count
    // against the limit below.
    const double asked = VirtualMs();
    EXPECT_EQ(Engine::Screen::SleepTimeout(), Engine::Screen::NeverSleep);
    EXPECT_TRUE(SolVendar::SDK::Ads().DebugLogsEnabled());
    RunFor(200);
    EXPECT_EQ(status, NodeStatus::Running);
    held->Release();
    ASSERT_TRUE(TickUntil([&] { return status != NodeStatus::Running; }));
    EXPECT_EQ(status, NodeStatus::Success);
    EXPECT_TRUE(succeeded->Value());
    // The answer is held for 200 ms, which leaves about 60 ms between its release and the end of
    // the node.
    EXPECT_LT(endedAt - asked, 260);
    ASSERT_TRUE(std::filesystem::exists(CacheFile()));
    ASSERT_NE(CacheInitCallResponseCommand::CachedResponse(), nullptr);
}

TEST_F(InitNodeTest, WithoutReachabilityTheWaitEndsAfterOneMillisecond) {
    Engine::ScopedDeviceFacts facts;
    facts.reachability = Engine::NetworkReachability::NotReachable;
    // With the answer held back, only the time limit can end the wait.
    auto held = server.Hold();
    Start();
    EXPECT_EQ(status, NodeStatus::Running);
    // Half-millisecond steps make four frames out of 2 ms, enough to cross the 1 ms bound that the
    // first tick in Start has not reached.
    RunFor(2, 500us);
    EXPECT_EQ(status, NodeStatus::Success);
    EXPECT_FALSE(succeeded->Value());
}

TEST_F(InitNodeTest, ALateAnswerEndsTheNodeAtTheBoundThenStillSetsTheStateAndTheFile) {
    // The word "earlier" marks the old file: while it can be found, no answer has been written
    // over it.
    WriteAll(CacheFile(), R"({"settings": {"run": "earlier"}})");
    auto held = server.Hold();
    Start();
    ASSERT_TRUE(TickUntil([&] { return RequestArrived(); }));
    // Subtracts the time already spent waiting for the request. If that took 40 ms, this runs 2959
    // ms and stops 1 ms short of the 3000 ms bound; the next 2 ms cross it.
    RunFor(startedAt + 2999 - VirtualMs(), 1ms);
    EXPECT_EQ(status, NodeStatus::Running);
    RunFor(2, 1ms);
    EXPECT_EQ(status, NodeStatus::Success);
    EXPECT_NEAR(endedAt - startedAt, 3000, 2);
    EXPECT_FALSE(succeeded->Value());
    EXPECT_NE(ReadAll(CacheFile()).find("earlier"), std::string::npos);
    RunFor(500, 5ms);
    held->Release();
    // Uses Until and not TickUntil: the node is finished, so the state has to change without any
    // further tick.
    ASSERT_TRUE(Until([&] { return succeeded->Value(); }));
    // The file is read as soon as the state turns true, so it must have been rewritten by then.
    EXPECT_EQ(ReadAll(CacheFile()).find("earlier"), std::string::npos);
    EXPECT_NE(ReadAll(CacheFile()).find("\"settings\""), std::string::npos);
}

// The start-up drops its tree when its scene unloads, which can come before a late answer:
// the answer still sets the state and the file.
TEST_F(InitNodeTest, ALateAnswerAfterTheNodeIsGoneStillCounts) {
    WriteAll(CacheFile(), R"({"settings": {"run": "earlier"}})");
    auto held = server.Hold();
    Start();
    ASSERT_TRUE(TickUntil([&] { return RequestArrived(); }));
    RunFor(startedAt + 3010 - VirtualMs(), 5ms);
    ASSERT_EQ(status, NodeStatus::Success);
    // Ends the node and drops the fixture's pointer while the request is still open, so the answer
    // below arrives with nothing left to tick.
    node->OnEnd();
    node.reset();
    held->Release();
    ASSERT_TRUE(Until([&] { return succeeded->Value(); }));
    EXPECT_EQ(ReadAll(CacheFile()).find("earlier"), std::string::npos);
}

// A give-up (the third refusal) is logged once and unsubscribes the handlers: a later success
// changes nothing. The wait itself ended with the first refusal.
TEST_F(InitNodeTest, AGiveUpIsLoggedOnceAndALaterSuccessChangesNothing) {
    WriteAll(CacheFile(), R"({"settings": {"run": "earlier"}})");
    // The logged code 2000 comes from the body, not from the HTTP status 422.
    const auto refused = Fakes::Answer::Reply(422, R"({"code": 2000})");
    // Exactly three refusals are queued, so the call that ForceReinit makes later no longer meets
    // one.
    server.fake.Http().Script("POST", "/api/v4/install_init", {refused, refused, refused});
    Start();
    // The client's retry pauses are cut short; the give-up comes with the third refusal.
    ASSERT_TRUE(TickUntil([&] {
        SolVendar::SDK::GameServer().ForceRetryInit();
        return FailureLines().size() == 1;
    }));
    EXPECT_EQ(FailureLines(), std::vector<std::string>{"Init call failed with error code 2000"});
    EXPECT_EQ(status, NodeStatus::Success);
    // Far below the 3000 ms bound, which shows that the first refusal ended the wait and not the
    // clock.
    EXPECT_LT(endedAt - startedAt, 500);
    SolVendar::SDK::GameServer().ForceReinit();
    RunFor(1100, 10ms);
    ASSERT_TRUE(Until([&] { return SolVendar::SDK::GameServer().InitCallTask().IsCompleted(); }));
    // Frames after the call has completed give a handler that was still subscribed the chance to
    // run, so the unchanged state below means something.
    RunFor(100, 10ms);
    EXPECT_FALSE(succeeded->Value());
    EXPECT_NE(ReadAll(CacheFile()).find("earlier"), std::string::npos);
    // Null although the file exists: the text seeded above does not count as a cached response.
    EXPECT_EQ(CacheInitCallResponseCommand::CachedResponse(), nullptr);
}

// Fault mended: a failed attempt (refused, an error code, an unreadable or cut answer) was
// known after a few milliseconds, yet the start waited the whole 3000 ms bound for it.
struct InitAttemptCase {
    // Also becomes the suffix of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    // Runs before Start, so that the first request already meets the bad answer.
    std::function<void(SharedGameServer&)> script;
};

struct InitAttemptTest : InitNodeTest, ::testing::WithParamInterface<InitAttemptCase> {};

TEST_P(InitAttemptTest, AFailedAttemptEndsTheWaitAtOnceAndALaterRetryStillCounts) {
    WriteAll(CacheFile(), R"({"settings": {"run": "earlier"}})");
    GetParam().script(server);
    Start();
    ASSERT_TRUE(TickUntil([&] { return status != NodeStatus::Running; }));
    EXPECT_EQ(status, NodeStatus::Success);
    EXPECT_LT(endedAt - startedAt, 500);
    EXPECT_FALSE(succeeded->Value());
    EXPECT_NE(ReadAll(CacheFile()).find("earlier"), std::string::npos) << "the cache stays";
    EXPECT_TRUE(FailureLines().empty()) << "a failed attempt is no give-up";

    // Each case scripts one bad answer only, so a forced retry gets a good one.
    ASSERT_TRUE(Until([&] {
        SolVendar::SDK::GameServer().ForceRetryInit();
        return succeeded->Value();
    })) << "the retry's success still sets the state";
    EXPECT_EQ(ReadAll(CacheFile()).find("earlier"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    HostileAnswers, InitAttemptTest,
    ::testing::Values(
        InitAttemptCase{"ErrorCode", [](SharedGameServer& s) { s.fake.Http().Script("POST", "/api/v4/install_init", {Fakes::Answer::Reply(500, "oops")}); }},
        InitAttemptCase{"Html", [](SharedGameServer& s) {
                            // The status says success; only the body shows that the attempt
                            // failed.
                            s.fake.Http().Script("POST", "/api/v4/install_init", {Fakes::Answer::Reply(200, "<html>down</html>", "text/html")});
                        }},
        InitAttemptCase{"Empty", [](SharedGameServer& s) { s.fake.Http().Script("POST", "/api/v4/install_init", {Fakes::Answer::Reply(200, "[]")}); }},
        InitAttemptCase{"Cut", [](SharedGameServer& s) {
                            // The body breaks off inside a JSON string, so the part that arrives
                            // cannot be parsed.
                            s.fake.Http().Script("POST", "/api/v4/install_init", {Fakes::Answer::DropMidReply(R"({"token":"ab)", 400)});
                        }}),
    [](const ::testing::TestParamInfo<InitAttemptCase>& info) { return std::string(info.param.name); });

// The push permission over the desktop notification service: the node asks every time it
// runs (the bootstrap decides when), answers by the result, and a failing request fails it.
TEST_F(PlatformNodesTest, ThePermissionNodeAsksAndAnswersByTheResultWithoutFailingTheCaller) {
    using SolVendar::PushNotifications::IDeviceNotificationCenter;
    using SolVendar::PushNotifications::PermissionStatus;
    const auto status = SVSDKBT::PushNotifications::PermissionStatusProperty();
    EXPECT_EQ(status->Value(), PermissionStatus::NotDetermined); // though the desktop allows
    auto ask = SVSDKBT::PushNotifications::AskForPermissions();
    // One full cycle on the same node object, which therefore has to be reusable after OnEnd.
    const auto run = [&] {
        ask->OnStart();
        const NodeStatus result = ask->Execute();
        ask->OnEnd();
        return result;
    };
    notificationCenter->requestAnswer = IDeviceNotificationCenter::Denied;
    EXPECT_EQ(run(), NodeStatus::Failure);
    EXPECT_EQ(status->Value(), PermissionStatus::Denied);
    notificationCenter->requestAnswer = IDeviceNotificationCenter::Allowed;
    EXPECT_EQ(run(), NodeStatus::Success);
    EXPECT_EQ(status->Value(), PermissionStatus::Authorized);
    SolVendar::PushNotifications::DesktopNotificationCenter::SetPermission(IDeviceNotificationCenter::NotificationsBlockedForApp);
    EXPECT_EQ(status->Value(), PermissionStatus::Denied); // read at every read
    notificationCenter->requestAnswer = 6;
    // The outer macro reports an exception as a failure of this check, so the count below is still
    // made.
    EXPECT_NO_THROW(EXPECT_EQ(run(), NodeStatus::Failure));
    // One request for each of the three runs: neither the earlier denial nor the grant made the
    // node skip asking.
    EXPECT_EQ(notificationCenter->requests, 3);
}

TEST_F(PlatformNodesTest, HapticStrengthReadsTheKeyOfThisPlatformAtEveryRead) {
    const auto strength = SVSDKBT::RemoteConfig::HapticStrength();
    EXPECT_FLOAT_EQ(strength->Value(), 1.0f);
    // Both keys are set to different values, so reading 0.25 proves which one was used. The
    // property was fetched before the override and still sees it.
    SolVendar::SDK::RemoteConfig().SetLocalOverrides(R"({"iOSHapticStrength": 0.25, "AndroidHapticStrength": 0.75})");
    EXPECT_FLOAT_EQ(strength->Value(), 0.25f);
}

} // namespace
} // namespace Client::Runtime::Testing
