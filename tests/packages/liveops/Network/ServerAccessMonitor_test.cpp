/*
 * Drives the monitoring proxy over a client whose answers the test releases by hand, to check when
 * the monitor's waiters complete and with which flag. Each call passes from the proxy into the
 * scripted client and suspends there until Answer or Fault settles it by its index. The first
 * answered call fixes the previous-access result for the run, while an ordinary check completes
 * with the flag of the next answered call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/Tasks/TaskCompletionSource.h"
#include "packages/liveops/Network/ServerAccessMonitor.h"
#include "packages/liveops/Network/ServerAccessMonitorHttpClientProxy.h"
#include "tests/packages/liveops/LiveOpsTest.h"

namespace SolVendar::LiveOpsSdk::Testing {
namespace {

// A handed-in client: each call waits for the test to answer it with a code and data, or to
// fault it.
class ScriptedClient final : public IHttpClient {
public:
    std::optional<std::string> Url() const override { return url; }
    void SetUrl(std::optional<std::string> value) override { url = std::move(value); }

    Engine::Task<> SendCallAsync(std::string, HttpMethod, HttpCall& call) override {
        // The new source's index is the order in which the call arrived. A fault set on it is
        // thrown from this await, so the response is left untouched.
        const Answered answered = co_await pending.emplace_back().Task();
        call.response.StatusCode = StatusCode::Completed;
        call.response.HttpStatusCode = answered.code;
        // Data is read whatever the code is: a 302 answered with the default still carries data,
        // so its failure comes from the code alone.
        if (answered.data) call.readSuccess(Engine::Json{{"v", 1}});
    }

    struct Answered {
        int code = 200;
        bool data = true;
    };
    // The call must already have reached the client, or at() throws. Tests answer right after
    // Call() with no frame between, so the proxy has to pass the call on without waiting.
    void Answer(std::size_t call, int code, bool data = true) { pending.at(call).SetResult(Answered{code, data}); }
    void Fault(std::size_t call) { pending.at(call).SetException(std::make_exception_ptr(std::runtime_error("broken"))); }

    std::optional<std::string> url = "https://liveops.invalid";
    // A deque keeps references to its elements valid when later calls are added at the back.
    std::deque<Engine::TaskCompletionSource<Answered>> pending;
};

using MonitorResult = ResponseMessage<Engine::Json, ErrorResponse>;

struct MonitorTest : LiveOpsTest {
    Engine::Task<MonitorResult> Call() { return proxy.SendAsync<Engine::Json, Engine::Json, ErrorResponse>("/api/v2/init", HttpMethod::Post, {}); }

    std::shared_ptr<ScriptedClient> client = std::make_shared<ScriptedClient>();
    std::shared_ptr<ServerAccessMonitor> monitor = std::make_shared<ServerAccessMonitor>();
    ServerAccessMonitorHttpClientProxy proxy{client, monitor};
};

TEST_F(MonitorTest, TheFirstReportIsThePreviousAccessForTheRun) {
    auto previous = monitor->CheckPreviousServerAccessAsync();
    auto first = Call();
    EXPECT_FALSE(previous.IsCompleted());
    client->Answer(0, 503, false);
    EXPECT_FALSE(Run(std::move(first)).IsSuccessful());
    ASSERT_TRUE(previous.IsCompleted());
    EXPECT_FALSE(previous.Result());

    // A success after the first report must not replace it: the 503 stays the previous access even
    // after this 200.
    auto second = Call();
    client->Answer(1, 200);
    EXPECT_TRUE(Run(std::move(second)).IsSuccessful());
    auto later = monitor->CheckPreviousServerAccessAsync();
    ASSERT_TRUE(later.IsCompleted());
    EXPECT_FALSE(later.Result());
}

TEST_F(MonitorTest, WaitersGetTheFlagOfTheNextCall) {
    auto a = monitor->CheckServerAccessAsync();
    auto b = monitor->CheckServerAccessAsync();
    auto call = Call();
    client->Answer(0, 200);
    Run(std::move(call));
    ASSERT_TRUE(a.IsCompleted());
    ASSERT_TRUE(b.IsCompleted());
    EXPECT_TRUE(a.Result());
    EXPECT_TRUE(b.Result());

    // Asked after the first report, so it must wait for a new one and not receive the old true.
    // The 302 then gives it false.
    auto c = monitor->CheckServerAccessAsync();
    EXPECT_FALSE(c.IsCompleted());
    auto next = Call();
    client->Answer(1, 302);
    Run(std::move(next));
    ASSERT_TRUE(c.IsCompleted());
    EXPECT_FALSE(c.Result());
}

TEST_F(MonitorTest, AFaultedCallReportsNothing) {
    auto waiting = monitor->CheckServerAccessAsync();
    auto previous = monitor->CheckPreviousServerAccessAsync();
    auto call = Call();
    client->Fault(0);
    Frames(2);
    ASSERT_TRUE(call.IsCompleted());
    EXPECT_TRUE(call.IsFaulted());
    EXPECT_THROW(call.Result(), std::runtime_error);
    // An exception carries no flag, so neither waiter is told false; both stay pending for a later
    // call that gets an answer.
    EXPECT_FALSE(waiting.IsCompleted());
    EXPECT_FALSE(previous.IsCompleted());
}

TEST_F(MonitorTest, TheMonitorIsToldBeforeTheCallerResumes) {
    bool toldFirst = false;
    auto call = Call();
    // The state goes in as parameters, not captures: the lambda object is a temporary that dies at
    // the end of this statement, while parameters live in the coroutine's frame. The reference to
    // toldFirst is good because that local outlives the Run below.
    auto observed = [](Engine::Task<MonitorResult> task, std::shared_ptr<ServerAccessMonitor> watched, bool& told) -> Engine::Task<> {
        auto previous = watched->CheckPreviousServerAccessAsync();
        co_await task;
        // Read straight after the await resumes. If the proxy completed the caller's task before
        // reporting, the check would still be pending here and the flag would stay false.
        told = previous.IsCompleted();
    }(std::move(call), monitor, toldFirst);
    client->Answer(0, 200);
    Run(std::move(observed));
    EXPECT_TRUE(toldFirst);
}

TEST_F(MonitorTest, TheUrlIsTheWrappedClients) {
    EXPECT_EQ(proxy.Url(), "https://liveops.invalid");
    proxy.SetUrl("https://other.invalid");
    EXPECT_EQ(client->url, "https://other.invalid");
}

} // namespace
} // namespace SolVendar::LiveOpsSdk::Testing
