/*
 * Runs WebClient against real loopback servers and pins down what a caller may rely on. Send
 * starts a request, and its callback runs later from Poll, or from the destructor if the request
 * is still open by then. An HTTP answer of 400 or more keeps its status and body as a
 * ProtocolError, while refused, broken, oversized, timed-out and cancelled requests become a
 * ConnectionError with code 0. The later tests cover cancellation, the task-based SendAsync,
 * polling by a Runtime's frames, and download progress.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/App/FrameDriver.h"
#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Net/WebClient.h"
#include "engine/Tasks/CancellationToken.h"
#include "engine/Tasks/MainThreadDispatcher.h"
#include "tools/fakes/harness/ClosedPort.h"
#include "tools/fakes/harness/FakeServer.h"

namespace Engine::Testing {
namespace {

using namespace std::chrono_literals;
using Fakes::Answer;

constexpr auto kSocketWait = 10s; // the bound of every wait for a real socket

// A client polled by hand against one loopback server.
struct WebClientTest : ::testing::Test {
    WebClientTest() { server.Start(); }

    // Sends one request and polls until its callback has stored the response, so tests can read
    // like blocking code. If nothing arrives within kSocketWait the test is marked as failed, but
    // a default response is still returned and the caller's checks go on.
    WebResponse Fetch(WebRequest request) {
        std::optional<WebResponse> got;
        int calls = 0;
        client.Send(std::move(request), [&](WebResponse response) {
            ++calls;
            got = std::move(response);
        });
        EXPECT_TRUE(client.PollUntil([&] { return got.has_value(); }, kSocketWait)) << "no completion";
        // One more poll after the completion gives a wrongly repeated callback the chance to run
        // before calls is checked.
        client.Poll();
        EXPECT_EQ(calls, 1) << "a request completes once";
        return got.value_or(WebResponse{});
    }
    // The braces fill method, URL, headers and body in that order; the fifth member keeps its
    // defaults.
    WebResponse Get(const std::string& path) { return Fetch(WebRequest{"GET", server.Url(path), {}, {}, {}}); }

    Fakes::FakeServer server;
    WebClient client; // destroyed before the server
};

TEST_F(WebClientTest, PostSendsMethodHeadersAndBodyAndKeepsTheAnswer) {
    // The lambda is called on the spot, so Default receives a finished Answer that already carries
    // the extra header.
    server.Default("POST", "/api/echo", [] {
        Answer answer = Answer::Reply(201, R"({"ok":true})");
        answer.headers.emplace_back("X-Answer", "yes");
        return answer;
    }());
    const WebResponse response = Fetch({"POST", server.Url("/api/echo?x=1"), {{"X-Test", "1"}, {"Content-Type", "application/json"}}, R"({"a":1})", {}});

    EXPECT_EQ(response.result, WebResult::Success);
    EXPECT_EQ(response.responseCode, 201);
    EXPECT_EQ(response.body, R"({"ok":true})");
    // The server sent X-Answer, so the lookup by x-answer shows that response header names match
    // regardless of case.
    EXPECT_EQ(response.Header("x-answer"), "yes");
    EXPECT_TRUE(response.isDone);
    ASSERT_EQ(server.Requests().size(), 1u);
    const Fakes::RecordedRequest request = server.Requests().front();
    EXPECT_EQ(request.method, "POST");
    // The query is recorded apart from the path, which is why an answer registered for /api/echo
    // also serves /api/echo?x=1.
    EXPECT_EQ(request.path, "/api/echo");
    EXPECT_EQ(request.query, "x=1");
    EXPECT_EQ(request.body, R"({"a":1})");
    EXPECT_EQ(request.Header("X-Test"), "1");
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
    // Expect: 100-continue would make the sender hold back the body while it waits for an interim
    // reply.
    EXPECT_FALSE(request.HasHeader("Expect"));
}

// The transfer engine would add a form content type to every body; a body sent without
// one goes without one.
TEST_F(WebClientTest, BodiesCarryOnlyTheCallersHeadersAndGetCarriesNoBody) {
    server.Default("PUT", "/put", Answer::Reply(200, "{}"));
    server.Default("GET", "/get", Answer::Reply(200, "{}"));
    Fetch({"PUT", server.Url("/put"), {}, "raw", {}});
    // The body is set on purpose: the client has to drop it for a GET, and the empty body recorded
    // by the server proves that it did.
    Fetch({"GET", server.Url("/get"), {}, "ignored", {}});
    const auto put = server.Requests("/put");
    const auto get = server.Requests("/get");
    ASSERT_EQ(put.size(), 1u);
    ASSERT_EQ(get.size(), 1u);
    EXPECT_EQ(put[0].body, "raw");
    EXPECT_FALSE(put[0].HasHeader("Content-Type"));
    EXPECT_EQ(get[0].body, "");
    EXPECT_FALSE(get[0].HasHeader("Content-Type"));
}

// Having received an answer is what separates ProtocolError from ConnectionError: for 404, 422 and
// 503 the caller can still read the status and the body.
TEST_F(WebClientTest, AnswersOfFourHundredAndMoreAreProtocolErrorsWithTheirBody) {
    struct Case {
        int status;
        WebResult result;
    };
    for (const Case& c : {Case{200, WebResult::Success}, Case{204, WebResult::Success}, Case{404, WebResult::ProtocolError},
                          Case{422, WebResult::ProtocolError}, Case{503, WebResult::ProtocolError}}) {
        const std::string path = "/status/" + std::to_string(c.status);
        // A 204 has no body by the HTTP standard, so the server is given an empty one and an empty
        // one is expected back.
        server.Default("GET", path, Answer::Reply(c.status, c.status == 204 ? "" : "body"));
        const WebResponse response = Get(path);
        EXPECT_EQ(response.result, c.result) << c.status;
        EXPECT_EQ(response.responseCode, c.status);
        EXPECT_EQ(response.body, c.status == 204 ? "" : "body") << c.status;
    }
}

TEST(WebUrlPolicy, HttpsAnywhereHttpOnlyToLoopback) {
    struct Case {
        const char* url;
        bool allowed;
    };
    for (const Case& c : {Case{"https://example.com/a", true}, Case{"HTTPS://Example.com", true},
                          Case{"http://127.0.0.1:8080/x", true}, Case{"http://127.200.3.4/", true},
                          Case{"http://[::1]:99/", true}, Case{"http://localhost/", true}, Case{"http://LocalHost:1/", true},
                          Case{"http://example.com/", false}, Case{"http://128.0.0.1/", false},
                          Case{"http://10.0.0.1/", false}, Case{"http://127.0.0.1.example.com/", false},
                          Case{"http://localhost.example.com/", false}, Case{"http://[::2]/", false},
                          Case{"ftp://127.0.0.1/", false}, Case{"file:///etc/passwd", false}, Case{"gopher://localhost/", false},
                          Case{"/relative/path", false}, Case{"", false}, Case{"not a url", false}}) {
        std::string why;
        EXPECT_EQ(IsAllowedWebUrl(c.url, &why), c.allowed) << c.url;
        // The reason is filled in exactly when the URL is refused; an allowed URL leaves it empty.
        EXPECT_EQ(why.empty(), c.allowed) << c.url << ": " << why;
    }
}

TEST(WebUrlHost, TheHostAsCurlSeesItLowerCase) {
    EXPECT_EQ(WebUrlHost("https://LiveOps.Example:8443/x"), "liveops.example");
    // Text before the @ is user information, not the host. A check that took liveops.example from
    // this URL would judge a different server from the one the request goes to.
    EXPECT_EQ(WebUrlHost("https://liveops.example@other.example/"), "other.example");
    EXPECT_EQ(WebUrlHost("not a url"), std::nullopt);
    EXPECT_EQ(WebUrlHost(""), std::nullopt);
}

// A refused URL never reaches the network and completes in the next poll, not inside Send.
TEST_F(WebClientTest, RefusedUrlsCompleteAsConnectionErrorsWithoutAConnection) {
    for (const char* url : {"http://example.com/", "ftp://127.0.0.1/", "file:///etc/passwd", "nonsense"}) {
        bool called = false;
        WebResponse got;
        client.Send(WebRequest{"GET", url, {}, {}, {}}, [&](WebResponse response) {
            called = true;
            got = std::move(response);
        });
        // Callers can rely on Send returning before their callback runs, even when the outcome is
        // already known, so state they set up right after Send is in place by then.
        EXPECT_FALSE(called) << url;
        // A single poll must be enough, because a refused URL has no socket to wait for.
        client.Poll();
        ASSERT_TRUE(called) << url;
        EXPECT_EQ(got.result, WebResult::ConnectionError) << url;
        EXPECT_EQ(got.responseCode, 0) << url;
        EXPECT_NE(got.error.find("refused URL"), std::string::npos) << got.error;
    }
}

// Header text from outside cannot smuggle extra header lines into a request.
TEST_F(WebClientTest, MalformedRequestsAreRefusedWithoutAConnection) {
    server.Default("GET", "/x", Answer::Reply(200, "{}"));
    // In order: an empty method, a space in the method, CR LF in a header value, LF in a header
    // name, a colon in a header name, and an empty header name. Written out as they stand, GET /y
    // would put a second target into the request line, and the name "X-Id: 1" with value 2 would
    // arrive as header X-Id with value "1: 2".
    const std::vector<WebRequest> requests{{"", server.Url("/x"), {}, {}, {}},
                                           {"GET /y", server.Url("/x"), {}, {}, {}},
                                           {"GET", server.Url("/x"), {{"X-Id", "1\r\nAuthorization: Bearer stolen"}}, {}, {}},
                                           {"GET", server.Url("/x"), {{"X-Id\nX-Other", "1"}}, {}, {}},
                                           {"GET", server.Url("/x"), {{"X-Id: 1", "2"}}, {}, {}},
                                           {"GET", server.Url("/x"), {{"", "1"}}, {}, {}}};
    for (const WebRequest& request : requests) {
        const WebResponse response = Fetch(request);
        EXPECT_EQ(response.result, WebResult::ConnectionError) << request.method;
        EXPECT_NE(response.error.find("refused request"), std::string::npos) << response.error;
    }
    // The URL itself is valid and has an answer waiting, so a count of zero shows that the refusal
    // came before anything was sent.
    EXPECT_EQ(server.Count("/x"), 0u);
}

// Each redirect target has to pass the same kind of check as a first URL. Otherwise an allowed
// server could lead the client on to clear-text HTTP on a remote host, to FTP or to a local file.
TEST_F(WebClientTest, RedirectsAreFollowedOnlyToAllowedUrls) {
    server.Default("GET", "/final", Answer::Reply(200, "here"));
    server.Default("GET", "/to-final", Answer::Redirect(302, "/final"));
    server.Default("GET", "/to-clear-remote", Answer::Redirect(301, "http://example.com/final"));
    server.Default("GET", "/to-ftp", Answer::Redirect(302, "ftp://127.0.0.1/final"));
    server.Default("GET", "/to-file", Answer::Redirect(307, "file:///etc/passwd"));
    server.Default("GET", "/loop", Answer::Redirect(302, "/loop"));

    const WebResponse followed = Get("/to-final");
    EXPECT_EQ(followed.result, WebResult::Success);
    EXPECT_EQ(followed.body, "here");
    // The response names the URL that finally answered, not the one that was requested.
    EXPECT_EQ(followed.url, server.Url("/final"));

    for (const char* path : {"/to-clear-remote", "/to-ftp", "/to-file", "/loop"}) {
        const WebResponse refused = Get(path);
        EXPECT_EQ(refused.result, WebResult::ConnectionError) << path;
        // The 301, 302 or 307 that was received is not passed on. A refused redirect looks like
        // any other failed connection, and only the error text tells them apart.
        EXPECT_EQ(refused.responseCode, 0) << path;
        EXPECT_EQ(refused.body, "") << path;
        EXPECT_NE(refused.error.find(std::string(path) == "/loop" ? "too many redirects" : "refused redirect"), std::string::npos)
            << path << ": " << refused.error;
    }
    // The one hit comes from /to-final; the refused targets that also end in /final added none.
    EXPECT_EQ(server.Count("/final"), 1u);
}

// After a 303 the second request is a GET without the first one's body. Content-Type described
// that body, so it has to go too, although the caller set it explicitly.
TEST_F(WebClientTest, SeeOtherTurnsAPostIntoAGetWithoutBody) {
    server.Default("POST", "/submit", Answer::Redirect(303, "/result"));
    server.Default("GET", "/result", Answer::Reply(200, "done"));
    const WebResponse response = Fetch({"POST", server.Url("/submit"), {{"Content-Type", "application/json"}}, "{}", {}});
    EXPECT_EQ(response.body, "done");
    const auto result = server.Requests("/result");
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0].body, "");
    EXPECT_FALSE(result[0].HasHeader("Content-Type"));
}

TEST(WebClientTls, ASelfSignedCertificateIsRefused) {
    // This test builds its own pair because the fixture's server speaks plain HTTP. The server is
    // declared first so that it outlives the client.
    Fakes::FakeServer server(Fakes::FakeServer::Options{.https = true});
    server.Start();
    server.Default("GET", "/", Answer::Reply(200, "secret"));
    WebClient client;
    std::optional<WebResponse> got;
    client.Send(WebRequest{"GET", server.Url("/"), {}, {}, {}}, [&](WebResponse response) { got = std::move(response); });
    ASSERT_TRUE(client.PollUntil([&] { return got.has_value(); }, kSocketWait));
    EXPECT_EQ(got->result, WebResult::ConnectionError);
    EXPECT_EQ(got->responseCode, 0);
    EXPECT_EQ(got->body, "");
    EXPECT_NE(got->error.find("certificate"), std::string::npos) << got->error;
    // Certificate checking takes place in the TLS handshake, before any HTTP is written, so the
    // server has no request to record.
    EXPECT_EQ(server.Count("/"), 0u) << "no request went over the untrusted connection";
}

TEST_F(WebClientTest, AnAnswerOverItsCapIsAConnectionError) {
    server.Default("GET", "/big", Answer::Reply(200, std::string(4096, 'x')));
    struct Case {
        std::size_t cap;
        WebResult result;
    };
    // The body is 4096 bytes and the cap is inclusive: 4096 passes, 4095 fails by a single byte,
    // and 10 fails early in the body.
    for (const Case& c : {Case{4096, WebResult::Success}, Case{4095, WebResult::ConnectionError}, Case{10, WebResult::ConnectionError}}) {
        WebRequest request{"GET", server.Url("/big"), {}, {}, {}};
        request.limits.maxAnswerBytes = c.cap;
        const WebResponse response = Fetch(request);
        EXPECT_EQ(response.result, c.result) << c.cap;
        if (c.result == WebResult::Success) continue;
        // Neither the 200 nor the bytes received before the cap was hit reach the caller, so a
        // truncated body cannot be mistaken for a complete one.
        EXPECT_EQ(response.responseCode, 0);
        EXPECT_EQ(response.body, "");
        EXPECT_NE(response.error.find("larger than"), std::string::npos) << response.error;
    }
}

TEST_F(WebClientTest, ACutConnectionIsAConnectionError) {
    server.Default("GET", "/cut", Answer::DropMidReply(R"({"half":)", 200));
    const WebResponse response = Get("/cut");
    EXPECT_EQ(response.result, WebResult::ConnectionError);
    EXPECT_EQ(response.responseCode, 0);
    // The part that did arrive, {"half":, is dropped; callers get a whole body or an empty one.
    EXPECT_EQ(response.body, "");
}

TEST_F(WebClientTest, AClosedPortIsAConnectionError) {
    const Fakes::ClosedPort gone;
    const std::string url = gone.Url("/x");
    const WebResponse response = Fetch({"GET", url, {}, {}, {}});
    EXPECT_EQ(response.result, WebResult::ConnectionError);
    EXPECT_EQ(response.responseCode, 0);
}

TEST_F(WebClientTest, ASilentServerTimesOut) {
    server.Default("GET", "/silent", Answer::NeverReply());
    WebRequest request{"GET", server.Url("/silent"), {}, {}, {}};
    // Far below the 10 s of kSocketWait, so it is the request's own limit that ends the wait and
    // not the bound in Fetch.
    request.limits.totalTimeout = 200ms;
    const WebResponse response = Fetch(request);
    EXPECT_EQ(response.result, WebResult::ConnectionError);
    EXPECT_EQ(response.responseCode, 0);
    EXPECT_NE(response.error.find("Timeout"), std::string::npos) << response.error;
}

// With the total limit lifted, the low-speed abort still ends a stalled transfer.
TEST_F(WebClientTest, ALiftedTotalTimeOutLeavesTheLowSpeedAbort) {
    server.Default("GET", "/silent", Answer::NeverReply());
    WebRequest request{"GET", server.Url("/silent"), {}, {}, {}};
    // Zero means no total limit, not an immediate timeout.
    request.limits.totalTimeout = 0ms;
    // The silent server sends nothing, so one second below the minimum speed ends the transfer,
    // well within the 10 s that Fetch waits.
    request.limits.lowSpeedTime = 1s;
    const WebResponse response = Fetch(request);
    EXPECT_EQ(response.result, WebResult::ConnectionError);
    EXPECT_EQ(response.responseCode, 0);
}

TEST_F(WebClientTest, ACancelledRequestCompletesOnceAsCancelled) {
    server.Default("GET", "/silent", Answer::NeverReply());
    int calls = 0;
    WebResponse got;
    const WebRequestId id = client.Send(WebRequest{"GET", server.Url("/silent"), {}, {}, {}}, [&](WebResponse response) {
        ++calls;
        got = std::move(response);
    });
    // Waiting until the server has recorded the request makes sure that Cancel hits a transfer in
    // flight, not one that has yet to connect.
    ASSERT_TRUE(client.PollUntil([&] { return server.Count("/silent") == 1; }, kSocketWait));
    EXPECT_TRUE(client.Cancel(id));
    // The first Cancel already settles the outcome, so the second returns false even though the
    // callback has not run yet.
    EXPECT_FALSE(client.Cancel(id));
    EXPECT_EQ(calls, 0) << "completions run in Poll only";
    client.Poll();
    // The second poll would expose a callback that runs twice.
    client.Poll();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(got.cancelled);
    EXPECT_EQ(got.result, WebResult::ConnectionError);
    EXPECT_EQ(got.responseCode, 0);
    EXPECT_EQ(client.OpenCount(), 0u);
    EXPECT_FALSE(client.Cancel(id));
}

// A callback may cancel another open request and start a new one.
TEST_F(WebClientTest, CallbacksMayCancelAndSend) {
    server.Default("GET", "/silent", Answer::NeverReply());
    server.Default("GET", "/fast", Answer::Reply(200, "fast"));
    std::vector<std::string> seen;
    const WebRequestId silent = client.Send({"GET", server.Url("/silent"), {}, {}, {}}, [&](WebResponse response) {
        seen.push_back(response.cancelled ? "silent cancelled" : "silent answered");
    });
    client.Send({"GET", server.Url("/fast"), {}, {}, {}}, [&](WebResponse response) {
        seen.push_back(response.body);
        // Both calls change the client's set of requests while Poll is still delivering a
        // completion, so Poll must tolerate requests being closed and added under it.
        client.Cancel(silent);
        client.Send({"GET", server.Url("/fast"), {}, {}, {}}, [&](WebResponse again) { seen.push_back("again " + again.body); });
    });
    ASSERT_TRUE(client.PollUntil([&] { return seen.size() == 3; }, kSocketWait));
    // Only the first entry has a fixed place. The cancellation and the second answer may complete
    // in either order, so the checks below search for them.
    EXPECT_EQ(seen[0], "fast");
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_TRUE(std::find(seen.begin(), seen.end(), "silent cancelled") != seen.end());
    EXPECT_TRUE(std::find(seen.begin(), seen.end(), "again fast") != seen.end());
}

// Destroying a client runs the callbacks still open, so whatever they capture has to outlive it.
// That is why calls and cancelled are declared outside the inner block.
TEST_F(WebClientTest, ClosingTheClientCompletesOpenRequestsAsCancelled) {
    server.Default("GET", "/silent", Answer::NeverReply());
    int calls = 0;
    bool cancelled = false;
    {
        WebClient local;
        local.Send({"GET", server.Url("/silent"), {}, {}, {}}, [&](WebResponse response) {
            ++calls;
            cancelled = response.cancelled;
        });
        local.Send({"GET", "ftp://nowhere/", {}, {}, {}}, [&](WebResponse) { ++calls; });
        local.Poll();
        EXPECT_EQ(calls, 1) << "the refused one";
        // Resetting the counter leaves only the completion made by the destructor to be counted.
        // The refused request is finished by now and must not be reported again.
        calls = 0;
    }
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(cancelled);
}

TEST_F(WebClientTest, SendAsyncYieldsTheResponseAndFollowsTheToken) {
    ScopedMainThreadDispatcher dispatcher;
    server.Default("GET", "/fast", Answer::Reply(200, "fast"));
    server.Default("GET", "/silent", Answer::NeverReply());

    Task<WebResponse> answered = client.SendAsync({"GET", server.Url("/fast"), {}, {}, {}});
    // The task makes progress only while the client is polled; waiting on it without polling would
    // not end.
    ASSERT_TRUE(client.PollUntil([&] { return answered.IsCompleted(); }, kSocketWait));
    EXPECT_EQ(answered.Result().body, "fast");

    CancellationTokenSource source;
    Task<WebResponse> stalled = client.SendAsync({"GET", server.Url("/silent"), {}, {}, {}}, source.Token());
    ASSERT_TRUE(client.PollUntil([&] { return server.Count("/silent") == 1; }, kSocketWait));
    source.Cancel();
    client.Poll();
    ASSERT_TRUE(stalled.IsCompleted());
    // Cancelling through the token does not make the task throw: Result() returns an ordinary
    // response with cancelled set.
    EXPECT_TRUE(stalled.Result().cancelled);

    CancellationTokenSource early;
    early.Cancel();
    // The token is cancelled before the request starts. /fast would answer if it were asked, so
    // the cancelled result shows that an earlier cancellation wins, and a single poll delivers it.
    Task<WebResponse> never = client.SendAsync({"GET", server.Url("/fast"), {}, {}, {}}, early.Token());
    client.Poll();
    ASSERT_TRUE(never.IsCompleted());
    EXPECT_TRUE(never.Result().cancelled);
}

// A runtime's client polls in the Network phase of each frame.
TEST(WebClientRuntime, TheRuntimesClientCompletesInTheNetworkPhase) {
    Fakes::FakeServer server;
    server.Start();
    server.Default("GET", "/fast", Answer::Reply(200, "fast"));
    ScopedLogCapture log;
    ScopedMainThreadDispatcher dispatcher;
    Runtime runtime;
    WebClient& client = runtime.Local<WebClient>();
    // Local hands out the same client on each call, so code in different places of one runtime
    // shares its requests.
    EXPECT_EQ(&client, &runtime.Local<WebClient>());
    std::optional<FramePhase> phase;
    client.Send({"GET", server.Url("/fast"), {}, {}, {}}, [&](WebResponse response) {
        EXPECT_EQ(response.body, "fast");
        // The phase is read inside the callback because it describes the frame step running at
        // that moment.
        phase = runtime.Phase();
    });
    const auto end = std::chrono::steady_clock::now() + kSocketWait;
    while (!phase && std::chrono::steady_clock::now() < end) {
        // Wait gives the sockets up to 20 ms so that the loop does not spin. The test does not
        // call Poll itself, so the completion has to come from RunFrame.
        client.Wait(20ms);
        runtime.RunFrame();
    }
    ASSERT_TRUE(phase.has_value());
    EXPECT_EQ(*phase, FramePhase::Network);
}

} // namespace
} // namespace Engine::Testing

namespace Engine::Testing {
namespace {

TEST_F(WebClientTest, DownloadProgressIsTheShareOfTheBodyReceived) {
    server.Default("GET", "/slow", Answer::Trickle(200, std::string(3000, 'x'), 1000, 60ms));
    std::optional<WebResponse> got;
    const WebRequestId id = client.Send(WebRequest{"GET", server.Url("/slow"), {}, {}, {}},
                                        [&](WebResponse response) { got = std::move(response); });
    std::vector<float> seen;
    const auto end = std::chrono::steady_clock::now() + kSocketWait;
    // The loop is written out, not left to PollUntil, because it has to sample the progress
    // between polls. The deadline keeps a stuck transfer from hanging the test.
    while (!got && std::chrono::steady_clock::now() < end) {
        // There may be no share to report, so only real values are collected. Sampling comes
        // before Poll because the poll that completes the request also closes its id.
        if (const auto share = client.DownloadProgress(id)) seen.push_back(*share);
        client.Wait(5ms);
        client.Poll();
    }
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->body.size(), 3000u);
    EXPECT_EQ(client.DownloadProgress(id), std::nullopt); // no longer open
    ASSERT_FALSE(seen.empty());
    // Progress may stand still between samples but must not go back.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    // Values of only 0 and 1 would also pass as sorted, so one sample has to lie in between. After
    // 1000 of the 3000 bytes the share is about 0.33, after 2000 about 0.67, and both fit the
    // range.
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](float share) { return share > 0.2f && share < 0.9f; }));
}

} // namespace
} // namespace Engine::Testing
