#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/App/FrameDriver.h"
#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Crypto/Crypto.h"
#include "engine/Json/JsonFields.h"
#include "engine/Net/Http/EngineHttpClient.h"
#include "engine/Tasks/MainThreadDispatcher.h"
#include "engine/Time/Clock.h"
#include "engine/Time/FakeClock.h"
#include "tools/fakes/harness/ClosedPort.h"
#include "tools/fakes/harness/FakeServer.h"

namespace Engine::Testing {
namespace {

using namespace std::chrono_literals;
using Fakes::Answer;

struct Reply {
    std::string name;
    int n = 0;
};
HEX_JSON_FIELDS(Reply, (name, "name"), (n, "n"));

struct ErrorReply {
    std::int64_t code = 0;
    std::string message;
};
HEX_JSON_FIELDS(ErrorReply, (code, "code"), (message, "message"));

struct TokenRequest : RequestMessage {
    std::string token;
    int level = 0;
};
HEX_JSON_FIELDS(TokenRequest, (token, "token"), (level, "level"));

using Envelope = ResponseMessage<Reply, ErrorReply>;

// A runtime in virtual time whose web client polls in the Network phase; the loopback
// server answers in real time, so frames run until the send completes (bounded).
struct HttpClientTest : ::testing::Test {
    HttpClientTest() {
        server.Start();
        http.baseUri = server.BaseUrl();
    }

    template <typename T>
    T Run(Task<T> task) {
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < end) {
            web.Wait(5ms);
            driver.Step();
        }
        EXPECT_TRUE(task.IsCompleted()) << "the send never completed";
        return task.Result();
    }
    Envelope Post(const std::string& path, std::string body = "{}") {
        return Run(http.SendAsync<Reply, ErrorReply>(path, HttpMethod::Post, std::move(body), false));
    }
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (const LogEntry& entry : log->Entries()) lines.push_back(entry.message);
        return lines;
    }

    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    ScopedClock scopedClock{clock};
    ScopedLogCapture log;
    ScopedMainThreadDispatcher dispatcher;
    Fakes::FakeServer server; // outlives the runtime's web client
    Runtime runtime;
    FrameDriver driver{runtime, *clock};
    WebClient& web = runtime.Local<WebClient>();
    EngineHttpClient http{web};
};

TEST_F(HttpClientTest, EnvelopesByStatusBand) {
    server.Default("POST", "/empty", Answer::Reply(200, ""));
    server.Default("POST", "/created", Answer::Reply(201, R"({"name":"made","n":2})"));
    server.Default("POST", "/refused", Answer::Reply(422, R"({"code":2020,"message":"Invalid token"})"));
    server.Default("POST", "/broken", Answer::Reply(500, R"({"name":"ignored"})"));
    struct Case {
        const char* path;
        StatusCode status;
        int code;
        bool data;
        bool errorData;
        bool successful;
    };
    for (const Case& c : {Case{"/empty", StatusCode::Completed, 200, true, false, true},
                          Case{"/created", StatusCode::Completed, 201, true, false, false},
                          Case{"/refused", StatusCode::Completed, 422, false, true, false},
                          Case{"/broken", StatusCode::Completed, 500, false, false, false},
                          Case{"/missing", StatusCode::Completed, 404, false, true, false}}) {
        const Envelope envelope = Post(c.path);
        EXPECT_EQ(envelope.statusCode, c.status) << c.path;
        EXPECT_EQ(envelope.httpStatusCode, c.code) << c.path;
        EXPECT_EQ(envelope.data.has_value(), c.data) << c.path;
        EXPECT_EQ(envelope.errorData.has_value(), c.errorData) << c.path;
        EXPECT_EQ(envelope.IsSuccessful(), c.successful) << c.path;
    }
    EXPECT_EQ(Post("/created").data->name, "made");
    EXPECT_EQ(Post("/refused").errorData->code, 2020);
    EXPECT_EQ(log->ExceptionCount(), 0u);
}

