/*
 * Sends real HTTP calls through the monitoring proxy to a fake service and checks that one answer
 * reaches both the caller and the access monitor. The fixture loads a small world, starts the
 * service and then points the client at it; Init posts a body and runs the task to its end. An
 * accepted call comes first and a refused one second, because the monitor keeps the first result
 * for the run and gives later ones to the checks waiting at that time.
 */
#include <gtest/gtest.h>

#include <memory>

#include "packages/liveops/Network/EngineHttpClient.h"
#include "packages/liveops/Network/ServerAccessMonitor.h"
#include "packages/liveops/Network/ServerAccessMonitorHttpClientProxy.h"
#include "tests/packages/liveops/LiveOpsTest.h"
#include "tests/packages/liveops/WithFakeService.h"
#include "tools/fakes/liveops/FakeLiveOpsServer.h"

namespace SolVendar::LiveOpsSdk::Testing {
namespace {

using Json = Engine::Json;

// The client behind its monitoring proxy, as the client's root wires it, against the fake
// service on loopback in virtual time.
struct FakeServiceCallsTest : WithFakeService, LiveOpsTest {
    FakeServiceCallsTest() {
        fake.LoadWorld(Json::parse(R"({"events":[{"event_id":3,"parameters":{"payload":{"v":1}}}],"catalog":{"items":[]}})"));
        fake.SetBaseHostOverride("https://override.invalid");
        fake.Start();
        // The base ends in a slash while the path in Init begins with one, so these calls also
        // depend on how the client joins the two.
        http->SetUrl(fake.BaseUrl() + "/");
    }
    ResponseMessage<Json, ErrorResponse> Init(Json body) {
        return Run(proxy.SendAsync<Json, Json, ErrorResponse>("/api/v2/init", HttpMethod::Post, std::move(body)));
    }

    std::shared_ptr<EngineHttpClient> http = std::make_shared<EngineHttpClient>(std::nullopt, logger);
    std::shared_ptr<ServerAccessMonitor> monitor = std::make_shared<ServerAccessMonitor>();
    // Declared after the client and the monitor because members are built in order and the proxy
    // takes both pointers.
    ServerAccessMonitorHttpClientProxy proxy{http, monitor};
};

TEST_F(FakeServiceCallsTest, TheInitAnswerReachesTheCallerAndTheMonitor) {
    auto previous = monitor->CheckPreviousServerAccessAsync();
    const auto answer = Init(Fakes::FakeLiveOpsServer::RequestBody());
    ASSERT_TRUE(answer.IsSuccessful());
    EXPECT_EQ((*answer.Data)["events"][0]["event_id"], 3);
    EXPECT_EQ((*answer.Data)["debug"]["base_host_override"], "https://override.invalid");
    ASSERT_TRUE(previous.IsCompleted());
    EXPECT_TRUE(previous.Result());

    // A body the service refuses: its error record is read, and the next check hears false.
    auto next = monitor->CheckServerAccessAsync();
    Json refused = Fakes::FakeLiveOpsServer::RequestBody();
    refused["platform"] = "other";
    const auto error = Init(refused);
    // Completed only says that the call got an answer; the 400 is what makes IsSuccessful false.
    EXPECT_EQ(error.StatusCode, StatusCode::Completed);
    EXPECT_EQ(error.HttpStatusCode, 400);
    EXPECT_TRUE(error.ErrorData);
    EXPECT_FALSE(error.IsSuccessful());
    ASSERT_TRUE(next.IsCompleted());
    EXPECT_FALSE(next.Result());
    // The first report, true, is still the previous access although the latest call reported
    // false.
    EXPECT_TRUE(monitor->CheckPreviousServerAccessAsync().Result());
}

} // namespace
} // namespace SolVendar::LiveOpsSdk::Testing
