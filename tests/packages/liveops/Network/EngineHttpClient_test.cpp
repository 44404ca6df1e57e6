/*
 * Drives EngineHttpClient against fake servers and checks three things for each call: the result
 * it returns, the lines it logs and the request it sends. A test scripts answers for a verb and
 * path, sends through Send or SendAsync, and then reads the ResponseMessage, the logger's lines
 * and errors, the engine log and the requests the server recorded. Logged lines pile up within a
 * test, so loops over cases clear them first. The later tests step frames by hand or block the
 * compute worker to pin down when, and on which thread, an answer is read.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <future>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Crypto/Crypto.h"
#include "engine/Json/JsonFields.h"
#include "engine/Tasks/WorkerPool.h"
#include "packages/liveops/Network/EngineHttpClient.h"
#include "tests/packages/liveops/LiveOpsTest.h"
#include "tools/fakes/harness/ClosedPort.h"
#include "tools/fakes/harness/FakeServer.h"

namespace SolVendar::LiveOpsSdk::Testing {
namespace {

using Fakes::Answer;

enum class Kind { Alpha, Beta };
HEX_JSON_ENUM(Kind, (Alpha, "alpha"), (Beta, "beta"));

// The request record. Its members show how different kinds are written: a plain string, an unset
// optional, which goes out as null, an enum, which goes out as its text, and a token that the log
// must hide.
struct Body {
    std::string name = "hex";
    std::optional<int> missing;
    Kind kind = Kind::Beta;
    std::string chestJwt;
};
// Several tests compare the written JSON as one exact string, so the names and their order here
// are part of what they expect.
HEX_JSON_FIELDS(Body, (name, "name"), (missing, "missing"), (kind, "kind"), (chestJwt, "chest_jwt"));

// The success record. Most checks use value alone; intentJwt is there so that a token in an answer
// can be looked for in the log.
struct Reply {
    int value = 0;
    std::string intentJwt;
};
HEX_JSON_FIELDS(Reply, (value, "value"), (intentJwt, "intent_jwt"));

// A record whose JSON form cannot be written.
struct Unwritable {};
// Found by argument-dependent lookup when the client writes the request, so serialization fails
// before there is anything to send.
template <typename BasicJsonType>
void to_json(BasicJsonType&, const Unwritable&) {
    throw std::runtime_error("no JSON form");
}

using Result = ResponseMessage<Reply, ErrorResponse>;

// The servers outlive the runtime's web client: a server stopped while the client still
// holds a kept-alive connection waits for that connection's time-out.
struct Servers {
    Fakes::FakeServer server;
    Fakes::FakeServer other;
};

// Bases are built from left to right and destroyed in reverse, after the derived class's own
// members. Listing Servers first is what makes the servers outlive the web client; swapping the
// two bases would bring back the wait described above.
struct HttpClientTest : Servers, LiveOpsTest {
    HttpClientTest() {
        // The server is started before its address is asked for. The second server stays stopped
        // until the one test that needs it starts it.
        server.Start();
        client.SetUrl(server.BaseUrl());
    }

    // Runs one call to its end and returns the result. The verb and path have to match what the
    // test scripted on the server.
    Result Send(const std::string& path = "/api/v2/init", HttpMethod method = HttpMethod::Post, Body body = {}) {
        return Run(client.SendAsync<Body, Reply, ErrorResponse>(path, method, std::move(body)));
    }
    // Copies the messages of the engine's own log, which is separate from the recording logger, so
    // that a test can search both for text that must not appear.
    std::vector<std::string> EngineLines() {
        std::vector<std::string> lines;
        for (const auto& entry : log->Entries()) lines.push_back(entry.message);
        return lines;
    }

    EngineHttpClient client{web, std::nullopt, logger};
};

// Every answer that arrives is Completed unless its body does not read; only a read success
// record below 300 is successful.
TEST_F(HttpClientTest, AnswersAreClassifiedByStatusBand) {
    struct Case {
        const char* name;
        Answer answer;
        StatusCode status;
        int code;
        bool data;
        bool errorData;
        bool successful;
        bool errorLine;
    };
    // The status picks the record the body is read into: 200 to 302 fill Data and 404 fills
    // ErrorData, while the broken 503 body is not read at all and so still counts as Completed. A
    // 302 shows that Data alone is not success. A body that was read and did not fit gives Failed
    // but keeps its HTTP code.
    const Case cases[] = {
        {"200 empty", Answer::Reply(200, ""), StatusCode::Completed, 200, false, false, false, false},
        {"200 null", Answer::Reply(200, "null"), StatusCode::Completed, 200, false, false, false, false},
        {"200 record", Answer::Reply(200, R"({"value":3,"unknown":[1]})"), StatusCode::Completed, 200, true, false, true, false},
        {"201 record", Answer::Reply(201, R"({"value":3})"), StatusCode::Completed, 201, true, false, true, false},
        {"302 record", Answer::Reply(302, R"({"value":3})"), StatusCode::Completed, 302, true, false, false, false},
        {"404 {}", Answer::Reply(404, "{}"), StatusCode::Completed, 404, false, true, false, false},
        {"404 plain text", Answer::Reply(404, "Not Found", "text/plain"), StatusCode::Failed, 404, false, false, false, true},
        {"503 with a body", Answer::Reply(503, "{broken"), StatusCode::Completed, 503, false, false, false, false},
        {"200 wrong member type", Answer::Reply(200, R"({"value":"three"})"), StatusCode::Failed, 200, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The logger lives for the whole test. Without these clears the second case would find
        // four lines where two are expected.
        logger->lines.clear();
        logger->errors.clear();
        log->Clear();
        server.Script("POST", "/api/v2/init", c.answer);
        const Result result = Send();
        EXPECT_EQ(result.StatusCode, c.status);
        EXPECT_EQ(result.HttpStatusCode, c.code);
        EXPECT_EQ(result.Data.has_value(), c.data);
        EXPECT_EQ(result.ErrorData.has_value(), c.errorData);
        EXPECT_EQ(result.IsSuccessful(), c.successful);
        // Data is an optional, so it is looked into only for the cases that must fill it.
        if (c.data) {
            EXPECT_EQ(result.Data->value, 3);
        }
        // Every case leaves one request line and one response line, even when the body does not
        // read; that failure goes to the errors list and, as an exception, to the engine log.
        ASSERT_EQ(logger->lines.size(), 2u);
        // rfind with position 0 can match only at the start, so a result of 0 means that the line
        // begins with this text.
        EXPECT_EQ(logger->lines[0].rfind("[SVDLiveOps][Http] Request POST", 0), 0u);
        EXPECT_EQ(logger->lines[1].rfind("[SVDLiveOps][Http] Response POST", 0), 0u);
        EXPECT_EQ(logger->errors.size(), c.errorLine ? 1u : 0u);
        EXPECT_EQ(log->ExceptionCount(), c.errorLine ? 1u : 0u);
    }
}

TEST_F(HttpClientTest, TheLinesOfOneCall) {
    server.Script("POST", "/api/v2/init", Answer::Reply(404, "Not Found", "text/plain"));
    const Result result = Send();
    const std::string url = server.BaseUrl() + "/api/v2/init";
    ASSERT_EQ(logger->lines.size(), 2u);
    // The placeholder is written although this Body never sets the token, so the line does not
    // tell whether there was one.
    EXPECT_EQ(logger->lines[0], "[SVDLiveOps][Http] Request POST \"" + url + "\"\n" +
                                    R"({"name":"hex","missing":null,"kind":"beta","chest_jwt":"<redacted>"})" + "\n");
    // The elapsed time differs from run to run, so the line is checked by the fixed text before it
    // and the fixed text after it.
    const std::string head = "[SVDLiveOps][Http] Response POST \"" + url + "\" 404 isDone: True isError: False time: ";
    EXPECT_EQ(logger->lines[1].rfind(head, 0), 0u) << logger->lines[1];
    EXPECT_TRUE(logger->lines[1].ends_with(" ms\nNot Found\n")) << logger->lines[1];
    ASSERT_EQ(logger->errors.size(), 1u);
    EXPECT_EQ(logger->errors[0],
              "[SVDLiveOps][Http] Failed to deserialize response POST \"" + url + "\" 404 isDone: True isError: False\nNot Found\n");
    EXPECT_EQ(result.StatusCode, StatusCode::Failed);
}

TEST_F(HttpClientTest, TheRequestIsTheRecordAsCompactJson) {
    server.Script("POST", "/api/v2/init", Answer::Reply(200, "{}"));
    Send();
    const auto requests = server.Requests("/api/v2/init");
    ASSERT_EQ(requests.size(), 1u);
    // The unset optional is sent as null instead of being left out, and the body carries the
    // member's real value where the log shows the placeholder.
    EXPECT_EQ(requests[0].body, R"({"name":"hex","missing":null,"kind":"beta","chest_jwt":""})");
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
}

TEST_F(HttpClientTest, WithoutABaseNothingIsSentOrLogged) {
    client.SetUrl(std::nullopt);
    auto task = client.SendAsync<Body, Reply, ErrorResponse>("/api/v2/init", HttpMethod::Post, Body{});
    // The task is complete as soon as it is returned, so Result can be read without running a
    // frame.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result().StatusCode, StatusCode::Failed);
    EXPECT_EQ(task.Result().HttpStatusCode, 0);
    EXPECT_TRUE(logger->lines.empty());
    // Gives a request that was queued by mistake the frames it would need to reach the server
    // before the list is checked.
    Frames(3);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpClientTest, OneSlashJoinsBaseAndPath) {
    // The slashes at the end of the base are dropped and one is put in: a base ending in "/v1//"
    // joined with "/api/v2/init" gives "/v1/api/v2/init". Both possible paths are scripted,
    // because which one is asked for depends on the base.
    for (const std::string& base : {server.BaseUrl(), server.BaseUrl() + "/", server.BaseUrl() + "/v1//"}) {
        SCOPED_TRACE(base);
        server.ClearRequests();
        client.SetUrl(base);
        server.Script("POST", "/api/v2/init", Answer::Reply(200, "{}"));
        server.Script("POST", "/v1/api/v2/init", Answer::Reply(200, "{}"));
        EXPECT_EQ(Send().StatusCode, StatusCode::Completed);
        ASSERT_EQ(server.Requests().size(), 1u);
        EXPECT_EQ(server.Requests()[0].path, base.ends_with("//") ? "/v1/api/v2/init" : "/api/v2/init");
    }
}

TEST_F(HttpClientTest, ABaseThatIsNoUrlFaultsTheCall) {
    client.SetUrl("not a url");
    auto task = client.SendAsync<Body, Reply, ErrorResponse>("/api/v2/init", HttpMethod::Post, Body{});
    ASSERT_TRUE(task.IsCompleted());
    // A base that cannot be parsed is treated differently from no base: the task faults and Result
    // throws, so the caller gets an exception and not a Failed message.
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), Engine::FormatError);
}

TEST_F(HttpClientTest, ARecordThatCannotBeWrittenFailsUnsent) {
    const auto result = Run(client.SendAsync<Unwritable, Reply, ErrorResponse>("/api/v2/init", HttpMethod::Post, Unwritable{}));
    EXPECT_EQ(result.StatusCode, StatusCode::Failed);
    EXPECT_EQ(result.HttpStatusCode, 0);
    // The heading and the exception's text come as two separate lines. There is no request line,
    // since the record never became text that could be shown.
    ASSERT_EQ(logger->lines.size(), 2u);
    EXPECT_EQ(logger->lines[0], "[SVDLiveOps][Http] Exception during json serialization");
    EXPECT_EQ(logger->lines[1], "no JSON form");
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpClientTest, AClosedPortIsANetworkError) {
    const Fakes::ClosedPort closed;
    const std::string url = closed.BaseUrl();
    client.SetUrl(url);
    const Result result = Send();
    EXPECT_EQ(result.StatusCode, StatusCode::Failed);
    EXPECT_EQ(result.HttpStatusCode, 0);
    // A transfer that fails leaves four lines: the request, a response line with code 0, the error
    // code and last the reason in words.
    ASSERT_EQ(logger->lines.size(), 4u);
    // isError is True only because no HTTP answer came. The 404 in the earlier test is an answer
    // like any other and logs False.
    EXPECT_NE(logger->lines[1].find(" 0 isDone: True isError: True "), std::string::npos) << logger->lines[1];
    EXPECT_EQ(logger->lines[2], "webRequest failed with error code: 0");
    EXPECT_EQ(logger->lines[3].rfind("[SVDLiveOps][Http] POST \"" + url + "/api/v2/init\" failed: ", 0), 0u) << logger->lines[3];
}

// With the debug lines on, each way a call goes wrong leaves a line that says which (a failed
// transfer used to log its code 0 only, the same for every cause).
TEST_F(HttpClientTest, EachFailureLeavesADebugLineSayingWhich) {
    const Fakes::ClosedPort closed;
    const std::string path = "/api/v2/init";
    struct Case {
        const char* name;
        // Called inside the loop after the address, limits and lines are reset, so a case's set-up
        // does not take effect when the table is built.
        std::function<void()> arrange;
        std::string says;
    };
    const std::vector<Case> cases = {
        {"a 500", [&] { server.Script("POST", path, Answer::Reply(500, R"({"error":"down"})")); }, "\" 500 isDone: True isError: False"},
        {"a refused connection", [&] { client.SetUrl(closed.BaseUrl()); }, "failed: Couldn't connect to server"},
        {"a cut answer", [&] { server.Script("POST", path, Answer::DropMidReply(std::string(512, ' '), 1024)); }, "failed: Transferred a partial file"},
        {"an oversize answer",
         [&] {
             // Changing the client's limits affects the next call. The scripted body holds over
             // 4096 characters, so it passes the lowered limit of 1024 bytes.
             client.limits.maxAnswerBytes = 1024;
             server.Script("POST", path, Answer::Reply(200, R"({"value":")" + std::string(4096, 'x') + R"("})"));
         },
         "failed: the answer is larger than 1024 bytes"},
        {"a redirect loop", [&] { server.Script("POST", path, std::vector<Answer>(10, Answer::Redirect(307, server.Url(path)))); },
         "failed: too many redirects"},
    };
    // Kept because the oversize case lowers a limit. Without putting it back, the redirect case
    // after it would run under 1024 bytes as well; the address is reset for the same reason, after
    // the refused connection.
    const Engine::WebRequestLimits limits = client.limits;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        client.SetUrl(server.BaseUrl());
        client.limits = limits;
        logger->lines.clear();
        c.arrange();
        const Result result = Send(path);
        EXPECT_FALSE(result.IsSuccessful());
        bool said = false;
        // The line may stand anywhere among those logged. The 500 is found in the response line,
        // the transfer failures in the line that gives the reason.
        for (const auto& line : logger->lines) said = said || line.find(c.says) != std::string::npos;
        EXPECT_TRUE(said) << ::testing::PrintToString(logger->lines);
    }
}

// A stalled answer ends at the client's total time-out instead of keeping the call for ever.
TEST_F(HttpClientTest, AStalledAnswerEndsAtTheTimeOut) {
    // Checks the default limits before one of them is changed below.
    EXPECT_EQ(client.limits.totalTimeout, 30s);
    EXPECT_EQ(client.limits.connectTimeout, 10s);
    EXPECT_EQ(client.limits.maxAnswerBytes, 16u * 1024u * 1024u);
    client.limits.totalTimeout = 200ms;
    server.Script("POST", "/api/v2/init", Answer::NeverReply());
    const auto began = std::chrono::steady_clock::now();
    const Result result = Send();
    // The 5 s bound leaves room for a slow machine but is far below the default of 30 s, so
    // passing shows that the 200 ms limit was the one that ended the call.
    EXPECT_LT(std::chrono::steady_clock::now() - began, 5s);
    EXPECT_EQ(result.StatusCode, StatusCode::Failed);
    EXPECT_EQ(result.HttpStatusCode, 0);
    EXPECT_TRUE(logger->Has("webRequest failed with error code: 0"));
}

TEST_F(HttpClientTest, AnOversizeAnswerIsANetworkError) {
    client.limits.maxAnswerBytes = 1024;
    server.Script("POST", "/api/v2/init", Answer::Reply(200, R"({"value":")" + std::string(4096, 'x') + R"("})"));
    const Result result = Send();
    EXPECT_EQ(result.StatusCode, StatusCode::Failed);
    // The server answered 200, yet the code is reported as 0: an answer cut off by the size limit
    // counts as a failed transfer, and its status is not passed on.
    EXPECT_EQ(result.HttpStatusCode, 0);
}

TEST_F(HttpClientTest, GetAndDeleteSendNoBodyYetLogTheRecord) {
    for (const HttpMethod method : {HttpMethod::Get, HttpMethod::Delete}) {
        // The same verb text keys the scripted answer and is compared with the method the server
        // saw.
        const std::string verb = EngineHttpClient::ToHttpVerb(method);
        SCOPED_TRACE(verb);
        server.ClearRequests();
        logger->lines.clear();
        server.Script(verb, "/api/v1/catalog", Answer::Reply(200, R"({"value":3})"));
        const Result result = Send("/api/v1/catalog", method);
        EXPECT_TRUE(result.IsSuccessful());
        const auto requests = server.Requests("/api/v1/catalog");
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].method, verb);
        EXPECT_TRUE(requests[0].body.empty());
        EXPECT_FALSE(requests[0].HasHeader("Content-Type"));
        ASSERT_FALSE(logger->lines.empty());
        // The record is written for the log line even though these verbs send no body, so what the
        // log shows is not proof of what went over the wire.
        EXPECT_NE(logger->lines[0].find(R"({"name":"hex")"), std::string::npos);
    }
}

TEST_F(HttpClientTest, ToHttpVerbNamesFourMethods) {
    EXPECT_EQ(EngineHttpClient::ToHttpVerb(HttpMethod::Get), "GET");
    EXPECT_EQ(EngineHttpClient::ToHttpVerb(HttpMethod::Post), "POST");
    EXPECT_EQ(EngineHttpClient::ToHttpVerb(HttpMethod::Put), "PUT");
    EXPECT_EQ(EngineHttpClient::ToHttpVerb(HttpMethod::Delete), "DELETE");
    EXPECT_EQ(EngineHttpClient::ToHttpVerb(HttpMethod::Patch), "");
}

TEST_F(HttpClientTest, AChangedUrlLeavesTheCallUnderWay) {
    other.Start();
    // The 300 ms delay keeps the first call open while the address is changed underneath it.
    server.Script("POST", "/api/v2/init", Answer::Reply(200, R"({"value":1})").After(300ms));
    other.Default("POST", "/api/v2/init", Answer::Reply(200, R"({"value":2})"));
    auto first = client.SendAsync<Body, Reply, ErrorResponse>("/api/v2/init", HttpMethod::Post, Body{});
    // The address is taken when SendAsync is called, so the first call still gets 1 from the old
    // server and only the next one gets 2 from the new server. The counts of one request each
    // confirm that neither call was repeated.
    client.SetUrl(other.BaseUrl());
    EXPECT_EQ(Run(std::move(first)).Data->value, 1);
    EXPECT_EQ(Send().Data->value, 2);
    EXPECT_EQ(server.Count("/api/v2/init"), 1u);
    EXPECT_EQ(other.Count("/api/v2/init"), 1u);
}

TEST_F(HttpClientTest, TheReadRunsBetweenTwoDelays) {
    server.Script("POST", "/api/v2/init", Answer::Reply(200, R"({"value":3})"));
    auto task = client.SendAsync<Body, Reply, ErrorResponse>("/api/v2/init", HttpMethod::Post, Body{});
    // Frames without time passing: the answer arrives, but each 1 ms delay needs time.
    const auto end = std::chrono::steady_clock::now() + 10s;
    // The second line is the response line, written when the answer arrives and before the first
    // delay ends, so it serves as the sign of arrival. The deadline stops the loop if no answer
    // ever comes.
    while (logger->lines.size() < 2 && std::chrono::steady_clock::now() < end) {
        web.Wait(2ms);
        // Runs one frame whose clock does not advance. Real time passes in web.Wait for the
        // network, but a delay measured in frame time cannot end.
        driver.Step(1, std::chrono::nanoseconds(0));
    }
    ASSERT_EQ(logger->lines.size(), 2u);
    // Three more frames at zero time show that the task waits for time to pass and not for a
    // number of frames.
    driver.Step(3, std::chrono::nanoseconds(0));
    EXPECT_FALSE(task.IsCompleted());
    driver.Step(1, 1ms); // the first delay ends, the read runs, the second delay begins
    EXPECT_FALSE(task.IsCompleted());
    // These steps let the second 1 ms delay run out and the call finish.
    driver.Step(3, 1ms);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.Result().IsSuccessful());
}

// Information lines cost nothing while logging is off; the unreadable-answer line is still
// written.
TEST_F(HttpClientTest, ADisabledLoggerGetsOnlyTheErrorLine) {
    logger->SetEnabled(false);
    server.Script("POST", "/api/v2/init", Answer::Reply(200, R"({"value":3})"));
    // Scripted answers for one path are handed out in the order they were added, so the first Send
    // gets the 200 and the second the 404.
    server.Script("POST", "/api/v2/init", Answer::Reply(404, "Not Found", "text/plain"));
    EXPECT_TRUE(Send().IsSuccessful());
    EXPECT_EQ(Send().StatusCode, StatusCode::Failed);
    EXPECT_TRUE(logger->lines.empty());
    EXPECT_EQ(logger->errors.size(), 1u);
}

TEST_F(HttpClientTest, NoLoggedLineHoldsAJwt) {
    Body body;
    body.chestJwt = "CHEST-SECRET";
    server.Script("POST", "/api/v2/events/open_chests", Answer::Reply(200, R"({"value":3,"intent_jwt":"INTENT-SECRET"})"));
    // The text before the brace makes this body invalid JSON, so the token cannot be hidden by way
    // of parsed members; it has to be found in the raw text that the failure lines quote.
    server.Script("POST", "/api/v2/events/open_chests", Answer::Reply(404, R"(oops {"intent_jwt":"INTENT-SECRET"})"));
    EXPECT_TRUE(Send("/api/v2/events/open_chests", HttpMethod::Post, body).IsSuccessful());
    EXPECT_EQ(Send("/api/v2/events/open_chests", HttpMethod::Post, body).StatusCode, StatusCode::Failed);
    std::vector<std::string> lines = logger->lines;
    lines.insert(lines.end(), logger->errors.begin(), logger->errors.end());
    for (const auto& line : EngineLines()) lines.push_back(line);
    // Two calls log two lines each and the failed one adds an error, which makes five. The check
    // keeps the loop below from passing because there was nothing to search.
    ASSERT_GE(lines.size(), 5u);
    for (const auto& line : lines) {
        EXPECT_EQ(line.find("CHEST-SECRET"), std::string::npos) << line;
        EXPECT_EQ(line.find("INTENT-SECRET"), std::string::npos) << line;
    }
    EXPECT_NE(server.Requests()[0].body.find("CHEST-SECRET"), std::string::npos); // only the log is redacted
}

// A hostile answer of 15 MiB that does not read: every line it causes stays a few KiB, with
// the answer's size and the start of its hash.
TEST_F(HttpClientTest, AHugeUnreadableAnswerIsLoggedCutWithItsSizeAndHash) {
    // The string is never closed, so a parser has to go through the whole body before it can fail.
    // At 15 MiB it stays under the default answer limit of 16 MiB and is therefore received in
    // full.
    const std::string body = R"({"value":"broken)" + std::string(15u << 20, 'x');
    server.Script("POST", "/api/v2/init", Answer::Reply(200, body));
    // 15 MiB sent, parsed and hashed take many seconds in the sanitizer builds.
    const Result result = Run(client.SendAsync<Body, Reply, ErrorResponse>("/api/v2/init", HttpMethod::Post, Body{}), 120s);
    EXPECT_EQ(result.StatusCode, StatusCode::Failed);
    EXPECT_EQ(result.HttpStatusCode, 200);
    ASSERT_EQ(logger->errors.size(), 1u);
    const std::string& line = logger->errors[0];
    EXPECT_LT(line.size(), 8u * 1024u);
    EXPECT_EQ(line.rfind("[SVDLiveOps][Http] Failed to deserialize response POST", 0), 0u);
    // Builds the expected ending from the full body: its size in bytes and the first 16 hex
    // digits, that is 8 bytes, of its SHA-256. A hash taken over the shortened text would not
    // match.
    const std::string tail = std::to_string(body.size()) + " bytes, sha256 " + Engine::Crypto::ToHex(Engine::Crypto::Sha256(body)).substr(0, 16) + ")";
    EXPECT_NE(line.find(tail), std::string::npos) << line.substr(line.size() - 100);
    ASSERT_EQ(logger->lines.size(), 2u);
    EXPECT_LT(logger->lines[1].size(), 8u * 1024u);
    EXPECT_NE(logger->lines[1].find(tail), std::string::npos);
    ASSERT_EQ(log->ExceptionCount(), 1u);
    for (const auto& entry : log->Entries()) EXPECT_LT(entry.message.size(), 8u * 1024u) << entry.message.substr(0, 200);
}

TEST_F(HttpClientTest, ControlCharactersOfAnAnswerShowEscaped) {
    // The length of 24 is given because the text holds a zero byte; without it the string would
    // end after "Not".
    server.Script("POST", "/api/v2/init", Answer::Reply(404, std::string("Not\0Found\n[Error] forged", 24), "text/plain"));
    Send();
    ASSERT_EQ(logger->errors.size(), 1u);
    // In these literals the doubled backslash stands for one real backslash, so the zero byte and
    // the newline appear as two visible characters each, and the text after the newline cannot
    // pass for a log line of its own.
    EXPECT_TRUE(logger->errors[0].ends_with("\nNot\\0Found\\n[Error] forged\n")) << logger->errors[0];
    EXPECT_TRUE(logger->lines[1].ends_with(" ms\nNot\\0Found\\n[Error] forged\n")) << logger->lines[1];
}

// Which thread read the last Probe.
std::atomic<std::thread::id> g_probeReadOn;

// A success record that notes which thread reads it, so a test can tell a read on the worker from
// one on the main thread.
struct Probe {
    std::string pad;
};
template <typename BasicJsonType>
void from_json(const BasicJsonType& j, Probe& value) {
    // Each read overwrites the thread id, so a test must look at it before another Probe is read.
    g_probeReadOn = std::this_thread::get_id();
    Engine::JsonFields::Read(j, "pad", value.pad, "Probe");
}

// Holds the compute worker until opened (at the latest when it goes, so that no test leaves
// the worker stuck).
struct WorkerGate {
    // The job waits on its own copy of the shared future and so occupies the compute worker until
    // Open is called.
    WorkerGate() : blocker(Engine::WorkerPool::Compute()->Run([opened = opened] { opened.wait(); })) {}
    ~WorkerGate() { Open(); }
    void Open() {
        // A promise may be given its value only once, and a second set_value throws. The flag lets
        // a test open the gate and the destructor call Open again.
        if (!open) promise.set_value();
        open = true;
    }
    // The order of these members matters: opened is made from promise, and the constructor passes
    // a copy of opened to the job in blocker. With blocker declared earlier, the job would copy a
    // future that is not built yet.
    std::promise<void> promise;
    std::shared_future<void> opened = promise.get_future().share();
    Engine::Task<> blocker;
    bool open = false;
};

// A large answer is read on the compute worker: frames go on while it waits there, and an
// answer arriving meanwhile comes back after it, in the order they arrived. A small answer
// with none on the worker is read on the main thread, as before.
TEST_F(HttpClientTest, ALargeAnswerIsReadOnTheWorkerWhileFramesGoOn) {
    using ProbeResult = ResponseMessage<Probe, ErrorResponse>;
    const auto mainThread = std::this_thread::get_id();
    const auto arrived = [this] {
        // Runs frames until the server has seen a request and no web request is open, for at most
        // 500 frames. The 20 frames after it give the delays and the read time to finish if
        // nothing holds them back, which is what makes the checks for an unfinished task
        // meaningful.
        for (int i = 0; i < 500 && (web.OpenCount() > 0 || server.Requests().empty()); ++i) Frames(1);
        Frames(20);
    };
    std::vector<std::string> order;
    // The worker is blocked before the first call is sent, so the large read cannot slip through
    // ahead of the checks.
    WorkerGate gate;

    server.Script("POST", "/api/v1/campaigns", Answer::Reply(200, R"({"pad":")" + std::string(1u << 20, 'x') + R"("})"));
    auto large = client.SendAsync<Body, Probe, ErrorResponse>("/api/v1/campaigns", HttpMethod::Post, Body{});
    large.OnCompleted([&order] { order.emplace_back("large"); });
    arrived();
    EXPECT_FALSE(large.IsCompleted()) << "its read waits for the worker; the frames went on";

    server.Script("POST", "/api/v1/catalog", Answer::Reply(200, R"({"pad":"small"})"));
    auto small = client.SendAsync<Body, Probe, ErrorResponse>("/api/v1/catalog", HttpMethod::Post, Body{});
    small.OnCompleted([&order] { order.emplace_back("small"); });
    arrived();
    EXPECT_FALSE(small.IsCompleted()) << "behind the large answer";

    gate.Open();
    const ProbeResult first = Run(std::move(large));
    // Only shows that the read was not on the main thread; the blocked worker above is what ties
    // it to the worker.
    EXPECT_NE(g_probeReadOn.load(), mainThread);
    const ProbeResult second = Run(std::move(small));
    // The callbacks add their names as the tasks complete, so this is the order of completion and
    // not the order in which the test waits for them.
    EXPECT_EQ(order, (std::vector<std::string>{"large", "small"}));
    ASSERT_TRUE(first.IsSuccessful() && second.IsSuccessful());
    EXPECT_EQ(first.Data->pad.size(), 1u << 20);
    EXPECT_EQ(second.Data->pad, "small");
    ASSERT_EQ(logger->lines.size(), 4u);
    EXPECT_LT(logger->lines[1].size(), 8u * 1024u) << "the large answer's line is cut";

    // With nothing left on the worker, an answer of this size is read on the main thread again.
    server.Script("POST", "/api/v1/catalog", Answer::Reply(200, R"({"pad":"alone"})"));
    EXPECT_EQ(Run(client.SendAsync<Body, Probe, ErrorResponse>("/api/v1/catalog", HttpMethod::Post, Body{})).Data->pad, "alone");
    EXPECT_EQ(g_probeReadOn.load(), mainThread);
}

// A large answer that does not read gives the same lines as a small one, from the worker.
TEST_F(HttpClientTest, ALargeUnreadableAnswerReadOnTheWorkerGivesItsLines) {
    // 102400 opening brackets that are never closed: not valid JSON, and far larger than the small
    // unreadable bodies in the tests above.
    const std::string body = std::string(100 * 1024, '[');
    server.Script("POST", "/api/v2/init", Answer::Reply(404, body, "text/plain"));
    const Result result = Send();
    EXPECT_EQ(result.StatusCode, StatusCode::Failed);
    EXPECT_EQ(result.HttpStatusCode, 404);
    ASSERT_EQ(logger->lines.size(), 2u);
    EXPECT_EQ(logger->lines[1].rfind("[SVDLiveOps][Http] Response POST", 0), 0u);
    ASSERT_EQ(logger->errors.size(), 1u);
    // The error line gives the size of the whole body, 102400 bytes, although the body itself is
    // shown cut.
    EXPECT_NE(logger->errors[0].find(std::to_string(body.size()) + " bytes, sha256 "), std::string::npos);
    EXPECT_EQ(log->ExceptionCount(), 1u);
}

TEST_F(HttpClientTest, TheSignatureKeyKeepsItsBytes) {
    client.SetSignatureKey("");
    EXPECT_FALSE(client.SignatureKey());
    client.SetSignatureKey("key");
    client.SetSignatureKey("");
    ASSERT_TRUE(client.SignatureKey());
    // The key is held as a sequence of bytes, so it is turned back into a string through its
    // iterators before it is compared.
    EXPECT_EQ(std::string(client.SignatureKey()->begin(), client.SignatureKey()->end()), "key");
}

} // namespace
} // namespace SolVendar::LiveOpsSdk::Testing