TEST_F(HttpClientTest, AnUnreadableErrorBodyFailsWithOneErrorLineAndOneExceptionEntry) {
    server.Default("POST", "/bad", Answer::Reply(400, "<html>bad request</html>", "text/html"));
    const Envelope envelope = Post("/bad");
    EXPECT_EQ(envelope.statusCode, StatusCode::Failed);
    EXPECT_EQ(envelope.httpStatusCode, 400);
    EXPECT_FALSE(envelope.data || envelope.errorData);
    std::size_t errorLines = 0;
    for (const LogEntry& entry : log->Entries())
        if (entry.level == LogLevel::Error && !entry.isException) {
            ++errorLines;
            EXPECT_NE(entry.message.find("Failed to deserialize response POST"), std::string::npos) << entry.message;
            EXPECT_NE(entry.message.find("<html>bad request</html>"), std::string::npos) << entry.message;
        }
    EXPECT_EQ(errorLines, 1u);
    EXPECT_EQ(log->ExceptionCount(), 1u);
}

// Fault mended: the request, answer and unreadable-answer lines wrote bodies whole, up to
// the 16 MiB cap, and a NUL in one cut its line short.
TEST_F(HttpClientTest, LongBodiesAreLoggedCutWithTheirSizeAndHashAndControlsEscaped) {
    const std::string broken = R"({"name":"broken)" + std::string(1u << 20, 'x');
    server.Default("POST", "/huge", Answer::Reply(200, broken));
    server.Default("POST", "/nul", Answer::Reply(400, std::string("Not\0Found\n[Error] forged", 24), "text/plain"));
    Log::SetLevel(LogLevel::Verbose);
    const Envelope huge = Post("/huge", R"({"pad":")" + std::string(1u << 20, 'p') + R"("})");
    EXPECT_EQ(huge.statusCode, StatusCode::Failed);
    EXPECT_EQ(huge.httpStatusCode, 200);
    const Envelope nul = Post("/nul");
    EXPECT_EQ(nul.statusCode, StatusCode::Failed);

    const std::string tail = std::to_string(broken.size()) + " bytes, sha256 " + Crypto::ToHex(Crypto::Sha256(broken)).substr(0, 16) + ")";
    std::size_t cutAnswers = 0;
    for (const LogEntry& entry : log->Entries()) {
        EXPECT_LT(entry.message.size(), 8u * 1024u) << entry.message.substr(0, 200);
        if (entry.message.find(tail) != std::string::npos) ++cutAnswers;
    }
    EXPECT_EQ(cutAnswers, 2u) << "the answer line and the unreadable-answer line";
    EXPECT_TRUE(log->Contains("Not\\0Found\\n[Error] forged"));
}

TEST_F(HttpClientTest, NoAnswerIsAFailureWithCodeZero) {
    const Fakes::ClosedPort gone;
    const std::string closed = gone.BaseUrl();
    server.Default("POST", "/silent", Answer::NeverReply());
    server.Default("POST", "/big", Answer::Reply(200, std::string(2000, ' ') + "{}"));

    http.baseUri = closed;
    const Envelope refused = Post("/x");
    EXPECT_EQ(refused.statusCode, StatusCode::Failed);
    EXPECT_EQ(refused.httpStatusCode, 0);
    EXPECT_TRUE(log->Contains("webRequest failed with error code: 0"));

    http.baseUri = server.BaseUrl();
    http.limits.totalTimeout = 200ms;
    const Envelope timedOut = Post("/silent");
    EXPECT_EQ(timedOut.statusCode, StatusCode::Failed);
    EXPECT_EQ(timedOut.httpStatusCode, 0);

    http.limits.maxAnswerBytes = 1000;
    const Envelope oversize = Post("/big");
    EXPECT_EQ(oversize.statusCode, StatusCode::Failed);
    EXPECT_EQ(oversize.httpStatusCode, 0);
    EXPECT_FALSE(oversize.data);

    log->Clear();
    http.baseUri.reset();
    const Envelope unsent = Post("/x");
    EXPECT_EQ(unsent.statusCode, StatusCode::Failed);
    EXPECT_EQ(unsent.httpStatusCode, 0);
    EXPECT_TRUE(log->Entries().empty()) << "nothing is sent or logged without a base URI";
}

