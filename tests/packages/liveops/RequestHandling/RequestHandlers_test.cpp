/*
 * Checks how handlers take turns by RequestOrder and request token: a call to a busy handler is
 * dropped under Interruption and queued under Waiting, and a handler with blocking tokens starts
 * once they are free. TestHandler makes this visible by writing to a shared trace, stopping at a
 * gate and then posting to the fake. Tests usually start runs against a closed gate, look at the
 * trace or token, open the gate and complete the tasks. The platform blocker and the bare token
 * are tested at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "packages/liveops/Network/EngineHttpClient.h"
#include "packages/liveops/Network/Requests/PlatformProvider.h"
#include "packages/liveops/RequestHandling/BaseRequestHandler.h"
#include "packages/liveops/RequestHandling/PlatformBlockerRequestHandler.h"
#include "tests/packages/liveops/LiveOpsTest.h"
#include "tests/packages/liveops/WithFakeService.h"
#include "tools/fakes/liveops/FakeLiveOpsServer.h"

namespace SolVendar::LiveOpsSdk::Testing {
namespace {

using Json = Engine::Json;

// One run: notes its start, waits for the test's gate, posts a body to the fake, notes its end.
class TestHandler final : public BaseRequestHandler {
public:
    TestHandler(std::string name, RequestOrder order, std::shared_ptr<ILiveOpsLogger> logger,
                std::shared_ptr<IHttpClient> client, std::vector<std::string>& trace)
        : BaseRequestHandler(true, order, std::move(logger), std::move(client)), m_name(std::move(name)), m_trace(trace) {}

    // The gate stays open afterwards, so runs queued behind the first one pass straight through.
    void Open() {
        m_gate.TrySetResult(true);
    }
    void Close() { m_gate = Engine::TaskCompletionSource<bool>(); }
    // Makes one run throw. The run resets the flag itself, so the next one goes through.
    bool throwNext = false;

protected:
    // The start is noted before the first co_await, so a run that need not wait has left its entry
    // by the time InvokeAsync returns. The throw comes after the gate, which lets a test queue
    // further calls behind a run that is going to fail.
    Engine::Task<> HandleAsync() override {
        m_trace.push_back(m_name + " start");
        co_await m_gate.Task();
        if (throwNext) {
            throwNext = false;
            throw std::runtime_error(m_name + " failed");
        }
        const auto answer = co_await Client()->SendAsync<Json, Json, ErrorResponse>(
            "/api/v2/events/current", HttpMethod::Post, Fakes::FakeLiveOpsServer::RequestBody());
        m_trace.push_back(m_name + (answer.IsSuccessful() ? " end" : " failed"));
    }

private:
    std::string m_name;
    // Shared by all handlers of a test, which puts their entries into one order. The fixture owns
    // it and must outlive them.
    std::vector<std::string>& m_trace;
    Engine::TaskCompletionSource<bool> m_gate;
};

struct RequestHandlersTest : WithFakeService, LiveOpsTest {
    // The members are built before this body runs, so http starts without an address and gets it
    // once the fake is up.
    RequestHandlersTest() {
        fake.Start();
        http->SetUrl(fake.BaseUrl());
    }
    std::shared_ptr<TestHandler> Handler(std::string name, RequestOrder order) {
        return std::make_shared<TestHandler>(std::move(name), order, logger, http, trace);
    }
    void Settle() { Frames(5); }

    std::shared_ptr<EngineHttpClient> http = std::make_shared<EngineHttpClient>(std::nullopt, logger);
    std::vector<std::string> trace;
};

using Trace = std::vector<std::string>;

TEST_F(RequestHandlersTest, InterruptionDropsACallWhileOneRunsAndTakesALaterOne) {
    auto handler = Handler("a", RequestOrder::Interruption);
    // This run stops at the closed gate, so the token is still busy when the second call arrives.
    handler->Invoke();
    handler->Invoke(); // dropped
    EXPECT_FALSE(handler->RequestToken()->Free());
    handler->Open();
    Run(handler->RequestToken()->Task());
    EXPECT_EQ(trace, (Trace{"a start", "a end"}));

    // The gate is still open from before, so this run finishes without another Open.
    Run(handler->InvokeAsync());
    EXPECT_EQ(trace, (Trace{"a start", "a end", "a start", "a end"}));
}

TEST_F(RequestHandlersTest, WaitingRunsEachCallInTurn) {
    auto handler = Handler("w", RequestOrder::Waiting);
    auto first = handler->InvokeAsync();
    auto second = handler->InvokeAsync();
    auto third = handler->InvokeAsync();
    // Three calls have been made but only one start is noted: the other two have not entered
    // HandleAsync yet.
    EXPECT_EQ(trace, (Trace{"w start"}));
    handler->Open();
    Run(first);
    Run(second);
    Run(third);
    EXPECT_EQ(trace, (Trace{"w start", "w end", "w start", "w end", "w start", "w end"}));
}

TEST_F(RequestHandlersTest, ABlockedHandlerWaitsForEachBlockerInOrderWhileAnUnblockedOneRuns) {
    auto init = Handler("init", RequestOrder::Interruption);
    auto campaigns = Handler("campaigns", RequestOrder::Interruption);
    auto catalog = Handler("catalog", RequestOrder::Waiting);
    auto chests = Handler("chests", RequestOrder::Waiting);
    catalog->AddBlockingRequestToken(init->RequestToken());
    catalog->AddBlockingRequestToken(campaigns->RequestToken());
    // With these two gates open, nothing but the blocking tokens can hold the catalogue back.
    catalog->Open();
    chests->Open();

    init->Invoke();
    campaigns->Invoke();
    auto catalogRun = catalog->InvokeAsync();
    Run(chests->InvokeAsync()); // not gated while init runs
    EXPECT_EQ(trace, (Trace{"init start", "campaigns start", "chests start", "chests end"}));

    // The blocker added second is freed first on purpose. The catalogue run must still wait for
    // init, and the frames of Settle give a wrong early start the chance to show.
    campaigns->Open();
    Run(campaigns->RequestToken()->Task());
    Settle();
    EXPECT_FALSE(catalogRun.IsCompleted()) << "the catalogue must wait for init first";
    init->Open();
    Run(catalogRun);
    EXPECT_EQ(trace.back(), "catalog end");
    EXPECT_EQ(trace[trace.size() - 2], "catalog start");
}

TEST_F(RequestHandlersTest, AThrowingRunFreesItsTokenFaultsAndTheNextRunStarts) {
    auto handler = Handler("t", RequestOrder::Waiting);
    auto blocked = Handler("b", RequestOrder::Waiting);
    blocked->AddBlockingRequestToken(handler->RequestToken());
    blocked->Open();
    handler->throwNext = true;
    auto failing = handler->InvokeAsync();
    // Both this call and the blocked handler now depend on the token that the failing run holds.
    // If the error kept the token busy, neither would ever finish.
    auto next = handler->InvokeAsync();
    auto blockedRun = blocked->InvokeAsync();
    handler->Open();
    // The time limit turns a hang into a failed assertion below.
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (!failing.IsCompleted() && std::chrono::steady_clock::now() < end) Frames(1);
    ASSERT_TRUE(failing.IsFaulted());
    EXPECT_THROW(failing.Result(), std::runtime_error);
    Run(next);
    Run(blockedRun);
    EXPECT_TRUE(handler->RequestToken()->Free());
    // The next run and the blocked handler both go on once the failed run freed the token.
    std::sort(trace.begin(), trace.end());
    // The freed token lets both runs go on in no fixed order, hence the sorting. There are two
    // starts of t but one end, as the throwing run never got to its end entry.
    EXPECT_EQ(trace, (Trace{"b end", "b start", "t end", "t start", "t start"}));
}

TEST_F(RequestHandlersTest, AnUnsupportedPlatformLogsEachAttemptAndHoldsNothingBack) {
    auto init = Handler("init", RequestOrder::Interruption);
    auto events = Handler("events", RequestOrder::Waiting);
    events->AddBlockingRequestToken(init->RequestToken());
    events->Open();
    // The blocker wraps init and decides by platform whether to pass the call on. For Other it
    // logs and never runs init, so init's token stays free and events can run although it is
    // blocked by that token.
    PlatformBlockerRequestHandler blocker(init, std::make_shared<PlatformProvider>(Platform::Other), logger);
    blocker.Invoke();
    Run(blocker.InvokeAsync());
    EXPECT_TRUE(blocker.RequestToken()->Free());
    Run(events->InvokeAsync());
    EXPECT_EQ(trace, (Trace{"events start", "events end"}));
    const std::string line = "[SVDLiveOps] Current build platform (Other) is not supported. Please switch target "
                             "build platform to IOS or Android.";
    // There is one line for Invoke and one for InvokeAsync, so repeated attempts are not merged.
    EXPECT_EQ(logger->errors, (std::vector<std::string>{line, line}));

    // The same wrapper on a supported platform does pass the call on, which the trace shows as
    // init's own end entry.
    PlatformBlockerRequestHandler android(init, std::make_shared<PlatformProvider>(Platform::Android), logger);
    init->Open();
    Run(android.InvokeAsync());
    EXPECT_EQ(trace.back(), "init end");
}

// SetBusy gives the token a new task and leaves the completed one as it was. Code that waits must
// therefore fetch Task() again after the token turned busy, since a task taken earlier no longer
// tells its state.
TEST(RequestTokenState, SetBusyLeavesEarlierWaitersTheCompletedTask) {
    Engine::ScopedMainThreadDispatcher dispatcher;
    RequestToken token(true);
    EXPECT_TRUE(token.Free());
    auto before = token.Task();
    token.SetBusy();
    EXPECT_FALSE(token.Free());
    EXPECT_TRUE(before.IsCompleted());
    auto during = token.Task();
    token.SetFree();
    EXPECT_TRUE(during.IsCompleted());
    EXPECT_FALSE(RequestToken(false).Free());
}

} // namespace
} // namespace SolVendar::LiveOpsSdk::Testing
