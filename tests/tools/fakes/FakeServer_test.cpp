/*
 * Starts scripted HTTP servers inside the test process and talks to them through the engine's web
 * client. The checks cover the order of answers, the record of requests, delayed and held replies,
 * and a port that refuses connections. The tests poll the client alone, so a server has to answer
 * without being driven from here. Answers are registered before the request that should meet them,
 * and each poll has a time limit.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "tests/tools/fakes/FakesTest.h"
#include "tools/fakes/harness/ClosedPort.h"
#include "tools/fakes/harness/FakeServer.h"

namespace Fakes::Testing {
namespace {

using namespace std::chrono_literals;

struct FakeServerTest : ::testing::Test {
    FakeServerTest() { server.Start(); }
    FakeServer server;
    // Declared after the server, so it is destroyed first, while the server object still exists.
    Engine::WebClient client;
};

TEST_F(FakeServerTest, ScriptedAnswersComeFirstInOrderThenTheDefault) {
    server.Default("POST", "/r", Answer::Reply(200, "default"));
    server.Script("POST", "/r", {Answer::Reply(503, "first"), Answer::Reply(201, "second")});
    std::vector<std::pair<long, std::string>> seen;
    for (int i = 0; i < 3; ++i) {
        const auto response = Post(client, server.Url("/r"), "{\"n\":" + std::to_string(i) + "}");
        seen.emplace_back(static_cast<long>(response.responseCode), response.body);
    }
    EXPECT_EQ(seen, (std::vector<std::pair<long, std::string>>{{503, "first"}, {201, "second"}, {200, "default"}}));
    EXPECT_EQ(Post(client, server.Url("/unknown"), "{}").responseCode, 404);

    const auto requests = server.Requests("/r");
    ASSERT_EQ(requests.size(), 3u);
    for (std::size_t i = 0; i < requests.size(); ++i) {
        EXPECT_EQ(requests[i].body, "{\"n\":" + std::to_string(i) + "}");
        EXPECT_EQ(requests[i].Header("content-type"), "application/json");
        if (i > 0) {
            EXPECT_LE(requests[i - 1].arrival, requests[i].arrival);
        }
    }
    // The 404 above came from a path with no answers, yet the request is still recorded.
    EXPECT_EQ(server.Count("/unknown"), 1u);
}

TEST_F(FakeServerTest, ADelayHoldsTheReply) {
    server.Script("GET", "/slow", Answer::Reply(200, "late").After(150ms));
    const auto began = std::chrono::steady_clock::now();
    const auto response = Fetch(client, {"GET", server.Url("/slow"), {}, {}, {}});
    EXPECT_EQ(response.body, "late");
    EXPECT_GE(std::chrono::steady_clock::now() - began, 150ms);
}

// Stop releases a reply that is held for ever, so a test never hangs on its own server.
TEST_F(FakeServerTest, StopReleasesAHeldReply) {
    server.Default("GET", "/silent", Answer::NeverReply());
    std::optional<Engine::WebResponse> got;
    client.Send({"GET", server.Url("/silent"), {}, {}, {}}, [&](Engine::WebResponse response) { got = std::move(response); });
    // Waits until the request has reached the server; stopping earlier could end the test without
    // any reply being held.
    ASSERT_TRUE(client.PollUntil([&] { return server.Count("/silent") == 1; }, 10s));
    server.Stop();
    EXPECT_FALSE(server.IsRunning());
    // The client runs its callbacks while polled, so the broken connection shows up in `got` only
    // after more polling.
    ASSERT_TRUE(client.PollUntil([&] { return got.has_value(); }, 10s));
    EXPECT_EQ(got->result, Engine::WebResult::ConnectionError);
}

// A closed port refuses at once, and keeps refusing while a server starts beside it: it is
// never handed out again while it is held.
TEST(ClosedPortTest, RefusesEveryConnectionWhileHeld) {
    ClosedPort closed;
    ASSERT_GT(closed.Port(), 0);
    Engine::WebClient client;
    std::vector<FakeServer> others(8);
    for (FakeServer& other : others) {
        other.Start();
        EXPECT_NE(other.Port(), closed.Port());
    }
    for (int i = 0; i < 2; ++i) {
        const auto began = std::chrono::steady_clock::now();
        const auto response = Fetch(client, {"GET", closed.Url("/x"), {}, {}, {}});
        EXPECT_EQ(response.result, Engine::WebResult::ConnectionError);
        // The limit lies below the 10 seconds that Fetch waits, so a slow failure is told apart
        // from a refusal.
        EXPECT_LT(std::chrono::steady_clock::now() - began, 5s) << "a refusal, not a time-out";
    }
}

} // namespace
} // namespace Fakes::Testing