// The defaults guard every request of this client: a stalled server cannot hold a send
// for ever.
TEST_F(HttpClientTest, EveryRequestHasTimeOutsAndACap) {
    EXPECT_EQ(http.limits.connectTimeout, 10s);
    EXPECT_EQ(http.limits.totalTimeout, 30s);
    EXPECT_EQ(http.limits.maxAnswerBytes, 16u * 1024u * 1024u);
}

TEST(HttpRequestUri, ThePathReplacesTheBasePath) {
    struct Case {
        const char* base;
        const char* path;
        const char* query;
        const char* uri;
    };
    for (const Case& c : {Case{"https://gs.example.com/api/", "/v4/init", "", "https://gs.example.com/v4/init"},
                          Case{"https://gs.example.com/api/", "v4/init", "", "https://gs.example.com/v4/init"},
                          Case{"https://gs.example.com", "/api/v4/init", "", "https://gs.example.com/api/v4/init"},
                          Case{"http://127.0.0.1:8080//", "/a", "x=1&y=2", "http://127.0.0.1:8080/a?x=1&y=2"},
                          Case{"https://h.example.com/old?q=1#f", "/new", "", "https://h.example.com/new"}}) {
        EXPECT_EQ(EngineHttpClient::BuildRequestUri(c.base, c.path, c.query), c.uri) << c.base << " + " << c.path;
    }
    EXPECT_THROW(EngineHttpClient::BuildRequestUri("/api/", "/v4/init", ""), FormatError);
}

TEST_F(HttpClientTest, PathsJoinTheBaseAuthority) {
    server.Default("POST", "/v4/init", Answer::Reply(200, "{}"));
    http.baseUri = server.Url("/api/");
    EXPECT_TRUE(Post("/v4/init").IsSuccessful());
    EXPECT_TRUE(Post("v4/init").IsSuccessful());
    EXPECT_EQ(server.Count("/v4/init"), 2u);
}

TEST(HttpQuery, MembersAsFormEncodedPairs) {
    struct Case {
        const char* json;
        const char* query;
    };
    for (const Case& c : {Case{R"({"a":"x y","n":3})", "a=x+y&n=3"}, Case{R"({})", ""},
                          Case{R"({"t":true,"f":false,"z":null})", "t=True&f=False&z="},
                          Case{R"({"s":"a&b=c/é"})", "s=a%26b%3dc%2f%c3%a9"}, Case{R"({"d":1.5})", "d=1.5"},
                          Case{R"({"o":{"k":1}})", "o=%7b%0a++%22k%22%3a+1%0a%7d"}, Case{R"({"b":"2","a":"1"})", "b=2&a=1"}}) {
        EXPECT_EQ(EngineHttpClient::GetQuery(c.json), c.query) << c.json;
    }
    for (const char* notAnObject : {"[1]", "\"text\"", "nonsense", ""})
        EXPECT_THROW(EngineHttpClient::GetQuery(notAnObject), FormatError) << notAnObject;
}

TEST_F(HttpClientTest, RequestFormsByMethod) {
    server.Default("GET", "/levels", Answer::Reply(200, "{}"));
    server.Default("PUT", "/levels", Answer::Reply(200, "{}"));
    server.Default("DELETE", "/levels", Answer::Reply(200, "{}"));
    Run(http.SendAsync<Reply, ErrorReply>("/levels", HttpMethod::Get, R"({"a":"x y","n":3})", false));
    Run(http.SendAsync<Reply, ErrorReply>("/levels", HttpMethod::Put, R"({"a":1})", false));
    Run(http.SendAsync<Reply, ErrorReply>("/levels", HttpMethod::Delete, R"({"a":1})", false));
    const auto requests = server.Requests("/levels");
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].query, "a=x+y&n=3");
    EXPECT_EQ(requests[0].body, "");
    EXPECT_FALSE(requests[0].HasHeader("Content-Type"));
    EXPECT_EQ(requests[1].body, R"({"a":1})");
    EXPECT_EQ(requests[1].Header("Content-Type"), "application/json");
    EXPECT_EQ(requests[2].body, "");
    EXPECT_FALSE(requests[2].HasHeader("Content-Type"));
    for (const auto& request : requests) {
        EXPECT_FALSE(request.HasHeader("Signature"));
        EXPECT_FALSE(request.HasHeader("Authorization"));
    }

    Task<Envelope> notAnObject = http.SendAsync<Reply, ErrorReply>("/levels", HttpMethod::Get, "[1]", false);
    ASSERT_TRUE(notAnObject.IsCompleted());
    EXPECT_TRUE(notAnObject.IsFaulted()) << "a GET body that is no JSON object fails the send";
}

TEST_F(HttpClientTest, SignatureAndAuthorizationHeaders) {
    const std::string fox = "The quick brown fox jumps over the lazy dog";
    const auto* bytes = reinterpret_cast<const unsigned char*>(fox.data());
    EXPECT_FALSE(http.ComputeSignature({bytes, fox.size()}).has_value());
    EXPECT_TRUE(log->Contains("Please set non-empty signature key"));
    http.SetSignatureKey("key");
    http.SetSignatureKey(""); // keeps the key
    EXPECT_EQ(http.ComputeSignature({bytes, fox.size()}), "f7bc83f430538424b13298e6aa6fb143ef4d59a14946175997479dbc2d1a3cd8");

    server.Default("POST", "/signed", Answer::Reply(200, "{}"));
    http.bearerTokenAuthorization = "abc";
    Run(http.SendAsync<Reply, ErrorReply>("/signed", HttpMethod::Post, fox, true));
    const auto request = server.Requests("/signed").at(0);
    EXPECT_EQ(request.Header("Signature"), "f7bc83f430538424b13298e6aa6fb143ef4d59a14946175997479dbc2d1a3cd8");
    EXPECT_EQ(request.Header("Authorization"), "Bearer abc");
}

TEST_F(HttpClientTest, TypedSendsSerialiseTheRequest) {
    server.Default("POST", "/typed", Answer::Reply(200, R"({"name":"ok"})"));
    TokenRequest request;
    request.token = "t";
    request.level = 4;
    const Envelope envelope = Run(http.SendAsync<TokenRequest, Reply, ErrorReply>("/typed", HttpMethod::Post, request));
    EXPECT_TRUE(envelope.IsSuccessful());
    EXPECT_EQ(server.Requests("/typed").at(0).body, R"({"token":"t","level":4})");
}

// Fault mended: the Info lines wrote bodies and URIs whole, tokens included.
TEST_F(HttpClientTest, NoLoggedLineHoldsAToken) {
    server.Default("POST", "/install_init",
                   Answer::Reply(200, R"({"token":"ISSUED-SECRET","debug":{"enabled":true,"slack_config":{"token":"SLACK-SECRET","channel":"c"}}})"));
    server.Default("GET", "/layouts", Answer::Reply(200, "{}"));
    server.Default("POST", "/bad", Answer::Reply(400, R"({"token":"CUT-SECRET", "code":)"));
    Log::SetLevel(LogLevel::Verbose);
    Post("/install_init", R"({"token":"REQUEST-SECRET","device":{"push_token":"PUSH-SECRET"}})");
    Run(http.SendAsync<Reply, ErrorReply>("/layouts", HttpMethod::Get, R"({"user_token":"QUERY-SECRET","id":"7"})", false));
    Post("/bad", R"({"token":"BAD-SECRET"})");

    const std::vector<std::string> lines = Lines();
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines)
        for (const char* secret : {"ISSUED-SECRET", "SLACK-SECRET", "CUT-SECRET", "REQUEST-SECRET", "PUSH-SECRET", "QUERY-SECRET", "BAD-SECRET"})
            EXPECT_EQ(line.find(secret), std::string::npos) << secret << " in: " << line;
    EXPECT_TRUE(log->Contains("<redacted>"));
    EXPECT_TRUE(log->Contains("\"channel\":\"c\"")) << "the rest of a body stays";
    EXPECT_TRUE(log->Contains("id=7"));
    EXPECT_EQ(server.Requests("/layouts").at(0).query, "user_token=QUERY-SECRET&id=7") << "only logged copies change";
}

// Reading and logging an answer walk it recursively: an answer nested a million deep is
// unreadable (Failed, logged without its token), never a stack overflow.
TEST_F(HttpClientTest, AnAnswerNestedTooDeepIsUnreadable) {
    const std::size_t depth = 1000000;
    std::string body = R"({"token":"DEEP-SECRET","x":)";
    body.append(depth, '[').append(depth, ']').append("}");
    server.Default("POST", "/deep", Answer::Reply(200, body));
    Log::SetLevel(LogLevel::Verbose);
    const Envelope envelope = Post("/deep");
    EXPECT_EQ(envelope.statusCode, StatusCode::Failed);
    EXPECT_EQ(envelope.httpStatusCode, 200);
    EXPECT_FALSE(envelope.data);
    EXPECT_EQ(log->ExceptionCount(), 1u);
    for (const std::string& line : Lines()) EXPECT_EQ(line.find("DEEP-SECRET"), std::string::npos);
}

TEST(HttpLogRedaction, TokenMembersAndParametersAtAnyDepth) {
    struct Case {
        const char* text;
        const char* redacted;
    };
    for (const Case& c : {Case{R"({"token":"a","x":1})", R"({"token":"<redacted>","x":1})"},
                          Case{R"({"a":[{"b":{"Auth_Token":5}}]})", R"({"a":[{"b":{"Auth_Token":"<redacted>"}}]})"},
                          Case{R"({"tokens":"kept","mytoken":"kept"})", R"({"tokens":"kept","mytoken":"kept"})"},
                          Case{R"({ "token" : "kept as written" , "x" : 1 })", R"({"token":"<redacted>","x":1})"},
                          Case{R"({"token":"a\"b", "code":)", R"({"token":"<redacted>", "code":)"},
                          Case{"https://h/x?user_token=abc&id=7&token=d", "https://h/x?user_token=<redacted>&id=7&token=<redacted>"},
                          Case{"https://h/x?tokens=abc", "https://h/x?tokens=abc"}, Case{"plain text", "plain text"},
                          Case{R"({"chests":[{"chest_jwt":"e.y.J","earned_at":1}],"jwt":"kept"})",
                               R"({"chests":[{"chest_jwt":"<redacted>","earned_at":1}],"jwt":"kept"})"},
                          Case{R"(broken {"Intent_JWT": "e.y.J", "x":)", R"(broken {"Intent_JWT": "<redacted>", "x":)"}}) {
        EXPECT_EQ(RedactTokens(c.text), c.redacted) << c.text;
    }
}

// Outside text of any length (an answer is capped at 16 MiB): a long unterminated token value
// or parameter is redacted without deep recursion.
TEST(HttpLogRedaction, LongTextIsRedactedWithoutOverflow) {
    std::string member = R"({"token":")";
    member.append(1000000, 'a');
    EXPECT_EQ(RedactTokens(member), R"({"token":"<redacted>")");
    std::string parameter = "https://h/x?id=1&user_token=";
    parameter.append(1000000, 'b');
    EXPECT_EQ(RedactTokens(parameter), "https://h/x?id=1&user_token=<redacted>");
}

} // namespace
} // namespace Engine::Testing
